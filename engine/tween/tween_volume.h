#pragma once
// A tweener of the volume of the object's VolumeControl components from `from` to `to`;
// see tweener.h for how tweeners play.
#include "engine/tween/tweener.h"

namespace kh {

class TweenVolume : public Tweener {
public:
    float from = 1;
    float to = 1;

    /// Adds (or reuses) the TweenVolume of `object` and plays it from the current value to `target`
    /// over `seconds`; 0 seconds shows `target` at once and finishes in the next pass.
    static TweenVolume* Begin(SceneObject& object, float seconds, float target);

    static void describe(TypeBuilder<TweenVolume>& t) {
        t.field("from", &TweenVolume::from).field("to", &TweenVolume::to);
        describeBase(t);
    }

protected:
    void sample(float t, bool finished) override;
};

}  // namespace kh

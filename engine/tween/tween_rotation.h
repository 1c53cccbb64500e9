#pragma once
// A tweener of the local rotation (Euler degrees, each angle linearly) from `from` to `to`;
// see tweener.h for how tweeners play.
#include "engine/tween/tweener.h"

namespace kh {

class TweenRotation : public Tweener {
public:
    Vec3 from;
    Vec3 to;

    /// Adds (or reuses) the TweenRotation of `object` and plays it from the current value to `target`
    /// over `seconds`; 0 seconds shows `target` at once and finishes in the next pass.
    static TweenRotation* Begin(SceneObject& object, float seconds, Vec3 target);

    static void describe(TypeBuilder<TweenRotation>& t) {
        t.field("from", &TweenRotation::from).field("to", &TweenRotation::to);
        describeBase(t);
    }

protected:
    void sample(float t, bool finished) override;
};

}  // namespace kh

#pragma once
// A tweener of the local scale from `from` to `to`; see tweener.h for how tweeners play.
#include "engine/tween/tweener.h"

namespace kh {

class TweenScale : public Tweener {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    /// Adds (or reuses) the TweenScale of `object` and plays it from the current value to `target`
    /// over `seconds`; 0 seconds shows `target` at once and finishes in the next pass.
    static TweenScale* Begin(SceneObject& object, float seconds, Vec3 target);

    static void describe(TypeBuilder<TweenScale>& t) {
        t.field("from", &TweenScale::from).field("to", &TweenScale::to);
        describeBase(t);
    }

protected:
    void sample(float t, bool finished) override;
};

}  // namespace kh

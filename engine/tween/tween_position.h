#pragma once
// A tweener of the local position from `from` to `to`; see tweener.h for how tweeners play.
#include "engine/tween/tweener.h"

namespace kh {

class TweenPosition : public Tweener {
public:
    Vec3 from;
    Vec3 to;

    /// Adds (or reuses) the TweenPosition of `object` and plays it from the current value to `target`
    /// over `seconds`; 0 seconds shows `target` at once and finishes in the next pass.
    static TweenPosition* Begin(SceneObject& object, float seconds, Vec3 target);

    static void describe(TypeBuilder<TweenPosition>& t) {
        t.field("from", &TweenPosition::from).field("to", &TweenPosition::to);
        describeBase(t);
    }

protected:
    void sample(float t, bool finished) override;
};

}  // namespace kh

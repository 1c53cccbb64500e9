#pragma once
// A tweener of the colour of the object's Tintable components from `from` to `to`;
// see tweener.h for how tweeners play.
#include "engine/tween/tweener.h"

namespace kh {

class TweenColor : public Tweener {
public:
    Color from;
    Color to;

    /// Adds (or reuses) the TweenColor of `object` and plays it from the current value to `target`
    /// over `seconds`; 0 seconds shows `target` at once and finishes in the next pass.
    static TweenColor* Begin(SceneObject& object, float seconds, Color target);

    static void describe(TypeBuilder<TweenColor>& t) {
        t.field("from", &TweenColor::from).field("to", &TweenColor::to);
        describeBase(t);
    }

protected:
    void sample(float t, bool finished) override;
};

}  // namespace kh

#pragma once
// A tweener of the alpha of the object's Tintable components from `from` to `to`;
// see tweener.h for how tweeners play.
#include "engine/tween/tweener.h"

namespace kh {

class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    /// Adds (or reuses) the TweenAlpha of `object` and plays it from the current value to `target`
    /// over `seconds`; 0 seconds shows `target` at once and finishes in the next pass.
    static TweenAlpha* Begin(SceneObject& object, float seconds, float target);

    static void describe(TypeBuilder<TweenAlpha>& t) {
        t.field("from", &TweenAlpha::from).field("to", &TweenAlpha::to);
        describeBase(t);
    }

protected:
    void sample(float t, bool finished) override;
};

}  // namespace kh

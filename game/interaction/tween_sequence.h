#pragma once
// A tweener that plays a list of other tweeners one after another, then runs its own finished
// callbacks and disables itself. Its own clock moves nothing and never ends it.
//
// The list's tweeners are held back when the sequence is created; enabling the sequence starts
// the first, each one's end starts the next, and disabling the sequence stops them all. The
// position in the list is kept: enabling the sequence again replays the first tweener, and its
// end counts as the end of the list.
#include <vector>

#include "engine/tween/tweener.h"

namespace kh {

class TweenSequence : public Tweener {
public:
    std::vector<CompRef<Tweener>> tweeners;  // played in order; an empty entry stops the sequence there

    /// Appends a tweener; its end moves the sequence on like the others'.
    void addTweener(Tweener* tweener);
    /// Puts every tweener of the list back at its beginning.
    void resetTweeners();
    /// Called when a tweener of the list finishes: starts the next one, or ends the sequence.
    void OnTweenFinished();
    int currentIndex() const { return currentTweenIndex; }

    /// Adds (or reuses) the TweenSequence of `object` and starts it.
    static TweenSequence* Begin(SceneObject& object, float duration);

    static void describe(TypeBuilder<TweenSequence>& t);

protected:
    bool timed() const override { return false; }
    void sample(float, bool) override {}
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void listenTo(Tweener& tweener);

    int currentTweenIndex = 0;
    bool created = false;
};

}  // namespace kh

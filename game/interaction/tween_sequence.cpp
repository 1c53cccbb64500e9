/*
 * Chains tweeners through their finished callbacks. Each listed tweener reports to
 * OnTweenFinished(), which moves the shared index on and enables the next one; past the last, the
 * sequence reports its own end and turns itself off.
 */
#include "game/interaction/tween_sequence.h"

namespace kh {

void TweenSequence::listenTo(Tweener& tweener) {
    // A handle, not a pointer: the tweener may outlive the sequence.
    CompRef<TweenSequence> self(this);
    tweener.addOnFinished([self] {
        if (TweenSequence* s = self.get()) s->OnTweenFinished();
    });
}

void TweenSequence::onCreate() {
    // From here on addTweener() subscribes new entries itself; entries added earlier are
    // subscribed by the loop below, so none is handled by both.
    created = true;
    for (auto& ref : tweeners)
        if (Tweener* t = ref.get()) {
            listenTo(*t);
            t->setEnabled(false);  // each waits for its turn
        }
}

void TweenSequence::onEnable() {
    Tweener::onEnable();
    if (!tweeners.empty())
        if (Tweener* first = tweeners.front().get()) first->setEnabled(true);
}

void TweenSequence::onDisable() {
    Tweener::onDisable();
    for (auto& ref : tweeners)
        if (Tweener* t = ref.get()) t->setEnabled(false);
}

void TweenSequence::OnTweenFinished() {
    if (!isActiveAndEnabled()) return;  // a list tweener played on its own while the sequence rests
    ++currentTweenIndex;
    // With three tweeners the ends take the index to 1, 2 and 3, and 3 > 2 finishes. The cast to
    // int matters for an empty list: it gives -1, where an unsigned size minus 1 would wrap to a
    // huge number.
    if (currentTweenIndex > int(tweeners.size()) - 1) {
        // The callbacks run while the sequence is still enabled; turning it off afterwards also
        // disables the listed tweeners.
        notifyFinished();
        setEnabled(false);
        return;
    }
    if (Tweener* next = tweeners[size_t(currentTweenIndex)].get()) next->setEnabled(true);
}

void TweenSequence::addTweener(Tweener* tweener) {
    // A sequence in its own list would wait for its own end.
    if (!tweener || tweener == this) return;
    tweeners.emplace_back(tweener);
    if (created) listenTo(*tweener);
}

void TweenSequence::resetTweeners() {
    for (auto& ref : tweeners)
        if (Tweener* t = ref.get()) t->resetToBeginning();
}

TweenSequence* TweenSequence::Begin(SceneObject& object, float duration) {
    return beginOn<TweenSequence>(object, duration);
}

void TweenSequence::describe(TypeBuilder<TweenSequence>& t) {
    t.field("tweeners", &TweenSequence::tweeners);
    describeBase(t);
    t.method("addTweener", &TweenSequence::addTweener)
        .method("resetTweeners", &TweenSequence::resetTweeners)
        .method("OnTweenFinished", &TweenSequence::OnTweenFinished);
}

KH_COMPONENT(TweenSequence)

}  // namespace kh

/*
 * Looks up the animator reference at each call and hands it the trigger name.
 */
#include "game/interaction/animator_set_trigger.h"

namespace kh {

void AnimatorSetTrigger::setTrigger() {
    Animator* a = animator.get();
    if (!a) {
        logLine("AnimatorSetTrigger: no animator set on " + object().path());
        return;
    }
    a->setTrigger(trigger);
}

void AnimatorSetTrigger::describe(TypeBuilder<AnimatorSetTrigger>& t) {
    t.field("animator", &AnimatorSetTrigger::animator).field("trigger", &AnimatorSetTrigger::trigger);
    // Registered by name, as event lists name the method they call.
    t.method("setTrigger", &AnimatorSetTrigger::setTrigger);
}

KH_COMPONENT(AnimatorSetTrigger)

}  // namespace kh

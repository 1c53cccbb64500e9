#pragma once
// Fires a scene-set trigger on a scene-set Animator, for event lists and delayed calls.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/core.h"

namespace kh {

class AnimatorSetTrigger : public Component {
public:
    CompRef<Animator> animator;
    std::string trigger;

    /// Sets `trigger` on `animator`; logs an error when no animator is set.
    void setTrigger();

    static void describe(TypeBuilder<AnimatorSetTrigger>& t);
};

}  // namespace kh

/*
 * Runs the per-frame animation pass over registered components. A component is stored by handle
 * next to its Animated pointer, and the pass uses the pointer only after the handle has resolved,
 * since the pointer alone cannot tell whether its object still lives.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/game.h"

namespace kh {

AnimationSystem& AnimationSystem::of(Game& game) {
    if (auto* s = game.subsystem<AnimationSystem>()) return *s;
    return *game.addSubsystem(std::make_unique<AnimationSystem>(game));
}

void AnimationSystem::add(Component& c) {
    ComponentHandle h = c.handle();
    auto same = [h](const Member& m) { return m.handle == h; };
    if (std::find_if(members_.begin(), members_.end(), same) == members_.end())
        members_.push_back({h, dynamic_cast<Animated*>(&c)});
}

void AnimationSystem::remove(Component& c) {
    ComponentHandle h = c.handle();
    members_.erase(std::remove_if(members_.begin(), members_.end(), [h](const Member& m) { return m.handle == h; }),
                   members_.end());
}

void AnimationSystem::afterDelayedCalls(Game& game, float dt) {
    const float realDt = game.clock().unscaledDeltaTime();
    // From a copy: an animation event may add, remove or destroy animated components.
    std::vector<Member> snapshot = members_;
    for (const Member& m : snapshot) {
        Component* c = game_.resolve(m.handle);
        // A component destroyed or disabled by an earlier one in this pass is skipped here, as is
        // one that does not implement Animated.
        if (!c || !m.animated || !c->isActiveAndEnabled()) continue;
        m.animated->animate(dt, realDt);
    }
    // Sweeps the live list, not the snapshot, so components added during the pass stay and first
    // animate next frame.
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [&](const Member& m) { return game_.resolve(m.handle) == nullptr; }),
                   members_.end());
}

}  // namespace kh

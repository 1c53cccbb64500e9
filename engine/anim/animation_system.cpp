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
    if (std::find(members_.begin(), members_.end(), h) == members_.end()) members_.push_back(h);
}

void AnimationSystem::remove(Component& c) {
    ComponentHandle h = c.handle();
    members_.erase(std::remove(members_.begin(), members_.end(), h), members_.end());
}

void AnimationSystem::afterDelayedCalls(Game& game, float dt) {
    const float realDt = game.clock().unscaledDeltaTime();
    // From a copy: an animation event may add, remove or destroy animated components.
    std::vector<ComponentHandle> snapshot = members_;
    for (ComponentHandle h : snapshot) {
        Component* c = game_.resolve(h);
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<Animated*>(c)) a->animate(dt, realDt);
    }
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [&](ComponentHandle h) { return game_.resolve(h) == nullptr; }),
                   members_.end());
}

}  // namespace kh

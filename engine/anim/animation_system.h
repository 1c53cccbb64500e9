#pragma once
// Runs animation after the tweens of the frame (order 20): state machines, clips, particles.
// Components that animate implement Animated and register while they are enabled.
#include <cstddef>
#include <vector>

#include "engine/core/object_id.h"
#include "engine/core/subsystem.h"

namespace kh {

class Component;

/// A component that the animation pass moves on every frame.
class Animated {
public:
    virtual ~Animated() = default;
    /// One frame: `gameDt` seconds of game time, `realDt` of real time.
    virtual void animate(float gameDt, float realDt) = 0;
};

class AnimationSystem : public Subsystem {
public:
    explicit AnimationSystem(Game& game) : game_(game) {}
    /// The game's animation system, installed on first use. Games install it at start-up:
    /// adding a subsystem from inside another subsystem's hook is not safe.
    static AnimationSystem& of(Game& game);

    void add(Component& c);
    void remove(Component& c);
    size_t count() const { return members_.size(); }

    int order() const override { return 20; }
    void afterDelayedCalls(Game& game, float dt) override;

private:
    // The Animated side is found once, when a component registers: every frame only checks
    // through the handle that the component still lives.
    struct Member {
        ComponentHandle handle;
        Animated* animated = nullptr;
    };
    Game& game_;
    std::vector<Member> members_;
};

}  // namespace kh

#pragma once
// An engine module that takes part in the frame (input, physics, tweens, animation, drawing).
// The game calls the hooks in frame order; within one hook, subsystems run by ascending order().
namespace kh {

class Game;
class SceneObject;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// Start of the frame: read input, advance audio.
    virtual void beginFrame(Game&) {}
    /// One fixed physics step of `dt` seconds, after the components' onPhysicsStep.
    virtual void physicsStep(Game&, float /*dt*/) {}
    /// After the delayed calls of the frame: tweens (order 10), then animation (order 20).
    virtual void afterDelayedCalls(Game&, float /*dt*/) {}
    /// After end-of-frame destruction and scene changes.
    virtual void endFrame(Game&) {}
    /// Draw the frame.
    virtual void draw(Game&) {}
    /// The scene is about to be torn down for another one.
    virtual void sceneUnloading(Game&) {}
    /// An object is about to be freed (its components have had onDestroy).
    virtual void objectDestroyed(Game&, SceneObject&) {}
    virtual int order() const { return 0; }
};

}  // namespace kh

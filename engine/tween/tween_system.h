#pragma once
// Property tweens: one property of a scene object moved from its current value to a target over
// a duration, with a notice when it arrives. Runs after the frame's delayed calls (order 10).
//
// Rules every tween follows:
// * One running tween per kind per object: starting another replaces it, and the replaced one
//   never sends its finished notice.
// * Duration 0 (or less) sets the target at once; its finished notice comes in the next tween
//   pass (the same frame's, when started before it), so a caller can still attach one.
// * Game time by default (time scale 0 freezes it); setIgnoreTimeScale(true) follows real time.
// * A tween whose object has been destroyed is dropped without a notice.
// * Rotation: each Euler angle moves linearly from its current value to the target, both taken
//   between 0 and 360 degrees, so 0 -> 300 turns through 300 degrees (not back through 60).
// * Colour and alpha act on every Tintable component of the object (the first gives the start
//   value); volume on every VolumeControl. An object without one tweens nothing but still
//   finishes on time.
// Finished notices run after the pass has advanced every tween, in the order the tweens were
// started, so a notice may start, replace or cancel tweens freely.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object_id.h"
#include "engine/core/subsystem.h"
#include "engine/tween/easing.h"

namespace kh {

class Game;
class SceneObject;
class TweenSystem;
class Tweener;

enum class TweenKind { Position, Rotation, Scale, Color, Alpha, Volume };

/// Up to four channels of a tweened property (x y z, r g b a, or one value).
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

/// A started tween, known by id: safe to keep after the tween has ended, when every call does
/// nothing. Setters return the handle so they chain.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}
    /// Linear unless told otherwise.
    TweenHandle& setEasing(Easing e);
    /// Called once when the tween reaches its target (not when replaced or cancelled).
    TweenHandle& onFinished(std::function<void()> fn);
    /// Follow real time instead of game time (a paused game does not freeze it).
    TweenHandle& setIgnoreTimeScale(bool on);
    /// Still on its way (or a duration-0 tween waiting to send its notice).
    bool running() const;
    /// Stops the tween where it is, without a finished notice.
    void cancel();
    uint64_t id() const { return id_; }

private:
    TweenSystem* system_ = nullptr;
    uint64_t id_ = 0;
};

class TweenSystem : public Subsystem {
public:
    explicit TweenSystem(Game& game) : game_(game) {}

    /// The game's tween system, installed on first use. Games install it at start-up: adding
    /// a subsystem from inside another subsystem's hook (a contact notice, say) is not safe.
    static TweenSystem& of(Game& game);

    /// Starts (or replaces) the tween of `kind` on `object` towards `target` over `seconds`.
    TweenHandle start(SceneObject& object, TweenKind kind, TweenValue target, float seconds);
    /// Whether `object` has a running tween of `kind`.
    bool isTweening(const SceneObject& object, TweenKind kind) const;
    /// Stops the tween of `kind` on `object` (no finished notice).
    void cancel(const SceneObject& object, TweenKind kind);
    /// Stops every tween on `object` (no finished notices).
    void cancelAll(const SceneObject& object);
    size_t runningCount() const { return tweens_.size(); }

    /// The current value of a property as tweens read it (rotation wrapped into 0..360).
    static TweenValue read(const SceneObject& object, TweenKind kind);
    /// Sets a property as tweens write it.
    static void write(SceneObject& object, TweenKind kind, const TweenValue& value);

    // Tweener components register while enabled and are advanced here, after the property tweens.
    void addTweener(Tweener& t);
    void removeTweener(Tweener& t);

    int order() const override { return 10; }
    void afterDelayedCalls(Game& game, float dt) override;

private:
    friend class TweenHandle;
    struct Tween {
        uint64_t id = 0;
        ObjectId target;
        TweenKind kind = TweenKind::Position;
        TweenValue from, to;
        float duration = 0;
        float elapsed = 0;
        Easing easing = Easing::Linear;
        bool ignoreTimeScale = false;
        bool arrived = false;  // reached its target in the current pass
        std::function<void()> onFinished;
    };
    Tween* find(uint64_t id);
    const Tween* find(uint64_t id) const;
    void advanceTweens(float gameDt, float realDt);
    void advanceTweeners(float gameDt, float realDt);

    Game& game_;
    std::vector<Tween> tweens_;
    std::vector<ComponentHandle> tweeners_;
    uint64_t nextId_ = 1;
};

}  // namespace kh

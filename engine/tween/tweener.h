#pragma once
// The interface toolkit's tweener: a component that moves one property of its object from
// `from` to `to` over `duration` seconds, once, in a loop, or back and forth.
//
// * Enabling it plays it on from where it is, forwards (unless playReverse chose the way);
//   disabling it stops it where it is. A tweener enabled in the scene plays from the start.
// * `delay` seconds pass each time it starts playing before it moves.
// * Once: when it reaches the end it runs its finished callbacks (the scene's `onFinished`
//   list, then those added by code) and disables itself, unless a callback played it again.
//   Loop and PingPong never finish.
// * A Once tweener that is enabled again at its end finishes again on the next pass.
// Tweeners are advanced by the TweenSystem, after the frame's property tweens.
#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "engine/tween/easing.h"

namespace kh {

enum class TweenStyle { Once, Loop, PingPong };
KH_ENUM_NAMES(TweenStyle, "Once", "Loop", "PingPong");

class Tweener : public Component {
public:
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Easing easing = Easing::Linear;
    bool ignoreTimeScale = false;
    EventList onFinished;

    template <class D>
    static void describeBase(TypeBuilder<D>& t) {
        t.field("duration", &D::duration)
            .field("delay", &D::delay)
            .field("style", &D::style)
            .field("easing", &D::easing)
            .field("ignoreTimeScale", &D::ignoreTimeScale)
            .field("onFinished", &D::onFinished);
        t.method("playForward", &D::playForward)
            .method("playReverse", &D::playReverse)
            .method("resetToBeginning", &D::resetToBeginning)
            .method("toggle", &D::toggle);
    }

    /// Adds a code-side finished callback (kept until clearOnFinished).
    void addOnFinished(std::function<void()> fn);
    void clearOnFinished() { finishedCallbacks_.clear(); }
    /// Plays towards `to` from where it is (enables it).
    void playForward();
    /// Plays back towards `from` from where it is (enables it).
    void playReverse();
    /// Puts it back at its start for the current way (`from` forwards, `to` in reverse) and
    /// shows that value; the delay counts again.
    void resetToBeginning();
    /// Plays back when it has left the beginning, forwards otherwise.
    void toggle();
    /// Progress 0..1 (0 at `from`, 1 at `to`), before easing.
    float tweenFactor() const { return factor_; }
    /// Jumps to progress `f` (0..1) and shows it.
    void setTweenFactor(float f);
    bool playingForward() const { return direction_ > 0; }

    /// One frame of progress; called by the TweenSystem.
    void advance(float gameDt, float realDt);

protected:
    /// Shows the property at eased progress `t` (0 = from, 1 = to).
    virtual void sample(float t, bool finished) = 0;
    /// A tweener whose own clock drives nothing (a sequence of other tweeners) returns false:
    /// it then never moves or finishes by itself.
    virtual bool timed() const { return true; }
    /// `a` at t <= 0, exactly `b` at t >= 1, linear between (for sample()).
    template <class V>
    static V mix(const V& a, const V& b, float t) {
        return t <= 0 ? a : (t >= 1 ? b : lerp(a, b, t));
    }
    /// Runs the finished callbacks: the scene's list, then the code-side ones.
    void notifyFinished();
    /// The tweener T of `object` (added when missing), set to play from its start over `seconds`.
    template <class T>
    static T* beginOn(SceneObject& object, float seconds);

    void onEnable() override;
    void onDisable() override;

private:
    void play(bool forward);
    void finish();

    float factor_ = 0;
    int direction_ = 1;
    float delayLeft_ = 0;
    bool directionChosen_ = false;
    uint64_t playSerial_ = 0;
    std::vector<std::function<void()>> finishedCallbacks_;
};

template <class T>
T* Tweener::beginOn(SceneObject& object, float seconds) {
    T* t = object.get<T>();
    if (!t) t = object.add<T>();
    Tweener* base = t;
    base->duration = seconds > 0 ? seconds : 0;
    base->factor_ = 0;
    base->direction_ = 1;
    base->directionChosen_ = true;
    base->delayLeft_ = base->delay;
    ++base->playSerial_;
    t->setEnabled(true);
    if (t->isActiveAndEnabled()) base->directionChosen_ = false;
    return t;
}

}  // namespace kh

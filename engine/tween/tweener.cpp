#include "engine/tween/tweener.h"

#include <cmath>

#include "engine/tween/tween_system.h"

namespace kh {

namespace {
constexpr float kArrivalSlack = 1e-5f;
}

void Tweener::addOnFinished(std::function<void()> fn) {
    if (fn) finishedCallbacks_.push_back(std::move(fn));
}

void Tweener::play(bool forward) {
    direction_ = forward ? 1 : -1;
    directionChosen_ = true;
    ++playSerial_;
    setEnabled(true);
    // Already playing, or just enabled: the way is set. In an inactive object the choice waits
    // for onEnable.
    if (isActiveAndEnabled()) directionChosen_ = false;
}

void Tweener::playForward() { play(true); }
void Tweener::playReverse() { play(false); }

void Tweener::toggle() { play(!(factor_ > 0)); }

void Tweener::resetToBeginning() {
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    delayLeft_ = delay;
    sample(applyEasing(easing, factor_), false);
}

void Tweener::setTweenFactor(float f) {
    factor_ = f < 0 ? 0 : (f > 1 ? 1 : f);
    sample(applyEasing(easing, factor_), false);
}

void Tweener::onEnable() {
    if (!directionChosen_) direction_ = 1;
    directionChosen_ = false;
    delayLeft_ = delay;
    ++playSerial_;
    TweenSystem::of(game()).addTweener(*this);
}

void Tweener::onDisable() {
    if (auto* s = game().subsystem<TweenSystem>()) s->removeTweener(*this);
}

void Tweener::advance(float gameDt, float realDt) {
    if (!timed()) return;
    float dt = ignoreTimeScale ? realDt : gameDt;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kArrivalSlack) return;
        dt = delayLeft_ < 0 ? -delayLeft_ : 0;  // the rest of this frame already counts
        delayLeft_ = 0;
    }
    if (duration <= 0) {
        // No length: a Once tweener jumps to its end; a repeating one stays at its end.
        factor_ = direction_ > 0 ? 1.0f : 0.0f;
        if (style == TweenStyle::Once) {
            sample(factor_, true);
            finish();
        } else {
            sample(applyEasing(easing, factor_), false);
        }
        return;
    }
    factor_ += direction_ * dt / duration;
    switch (style) {
        case TweenStyle::Once:
            if ((direction_ > 0 && factor_ >= 1 - kArrivalSlack) || (direction_ < 0 && factor_ <= kArrivalSlack)) {
                factor_ = direction_ > 0 ? 1.0f : 0.0f;
                sample(factor_, true);
                finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
            break;
        case TweenStyle::PingPong:
            // Two bounces bring it back where it was going the same way, so a long frame
            // first drops whole periods.
            factor_ = std::fmod(factor_, 2.0f);
            while (factor_ > 1 || factor_ < 0) {
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
            }
            break;
    }
    sample(applyEasing(easing, factor_), false);
}

void Tweener::finish() {
    uint64_t serial = playSerial_;
    notifyFinished();
    if (playSerial_ == serial) setEnabled(false);  // a callback that played it again keeps it on
}

void Tweener::notifyFinished() {
    onFinished.invoke();
    std::vector<std::function<void()>> callbacks = finishedCallbacks_;  // a callback may add more
    for (auto& fn : callbacks) fn();
}

}  // namespace kh

/*
 * Keeps a list of running property tweens and a list of enabled tweener components, and advances
 * both once per frame. Starting a tween records the property's present value and appends an entry;
 * each pass turns elapsed time into eased progress and writes the blended value back to the
 * object. Entries refer to objects by id and are resolved again in each pass, so an object may
 * vanish while its tween runs. Handles likewise hold only an id and search the list on every call.
 * Finished notices are collected during the pass and run once the list has been cleaned up.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <memory>

#include "engine/core/game.h"
#include "engine/tween/tween_targets.h"
#include "engine/tween/tweener.h"

namespace kh {

namespace {

// A tween counts as arrived this close to its end, so float sums of frame times do not cost
// an extra frame.
constexpr float kArrivalSlack = 1e-5f;

// Tells advanceTweens how many leading channels to blend; the remaining ones keep the target's
// values.
int channelCount(TweenKind kind) {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Rotation:
        case TweenKind::Scale: return 3;
        case TweenKind::Color: return 4;
        case TweenKind::Alpha:
        case TweenKind::Volume: return 1;
    }
    return 0;
}

TweenValue fromVec3(Vec3 v) { return TweenValue{{v.x, v.y, v.z, 0}}; }
Vec3 toVec3(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }

}  // namespace

// ---------------------------------------------------------------- handle

TweenHandle& TweenHandle::setEasing(Easing e) {
    // Looked up afresh on each call, because entries move within the vector when it grows or
    // others are erased; an ended tween is simply not found.
    if (system_)
        if (auto* t = system_->find(id_)) t->easing = e;
    return *this;
}

TweenHandle& TweenHandle::onFinished(std::function<void()> fn) {
    if (system_)
        if (auto* t = system_->find(id_)) t->onFinished = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool on) {
    if (system_)
        if (auto* t = system_->find(id_)) t->ignoreTimeScale = on;
    return *this;
}

bool TweenHandle::running() const { return system_ && system_->find(id_) != nullptr; }

void TweenHandle::cancel() {
    if (!system_) return;
    auto& list = system_->tweens_;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& t) { return t.id == id_; }), list.end());
}

// ---------------------------------------------------------------- system

TweenSystem& TweenSystem::of(Game& game) {
    // Later calls return the instance installed by the first, so all tweens of one game share a
    // list.
    if (auto* s = game.subsystem<TweenSystem>()) return *s;
    return *game.addSubsystem(std::make_unique<TweenSystem>(game));
}

// The returned pointer holds only until tweens_ is next appended to or erased from, so use it at
// once and don't store it.
TweenSystem::Tween* TweenSystem::find(uint64_t id) {
    for (auto& t : tweens_)
        if (t.id == id) return &t;
    return nullptr;
}

const TweenSystem::Tween* TweenSystem::find(uint64_t id) const {
    for (auto& t : tweens_)
        if (t.id == id) return &t;
    return nullptr;
}

TweenHandle TweenSystem::start(SceneObject& object, TweenKind kind, TweenValue target, float seconds) {
    cancel(object, kind);  // the replaced tween never reports
    Tween t;
    t.id = nextId_++;
    t.target = object.id();
    t.kind = kind;
    // Read from the object itself, so a tween replacing one that was halfway continues from the
    // value reached, without a jump.
    t.from = read(object, kind);
    t.to = target;
    // Only the target needs wrapping, since read() has already wrapped the start; -90 is stored as
    // 270.
    if (kind == TweenKind::Rotation)
        for (int i = 0; i < 3; ++i) t.to.v[i] = wrapDegrees360(t.to.v[i]);
    t.duration = (seconds > 0) ? seconds : 0;  // NaN and negatives mean "at once"
    // The value shows immediately, yet the entry is still queued below so that the next pass can
    // send its notice.
    if (t.duration == 0) write(object, kind, t.to);
    tweens_.push_back(std::move(t));
    return TweenHandle(this, tweens_.back().id);
}

// A duration-0 tween also counts until the pass that sends its notice.
bool TweenSystem::isTweening(const SceneObject& object, TweenKind kind) const {
    for (auto& t : tweens_)
        if (t.target == object.id() && t.kind == kind) return true;
    return false;
}

void TweenSystem::cancel(const SceneObject& object, TweenKind kind) {
    ObjectId id = object.id();
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [&](const Tween& t) { return t.target == id && t.kind == kind; }),
                  tweens_.end());
}

void TweenSystem::cancelAll(const SceneObject& object) {
    ObjectId id = object.id();
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target == id; }),
                  tweens_.end());
}

TweenValue TweenSystem::read(const SceneObject& object, TweenKind kind) {
    switch (kind) {
        case TweenKind::Position: return fromVec3(object.localPosition());
        case TweenKind::Rotation: return fromVec3(wrapDegrees360(object.localRotation()));
        case TweenKind::Scale: return fromVec3(object.localScale());
        case TweenKind::Color: {
            // With several Tintables the first decides the start value; with none, white stands in
            // so the tween can still run its time.
            auto tints = object.getAll<Tintable>();
            Color c = tints.empty() ? Color::white() : tints.front()->tint();
            return TweenValue{{c.r, c.g, c.b, c.a}};
        }
        case TweenKind::Alpha: {
            auto tints = object.getAll<Tintable>();
            return TweenValue{{tints.empty() ? 1.0f : tints.front()->tint().a, 0, 0, 0}};
        }
        case TweenKind::Volume: {
            auto sources = object.getAll<VolumeControl>();
            return TweenValue{{sources.empty() ? 1.0f : sources.front()->volume(), 0, 0, 0}};
        }
    }
    return {};
}

void TweenSystem::write(SceneObject& object, TweenKind kind, const TweenValue& value) {
    switch (kind) {
        case TweenKind::Position: object.setLocalPosition(toVec3(value)); break;
        case TweenKind::Rotation: object.setLocalRotation(toVec3(value)); break;
        case TweenKind::Scale: object.setLocalScale(toVec3(value)); break;
        case TweenKind::Color:
            for (auto* t : object.getAll<Tintable>()) t->setTint(Color(value.v[0], value.v[1], value.v[2], value.v[3]));
            break;
        case TweenKind::Alpha:
            // Each component's colour is read back first, so differently coloured ones fade
            // without losing their own red, green and blue.
            for (auto* t : object.getAll<Tintable>()) {
                Color c = t->tint();
                c.a = value.v[0];
                t->setTint(c);
            }
            break;
        case TweenKind::Volume:
            for (auto* s : object.getAll<VolumeControl>()) s->setVolume(value.v[0]);
            break;
    }
}

void TweenSystem::addTweener(Tweener& t) {
    ComponentHandle h = t.handle();
    // A second entry for the same tweener would advance it twice per frame and play it at double
    // speed.
    if (std::find(tweeners_.begin(), tweeners_.end(), h) == tweeners_.end()) tweeners_.push_back(h);
}

void TweenSystem::removeTweener(Tweener& t) {
    ComponentHandle h = t.handle();
    tweeners_.erase(std::remove(tweeners_.begin(), tweeners_.end(), h), tweeners_.end());
}

void TweenSystem::afterDelayedCalls(Game& game, float dt) {
    float realDt = game.clock().unscaledDeltaTime();
    // Property tweens go first, so where a tweener drives the same property of the same object,
    // its value is the one left standing.
    advanceTweens(dt, realDt);
    advanceTweeners(dt, realDt);
}

void TweenSystem::advanceTweens(float gameDt, float realDt) {
    // Arrived tweens hand over their notices as they are found (in the order they were started).
    std::vector<std::function<void()>> notices;
    bool anyArrived = false, orphaned = false;
    auto arrive = [&](Tween& t) {
        t.arrived = anyArrived = true;
        // Moved out of the entry so the callback outlives the erase below.
        if (t.onFinished) notices.push_back(std::move(t.onFinished));
    };
    for (auto& t : tweens_) {
        SceneObject* o = game_.resolve(t.target);
        if (!o) {
            orphaned = true;  // dropped below
            continue;
        }
        if (t.duration == 0) {  // already set when started; only the notice is due
            arrive(t);
            continue;
        }
        t.elapsed += t.ignoreTimeScale ? realDt : gameDt;
        // With duration 2 and 0.5 seconds elapsed, progress is 0.25; a linear move from 0 to 10
        // then writes 2.5.
        float progress = t.elapsed / t.duration;
        bool done = progress >= 1 - kArrivalSlack;
        if (done) progress = 1;
        float k = applyEasing(t.easing, progress);
        // Starting from the target means an arriving tween writes exactly that value, with no
        // easing or rounding left in it.
        TweenValue v = t.to;
        if (!done)
            for (int i = 0, n = channelCount(t.kind); i < n; ++i) v.v[i] = lerp(t.from.v[i], t.to.v[i], k);
        write(*o, t.kind, v);
        if (done) arrive(t);
    }
    // Nothing to remove means no notices either, since each notice comes from an arrived tween.
    if (!anyArrived && !orphaned) return;
    // Take arrived and orphaned tweens out first, so notices can start new ones of the same kind.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [&](const Tween& t) { return t.arrived || !game_.resolve(t.target); }),
                  tweens_.end());
    // The loop over tweens_ has ended, so a callback may add or erase entries; a tween started
    // here first advances in the next pass.
    for (auto& fn : notices) fn();
}

void TweenSystem::advanceTweeners(float gameDt, float realDt) {
    // Advancing can run finished callbacks that enable or disable tweeners and so change
    // tweeners_; the copy keeps this loop valid, and tweeners added meanwhile wait for the next
    // pass.
    std::vector<ComponentHandle> snapshot = tweeners_;
    for (ComponentHandle h : snapshot) {
        // Resolved one at a time, because an earlier callback in this loop may have destroyed or
        // disabled a later tweener.
        auto* t = dynamic_cast<Tweener*>(game_.resolve(h));
        if (t && t->isActiveAndEnabled()) t->advance(gameDt, realDt);
    }
    // Forget tweeners whose component is gone without a disable notice reaching us.
    tweeners_.erase(std::remove_if(tweeners_.begin(), tweeners_.end(),
                                   [&](ComponentHandle h) { return game_.resolve(h) == nullptr; }),
                    tweeners_.end());
}

}  // namespace kh

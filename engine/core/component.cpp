/*
 * Carries out a component's enabling and its delayed calls, mostly by handing the work to the game
 * that owns its object. Delayed calls go by method name, so the member-pointer overloads first
 * pass through boundName.
 */
#include "engine/core/component.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace kh {

Game& Component::game() const { return owner_->game(); }
const std::string& Component::typeName() const { return type_->name; }
// An unattached component gives a handle with a default object id.
ComponentHandle Component::handle() const { return {owner_ ? owner_->id() : ObjectId{}, serial_}; }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // In these cases only the flag changes and no notice is sent.
    if (!owner_ || destroyed_ || owner_->game().building() || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!created_) {
            // Set before the call, so enabling again from within onCreate cannot run it a second
            // time.
            created_ = true;
            onCreate();
        }
        owner_->game().deliverEnable(*this);
    } else {
        owner_->game().deliverDisable(*this);
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::invoke(std::string_view method, float seconds) { game().schedule(*this, method, seconds, -1); }
void Component::invokeRepeating(std::string_view method, float seconds, float interval) {
    // -1 marks a call that does not repeat, so an interval of 0 runs once.
    game().schedule(*this, method, seconds, interval > 0 ? interval : -1);
}
void Component::cancelInvoke() { game().cancelScheduled(*this); }
void Component::cancelInvoke(std::string_view method) {
    if (method.empty()) return;
    game().cancelScheduled(*this, method);
}
bool Component::isInvoking(std::string_view method) const { return game().isScheduled(*this, method); }

std::optional<std::string_view> Component::boundName(const std::string& pointerKey) const {
    if (const MethodInfo* m = type().methodByPointer(pointerKey)) return m->name;
    logError("Invoke: " + typeName() + " binds no method for that member pointer (add it to describe)");
    return std::nullopt;
}

}  // namespace kh

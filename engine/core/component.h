#pragma once
// The base of every behaviour. Lifecycle notices, in the order a game frame delivers them:
//   onCreate     once, when the component first exists in an active object (for a loaded scene:
//                after every object and component of the scene has been built and set up)
//   onEnable     whenever it becomes enabled in an active object
//   onStart      once, before its first onUpdate (the frame after it was created)
//   onUpdate     every frame
//   onPhysicsStep every fixed physics step (0.02 s of game time)
//   onDisable    whenever it stops being enabled in an active object
//   onDestroy    once, when it (or its object) is destroyed at the end of a frame
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object_id.h"
#include "engine/core/type_registry.h"

namespace kh {

class Game;
class SceneObject;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object this component is attached to.
    SceneObject& object() const { return *owner_; }
    Game& game() const;
    const TypeInfo& type() const { return *type_; }
    const std::string& typeName() const;
    ComponentHandle handle() const;
    uint64_t serial() const { return serial_; }

    bool enabled() const { return enabled_; }
    /// Enables or disables the component; sends onEnable / onDisable when its object is active.
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    // ---- delayed calls by method name (game time; nothing runs while the time scale is 0) ----
    /// Calls the by-name method `method` of this component after `seconds`. Scheduling a name
    /// that is already pending adds another call: both run.
    void invoke(std::string_view method, float seconds);
    /// Calls `method` after `seconds`, then every `interval` seconds until cancelled.
    void invokeRepeating(std::string_view method, float seconds, float interval);
    /// Cancels every pending delayed call of this component.
    void cancelInvoke();
    /// Cancels the pending delayed calls of this component to `method`.
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // The same calls naming the method by member pointer: `invoke(&Level004Bull::stopLegAnim, 2)`.
    // A misspelt name does not compile; a method the class does not bind is an error logged at
    // once (which fails a playscript) and nothing is scheduled.
    template <class M>
        requires std::is_member_function_pointer_v<M>
    void invoke(M method, float seconds) {
        if (auto name = boundName(memberKey(method))) invoke(*name, seconds);
    }
    template <class M>
        requires std::is_member_function_pointer_v<M>
    void invokeRepeating(M method, float seconds, float interval) {
        if (auto name = boundName(memberKey(method))) invokeRepeating(*name, seconds, interval);
    }
    template <class M>
        requires std::is_member_function_pointer_v<M>
    void cancelInvoke(M method) {
        if (auto name = boundName(memberKey(method))) cancelInvoke(*name);
    }
    template <class M>
        requires std::is_member_function_pointer_v<M>
    bool isInvoking(M method) const {
        auto name = boundName(memberKey(method));
        return name && isInvoking(*name);
    }

    /// Another component on the same object.
    template <class T>
    T* getComponent() const;

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    /// The by-name method bound to a member pointer (memberKey); logs an error when none is.
    std::optional<std::string_view> boundName(const std::string& pointerKey) const;

    friend class SceneObject;
    friend class Game;
    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable delivered and onDisable not yet
    bool destroyed_ = false;
};

}  // namespace kh

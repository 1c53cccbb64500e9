#pragma once
// Event lists: the ordered callbacks that scene data wires to a listener, resolved once at
// load. In a scene file:
//
//   onClick {
//     call "Exit" Exit.openDelayed_1
//     call "Items/lamp" SceneObject.setActive false
//     call "Items/bucket" SpriteSwitch.setSprite 2 once     // runs the first time only
//   }
//
// "SceneObject" as the class stands for the object itself (setActive).
#include <string>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/field_codec.h"
#include "engine/core/object_ref.h"

namespace kh {

struct MethodInfo;
struct TypeInfo;

struct EventCall {
    ObjectRef target;
    const TypeInfo* type = nullptr;     // nullptr: the object itself (SceneObject.setActive)
    const MethodInfo* method = nullptr;
    std::string methodName;
    Arg arg;                            // bool, int, float, string, vectors
    ObjectRef objectArg;                // when the method takes a scene object or component
    bool oneShot = false;
    bool used = false;
};

class EventList {
public:
    std::vector<EventCall> calls;

    /// Runs every call in order; a one-shot call runs once. A target that is gone is skipped
    /// with one log line.
    void invoke();
    bool empty() const { return calls.empty(); }
    /// Adds a call made by code (used by components that build callbacks at run time).
    void add(SceneObject* target, const TypeInfo* type, std::string_view method, Arg arg = {}, bool oneShot = false);
};

template <>
struct FieldCodec<EventList> {
    static const char* typeName() { return "event list"; }
    static bool read(const SceneNode& n, EventList& out, LoadContext& ctx);
    static void copy(EventList& dst, const EventList& src, const ObjectRemap& remap);
    static std::string write(const EventList& list);
};

}  // namespace kh

/*
 * Holds the registered component types and answers lookups by name, and converts the loosely typed
 * arguments of by-name calls. Registration calls add() and fills the entry through a TypeBuilder;
 * a later call finds its MethodInfo here, whose invoke runs convert() or componentArg() before the
 * real method. Entries sit behind unique_ptr, so pointers to them stay valid while the table
 * grows.
 */
#include "engine/core/type_registry.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace kh {

// Fields are appended without a check for duplicates, so the one added first wins.
const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
    // A clear bit proves that no method has this length; a set bit proves nothing, as lengths 4
    // and 68 share bit 4, so the scan still compares names.
    if (methodLengthsCover == methods.size() && !(methodLengths >> (n.size() % 64) & 1)) return nullptr;
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

const MethodInfo* TypeInfo::methodByPointer(std::string_view key) const {
    for (auto& m : methods)
        if (m.pointerKey == key) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    // Built on first use, so static initialisers in other files can register types in whatever
    // order they run.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

TypeInfo& TypeRegistry::add(std::string name) {
    auto& slot = types_[name];
    // A name already present gets its existing entry back, with its index unchanged.
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = std::move(name);
        // The new slot is already counted, hence the -1: the first type gets 0.
        slot->index = types_.size() - 1;
    }
    return *slot;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : types_) out.push_back(info.get());
    // The hash table has no fixed order; sorting keeps listings the same between runs.
    std::sort(out.begin(), out.end(), [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
    return out;
}

namespace arg_detail {

// Each overload returns false on a misfit and leaves `out` untouched.
bool convert(const Arg& a, bool& out) {
    if (auto* b = std::get_if<bool>(&a)) return out = *b, true;
    if (auto* i = std::get_if<int>(&a)) return out = *i != 0, true;
    return false;
}
bool convert(const Arg& a, int& out) {
    if (auto* i = std::get_if<int>(&a)) return out = *i, true;
    if (auto* b = std::get_if<bool>(&a)) return out = *b ? 1 : 0, true;
    return false;
}
// Whole numbers widen to float, but a float is refused for an int parameter rather than cut short.
bool convert(const Arg& a, float& out) {
    if (auto* f = std::get_if<float>(&a)) return out = *f, true;
    if (auto* i = std::get_if<int>(&a)) return out = float(*i), true;
    return false;
}
bool convert(const Arg& a, std::string& out) {
    if (auto* s = std::get_if<std::string>(&a)) return out = *s, true;
    return false;
}
bool convert(const Arg& a, Vec2& out) {
    if (auto* v = std::get_if<Vec2>(&a)) return out = *v, true;
    if (auto* v = std::get_if<Vec3>(&a)) return out = v->xy(), true;
    return false;
}
bool convert(const Arg& a, Vec3& out) {
    if (auto* v = std::get_if<Vec3>(&a)) return out = *v, true;
    if (auto* v = std::get_if<Vec2>(&a)) return out = Vec3(*v), true;
    return false;
}
bool convert(const Arg& a, SceneObject*& out) {
    if (auto* o = std::get_if<SceneObject*>(&a)) return out = *o, true;
    // A component stands for its object; a null one still fits and gives a null object, as does an
    // empty argument.
    if (auto* c = std::get_if<Component*>(&a)) return out = *c ? &(*c)->object() : nullptr, true;
    if (std::holds_alternative<std::monostate>(a)) return out = nullptr, true;
    return false;
}
Component* firstComponent(SceneObject* o, bool (*accept)(Component*)) {
    if (!o) return nullptr;
    for (auto& c : o->components())
        if (!c->destroyed() && accept(c.get())) return c.get();
    return nullptr;
}

// Null means either no component or a null one; the caller then tries the argument as an object.
Component* componentArg(const Arg& a) {
    if (auto* c = std::get_if<Component*>(&a)) return *c;
    return nullptr;
}

}  // namespace arg_detail
}  // namespace kh

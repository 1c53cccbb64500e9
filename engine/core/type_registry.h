#pragma once
// The reflection registry: per component class, what scene data and by-name calls may reach.
//
// Each class declares it once, beside the class, in a static describe():
//
//   void Exit::describe(TypeBuilder<Exit>& t) {
//       t.field("isTouchToOpen", &Exit::isTouchToOpen);
//       t.method("openDelayed_1", &Exit::openDelayed_1);
//       t.message("OnTouchClick", &Exit::OnTouchClick);
//   }
//   KH_COMPONENT(Exit)          // in exit.cpp
//
// Base classes that share fields write `template <class D> static void describeBase(TypeBuilder<D>&)`.
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/arg.h"
#include "engine/core/field_codec.h"
#include "engine/core/object_ref.h"

namespace kh {

class Component;
class SceneObject;

struct FieldInfo {
    std::string name;
    std::string typeName;
    /// Marked required: a scene that leaves it unset is at fault (see TypeBuilder::required).
    bool required = false;
    /// State the component writes: readable (playscripts' `expect field`), never set by scene data.
    bool stateOnly = false;
    /// Whether the field holds a value (a reference set, a text not empty); true for plain values.
    std::function<bool(const Component&)> isSet;
    std::function<bool(Component&, const SceneNode&, LoadContext&)> read;
    std::function<void(Component& dst, const Component& src, const ObjectRemap&)> copy;
    std::function<std::string(const Component&)> write;
};

/// The bytes of a member function pointer with its type, so code can name a bound method by
/// pointer (`invoke(&Level004Bull::stopLegAnim, 2)`) and the registry finds its binding.
template <class P>
std::string memberKey(P pointer) {
    static_assert(std::is_member_function_pointer_v<P>);
    std::string key = typeid(P).name();
    key.push_back('#');
    const size_t at = key.size();
    key.resize(at + sizeof pointer);
    std::memcpy(key.data() + at, &pointer, sizeof pointer);
    return key;
}

struct MethodInfo {
    std::string name;
    std::string pointerKey;            // memberKey of the bound member function
    ArgKind argKind = ArgKind::None;   // the one parameter, if any
    bool isMessage = false;            // declared as a message handler
    std::function<CallResult(Component&, const Arg&)> invoke;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// What is wrong with a component's scene data as a whole (an animator's unknown state, a
    /// flat polygon), checked once a scene is built; empty when all is well, or when not given.
    std::function<std::vector<std::string>(const Component&)> dataFaults;

    // Which name lengths (mod 64) the methods have, kept by TypeBuilder, so a message that no
    // method takes (most, for most classes) is turned away at once; used while it covers every
    // method (methodLengthsCover == methods.size()).
    uint64_t methodLengths = 0;
    size_t methodLengthsCover = 0;

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    /// The by-name method bound to a member function pointer (see memberKey), or nullptr.
    const MethodInfo* methodByPointer(std::string_view key) const;
    /// Whether a component is of this class (or derives from it).
    std::function<bool(const Component*)> isInstance;
    /// Whether the class has an onUpdate / onPhysicsStep of its own (or of a base between it
    /// and Component): a frame's walks skip the components that would only run the empty one.
    bool updates = true;
    bool stepsPhysics = true;
    /// Its place in the order of registration: 0, 1, 2, ...
    size_t index = 0;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    const TypeInfo* find(std::string_view name) const;
    TypeInfo& add(std::string name);
    /// Every registered type, by name.
    std::vector<const TypeInfo*> all() const;

private:
    // Hashed by name, found by a view of it: a scene build looks up a class for each component.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>, NameHash, std::equal_to<>> types_;
};

/// Whether a field holds a value, for required fields: references set, texts and lists not empty.
inline bool fieldHoldsValue(const ObjectRef& r) { return r.id().valid(); }
template <class C>
bool fieldHoldsValue(const CompRef<C>& r) {
    return r.handle().valid();
}
inline bool fieldHoldsValue(const std::string& s) { return !s.empty(); }
template <class E>
bool fieldHoldsValue(const std::vector<E>& v) {
    return !v.empty();
}
template <class F>
bool fieldHoldsValue(const F&) {
    return true;
}

/// Converts a call argument to a parameter type; false when it does not fit.
namespace arg_detail {
template <class P>
struct ParamTraits;
template <>
struct ParamTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; };
template <>
struct ParamTraits<int> { static constexpr ArgKind kind = ArgKind::Int; };
template <>
struct ParamTraits<float> { static constexpr ArgKind kind = ArgKind::Float; };
template <>
struct ParamTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; };
template <>
struct ParamTraits<Vec2> { static constexpr ArgKind kind = ArgKind::Vec2; };
template <>
struct ParamTraits<Vec3> { static constexpr ArgKind kind = ArgKind::Vec3; };
template <>
struct ParamTraits<SceneObject*> { static constexpr ArgKind kind = ArgKind::Object; };

bool convert(const Arg& a, bool& out);
bool convert(const Arg& a, int& out);
bool convert(const Arg& a, float& out);
bool convert(const Arg& a, std::string& out);
bool convert(const Arg& a, Vec2& out);
bool convert(const Arg& a, Vec3& out);
bool convert(const Arg& a, SceneObject*& out);
Component* componentArg(const Arg& a);
/// The first component on `o` that `accept` takes (nullptr when none).
Component* firstComponent(SceneObject* o, bool (*accept)(Component*));
}  // namespace arg_detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A scene-set field: a plain data member.
    template <class F, class C>
    TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<F>::typeName();
        f.read = [member](Component& c, const SceneNode& n, LoadContext& ctx) {
            return FieldCodec<F>::read(n, static_cast<T&>(c).*member, ctx);
        };
        f.copy = [member](Component& d, const Component& s, const ObjectRemap& remap) {
            copyFieldValue(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, remap);
        };
        f.write = [member](const Component& c) { return FieldCodec<F>::write(static_cast<const T&>(c).*member); };
        f.isSet = [member](const Component& c) { return fieldHoldsValue(static_cast<const T&>(c).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// State the component keeps and playscripts may read (`expect field`), but scene data may
    /// not set: a data member, or a const getter (`holeCount`).
    template <class F, class C>
    TypeBuilder& state(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<F>::typeName();
        f.stateOnly = true;
        f.write = [member](const Component& c) { return FieldCodec<F>::write(static_cast<const T&>(c).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    template <class R, class C>
    TypeBuilder& state(const char* name, R (C::*getter)() const) {
        static_assert(std::is_base_of_v<C, T>);
        using V = std::remove_cvref_t<R>;
        FieldInfo f;
        f.name = name;
        f.typeName = FieldCodec<V>::typeName();
        f.stateOnly = true;
        f.write = [getter](const Component& c) { return FieldCodec<V>::write((static_cast<const T&>(c).*getter)()); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Marks the field declared just before as required: `keyhole --validate` names a scene
    /// that leaves it unset (file, line, object, component, field), and loading such a scene
    /// logs an error, which fails a playscript. For references, texts and lists.
    TypeBuilder& required() {
        if (!info_.fields.empty()) info_.fields.back().required = true;
        return *this;
    }

    /// The check of a component's scene data as a whole (see TypeInfo::dataFaults).
    template <class C>
    TypeBuilder& check(std::vector<std::string> (C::*faults)() const) {
        static_assert(std::is_base_of_v<C, T>);
        info_.dataFaults = [faults](const Component& c) { return (static_cast<const T&>(c).*faults)(); };
        return *this;
    }

    /// Takes over every field and method a base class binds in its own describe(), so a derived
    /// class lists only what it adds (a method of the same name then overrides the base's).
    template <class Base>
    TypeBuilder& inherit() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        TypeInfo base;
        TypeBuilder<Base> builder(base);
        Base::describe(builder);
        for (auto& f : base.fields) info_.fields.push_back(std::move(f));
        for (auto& m : base.methods) addMethod(std::move(m));
        if (!info_.dataFaults) info_.dataFaults = std::move(base.dataFaults);
        return *this;
    }

    /// A by-name method with no argument or one (bool, int, float, string, 2D/3D point,
    /// scene object, component). Any return value is ignored by by-name calls.
    template <class R, class C>
    TypeBuilder& method(const char* name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m;
        m.name = name;
        m.argKind = ArgKind::None;
        m.pointerKey = memberKey(fn);
        m.invoke = [fn](Component& c, const Arg&) {
            (static_cast<T&>(c).*fn)();
            return CallResult::Ok;
        };
        addMethod(std::move(m));
        return *this;
    }

    template <class R, class C, class P>
    TypeBuilder& method(const char* name, R (C::*fn)(P)) {
        static_assert(std::is_base_of_v<C, T>);
        using Param = std::remove_cvref_t<P>;
        MethodInfo m;
        m.name = name;
        m.pointerKey = memberKey(fn);
        if constexpr (std::is_pointer_v<Param> && std::is_base_of_v<Component, std::remove_pointer_t<Param>>) {
            using Wanted = std::remove_pointer_t<Param>;
            m.argKind = ArgKind::Component;
            m.invoke = [fn](Component& c, const Arg& a) {
                auto* target = dynamic_cast<Param>(arg_detail::componentArg(a));
                if (!target)
                    if (auto* const* o = std::get_if<SceneObject*>(&a); o && *o)
                        target = dynamic_cast<Param>(arg_detail::firstComponent(
                            *o, [](Component* x) { return dynamic_cast<Wanted*>(x) != nullptr; }));
                if (!target) return CallResult::BadArgument;
                (static_cast<T&>(c).*fn)(target);
                return CallResult::Ok;
            };
        } else {
            m.argKind = arg_detail::ParamTraits<Param>::kind;
            m.invoke = [fn](Component& c, const Arg& a) {
                Param v{};
                if (!arg_detail::convert(a, v)) return CallResult::BadArgument;
                (static_cast<T&>(c).*fn)(v);
                return CallResult::Ok;
            };
        }
        addMethod(std::move(m));
        return *this;
    }

    /// Const methods (getters such as getLevelId) are reachable by name too.
    template <class R, class C>
    TypeBuilder& method(const char* name, R (C::*fn)() const) {
        static_assert(std::is_base_of_v<C, T>);
        MethodInfo m;
        m.name = name;
        m.pointerKey = memberKey(fn);
        m.argKind = ArgKind::None;
        m.invoke = [fn](Component& c, const Arg&) {
            (static_cast<const T&>(c).*fn)();
            return CallResult::Ok;
        };
        addMethod(std::move(m));
        return *this;
    }

    /// A message handler ("OnTouchDown", "OnTriggerEnter", ...): a by-name method that named
    /// messages reach. A handler without a parameter also answers messages that carry one.
    template <class F>
    TypeBuilder& message(const char* name, F fn) {
        method(name, fn);
        info_.methods[lastMethod_].isMessage = true;  // the entry method() wrote, replaced or new
        return *this;
    }

private:
    template <class>
    friend class TypeBuilder;
    void addMethod(MethodInfo m) {
        for (auto& existing : info_.methods)
            if (existing.name == m.name) {  // a derived class overrides a base method of that name
                existing = std::move(m);
                lastMethod_ = size_t(&existing - info_.methods.data());
                return;
            }
        const bool covered = info_.methodLengthsCover == info_.methods.size();
        info_.methodLengths |= uint64_t(1) << (m.name.size() % 64);
        info_.methods.push_back(std::move(m));
        lastMethod_ = info_.methods.size() - 1;
        if (covered) info_.methodLengthsCover = info_.methods.size();
    }
    TypeInfo& info_;
    size_t lastMethod_ = 0;  // the entry the latest addMethod wrote
};

/// The registered type of T (set up by KH_COMPONENT).
template <class T>
struct TypeOf {
    static inline const TypeInfo* info = nullptr;
};
template <class T>
const TypeInfo& typeOf() {
    return *TypeOf<T>::info;
}

namespace detail {
// Names T's per-frame notices, which are protected, to tell whose they are; never made.
template <class T>
struct FrameNoticeProbe : T {
    using T::onUpdate;
    using T::onPhysicsStep;
};
template <class T>
constexpr bool overridesUpdate =
    !std::is_same_v<decltype(&FrameNoticeProbe<T>::onUpdate), void (Component::*)()>;
template <class T>
constexpr bool overridesPhysicsStep =
    !std::is_same_v<decltype(&FrameNoticeProbe<T>::onPhysicsStep), void (Component::*)()>;
}  // namespace detail

template <class T>
const TypeInfo& registerComponentType(const char* name) {
    TypeInfo& info = TypeRegistry::instance().add(name);
    info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    info.updates = detail::overridesUpdate<T>;
    info.stepsPhysics = detail::overridesPhysicsStep<T>;
    TypeBuilder<T> builder(info);
    T::describe(builder);
    TypeOf<T>::info = &info;
    return info;
}

#define KH_COMPONENT(T)                                                                      \
    namespace {                                                                             \
    [[maybe_unused]] const ::kh::TypeInfo& kh_registered_##T = ::kh::registerComponentType<T>(#T); \
    }

}  // namespace kh

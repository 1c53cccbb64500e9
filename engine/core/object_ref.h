#pragma once
// References to scene objects and components that scene data sets and code keeps.
// They hold handles, so a reference to a destroyed object reads as none.
#include <string>

#include "engine/core/field_codec.h"
#include "engine/core/object_id.h"

namespace kh {

class SceneObject;
class Component;

SceneObject* resolveObject(ObjectId id);
Component* resolveComponent(ComponentHandle h);
ComponentHandle handleOf(const Component* c);
ObjectId idOf(const SceneObject* o);

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* o) : id_(idOf(o)) {}  // NOLINT: a reference is made from an object
    explicit ObjectRef(ObjectId id) : id_(id) {}
    /// The object, or nullptr when none was set or it has been destroyed.
    SceneObject* get() const { return resolveObject(id_); }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

private:
    ObjectId id_;
};

template <class T>
class CompRef {
public:
    CompRef() = default;
    CompRef(T* c) : h_(handleOf(c)) {}  // NOLINT
    explicit CompRef(ComponentHandle h) : h_(h) {}
    T* get() const { return dynamic_cast<T*>(resolveComponent(h_)); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ComponentHandle handle() const { return h_; }

private:
    ComponentHandle h_;
};

template <>
struct FieldCodec<ObjectRef> {
    static const char* typeName() { return "object"; }
    static bool read(const SceneNode& n, ObjectRef& out, LoadContext& ctx);
    static void copy(ObjectRef& dst, const ObjectRef& src, const ObjectRemap& remap) {
        dst = ObjectRef(remap(src.id()));
    }
    static std::string write(const ObjectRef& r);
};

namespace codec_detail {
bool readComponentRef(const SceneNode& n, LoadContext& ctx, std::function<bool(Component*)> isWanted,
                      std::function<void(ComponentHandle)> done);
ComponentHandle remapComponent(ComponentHandle h, const ObjectRemap& remap);
std::string writeComponentRef(ComponentHandle h);
}  // namespace codec_detail

template <class T>
struct FieldCodec<CompRef<T>> {
    static const char* typeName() { return "component"; }
    static bool read(const SceneNode& n, CompRef<T>& out, LoadContext& ctx) {
        out = CompRef<T>();
        return codec_detail::readComponentRef(
            n, ctx, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
            [&out](ComponentHandle h) { out = CompRef<T>(h); });
    }
    static void copy(CompRef<T>& dst, const CompRef<T>& src, const ObjectRemap& remap) {
        dst = CompRef<T>(codec_detail::remapComponent(src.handle(), remap));
    }
    static std::string write(const CompRef<T>& r) { return codec_detail::writeComponentRef(r.handle()); }
};

}  // namespace kh

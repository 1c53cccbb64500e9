/*
 * Turns handles into live objects and components through the current Game, and reads, writes and
 * remaps references in scene data. Reading only checks the syntax and hands the path to the load
 * context, which supplies the handle through a callback. With no current Game, each lookup gives
 * nullptr.
 */
#include "engine/core/object_ref.h"

#include "engine/core/game.h"

namespace kh {

SceneObject* resolveObject(ObjectId id) {
    Game* g = Game::current();
    return g ? g->resolve(id) : nullptr;
}

Component* resolveComponent(ComponentHandle h) {
    Game* g = Game::current();
    return g ? g->resolve(h) : nullptr;
}

ComponentHandle handleOf(const Component* c) { return c ? c->handle() : ComponentHandle{}; }
ObjectId idOf(const SceneObject* o) { return o ? o->id() : ObjectId{}; }

bool FieldCodec<ObjectRef>::read(const SceneNode& n, ObjectRef& out, LoadContext& ctx) {
    // Cleared first, so both "none" and a failed read leave an empty reference.
    out = ObjectRef();
    if (n.args.size() == 1 && n.args[0].kind == Token::Kind::Word && n.args[0].text == "none") return true;
    if (!codec_detail::expectOneArg(n, ctx, "an object path") ) return false;
    if (!n.args[0].isText()) {
        ctx.error(n.line, "expected an object path, found " + n.args[0].text);
        return false;
    }
    // The callback holds out by reference, so the field must stay at the same address until the
    // lookup has been done.
    ctx.resolveLater(n.line, n.args[0].text, [&out](ObjectId id) { out = ObjectRef(id); });
    return true;
}

std::string FieldCodec<ObjectRef>::write(const ObjectRef& r) {
    SceneObject* o = r.get();
    // A reference whose object is gone is written as none, which read accepts again.
    return o ? "\"" + o->path() + "\"" : "none";
}

namespace codec_detail {

bool readComponentRef(const SceneNode& n, LoadContext& ctx, std::function<bool(Component*)> isWanted,
                      std::function<void(ComponentHandle)> done) {
    // done is not called for none, so the caller has to empty its reference beforehand, as
    // FieldCodec<CompRef<T>>::read does.
    if (n.args.size() == 1 && n.args[0].kind == Token::Kind::Word && n.args[0].text == "none") return true;
    if (!expectOneArg(n, ctx, "a component (\"path\" or \"path@Class\")")) return false;
    if (!n.args[0].isText()) {
        ctx.error(n.line, "expected a component path, found " + n.args[0].text);
        return false;
    }
    ctx.resolveComponentLater(n.line, n.args[0].text, std::move(isWanted), std::move(done));
    return true;
}

ComponentHandle remapComponent(ComponentHandle h, const ObjectRemap& remap) {
    ObjectId mapped = remap(h.object);
    // An id that the remap leaves unchanged keeps its handle, so the reference still points at the
    // same component.
    if (mapped == h.object) return h;
    // The same component position on the copy.
    SceneObject* src = resolveObject(h.object);
    SceneObject* dst = resolveObject(mapped);
    if (!src || !dst) return h;
    const auto& a = src->components();
    const auto& b = dst->components();
    // Serials differ between source and copy, so the match is by position: the third component of
    // the source maps to the third of the copy. This relies on both lists having the same order.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i]->serial() == h.serial) return b[i]->handle();
    return h;
}

std::string writeComponentRef(ComponentHandle h) {
    Component* c = resolveComponent(h);
    if (!c) return "none";
    return "\"" + c->object().path() + "@" + c->typeName() + "\"";
}

}  // namespace codec_detail
}  // namespace kh

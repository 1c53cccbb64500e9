/*
 * Reads callback lists from scene text, runs them, and copies or prints them. Reading resolves the
 * class and method at once but leaves object paths to the load context, which fills in the targets
 * later through callbacks. Running a list looks up each target afresh, so a destroyed object makes
 * a logged miss rather than stopping the remaining calls. Calls made by code enter through add and
 * run the same way.
 */
#include "engine/core/event_list.h"

#include "engine/core/game.h"
#include "engine/core/type_registry.h"

namespace kh {

namespace {

// Turns one stored call into a method call on the live target. Both a missing object and an object
// without the component count as TargetGone.
CallResult runCall(EventCall& call) {
    SceneObject* target = call.target.get();
    if (!target) return CallResult::TargetGone;
    if (!call.type) {  // the object itself
        if (call.methodName == "setActive") {
            bool on = false;
            if (!arg_detail::convert(call.arg, on)) return CallResult::BadArgument;
            target->setActive(on);
            return CallResult::Ok;
        }
        return CallResult::NoSuchMethod;
    }
    Component* c = target->get(*call.type);
    if (!c) return CallResult::TargetGone;
    // The stored method is only a shortcut; without it the name is looked up in the class of the
    // component actually found.
    const MethodInfo* m = call.method ? call.method : c->type().method(call.methodName);
    if (!m) return CallResult::NoSuchMethod;
    // The component found may be of a derived class that overrides the method.
    if (&c->type() != call.type)
        if (const MethodInfo* own = c->type().method(call.methodName)) m = own;
    // Work on a copy: the object reference is resolved anew for each run, and the stored argument
    // stays unchanged.
    Arg arg = call.arg;
    if (m->argKind == ArgKind::Object) arg = call.objectArg.get();
    if (m->argKind == ArgKind::Component) arg = call.objectArg.get();
    return m->invoke(*c, arg);
}

}  // namespace

void EventList::invoke() {
    std::vector<EventCall*> snapshot;
    for (auto& c : calls) snapshot.push_back(&c);
    size_t count = calls.size();
    // The count is taken before the loop, so calls appended by a callback wait for the next
    // invoke; the second test stops the loop if a callback shortens the list.
    for (size_t i = 0; i < count && i < calls.size(); ++i) {
        EventCall& call = calls[i];
        if (call.oneShot && call.used) continue;
        // Marked before running, so a callback that invokes this list again does not repeat a
        // one-shot call. A one-shot call that fails is used up too.
        call.used = true;
        CallResult r = runCall(call);
        if (r != CallResult::Ok) {
            SceneObject* t = call.target.get();
            logLine("EventList: " + std::string(callResultName(r)) + " for " + (t ? t->path() : std::string("(gone)")) +
                    " " + (call.type ? call.type->name : std::string("SceneObject")) + "." + call.methodName);
        }
    }
}

// Unlike read, this reports no error for an unknown method: the pointer stays null and runCall
// tries the name again. A null type means the object itself.
void EventList::add(SceneObject* target, const TypeInfo* type, std::string_view method, Arg arg, bool oneShot) {
    EventCall c;
    c.target = ObjectRef(target);
    c.type = type;
    c.methodName = std::string(method);
    c.method = type ? type->method(method) : nullptr;
    // A scene object is kept as an ObjectRef, not as a raw pointer, because an Arg's pointers are
    // valid only during one synchronous call.
    if (auto* o = std::get_if<SceneObject*>(&arg)) {
        c.objectArg = ObjectRef(*o);
    } else {
        c.arg = std::move(arg);
    }
    c.oneShot = oneShot;
    calls.push_back(std::move(c));
}

// Replaces the list with one entry per line of the block. A bad line is reported and the loop goes
// on, so one load shows the errors of several lines; the result is then false. No block and no
// values give an empty list.
bool FieldCodec<EventList>::read(const SceneNode& n, EventList& out, LoadContext& ctx) {
    out.calls.clear();
    if (!n.hasBlock) {
        if (n.args.empty()) return true;
        ctx.error(n.line, "an event list is a block of `call TARGET Class.method [ARG] [once]` lines");
        return false;
    }
    // Count first: each call resolves into its final place in the list.
    out.calls.resize(n.children.size());
    bool ok = true;
    for (size_t i = 0; i < n.children.size(); ++i) {
        const SceneNode& s = n.children[i];
        EventCall& call = out.calls[i];
        auto bad = [&](const std::string& msg) {
            ctx.error(s.line, msg);
            ok = false;
        };
        if (s.head != "call") {
            bad("expected `call TARGET Class.method [ARG] [once]`, found \"" + s.head + "\"");
            continue;
        }
        std::vector<Token> args = s.args;
        // Only the bare word is the flag. A quoted "once" is a string token and stays as the
        // argument. The flag is removed first so that the count below sees just target, method and
        // optional argument.
        if (!args.empty() && args.back().kind == Token::Kind::Word && args.back().text == "once") {
            call.oneShot = true;
            args.pop_back();
        }
        if (args.size() < 2 || args.size() > 3 || !args[0].isText() || !args[1].isText()) {
            bad("expected `call TARGET Class.method [ARG] [once]`");
            continue;
        }
        std::string target = args[0].text;
        std::string qualified = args[1].text;
        // The first dot splits the name: "Exit.openDelayed_1" gives class "Exit" and method
        // "openDelayed_1".
        size_t dot = qualified.find('.');
        if (dot == std::string::npos) {
            bad("\"" + qualified + "\": write the method as Class.method");
            continue;
        }
        std::string cls = qualified.substr(0, dot);
        call.methodName = qualified.substr(dot + 1);
        ArgKind want = ArgKind::None;
        // This name never reaches the type registry; call.type stays null, which is how runCall
        // recognises a call on the object itself.
        if (cls == "SceneObject") {
            if (call.methodName != "setActive") {
                bad("SceneObject has no by-name method \"" + call.methodName + "\" (only setActive)");
                continue;
            }
            want = ArgKind::Bool;
        } else {
            call.type = TypeRegistry::instance().find(cls);
            if (!call.type) {
                bad("unknown component class \"" + cls + "\"");
                continue;
            }
            call.method = call.type->method(call.methodName);
            if (!call.method) {
                bad(cls + " has no by-name method \"" + call.methodName + "\"");
                continue;
            }
            want = call.method->argKind;
        }
        bool hasArg = args.size() == 3;
        if (want == ArgKind::None && hasArg) {
            bad(qualified + " takes no argument");
            continue;
        }
        if (want != ArgKind::None && !hasArg) {
            bad(qualified + " takes an argument (" + argKindName(want) + ")");
            continue;
        }
        if (hasArg) {
            const Token& a = args[2];
            switch (want) {
                case ArgKind::Bool:
                    if (a.text == "true" || a.text == "false") call.arg = a.text == "true";
                    else bad(qualified + " takes true or false, found \"" + a.text + "\"");
                    break;
                case ArgKind::Int:
                    // Converting to int and back shows a fraction: 2.5 becomes 2, which differs,
                    // so it is refused, while 2 passes.
                    if (a.kind == Token::Kind::Number && a.number == double(int(a.number))) call.arg = int(a.number);
                    else bad(qualified + " takes a whole number, found \"" + a.text + "\"");
                    break;
                case ArgKind::Float:
                    if (a.kind == Token::Kind::Number) call.arg = float(a.number);
                    else bad(qualified + " takes a number, found \"" + a.text + "\"");
                    break;
                case ArgKind::String:
                    if (a.isText()) call.arg = a.text;
                    else bad(qualified + " takes a text");
                    break;
                case ArgKind::Vec2:
                case ArgKind::Vec3:
                    if (a.kind == Token::Kind::List && a.items.size() >= 2 && a.items.size() <= 3 &&
                        a.items[0].kind == Token::Kind::Number && a.items[1].kind == Token::Kind::Number) {
                        // A missing z becomes 0, so [3 4] gives (3, 4, 0); a method taking a 2D
                        // point gets only x and y.
                        Vec3 v(float(a.items[0].number), float(a.items[1].number),
                               a.items.size() == 3 ? float(a.items[2].number) : 0.0f);
                        if (want == ArgKind::Vec2) call.arg = v.xy();
                        else call.arg = v;
                    } else {
                        bad(qualified + " takes a point written [x y] or [x y z]");
                    }
                    break;
                case ArgKind::Object:
                case ArgKind::Component:
                    // The path may name an object not built yet, so it is stored once the context
                    // resolves it. A component argument is also written as an object path.
                    if (a.isText()) ctx.resolveLater(s.line, a.text, [&call](ObjectId id) { call.objectArg = ObjectRef(id); });
                    else bad(qualified + " takes an object path");
                    break;
                case ArgKind::None: break;
            }
        }
        // The callback holds a reference to an element of out.calls, so the list must neither be
        // resized nor destroyed until the context has resolved its paths.
        ctx.resolveLater(s.line, target, [&call](ObjectId id) { call.target = ObjectRef(id); });
    }
    return ok;
}

// Objects copied along with the list are swapped for their copies through the remap; type and
// method pointers are shared with the source.
void FieldCodec<EventList>::copy(EventList& dst, const EventList& src, const ObjectRemap& remap) {
    dst = src;
    for (auto& c : dst.calls) {
        c.target = ObjectRef(remap(c.target.id()));
        c.objectArg = ObjectRef(remap(c.objectArg.id()));
        // The copy starts fresh: its one-shot calls can run even if the source's already have.
        c.used = false;
    }
}

// A target that is gone is written as "?", and a null type as SceneObject, the same class name
// read accepts.
std::string FieldCodec<EventList>::write(const EventList& list) {
    std::string s = "{";
    for (auto& c : list.calls) {
        SceneObject* t = c.target.get();
        s += " call \"" + (t ? t->path() : std::string("?")) + "\" " + (c.type ? c.type->name : "SceneObject") + "." +
             c.methodName + (c.oneShot ? " once" : "") + ";";
    }
    return s + " }";
}

}  // namespace kh

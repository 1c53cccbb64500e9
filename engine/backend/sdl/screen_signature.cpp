/*
 * Folds the drawable state of a game's object trees into one hash, and separately tests whether
 * anything in them may still be moving. The hashing walk takes the roots depth first with a single
 * Hasher, so the order of objects and components counts as well as their values. It gives up at
 * the first living particle, and the caller then gets no number. Both walks turn back at an
 * inactive or destroyed object, so nothing below one is looked at.
 */
#include "engine/backend/sdl/screen_signature.h"

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/particles/particle_burst.h"
#include "engine/core/game.h"
#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweener.h"

namespace kh {
namespace {

/// 64-bit FNV-1a: cheap, and a collision between two frames in a row is not a worry.
class Hasher {
public:
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= p[i];
            value_ *= 0x100000001b3ull;
        }
    }
    template <class T>
    void plain(const T& v) {
        // Hashes raw memory, so a type with padding bytes could give different hashes for equal
        // values.
        bytes(&v, sizeof v);
    }
    void text(std::string_view s) {
        // The length goes first so that neighbouring strings cannot run together: "ab", "c" and
        // "a", "bc" hash differently.
        plain(s.size());
        bytes(s.data(), s.size());
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xcbf29ce484222325ull;
};

void addComponent(Hasher& h, const Component& c) {
    const TypeInfo& type = c.type();
    h.text(type.name);
    for (const FieldInfo& f : type.fields)
        if (f.write) h.text(f.write(c));
}

/// Walks `o` and what is below it as the render system does; false when something moves.
bool addObject(Hasher& h, const SceneObject& o) {
    // True only means that nothing moves here; a skipped object adds nothing to the hash.
    if (!o.activeSelf() || o.destroyed()) return true;
    bool hashedPlace = false;
    for (const auto& owned : o.components()) {
        const Component* c = owned.get();
        if (c->destroyed() || !c->enabled()) continue;
        const auto* drawable = dynamic_cast<const Drawable*>(c);
        const bool camera = dynamic_cast<const Camera*>(c) != nullptr;
        if (const auto* burst = dynamic_cast<const ParticleBurst*>(c)) {
            if (!burst->particles().empty()) return false;
            continue;
        }
        if (!(drawable && drawable->wantsDrawing()) && !camera) continue;
        // The place is hashed once per object, and only if it has something to show. Moving an
        // empty parent still counts, through the world matrices of the drawn children.
        if (!hashedPlace) {
            hashedPlace = true;
            const Affine& m = o.worldMatrix();
            h.plain(m.m);
            h.plain(m.t);
            h.plain(o.layer());
        }
        addComponent(h, *c);
    }
    // Without the two markers, B as a child of A would hash the same as B following A as a
    // sibling.
    h.plain(uint8_t{0xfe});   // children begin: the tree's shape is part of the order
    for (const SceneObject* child : o.children())
        if (!addObject(h, *child)) return false;
    h.plain(uint8_t{0xff});
    return true;
}

bool mayMove(const SceneObject& o) {
    if (!o.activeSelf() || o.destroyed()) return false;
    for (const auto& owned : o.components()) {
        const Component* c = owned.get();
        if (c->destroyed() || !c->enabled()) continue;
        if (dynamic_cast<const Animator*>(c) || dynamic_cast<const Tweener*>(c)) return true;
        if (const auto* burst = dynamic_cast<const ParticleBurst*>(c); burst && !burst->particles().empty()) return true;
    }
    for (const SceneObject* child : o.children())
        if (mayMove(*child)) return true;
    return false;
}

}  // namespace

bool somethingMayMove(const Game& game) {
    if (const auto* tweens = game.subsystem<TweenSystem>(); tweens && tweens->runningCount() > 0) return true;
    for (const SceneObject* root : game.roots())
        if (mayMove(*root)) return true;
    return false;
}

std::optional<uint64_t> screenSignature(const Game& game) {
    Hasher h;
    for (const SceneObject* root : game.roots())
        if (!addObject(h, *root)) return std::nullopt;
    return h.value();
}

}  // namespace kh

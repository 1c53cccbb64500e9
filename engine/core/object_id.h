#pragma once
// Handles to scene objects and components: an index plus a generation, so a stored
// handle knows when its object is gone (never a dangling pointer in delayed work).
#include <compare>
#include <cstdint>

namespace kh {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;   // 0: no object
    constexpr bool valid() const { return generation != 0; }
    constexpr auto operator<=>(const ObjectId&) const = default;
    /// Packs the handle into one integer (the physics world keys its owners by it).
    constexpr uint64_t key() const { return (uint64_t(generation) << 32) | index; }
    static constexpr ObjectId fromKey(uint64_t k) { return {uint32_t(k & 0xffffffffu), uint32_t(k >> 32)}; }
};

/// A component of one object, by the component's serial number (unique in a game run).
struct ComponentHandle {
    ObjectId object;
    uint64_t serial = 0;
    constexpr bool valid() const { return serial != 0; }
    constexpr auto operator<=>(const ComponentHandle&) const = default;
};

}  // namespace kh

#pragma once
// Which object layers (0..31) a camera draws. Scene files write a list of layer numbers
// (`cullingLayers [30]`) or one of the words `everything`, `nothing`, `world` (every layer but the
// interface layer 30 and the bottom strip layer 31).
#include <cstdint>
#include <string>

#include "engine/core/field_codec.h"

namespace kh {

/// The layer of interface objects (top bar, inventory bar, menus), drawn by the interface camera.
constexpr int kInterfaceLayer = 30;
/// The layer of what the bottom strip shows (the advert banner), drawn by the strip's own camera.
constexpr int kBottomStripLayer = 31;

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask everything() { return {0xffffffffu}; }
    static constexpr LayerMask nothing() { return {0}; }
    static constexpr LayerMask only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    /// Every layer except the interface and bottom strip layers: what the main camera draws.
    static constexpr LayerMask world() { return {0xffffffffu & ~(1u << kInterfaceLayer) & ~(1u << kBottomStripLayer)}; }

    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr LayerMask with(int layer) const { return {bits | only(layer).bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldCodec<LayerMask> {
    static const char* typeName() { return "layer list"; }
    static bool read(const SceneNode& n, LayerMask& out, LoadContext& ctx);
    static std::string write(const LayerMask& m);
};

}  // namespace kh

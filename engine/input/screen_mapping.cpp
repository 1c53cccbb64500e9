/*
 * Converts linearly between world units and screen pixels, and falls back to a default view unless
 * the game's own mapping has both directions set.
 */
#include "engine/input/screen_mapping.h"

#include "engine/core/game.h"
#include "engine/input/input.h"

namespace kh {

ScreenMapping ScreenMapping::orthographic(Vec2 center, float halfHeight, Vec2 screenSize) {
    // Height alone sets the scale for both axes: 1200 pixels over 2 * 5.5 units is about 109
    // pixels per unit.
    float pixelsPerUnit = screenSize.y / (2 * halfHeight);
    Vec2 half = screenSize * 0.5f;
    ScreenMapping m;
    m.worldToScreen = [=](Vec3 w) { return half + (w.xy() - center) * pixelsPerUnit; };
    m.screenToWorld = [=](Vec2 s) { return Vec3(center + (s - half) / pixelsPerUnit, 0); };
    return m;
}

ScreenMapping screenMappingOf(const Game& game) {
    if (auto* m = game.service<ScreenMapping>(); m && m->worldToScreen && m->screenToWorld) return *m;
    Vec2 size{720, 1200};
    if (auto* in = game.subsystem<Input>()) size = in->screenSize();
    return ScreenMapping::orthographic({0, 0}, ScreenMapping::kDefaultHalfHeight, size);
}

}  // namespace kh

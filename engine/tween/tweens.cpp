/*
 * Packs each target into the leading channels of a TweenValue and starts it on the object's own
 * game, so a repeated call for the same object and property replaces the earlier tween.
 */
#include "engine/tween/tweens.h"

#include "engine/core/scene_object.h"

namespace kh {

namespace {
TweenHandle startOn(SceneObject& o, TweenKind kind, TweenValue v, float seconds) {
    return TweenSystem::of(o.game()).start(o, kind, v, seconds);
}
}  // namespace

TweenHandle tweenPosition(SceneObject& o, Vec3 t, float s) { return startOn(o, TweenKind::Position, {{t.x, t.y, t.z, 0}}, s); }
TweenHandle tweenRotation(SceneObject& o, Vec3 t, float s) { return startOn(o, TweenKind::Rotation, {{t.x, t.y, t.z, 0}}, s); }
TweenHandle tweenScale(SceneObject& o, Vec3 t, float s) { return startOn(o, TweenKind::Scale, {{t.x, t.y, t.z, 0}}, s); }
TweenHandle tweenColor(SceneObject& o, Color c, float s) { return startOn(o, TweenKind::Color, {{c.r, c.g, c.b, c.a}}, s); }
// Alpha travels in channel 0, where read and write look for it, not in channel 3 as in a colour.
TweenHandle tweenAlpha(SceneObject& o, float a, float s) { return startOn(o, TweenKind::Alpha, {{a, 0, 0, 0}}, s); }
TweenHandle tweenVolume(SceneObject& o, float v, float s) { return startOn(o, TweenKind::Volume, {{v, 0, 0, 0}}, s); }

}  // namespace kh

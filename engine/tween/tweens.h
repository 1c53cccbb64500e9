#pragma once
// The everyday way to start a property tween (rules in tween_system.h):
//
//   tweenPosition(*lid, {0, 2, 0}, 0.5f).setEasing(Easing::EaseInOut).onFinished([this] { openBox(); });
//   tweenRotation(*wheel, {0, 0, 300}, 1);   // turns through 300 degrees
//   tweenAlpha(*smoke, 0, 3);
#include "engine/core/math.h"
#include "engine/tween/tween_system.h"

namespace kh {

/// Local position to `target` over `seconds`.
TweenHandle tweenPosition(SceneObject& object, Vec3 target, float seconds);
/// Local rotation (Euler degrees) to `target`, each angle linearly between 0..360 values.
TweenHandle tweenRotation(SceneObject& object, Vec3 target, float seconds);
/// Local scale to `target`.
TweenHandle tweenScale(SceneObject& object, Vec3 target, float seconds);
/// The colour of the object's Tintable components to `target`.
TweenHandle tweenColor(SceneObject& object, Color target, float seconds);
/// Only the alpha of the object's Tintable components, to `target`.
TweenHandle tweenAlpha(SceneObject& object, float target, float seconds);
/// The volume of the object's VolumeControl components, to `target`.
TweenHandle tweenVolume(SceneObject& object, float target, float seconds);

}  // namespace kh

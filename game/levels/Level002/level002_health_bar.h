#pragma once
// The health bars of the shooting gallery (the player's and each cowboy's): full and green at
// the start, a fifth of the full width shorter per hit, red from the third hit on.
#include "engine/core/core.h"

namespace kh::level002_health {

inline constexpr Color kFull{0, 1, 0, 1};
inline constexpr Color kLow{0.9843137f, 0.02745098f, 0.02745098f, 1};
inline constexpr int kLowAt = 3;  // the counter value from which the bar is red

/// A hit that left the owner's counter (6 at the start) at `hpCountAfter`: the bar's x scale
/// drops by scale / hpCountAfter over 0.2 s, and it turns red at kLowAt. Counters below 1 do
/// nothing.
void hit(SceneObject& bar, int hpCountAfter);

}  // namespace kh::level002_health

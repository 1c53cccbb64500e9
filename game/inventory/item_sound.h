#pragma once
// The sound of an item that a listener has just taken: the item's own AudioSource, or, once the
// item has been hidden (a hidden source is silent), the same clip on the listener's object.
#include "engine/core/core.h"

namespace kh {

/// Plays `item`'s sound; false (with a log line) when neither object can play it.
bool playItemSound(SceneObject& item, SceneObject& listener);

}  // namespace kh

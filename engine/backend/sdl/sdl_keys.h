#pragma once
// SDL key codes as the game's keys.
#include <SDL2/SDL_keycode.h>

#include <optional>

#include "engine/input/key.h"

namespace kh {

/// The game key for an SDL key code (the layout's meaning of the key, so T is the key labelled
/// T); nothing for keys the game does not read.
std::optional<Key> keyFromSdl(SDL_Keycode code);

}  // namespace kh

/*
 * Translates between Key values and playscript names through one table indexed by the enum's
 * value; the extra aliases are understood only when reading a name.
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace kh {

namespace {
// Entries must keep the order of the Key enumerators, since position is value: Key::LeftControl is
// 5, and entry 5 is "ctrl".
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "escape", "left", "right", "up", "down", "ctrl", "rctrl", "shift", "rshift",
    "space", "return", "backspace", "tab",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t",
    "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
}  // namespace

std::string_view keyName(Key key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? kNames[size_t(i)] : std::string_view("?");
}

std::optional<Key> keyFromName(std::string_view name) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char above 127 can have, hence the
    // cast.
    for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "control" || lower == "leftcontrol" || lower == "lctrl") return Key::LeftControl;
    if (lower == "back") return Key::Escape;
    if (lower == "enter") return Key::Return;
    for (int i = 0; i < kKeyCount; ++i)
        if (kNames[size_t(i)] == lower) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace kh

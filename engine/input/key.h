#pragma once
// The keys the game and its tools read. Escape doubles as the phone's Back key.
#include <optional>
#include <string_view>

namespace kh {

enum class Key {
    Escape, Left, Right, Up, Down, LeftControl, RightControl, LeftShift, RightShift,
    Space, Return, Backspace, Tab,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of keys
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

/// The lower-case name of a key as playscripts write it ("escape", "left", "ctrl", "t", "f3", "0").
std::string_view keyName(Key key);
/// The key with that name, any case ("Escape", "left", "ctrl" and "control" for LeftControl,
/// "back" for Escape); nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace kh

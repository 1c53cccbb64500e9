#pragma once
// Where a playscript command aims: an object (path or unique name, optionally "@Class" to pick
// a component class, optionally "+DX,DY" screen pixels), "@Class" (the one object carrying that
// class) or "X,Y" screen pixels (origin bottom-left).
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace kh {

class Game;
class SceneObject;
struct TypeInfo;

struct PlayTarget {
    enum class Kind { Object, ClassOnly, Screen };
    Kind kind = Kind::Object;
    std::string path;                     // Object: path or name
    const TypeInfo* type = nullptr;       // "@Class", when given
    Vec2 offset;                          // "+DX,DY"
    Vec2 screen;                          // Screen: the point itself
    std::string text;                     // as written, for messages

    /// Reads a target token; nothing (and `error` set) when it is malformed or names an
    /// unknown component class.
    static std::optional<PlayTarget> parse(const std::string& token, std::string& error);

    /// The object aimed at (inactive ones included); nullptr and `error` set when there is
    /// none, several, or the target is a screen point.
    SceneObject* resolveObject(const Game& game, std::string& error) const;
    /// The screen point aimed at; nothing and `error` set when the object is missing or
    /// inactive.
    std::optional<Vec2> resolveScreen(const Game& game, std::string& error) const;
};

/// Reads a decimal number (the whole text); nothing when it is not one.
std::optional<float> parseNumber(const std::string& text);
/// Reads an integer (the whole text); nothing when it is not one.
std::optional<int> parseInteger(const std::string& text);

}  // namespace kh

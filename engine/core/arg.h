#pragma once
// The one argument of a by-name call (event lists, named messages, playscript calls).
// Pointers in an Arg are only valid for the synchronous call that carries them.
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace kh {

class SceneObject;
class Component;

using Arg = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, SceneObject*, Component*>;

enum class ArgKind { None, Bool, Int, Float, String, Vec2, Vec3, Object, Component };

const char* argKindName(ArgKind kind);
ArgKind argKindOf(const Arg& arg);

/// What a by-name call did. Calls never throw: the caller decides whether a miss matters.
enum class CallResult { Ok, NoSuchMethod, BadArgument, TargetGone };
const char* callResultName(CallResult r);

}  // namespace kh

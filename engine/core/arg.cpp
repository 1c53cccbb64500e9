/*
 * Gives argument kinds and call results readable names for messages, and reads the kind of an Arg
 * from its variant index.
 */
#include "engine/core/arg.h"

namespace kh {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "nothing";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Vec2: return "2D point";
        case ArgKind::Vec3: return "3D vector";
        case ArgKind::Object: return "scene object";
        case ArgKind::Component: return "component";
    }
    return "?";
}

// ArgKind must list its values in the order of the variant's alternatives: a float is alternative
// 3, and ArgKind::Float is 3.
ArgKind argKindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }

const char* callResultName(CallResult r) {
    switch (r) {
        case CallResult::Ok: return "ok";
        case CallResult::NoSuchMethod: return "no such method";
        case CallResult::BadArgument: return "bad argument";
        case CallResult::TargetGone: return "target gone";
    }
    return "?";
}

}  // namespace kh

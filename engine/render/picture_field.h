#pragma once
// Scene files set picture fields as text: `picture "emoji:🔑"`, `picture "roundbox"`, `picture none`.
#include <string>

#include "engine/core/field_codec.h"
#include "engine/render/picture.h"

namespace kh {

template <>
struct FieldCodec<Picture> {
    static const char* typeName() { return "picture"; }
    /// Reads one text (quoted or a bare word); a bad picture is a load fault that says why.
    static bool read(const SceneNode& n, Picture& out, LoadContext& ctx);
    static std::string write(const Picture& p) { return "\"" + p.toString() + "\""; }
};

}  // namespace kh

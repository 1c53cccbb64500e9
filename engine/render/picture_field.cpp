/*
 * Reads one scene field into a picture: it requires a single text argument, lets Picture::parse
 * judge the text, and reports faults against the statement's line.
 */
#include "engine/render/picture_field.h"

namespace kh {

bool FieldCodec<Picture>::read(const SceneNode& n, Picture& out, LoadContext& ctx) {
    if (!codec_detail::expectOneArg(n, ctx, "a picture (an emoji, emoji:..., rect, roundbox, ellipse, polygon, "
                                            "image:....png or none)"))
        return false;
    const Token& t = n.args[0];
    if (!t.isText()) {
        ctx.error(n.line, std::string("expected a picture in quotes, found ") + tokenKindName(t.kind) + " " + t.text);
        return false;
    }
    std::string why;
    std::optional<Picture> picture = Picture::parse(t.text, &why);
    if (!picture) {
        ctx.error(n.line, why);
        return false;
    }
    // Assigned only on success, so a rejected text leaves out as it was.
    out = std::move(*picture);
    return true;
}

}  // namespace kh

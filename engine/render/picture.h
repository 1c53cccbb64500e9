#pragma once
// What a sprite shows, as written in scene files: "emoji:🔑" (or the emoji alone), "rect",
// "roundbox", "ellipse", "polygon", "image:pictures/door.png" (inside the data folder),
// and "" or "none" for nothing.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/canvas_styles.h"

namespace kh {

class Canvas;

enum class PictureKind { None, Emoji, Rect, RoundBox, Ellipse, Polygon, Image };

struct Picture {
    PictureKind kind = PictureKind::None;
    std::string emoji;       // Emoji: the UTF-8 text, joiners and selectors included
    std::string imagePath;   // Image: relative to the data folder, '/' separated

    /// Reads a picture text; nothing (and `error`, when given, says why) for a bad one.
    /// Image paths must be relative PNG paths without ".." parts.
    static std::optional<Picture> parse(std::string_view text, std::string* error);
    /// The text that parses back to this picture ("none" for nothing).
    std::string toString() const;
    /// Width and height in proportion, the larger 1: an emoji's bitmap, an image's pixels;
    /// 1 x 1 for shapes, nothing, or a picture the canvas cannot draw.
    Vec2 naturalAspect(Canvas& canvas) const;
    bool isShape() const;

    bool operator==(const Picture&) const = default;
};

/// Draws `picture` filling `sizePx` around `centerPx`: shapes with `styleForShapes` (its kind
/// taken from the picture), emoji with the larger side of the size, images stretched to it
/// from the canvas's data folder.
void drawPicture(Canvas& canvas, const Picture& picture, const ShapeStyle& styleForShapes, Vec2 centerPx,
                 Vec2 sizePx, float rotationDeg, Color tint, bool flipX, bool flipY);

}  // namespace kh

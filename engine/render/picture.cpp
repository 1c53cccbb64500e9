/*
 * Turns a picture's text into a kind plus its emoji or path, writes it back, and draws the result.
 * Parsing tries the fixed words first, then the `emoji:` and `image:` prefixes, and last a bare
 * emoji; the checks for emoji and paths run before anything is stored. Drawing picks the canvas
 * call by kind, and the four shape kinds share one call that takes a style.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/glyph_utf8.h"

namespace kh {
namespace {

struct NamedShape {
    std::string_view name;
    PictureKind kind;
};
// Read in both directions: parse() looks up the name and toString() the kind, so a shape added
// here is covered by both.
constexpr NamedShape kShapes[] = {{"rect", PictureKind::Rect},
                                  {"roundbox", PictureKind::RoundBox},
                                  {"ellipse", PictureKind::Ellipse},
                                  {"polygon", PictureKind::Polygon}};

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Returns false so that a check can report and leave in one statement; a null `error` drops the
// message.
bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// An emoji is one or more non-ASCII code points with no spaces or control characters.
bool checkEmoji(std::string_view text, std::string* error) {
    std::vector<char32_t> points;
    if (text.empty()) return fail(error, "emoji picture has no emoji");
    if (!decodeUtf8(text, &points)) return fail(error, "emoji picture is not valid UTF-8");
    bool visible = false;
    for (char32_t c : points) {
        // The last range is the C1 control characters, which take two bytes in UTF-8 and so show
        // up only after decoding.
        if (c < 0x20 || c == 0x7f || c == ' ' || (c >= 0x80 && c < 0xa0)) {
            return fail(error, "emoji picture \"" + std::string(text) + "\" contains a space or control character");
        }
        // Joiners and variation selectors do not count, so a text made only of them is refused
        // below.
        if (c >= 0x80 && !isEmojiJoiner(c)) visible = true;
    }
    // Plain ASCII such as "key" is a typo, not an emoji; keycaps ("1" U+FE0F U+20E3) still pass.
    if (!visible) return fail(error, "\"" + std::string(text) + "\" is not an emoji");
    return true;
}

// Ignores case, so "a.PNG" passes.
bool endsWithPng(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png";
}

// Image paths stay inside the data folder: relative, '/' separated, no "..", nothing odd.
bool checkImagePath(std::string_view path, std::string* error) {
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (path.empty()) return fail(error, "image picture has no path");
    // A colon is refused anywhere in the path, which covers drive letters such as "C:".
    if (path.front() == '/' || path.find(':') != std::string_view::npos) {
        return fail(error, "image path " + quoted + " must be relative to the data folder");
    }
    if (path.find('\\') != std::string_view::npos) return fail(error, "image path " + quoted + " must use '/'");
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return fail(error, "image path " + quoted + " contains a control character");
        }
    }
    size_t start = 0;
    // The `<=` lets the loop run once more when the path ends in '/': for "a/" the second part
    // starts at 2, is empty and is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        // Parts are compared whole, so a name such as "a..b.png" is still accepted.
        if (part == "..") return fail(error, "image path " + quoted + " must not leave the data folder (\"..\")");
        if (part.empty() || part == ".") return fail(error, "image path " + quoted + " has an empty or \".\" part");
        start = end + 1;
    }
    if (!endsWithPng(path)) return fail(error, "image path " + quoted + " must name a .png file");
    return true;
}

}  // namespace

// Blank text is a valid picture of kind None; nullopt means the text was refused, and then `error`
// is filled if given.
std::optional<Picture> Picture::parse(std::string_view text, std::string* error) {
    const std::string_view desc = trimmed(text);
    Picture picture;
    if (desc.empty() || desc == "none") return picture;
    for (const NamedShape& shape : kShapes) {
        if (desc == shape.name) {
            picture.kind = shape.kind;
            return picture;
        }
    }
    constexpr std::string_view kEmojiPrefix = "emoji:";
    constexpr std::string_view kImagePrefix = "image:";
    if (desc.substr(0, kEmojiPrefix.size()) == kEmojiPrefix) {
        // Trimmed again, so "emoji: " followed by a space and the emoji is accepted.
        const std::string_view emoji = trimmed(desc.substr(kEmojiPrefix.size()));
        if (!checkEmoji(emoji, error)) return std::nullopt;
        picture.kind = PictureKind::Emoji;
        picture.emoji = std::string(emoji);
        return picture;
    }
    if (desc.substr(0, kImagePrefix.size()) == kImagePrefix) {
        const std::string_view path = trimmed(desc.substr(kImagePrefix.size()));
        if (!checkImagePath(path, error)) return std::nullopt;
        picture.kind = PictureKind::Image;
        picture.imagePath = std::string(path);
        return picture;
    }
    // The reason a bare text is not an emoji is thrown away, because the message below lists all
    // the accepted forms instead.
    std::string ignored;
    if (checkEmoji(desc, &ignored)) {
        picture.kind = PictureKind::Emoji;
        picture.emoji = std::string(desc);
        return picture;
    }
    fail(error, "unknown picture \"" + std::string(desc) +
                    "\" (expected an emoji, emoji:..., rect, roundbox, ellipse, polygon, image:....png or none)");
    return std::nullopt;
}

// Emoji are written with their prefix even if they were read without it; parse() takes both forms.
std::string Picture::toString() const {
    switch (kind) {
    case PictureKind::None: return "none";
    case PictureKind::Emoji: return "emoji:" + emoji;
    case PictureKind::Image: return "image:" + imagePath;
    default: break;
    }
    for (const NamedShape& shape : kShapes) {
        if (shape.kind == kind) return std::string(shape.name);
    }
    return "none";
}

bool Picture::isShape() const {
    return kind == PictureKind::Rect || kind == PictureKind::RoundBox || kind == PictureKind::Ellipse ||
           kind == PictureKind::Polygon;
}

// Scales the pixel size so that its larger side is 1: 64 x 32 gives (1, 0.5). Shapes, None and
// pictures without a usable size count as square, which also avoids dividing by zero.
Vec2 Picture::naturalAspect(Canvas& canvas) const {
    std::optional<Vec2> pixels;
    if (kind == PictureKind::Emoji) pixels = canvas.emojiSize(emoji);
    if (kind == PictureKind::Image) pixels = canvas.imagePixelSize(canvas.dataDir() + "/" + imagePath);
    if (!pixels || pixels->x <= 0 || pixels->y <= 0) return {1, 1};
    const float larger = std::max(pixels->x, pixels->y);
    return {pixels->x / larger, pixels->y / larger};
}

void drawPicture(Canvas& canvas, const Picture& picture, const ShapeStyle& styleForShapes, Vec2 centerPx,
                 Vec2 sizePx, float rotationDeg, Color tint, bool flipX, bool flipY) {
    switch (picture.kind) {
    case PictureKind::None:
        return;
    case PictureKind::Emoji:
        // An emoji gets a single size, the larger side of the box, so it is not stretched to the
        // box as given; the sign of a size is dropped.
        canvas.drawEmoji(picture.emoji, centerPx, std::max(std::fabs(sizePx.x), std::fabs(sizePx.y)), rotationDeg,
                         tint, flipX, flipY);
        return;
    case PictureKind::Image:
        canvas.drawImage(canvas.dataDir() + "/" + picture.imagePath, centerPx, sizePx, rotationDeg, tint, flipX,
                         flipY);
        return;
    case PictureKind::Rect:
    case PictureKind::RoundBox:
    case PictureKind::Ellipse:
    case PictureKind::Polygon: {
        // Works on a copy, since the kind, colours and points are changed below and the caller's
        // style is const.
        ShapeStyle style = styleForShapes;
        style.kind = picture.kind == PictureKind::Rect       ? ShapeKind::Rect
                     : picture.kind == PictureKind::RoundBox ? ShapeKind::RoundBox
                     : picture.kind == PictureKind::Ellipse  ? ShapeKind::Ellipse
                                                             : ShapeKind::Polygon;
        // Shapes are tinted like any picture; a flip mirrors a polygon's corners.
        style.fill = {style.fill.r * tint.r, style.fill.g * tint.g, style.fill.b * tint.b, style.fill.a * tint.a};
        style.outline = {style.outline.r * tint.r, style.outline.g * tint.g, style.outline.b * tint.b,
                         style.outline.a * tint.a};
        // Mirrors about the origin of the points: with flipX, (0.5, 0.2) becomes (-0.5, 0.2).
        for (Vec2& p : style.points) p = {flipX ? -p.x : p.x, flipY ? -p.y : p.y};
        canvas.drawShape(style, centerPx, sizePx, rotationDeg);
        return;
    }
    }
}

}  // namespace kh

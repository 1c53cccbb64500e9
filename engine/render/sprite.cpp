#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/render_system.h"

namespace kh {

void Sprite::describe(TypeBuilder<Sprite>& t) {
    describeBase(t);
    t.field("picture", &Sprite::picture)
        .field("size", &Sprite::size)
        .field("color", &Sprite::color)
        .field("outline", &Sprite::outline)
        .field("outlineWidth", &Sprite::outlineWidth)
        .field("cornerRadius", &Sprite::cornerRadius)
        .field("points", &Sprite::points)
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY)
        .field("visible", &Sprite::visible);
    t.method("show", &Sprite::show)
        .method("hide", &Sprite::hide)
        .method("setVisible", &Sprite::setVisible)
        .method("setPicture", &Sprite::setPicture)
        .method("setAlpha", &Sprite::setAlpha);
}

void Sprite::setPicture(const std::string& desc) {
    std::string why;
    if (auto parsed = Picture::parse(desc, &why)) {
        picture = std::move(*parsed);
        return;
    }
    game().log().write("Sprite on \"" + object().path() + "\": " + why);
}

Vec2 Sprite::drawnSize() const {
    const Pose2D p = pose();
    const Vec2 scaled{std::fabs(size.x * p.scale.x), std::fabs(size.y * p.scale.y)};
    if (picture.kind != PictureKind::Emoji) return scaled;
    // An emoji is drawn with its larger side on the larger side of the size.
    Canvas* canvas = RenderSystem::measuringCanvas(game());
    const Vec2 aspect = canvas ? picture.naturalAspect(*canvas) : Vec2{1, 1};
    const float larger = std::max(scaled.x, scaled.y);
    return {aspect.x * larger, aspect.y * larger};
}

Rect Sprite::bounds() const {
    const Pose2D p = pose();
    const Vec2 half = drawnSize() * 0.5f;
    const float c = std::fabs(std::cos(degToRad(p.angleDeg))), s = std::fabs(std::sin(degToRad(p.angleDeg)));
    const Vec2 extent{half.x * c + half.y * s, half.x * s + half.y * c};
    return {p.center.x - extent.x, p.center.y - extent.y, 2 * extent.x, 2 * extent.y};
}

bool Sprite::mayShowIn(const CameraView& view) const {
    const Pose2D p = pose();
    // A picture fills at most the square of its larger side (an emoji's larger side is drawn on
    // it); polygon corners may reach past the size. The circle around that holds every turn.
    float reach = 0.5f;
    for (Vec2 q : points) reach = std::max({reach, std::fabs(q.x), std::fabs(q.y)});
    const float larger = std::max(std::fabs(size.x * p.scale.x), std::fabs(size.y * p.scale.y));
    return view.reaches(p.center, larger * reach * std::sqrt(2.0f));
}

void Sprite::draw(Canvas& canvas, const CameraView& view) {
    const Pose2D p = pose();
    const float ppu = view.pixelsPerUnit();
    const Vec2 sizePx{std::fabs(size.x * p.scale.x) * ppu, std::fabs(size.y * p.scale.y) * ppu};
    const bool mirrorX = flipX != (p.scale.x < 0);
    const bool mirrorY = flipY != (p.scale.y < 0);
    const Vec2 at = view.toCanvas(p.center);
    if (!picture.isShape()) {
        drawPicture(canvas, picture, ShapeStyle{}, at, sizePx, p.angleDeg, color, mirrorX, mirrorY);
        return;
    }
    ShapeStyle style;
    style.fill = color;
    style.outline = {outline.r, outline.g, outline.b, outline.a * color.a};
    const float scale = std::min(std::fabs(p.scale.x), std::fabs(p.scale.y));
    style.outlineWidthPx = std::max(0.0f, outlineWidth * scale * ppu);
    style.cornerRadius = cornerRadius;
    style.points.reserve(points.size());
    for (Vec2 q : points) style.points.push_back({q.x, -q.y});  // the canvas counts y downwards
    // Colour and alpha are in the style already: the picture tint stays white.
    drawPicture(canvas, picture, style, at, sizePx, p.angleDeg, Color::white(), mirrorX, mirrorY);
}

void Sprite::prepare(Canvas& canvas, const CameraView& /*view*/) {
    // Every size of an emoji is made with it, and a picture file is loaded whole.
    if (picture.kind == PictureKind::Emoji) canvas.emojiBitmapSize(picture.emoji);
    if (picture.kind == PictureKind::Image) picture.naturalAspect(canvas);
}

KH_COMPONENT(Sprite)

}  // namespace kh

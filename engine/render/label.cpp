#include "engine/render/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/render_system.h"

namespace kh {

void Label::describe(TypeBuilder<Label>& t) {
    describeBase(t);
    t.field("text", &Label::text)
        .field("fontSize", &Label::fontSize)
        .field("color", &Label::color)
        .field("align", &Label::align)
        .field("valign", &Label::valign)
        .field("wrapWidth", &Label::wrapWidth)
        .field("bold", &Label::bold)
        .field("outline", &Label::outline)
        .field("outlineWidth", &Label::outlineWidth);
    t.method("setText", &Label::setText).method("setAlpha", &Label::setAlpha);
}

TextStyle Label::styleFor(float pixelsPerUnit, const Pose2D& pose) const {
    const float scale = std::fabs(pose.scale.y);
    TextStyle style;
    style.sizePx = std::max(1.0f, fontSize * scale * pixelsPerUnit);
    style.color = color;
    style.hAlign = align;
    style.vAlign = valign;
    style.wrapWidthPx = std::max(0.0f, wrapWidth * std::fabs(pose.scale.x) * pixelsPerUnit);
    style.bold = bold;
    style.rotationDeg = pose.angleDeg;
    style.outline = {outline.r, outline.g, outline.b, outline.a * color.a};
    style.outlineWidthPx = std::max(0.0f, outlineWidth * scale * pixelsPerUnit);
    return style;
}

Vec2 Label::drawnSize() const {
    if (text.empty()) return {0, 0};
    Canvas* canvas = RenderSystem::measuringCanvas(game());
    if (!canvas) return {0, 0};
    // Measured at a fixed reference scale and brought back to world units.
    constexpr float kPixelsPerUnit = 100;
    const Vec2 px = canvas->textSize(text, styleFor(kPixelsPerUnit, pose()));
    return px / kPixelsPerUnit;
}

bool Label::mayShowIn(const CameraView& view) const {
    // The block is placed by its alignment on the position and turns about it. Measured at
    // another scale than the view's, its size may round up or down a little: the margin
    // covers that.
    const Pose2D p = pose();
    const Vec2 block = drawnSize() * 1.25f + Vec2{1, 1} * (fontSize * std::fabs(p.scale.y));
    const float left = align == HAlign::Left ? 0 : align == HAlign::Center ? -block.x / 2 : -block.x;
    const float bottom = valign == VAlign::Bottom ? 0 : valign == VAlign::Middle ? -block.y / 2 : -block.y;
    if (p.angleDeg == 0) return view.reaches(Rect{p.center.x + left, p.center.y + bottom, block.x, block.y});
    const float reach = std::hypot(std::max(-left, left + block.x), std::max(-bottom, bottom + block.y));
    return view.reaches(p.center, reach);
}

void Label::draw(Canvas& canvas, const CameraView& view) {
    const Pose2D p = pose();
    // A text scaled to nothing (a folded-away letter) shows nothing, not a one-pixel speck.
    if (p.scale.x == 0 || p.scale.y == 0) return;
    canvas.drawText(text, view.toCanvas(p.center), styleFor(view.pixelsPerUnit(), p));
}

void Label::prepare(Canvas& canvas, const CameraView& view) {
    const Pose2D p = pose();
    if (p.scale.x == 0 || p.scale.y == 0) return;
    canvas.measureText(text, styleFor(view.pixelsPerUnit(), p));   // renders the block into the cache
}

KH_COMPONENT(Label)

}  // namespace kh

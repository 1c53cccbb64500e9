/*
 * Keeps a list of points that scripts and scene files can edit, and draws it as separate segments
 * between neighbours, converting each point to canvas pixels on the way.
 */
#include "engine/render/line.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace kh {

void Line::describe(TypeBuilder<Line>& t) {
    describeBase(t);
    t.field("points", &Line::points)
        .field("useWorldSpace", &Line::useWorldSpace)
        .field("width", &Line::width)
        .field("color", &Line::color);
    t.method("setPointCount", &Line::setPointCount).method("setWidth", &Line::setWidth);
}

void Line::setPoint(int index, Vec3 position) {
    if (index < 0) return;
    // Setting index 4 of a two-point line makes five points; 2 and 3 are value-initialised until
    // set.
    if (static_cast<size_t>(index) >= points.size()) points.resize(static_cast<size_t>(index) + 1);
    points[static_cast<size_t>(index)] = position;
}

void Line::setPointCount(int count) { points.resize(static_cast<size_t>(std::max(0, count))); }

Vec3 Line::point(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return {};
    return points[static_cast<size_t>(index)];
}

void Line::draw(Canvas& canvas, const CameraView& view) {
    // The width follows the view's zoom but not the object's scale, even for points in object
    // space.
    const float widthPx = width * view.pixelsPerUnit();
    Vec2 previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 world = useWorldSpace ? points[i] : object().transformPoint(points[i]);
        const Vec2 px = view.toCanvas(world.xy());
        // The first point only starts the line, so n points give n - 1 segments.
        if (i > 0) canvas.drawLine(previous, px, widthPx, color);
        previous = px;
    }
}

KH_COMPONENT(Line)

}  // namespace kh

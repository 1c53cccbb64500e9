#pragma once
// Plane geometry behind the canvas: shape contours, inset rings and triangulation.
// Pure functions on pixel-space points (y down), no SDL, so they are easy to test.
// Each writes into a vector the caller keeps, so that drawing a frame allocates nothing once
// the buffers have grown; the forms that return a new vector are for tests and one-off uses.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas_styles.h"

namespace kh::canvas_geometry {

/// The closed contour of a shape of `sizePx` centred on (0, 0), with positive signed area
/// (see signedArea), into `out`; empty when the shape has no area (e.g. a polygon of fewer
/// than 3 points).
void shapeContour(const ShapeStyle& style, Vec2 sizePx, std::vector<Vec2>& out);
/// The contour of a line from `a` to `b` of the given width, with round ends, into `out`.
void lineContour(Vec2 a, Vec2 b, float widthPx, std::vector<Vec2>& out);
/// Shoelace area; positive for the orientation every contour here is given in.
float signedArea(const std::vector<Vec2>& contour);
/// Each corner moved by `distance` along its mitred normal: inward for distance > 0, outward
/// for < 0, into `out` (which must not be `contour`).
void offsetContour(const std::vector<Vec2>& contour, float distance, std::vector<Vec2>& out);
/// Index triples that fill a simple polygon (concave allowed) of positive area, appended to
/// `out`; `scratch` is working space.
void triangulate(const std::vector<Vec2>& contour, std::vector<int>& out, std::vector<int>& scratch);
/// `p` turned by `degrees` counter-clockwise as seen on a y-down screen.
Vec2 rotateOnScreen(Vec2 p, float degrees);

inline std::vector<Vec2> shapeContour(const ShapeStyle& style, Vec2 sizePx) {
    std::vector<Vec2> out;
    shapeContour(style, sizePx, out);
    return out;
}
inline std::vector<Vec2> lineContour(Vec2 a, Vec2 b, float widthPx) {
    std::vector<Vec2> out;
    lineContour(a, b, widthPx, out);
    return out;
}
inline std::vector<Vec2> offsetContour(const std::vector<Vec2>& contour, float distance) {
    std::vector<Vec2> out;
    offsetContour(contour, distance, out);
    return out;
}
inline std::vector<int> triangulate(const std::vector<Vec2>& contour) {
    std::vector<int> out, scratch;
    triangulate(contour, out, scratch);
    return out;
}

}  // namespace kh::canvas_geometry

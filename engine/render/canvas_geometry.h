#pragma once
// Plane geometry behind the canvas: shape contours, inset rings and triangulation.
// Pure functions on pixel-space points (y down), no SDL, so they are easy to test.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas_styles.h"

namespace kh::canvas_geometry {

/// The closed contour of a shape of `sizePx` centred on (0, 0), with positive signed area
/// (see signedArea); empty when the shape has no area (e.g. a polygon of fewer than 3 points).
std::vector<Vec2> shapeContour(const ShapeStyle& style, Vec2 sizePx);
/// The contour of a line from `a` to `b` of the given width, with round ends.
std::vector<Vec2> lineContour(Vec2 a, Vec2 b, float widthPx);
/// Shoelace area; positive for the orientation every contour here is given in.
float signedArea(const std::vector<Vec2>& contour);
/// Each corner moved by `distance` along its mitred normal: inward for distance > 0, outward for < 0.
std::vector<Vec2> offsetContour(const std::vector<Vec2>& contour, float distance);
/// Index triples that fill a simple polygon (concave allowed) of positive area.
std::vector<int> triangulate(const std::vector<Vec2>& contour);
/// `p` turned by `degrees` counter-clockwise as seen on a y-down screen.
Vec2 rotateOnScreen(Vec2 p, float degrees);

}  // namespace kh::canvas_geometry

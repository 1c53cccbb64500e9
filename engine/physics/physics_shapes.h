#pragma once
// Box2D shapes built from collider outlines, with the owner's scale baked in, and the exact
// overlap test of two shapes. Degenerate outlines (0 x 0 boxes, zero radii, flat polygons)
// give no shape at all, since Box2D refuses them.
#include <optional>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/math.h"

namespace kh {

/// The convex pieces of one collider (a concave outline becomes several triangles).
struct PhysicsShapeSet {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    bool empty() const { return polygons.empty() && circles.empty(); }
};

/// A box of full `size` centred on `offset`, both scaled; negative scale mirrors the offset.
PhysicsShapeSet physicsBoxShape(Vec2 size, Vec2 offset, Vec2 scale);
/// A circle; its radius grows with the larger of the two scale axes.
PhysicsShapeSet physicsCircleShape(float radius, Vec2 offset, Vec2 scale);
/// The most corners a polygon outline may have; a larger one makes no shape.
constexpr size_t kMaxPolygonPoints = 64;

/// A polygon outline (either winding, convex or not, not self-crossing) moved by `offset`, then
/// scaled; no shape for more than kMaxPolygonPoints corners.
PhysicsShapeSet physicsPolygonShapes(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale);

/// True when two placed shapes share area or touch, without Box2D's polygon skin.
bool physicsShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB);

/// Whether a shape is a box along its own axes (a polygon of four corners, sides along x and y).
bool physicsIsAxisBox(const b2Shape& shape);
/// What physicsShapesOverlap says of two such boxes that do not turn, given their world boxes
/// (without the skin), when it is clear from the boxes alone; nothing when they nearly touch.
std::optional<bool> physicsClearBoxOverlap(const b2AABB& a, const b2AABB& b);

}  // namespace kh

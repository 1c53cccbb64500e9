#include "engine/physics/physics_shapes.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

namespace kh {
namespace {

// Below these a shape is treated as absent: Box2D asserts on flat or tiny polygons.
constexpr float kMinExtent = 0.001f;
constexpr float kMinArea = 1e-5f;
// Points closer than this are one point (Box2D welds at half of it and fails if few remain).
constexpr float kWeldDistance = b2_linearSlop;

float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

float signedArea(const std::vector<b2Vec2>& pts) {
    float twice = 0;
    for (size_t i = 0; i < pts.size(); ++i) twice += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    return twice * 0.5f;
}

bool insideTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

void addConvex(PhysicsShapeSet& set, const std::vector<b2Vec2>& pts) {
    std::vector<b2Vec2> hull = pts;
    if (hull.size() < 3 || std::abs(signedArea(hull)) < kMinArea) return;
    b2PolygonShape shape;
    shape.Set(hull.data(), static_cast<int32>(hull.size()));
    set.polygons.push_back(shape);
}

bool isConvex(const std::vector<b2Vec2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i) {
        const size_t n = ccw.size();
        if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    }
    return true;
}

// Ear clipping of a counter-clockwise outline into triangles.
void addTriangles(PhysicsShapeSet& set, std::vector<b2Vec2> ring) {
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const b2Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue;  // reflex or flat corner: not an ear
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                if (insideTriangle(ring[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            addConvex(set, {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return;  // a self-crossing or flat remainder: keep what was built
    }
    addConvex(set, ring);
}

}  // namespace

PhysicsShapeSet physicsBoxShape(Vec2 size, Vec2 offset, Vec2 scale) {
    PhysicsShapeSet set;
    const float w = std::abs(size.x * scale.x), h = std::abs(size.y * scale.y);
    if (w < kMinExtent || h < kMinExtent) return set;
    b2PolygonShape box;
    box.SetAsBox(w * 0.5f, h * 0.5f, {offset.x * scale.x, offset.y * scale.y}, 0);
    set.polygons.push_back(box);
    return set;
}

PhysicsShapeSet physicsCircleShape(float radius, Vec2 offset, Vec2 scale) {
    PhysicsShapeSet set;
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    if (r < kMinExtent) return set;
    b2CircleShape circle;
    circle.m_radius = r;
    circle.m_p = {offset.x * scale.x, offset.y * scale.y};
    set.circles.push_back(circle);
    return set;
}

PhysicsShapeSet physicsPolygonShapes(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale) {
    PhysicsShapeSet set;
    // Welding and ear clipping grow with the square and cube of the corners: a huge outline would
    // stall the frame, so it makes no shape (scene data is told so by its check).
    if (points.size() > kMaxPolygonPoints) return set;
    std::vector<b2Vec2> ring;
    for (Vec2 p : points) {
        const b2Vec2 v{(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y};
        const bool duplicate = std::any_of(ring.begin(), ring.end(), [&](b2Vec2 q) {
            return b2DistanceSquared(v, q) < kWeldDistance * kWeldDistance;
        });
        if (!duplicate) ring.push_back(v);
    }
    if (ring.size() < 3) return set;
    const float area = signedArea(ring);
    if (std::abs(area) < kMinArea) return set;
    if (area < 0) std::reverse(ring.begin(), ring.end());  // mirrored or clockwise outline
    if (ring.size() <= static_cast<size_t>(b2_maxPolygonVertices) && isConvex(ring))
        addConvex(set, ring);
    else
        addTriangles(set, std::move(ring));
    return set;
}

namespace {

// Within this distance of the origin the distance routine finds every clear overlap of boxes.
constexpr float kExactReach = 8;

// The world box of a box shape that does not turn where it stands.
bool uprightBox(const b2Shape& shape, const b2Transform& xf, b2AABB& box) {
    if (xf.q.s != 0 || xf.q.c != 1 || !physicsIsAxisBox(shape)) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    b2Vec2 low = polygon.m_vertices[0], high = low;
    for (int32 i = 1; i < 4; ++i) {
        low = b2Min(low, polygon.m_vertices[i]);
        high = b2Max(high, polygon.m_vertices[i]);
    }
    box.lowerBound = low + xf.p;
    box.upperBound = high + xf.p;
    return true;
}

}  // namespace

bool physicsIsAxisBox(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    if (polygon.m_count != 4) return false;
    b2Vec2 low = polygon.m_vertices[0], high = low;
    for (int32 i = 1; i < 4; ++i) {
        low = b2Min(low, polygon.m_vertices[i]);
        high = b2Max(high, polygon.m_vertices[i]);
    }
    for (int32 i = 0; i < 4; ++i) {
        const b2Vec2 v = polygon.m_vertices[i];
        if ((v.x != low.x && v.x != high.x) || (v.y != low.y && v.y != high.y)) return false;
    }
    return true;
}

std::optional<bool> physicsClearBoxOverlap(const b2AABB& a, const b2AABB& b) {
    const float gapX = std::max(a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x);
    const float gapY = std::max(a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y);
    float reach = 0;
    for (const b2AABB& box : {a, b})
        reach = std::max({reach, std::abs(box.lowerBound.x), std::abs(box.lowerBound.y), std::abs(box.upperBound.x),
                          std::abs(box.upperBound.y)});
    const float margin = 1e-3f + 1e-4f * reach;
    if (gapX > margin || gapY > margin) return false;
    // Far from the origin the distance routine may miss an overlap (float steps grow): there it
    // keeps the last word.
    if (gapX < -margin && gapY < -margin && reach <= kExactReach) return true;
    return std::nullopt;
}

bool physicsShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB) {
    b2AABB boxA, boxB;
    if (uprightBox(a, xfA, boxA) && uprightBox(b, xfB, boxB))
        if (const std::optional<bool> clear = physicsClearBoxOverlap(boxA, boxB)) return *clear;
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = false;  // polygons carry a thin skin in Box2D; only circles' radii count
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float radiusA = a.GetType() == b2Shape::e_circle ? a.m_radius : 0.0f;
    const float radiusB = b.GetType() == b2Shape::e_circle ? b.m_radius : 0.0f;
    return output.distance - radiusA - radiusB < 10.0f * b2_epsilon;
}

}  // namespace kh

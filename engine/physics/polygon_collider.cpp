/*
 * Carries an editable outline into the physics as a shape definition and lets the data check
 * reject outlines that cannot form a polygon. setPoints doesn't run that check itself.
 */
#include "engine/physics/polygon_collider.h"

#include <cmath>
#include <utility>

#include "engine/physics/physics_shapes.h"

namespace kh {

void PolygonCollider::describe(TypeBuilder<PolygonCollider>& t) {
    describeBase(t);
    t.field("points", &PolygonCollider::points);
    t.check(&PolygonCollider::dataFaults);
}

ColliderDef PolygonCollider::def() const {
    ColliderDef d = baseDef(ColliderShape::Polygon);
    d.points = points;
    return d;
}

void PolygonCollider::setPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    shapeChanged();
}

std::vector<std::string> PolygonCollider::dataFaults() const {
    if (points.size() < 3) return {"a polygon collider needs at least 3 points, not " + std::to_string(points.size())};
    if (points.size() > kMaxPolygonPoints)
        return {"a polygon collider has at most " + std::to_string(kMaxPolygonPoints) + " points, not " +
                std::to_string(points.size())};
    // Shoelace sum, twice the signed area: (0,0), (2,0), (2,1) gives 0 + 2 + 0 = 2.
    double twiceArea = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        twiceArea += double(a.x) * b.y - double(b.x) * a.y;
    }
    // The sign only tells the winding, so fabs accepts both; lobes of a crossing outline can
    // cancel out.
    if (std::fabs(twiceArea) < 1e-6) return {"the polygon collider's points enclose no area"};
    return {};
}

KH_COMPONENT(PolygonCollider)

}  // namespace kh

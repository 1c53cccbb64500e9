#include "engine/physics/polygon_collider.h"

#include <utility>

namespace kh {

void PolygonCollider::describe(TypeBuilder<PolygonCollider>& t) {
    describeBase(t);
    t.field("points", &PolygonCollider::points);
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

KH_COMPONENT(PolygonCollider)

}  // namespace kh

/*
 * Adds the circle's radius to the shared collider settings and reports a radius that is not above
 * 0.
 */
#include "engine/physics/circle_collider.h"

namespace kh {

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
    describeBase(t);
    t.field("radius", &CircleCollider::radius);
    t.check(&CircleCollider::dataFaults);
    t.method("setRadius", &CircleCollider::setRadius);
}

ColliderDef CircleCollider::def() const {
    ColliderDef d = baseDef(ColliderShape::Circle);
    d.radius = radius;
    return d;
}

void CircleCollider::setRadius(float r) {
    // Must be stored before shapeChanged, which has the system read def() again and compare it
    // with the world's copy.
    radius = r;
    shapeChanged();
}

std::vector<std::string> CircleCollider::dataFaults() const {
    if (radius > 0) return {};
    return {"a circle collider needs a radius above 0, not " + std::to_string(radius)};
}

KH_COMPONENT(CircleCollider)

}  // namespace kh

#include "engine/physics/circle_collider.h"

namespace kh {

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
    describeBase(t);
    t.field("radius", &CircleCollider::radius);
    t.method("setRadius", &CircleCollider::setRadius);
}

ColliderDef CircleCollider::def() const {
    ColliderDef d = baseDef(ColliderShape::Circle);
    d.radius = radius;
    return d;
}

void CircleCollider::setRadius(float r) {
    radius = r;
    shapeChanged();
}

KH_COMPONENT(CircleCollider)

}  // namespace kh

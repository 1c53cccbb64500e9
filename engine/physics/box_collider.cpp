#include "engine/physics/box_collider.h"

namespace kh {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeBase(t);
    t.field("size", &BoxCollider::size);
    t.method("setSize", &BoxCollider::setSize);
}

ColliderDef BoxCollider::def() const {
    ColliderDef d = baseDef(ColliderShape::Box);
    d.size = size;
    return d;
}

void BoxCollider::setSize(Vec2 s) {
    size = s;
    shapeChanged();
}

KH_COMPONENT(BoxCollider)

}  // namespace kh

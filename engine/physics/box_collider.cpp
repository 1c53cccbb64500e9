/*
 * Adds the box's size to the shared collider settings, and hands a resize to the physics system
 * through shapeChanged.
 */
#include "engine/physics/box_collider.h"

namespace kh {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeBase(t);
    t.field("size", &BoxCollider::size);
    t.check(&BoxCollider::dataFaults);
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

std::vector<std::string> BoxCollider::dataFaults() const {
    // Both sides must pass, so 1 x 0 is reported, and so is a NaN, which fails every comparison.
    if (size.x > 0 && size.y > 0) return {};
    return {"a box collider needs a width and a height above 0 (it would never meet anything)"};
}

KH_COMPONENT(BoxCollider)

}  // namespace kh

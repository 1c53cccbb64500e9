/*
 * Moves its object to a preset place on request. The parent changes first and the chosen local
 * values are written afterwards, so position, rotation and scale count relative to the new parent.
 */
#include "game/interaction/target_transform.h"

namespace kh {

void TargetTransform::execute() {
    if (SceneObject* parent = parentTransform.get()) {
        // Going under itself or its own descendant would close a loop in the hierarchy, so the old
        // parent stays and only the local values below apply.
        if (parent == &object() || parent->isDescendantOf(&object()))
            logLine("TargetTransform: " + object().path() + " cannot become a child of " + parent->path());
        else
            object().setParent(parent, true);
    }
    if (isPosition) object().setLocalPosition(position);
    if (isRotation) object().setLocalRotation(rotation);
    if (isScale) object().setLocalScale(scale);
}

void TargetTransform::describe(TypeBuilder<TargetTransform>& t) {
    t.field("isPosition", &TargetTransform::isPosition)
        .field("position", &TargetTransform::position)
        .field("isRotation", &TargetTransform::isRotation)
        .field("rotation", &TargetTransform::rotation)
        .field("isScale", &TargetTransform::isScale)
        .field("scale", &TargetTransform::scale)
        .field("parentTransform", &TargetTransform::parentTransform);
    t.method("execute", &TargetTransform::execute);
}

KH_COMPONENT(TargetTransform)

}  // namespace kh

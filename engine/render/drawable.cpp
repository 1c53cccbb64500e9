/*
 * Derives a drawable's 2D pose from its object's world matrix, afresh on each call.
 */
#include "engine/render/drawable.h"

namespace kh {

Pose2D Drawable::pose() const {
    const Affine& m = object().worldMatrix();
    return Pose2D::fromAxes({m.m[0][0], m.m[0][1]}, {m.m[1][0], m.m[1][1]}, m.t);
}

}  // namespace kh

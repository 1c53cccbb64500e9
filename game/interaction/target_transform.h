#pragma once
// Puts its object in a scene-set place when `execute` is called (from an event list or by name):
// under a new parent, then local position, rotation and scale, each only when chosen.
#include "engine/core/core.h"

namespace kh {

class TargetTransform : public Component {
public:
    bool isPosition = true;
    Vec3 position;
    bool isRotation = false;
    Vec3 rotation;  // degrees
    bool isScale = false;
    Vec3 scale{1, 1, 1};
    ObjectRef parentTransform;  // none: the parent stays

    /// Re-parents (keeping the world placement), then sets the chosen local values.
    void execute();

    static void describe(TypeBuilder<TargetTransform>& t);
};

}  // namespace kh

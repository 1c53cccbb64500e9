#pragma once
// Small shared services: desktop mode, the three-digit level id, and the ray tests that find
// the object under a screen point.
#include <string>

#include "engine/core/core.h"

namespace kh {

class ExtraManager : public Component {
public:
    /// Decided once per run at start: the mouse drives touches and arrow keys tilt.
    static bool isDesktop;

    /// Made on first access in each scene on "ExtraManager" (not kept across scenes).
    static ExtraManager* Instance();

    /// 7 → "007", 42 → "042", 100 → "100".
    static std::string getLevelId(int levelId);
    /// The object owning the collider nearest the camera under a screen point; nullptr when none.
    SceneObject* hit(Vec2 screenPos);
    /// `pos` is a world position when `isScreenPos` is false.
    SceneObject* hit(Vec2 pos, bool isScreenPos);
    /// `hit`, with the collider of `throughObject` out of the way (restored as it was).
    SceneObject* hitThroughObject(Vec2 screenPos, SceneObject* throughObject);
    SceneObject* hitThroughObject(Vec2 pos, SceneObject* throughObject, bool isScreenPos);

    static void describe(TypeBuilder<ExtraManager>& t);
};

}  // namespace kh

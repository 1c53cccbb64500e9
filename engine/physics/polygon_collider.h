#pragma once
// A polygon collider: an outline in order (either winding, convex or not), moved by `offset`.
#include <vector>

#include "engine/physics/collider.h"

namespace kh {

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    ColliderDef def() const override;
    /// Replaces the outline at run time.
    void setPoints(std::vector<Vec2> outline);
    /// Fewer than three points, more than the physics takes (kMaxPolygonPoints), or no area,
    /// for the data check.
    std::vector<std::string> dataFaults() const;


    static void describe(TypeBuilder<PolygonCollider>& t);
};

}  // namespace kh

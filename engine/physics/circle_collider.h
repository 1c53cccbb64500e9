#pragma once
// A circle collider of `radius` around the object plus `offset`; the larger scale axis scales it.
#include "engine/physics/collider.h"

namespace kh {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderDef def() const override;
    /// Changes the radius at run time.
    void setRadius(float r);

    /// A radius of 0 or below, for the data check.
    std::vector<std::string> dataFaults() const;

    static void describe(TypeBuilder<CircleCollider>& t);
};

}  // namespace kh

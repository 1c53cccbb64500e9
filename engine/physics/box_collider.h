#pragma once
// A rectangle collider of full `size`, centred on the object plus `offset`.
#include "engine/physics/collider.h"

namespace kh {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};  // full width and height before scale

    ColliderDef def() const override;
    std::optional<bool> sameSettingsAs(const ColliderDef& held) const override {
        // def() leaves the radius and outline at their defaults.
        return sameBaseAs(held, ColliderShape::Box) && held.size == size && held.radius == ColliderDef{}.radius &&
               held.points.empty();
    }
    /// Resizes the box at run time; 0 x 0 makes it untouchable and meet nothing.
    void setSize(Vec2 s);

    /// A box without width or height, or a negative size, for the data check.
    std::vector<std::string> dataFaults() const;

    static void describe(TypeBuilder<BoxCollider>& t);
};

}  // namespace kh

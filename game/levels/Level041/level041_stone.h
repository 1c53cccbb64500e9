#pragma once
// The flint. Dragged over the rock it strikes sparks; three strikes made while the pile lies on
// the fire pit set it alight, and the burning flint laid on the pile makes it smoke. Let go, it
// goes back to where it lay.
#include "engine/core/core.h"

namespace kh {

class Level041Stone : public Component {
public:
    ObjectRef sparks;  // the sparks of a strike
    ObjectRef fire;    // the flame on the flint
    ObjectRef leaves;  // the leaf pile (Level041Leaves)

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The rock strikes sparks; the pile ("lists") is lit by the burning flint.
    void OnTriggerEnter(SceneObject* other);
    /// The sparks go out; after the third counted strike the flint burns.
    void hideSparks();

    static void describe(TypeBuilder<Level041Stone>& t);

protected:
    void onStart() override;

private:
    bool pileInPlace() const;
    void setDrawingOrder(int order);

    Vec3 startPos;
    int collisionCount = 0;  // strikes made while the pile lies on the fire pit
};

}  // namespace kh

#pragma once
// A collectable item of the fire yard. The clamp pieces ("kusok" in their names) share one slot
// of the bar, its label counting them; the fourth piece turns the bar's contents into the clamp.
#include "engine/core/core.h"

namespace kh {

class Level084Controller;

class Level084SomeEntity : public Component {
public:
    /// Touched: a piece lets the pieces already in the bar go and takes their slot (the count
    /// goes up); any item is then picked up.
    void OnTouchDown(Vec2 screenPos);
    /// With an object: every slot whose item's name contains its name is emptied. Without one
    /// (as the delayed call runs it): every item leaves the bar, and the clamp comes in.
    void removeEntity(SceneObject* only);
    /// Straightened when its picture lies wider than its collider stands high.
    void rotateGo();

    /// Every slot's count label: empty for an empty slot, "x" and the count for the pieces.
    void resetLabelCount();
    void homutToInventory();

    static void describe(TypeBuilder<Level084SomeEntity>& t);

protected:
    void onStart() override;

private:
    void removeEveryEntity();

    CompRef<Level084Controller> controller;
};

}  // namespace kh

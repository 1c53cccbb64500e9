#pragma once
// A stone pedestal the man can stand on. A tap sends him over; when no throw cycle runs, the
// tap also starts the next turn a second later.
#include "engine/core/core.h"

namespace kh {

class Level059Pedestal : public Component {
public:
    ObjectRef man;

    bool isCollisionMan = false;  // the man's collider is inside this pedestal's trigger area

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    void OnTouchDown(Vec2 screenPos);
    /// The next turn (the controller's).
    void prepareMonkey();

    static void describe(TypeBuilder<Level059Pedestal>& t);

protected:
    void onStart() override;

private:
    ObjectRef items;  // "Items", where the controller sits
};

}  // namespace kh

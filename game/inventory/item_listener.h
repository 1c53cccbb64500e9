#pragma once
// Waits for one loose item that the player drags within the scene and releases on this object
// ("OnItemTouch" from InteractionItem): then "OnItemAction" to its object and its events.
// Touching the object itself does not run them (except with trigger OnTouchUp).
#include "game/interaction/touch_listener.h"

namespace kh {

class ItemListener : public TouchListener {
public:
    ObjectRef requirementItem;
    bool hideItem = false;           // the item is deactivated
    bool disableCollider = true;     // this object's collider goes off: the item is taken once
    bool playItemSound = false;
    bool playListenerSound = false;

    void OnItemTouch(SceneObject* item);
    void OnTouchClick(Vec2) {}
    void OnTouchDown(Vec2) {}

    static void describe(TypeBuilder<ItemListener>& t);
};

}  // namespace kh

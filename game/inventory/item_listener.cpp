/*
 * Answers an item released on this object, in a fixed order: message, collider, hiding, sounds,
 * events. A null item, a wrong one or isTouch being off ends the call before anything changes.
 * describe adds the item message and fields to those inherited from TouchListener.
 */
#include "game/inventory/item_listener.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/inventory/item_sound.h"

namespace kh {

void ItemListener::OnItemTouch(SceneObject* item) {
    if (!isTouch || !item || item != requirementItem.get()) return;
    object().sendMessage("OnItemAction");
    if (disableCollider)
        for (auto* collider : object().getAll<Collider>()) collider->setColliderEnabled(false);
    if (hideItem) item->setActive(false);
    // The kh:: is needed because the bool field of the same name hides the free function. Checking
    // for an AudioSource first keeps an item without one from writing a log line.
    if (playItemSound && item->get<AudioSource>()) kh::playItemSound(*item, object());
    if (playListenerSound)
        if (auto* own = object().get<AudioSource>()) own->play();
    executeEvents();
}

void ItemListener::describe(TypeBuilder<ItemListener>& t) {
    // Its own OnTouchClick / OnTouchDown (which do nothing) replace the base's of those names.
    t.inherit<TouchListener>();
    t.field("requirementItem", &ItemListener::requirementItem)
        .field("hideItem", &ItemListener::hideItem)
        .field("disableCollider", &ItemListener::disableCollider)
        .field("playItemSound", &ItemListener::playItemSound)
        .field("playListenerSound", &ItemListener::playListenerSound);
    t.message("OnItemTouch", &ItemListener::OnItemTouch)
        .message("OnTouchClick", &ItemListener::OnTouchClick)
        .message("OnTouchDown", &ItemListener::OnTouchDown);
}

KH_COMPONENT(ItemListener)

}  // namespace kh

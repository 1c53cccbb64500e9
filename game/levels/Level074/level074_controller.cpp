/*
 * Carries the padlock scene from the use of items to the open door. showMinigame and
 * clickToOtmichki use up the active item; the cylinder's Level074Rotate calls hideMinigame after
 * the quarter turn, and that starts the timer for openDoor.
 */
#include "game/levels/Level074/level074_controller.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

// A null pick returns before useUpActiveItem, so the item is kept in that case. A missing
// DragListener is logged, but the item is still used up.
void Level074Controller::clickToOtmichki(SceneObject* otmichka) {
    if (!otmichka) {
        logError("Level074Controller: clickToOtmichki needs a pick");
        return;
    }
    if (auto* sprite = otmichka->get<Sprite>()) sprite->show();
    if (auto* drag = otmichka->get<DragListener>())
        drag->isTouch = true;
    else
        logError("Level074Controller: " + otmichka->path() + " has no DragListener");
    level::useUpActiveItem(game());
}

void Level074Controller::showMinigame() {
    level::useUpActiveItem(game());
    if (SceneObject* closeUp = minigame.get()) closeUp->setActive(true);
}

void Level074Controller::hideMinigame() {
    SceneObject* closeUp = minigame.get();
    if (!closeUp) return;
    tweenScale(*closeUp, {0, 0, 0}, 0.5f);
    tweenPosition(*closeUp, {-0.45f, 0.8f, 0}, 0.5f);
    // Shrinking and moving take 0.5 s and the door is called at 1 s, which leaves half a second
    // with the close-up gone.
    invoke(&Level074Controller::openDoor, 1);
}

void Level074Controller::openDoor() { level::openDoor(*this, doorlock.get()); }

void Level074Controller::describe(TypeBuilder<Level074Controller>& t) {
    t.field("minigame", &Level074Controller::minigame).required()
        .field("doorlock", &Level074Controller::doorlock).required();
    t.method("clickToOtmichki", &Level074Controller::clickToOtmichki)
        .method("showMinigame", &Level074Controller::showMinigame)
        .method("hideMinigame", &Level074Controller::hideMinigame)
        .method("openDoor", &Level074Controller::openDoor);
}

KH_COMPONENT(Level074Controller)

}  // namespace kh

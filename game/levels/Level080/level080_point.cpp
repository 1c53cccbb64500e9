/*
 * Keeps isCollised in step with the trigger's enter and exit events for the object named "vorb";
 * Level080Car reads it in its physics step until the car has stopped.
 */
#include "game/levels/Level080/level080_point.h"

namespace kh {

void Level080Point::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "vorb") isCollised = true;
}

void Level080Point::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "vorb") isCollised = false;
}

void Level080Point::describe(TypeBuilder<Level080Point>& t) {
    t.state("isCollised", &Level080Point::isCollised);
    t.message("OnTriggerEnter", &Level080Point::OnTriggerEnter)
        .message("OnTriggerExit", &Level080Point::OnTriggerExit);
}

KH_COMPONENT(Level080Point)

}  // namespace kh

#include "game/levels/Level062/level062_smoker.h"

#include "game/levels/level_kit.h"

namespace kh {

// startPos is a world position; the smoker stands under "Items" at the origin, where world and
// local agree.
void Level062Smoker::onStart() { startPos = object().position(); }

void Level062Smoker::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level062Smoker::OnTouchUp(Vec2) { level::backHome(object(), startPos, 0.5f); }

void Level062Smoker::describe(TypeBuilder<Level062Smoker>& t) {
    t.message("OnTouchDown", &Level062Smoker::OnTouchDown).message("OnTouchUp", &Level062Smoker::OnTouchUp);
}

KH_COMPONENT(Level062Smoker)

}  // namespace kh

/*
 * Lets a press halt the bucket's return and a release start it again, as a half-second move back
 * to the place recorded at start.
 */
#include "game/levels/Level005/level005_vedro.h"

#include "game/levels/level_kit.h"

namespace kh {

void Level005Vedro::onStart() { startPos = object().localPosition(); }

void Level005Vedro::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level005Vedro::OnTouchUp(Vec2) { level::backHome(object(), startPos, 0.5f); }

void Level005Vedro::describe(TypeBuilder<Level005Vedro>& t) {
    t.message("OnTouchDown", &Level005Vedro::OnTouchDown).message("OnTouchUp", &Level005Vedro::OnTouchUp);
}

KH_COMPONENT(Level005Vedro)

}  // namespace kh

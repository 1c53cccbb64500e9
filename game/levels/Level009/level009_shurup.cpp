/*
 * Handles a shot at one screw and drops a board once its pair of screws is gone. The four screws
 * share their progress through the flags of Level009Controller, since each instance switches off
 * only its own object. One touch runs in a fixed order: hole and sparks, this screw's flag, the
 * two pair tests, then checkFinish, which needs the flag already set.
 */
#include "game/levels/Level009/level009_shurup.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level009/level009_controller.h"

namespace kh {

namespace {
constexpr float kFallSeconds = 0.8f;

void setBoardOrder(SceneObject* board, int order) {
    if (!board) return;
    for (Sprite* sprite : board->getAllInChildren<Sprite>(true)) sprite->sortingOrder = order;
}
}  // namespace

void Level009Shurup::onStart() { controller = game().findComponent<Level009Controller>(); }

void Level009Shurup::OnTouchDown(Vec2) {
    Level009Controller* c = controller.get();
    if (!c || !c->gun2 || !c->gun2->activeInHierarchy()) return;
    Camera* camera = Camera::main(game());
    const Vec3 at = object().position();
    // The screw's own position is used, not the touch point, so the hole sits at its centre. The
    // hole goes under "Items", not under the screw, which is switched off below.
    if (camera) c->fire(camera->worldToScreen(at), game().find("Items"));
    if (SceneObject* s = sparks.get()) {
        s->setPosition(at);
        s->setActive(true);
        playSoundOf(s);
    }
    // hideSparks and playWoodAudio come due after this object is switched off, so they rely on
    // delayed calls still running on an inactive object.
    invoke(&Level009Shurup::hideSparks, 0.15f);
    object().setActive(false);

    const std::string& name = object().name();
    if (name == "shurup1") c->isShurup1Dead = true;
    else if (name == "shurup2") c->isShurup2Dead = true;
    else if (name == "shurup3") c->isShurup3Dead = true;
    else if (name == "shurup4") c->isShurup4Dead = true;
    else logError("Level009Shurup: a screw must be named shurup1 to shurup4, not " + name);

    // The isWood flags keep a fallen board from being dropped again by the later screws. In the
    // order 1, 3, 2, 4 wood2 falls at the second shot; wood1 falls at the fourth with isWood2Dead
    // already true, so it gets sorting order 1.
    if (c->isShurup1Dead && c->isShurup3Dead && !c->isWood2Dead) {
        if (SceneObject* board = wood2.get()) dropBoard(*board, -0.3f, 0, c->isWood1Dead);
        c->isWood2Dead = true;
    }
    if (c->isShurup2Dead && c->isShurup4Dead && !c->isWood1Dead) {
        if (SceneObject* board = wood1.get()) dropBoard(*board, -0.8f, 15, c->isWood2Dead);
        c->isWood1Dead = true;
    }
    c->checkFinish();
}

void Level009Shurup::dropBoard(SceneObject& board, float y, float angle, bool otherIsDown) {
    const Vec3 p = board.position();
    tweenPosition(board, {p.x, y, -1}, kFallSeconds);
    tweenRotation(board, {0, 0, angle}, kFallSeconds);
    invoke(&Level009Shurup::playWoodAudio, kFallSeconds);
    if (otherIsDown) setBoardOrder(&board, 1);
}

void Level009Shurup::hideSparks() {
    if (sparks) sparks->setActive(false);
}

// wood1 carries the landing sound for both boards.
void Level009Shurup::playWoodAudio() { playSoundOf(wood1.get()); }

// Puts both boards at order 0, while setOrderInLayerWood2 does so for wood2 alone.
void Level009Shurup::setOrderInLayerWood1() {
    setBoardOrder(wood1.get(), 0);
    setBoardOrder(wood2.get(), 0);
}

void Level009Shurup::setOrderInLayerWood2() { setBoardOrder(wood2.get(), 0); }

void Level009Shurup::describe(TypeBuilder<Level009Shurup>& t) {
    t.field("sparks", &Level009Shurup::sparks).required()
        .field("wood1", &Level009Shurup::wood1).required()
        .field("wood2", &Level009Shurup::wood2).required();
    t.method("hideSparks", &Level009Shurup::hideSparks)
        .method("playWoodAudio", &Level009Shurup::playWoodAudio)
        .method("setOrderInLayerWood1", &Level009Shurup::setOrderInLayerWood1)
        .method("setOrderInLayerWood2", &Level009Shurup::setOrderInLayerWood2);
    t.message("OnTouchDown", &Level009Shurup::OnTouchDown);
}

KH_COMPONENT(Level009Shurup)

}  // namespace kh

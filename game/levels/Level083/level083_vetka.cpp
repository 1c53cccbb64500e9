/*
 * Lets the dragged branch push two cables aside, then hands out the pass and opens the door. Each
 * push sets one flag, and bothCablesAway joins the two: it ends the crackle, hides the sparks and
 * lets clickToPass work. The card reader has its own chain of delayed calls, from cardToZamok
 * through playZamokAudio to openDoor.
 */
#include "game/levels/Level083/level083_vetka.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/entity.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level083Vetka::onStart() {
    startPos = object().position();
    invoke(&Level083Vetka::playElectrocityAudio, 0.3f);
}

void Level083Vetka::playElectrocityAudio() {
    // Each crackle books the next one, so the chain ends here: the call still waiting when the
    // second cable goes finds both flags set and books no more.
    if (bothCablesAway()) return;
    playSoundOf(electrocity.get());
    invoke(&Level083Vetka::playElectrocityAudio, float(game().random("Level083Vetka").range(4, 15)));
}

void Level083Vetka::setDrawingOrder(int order) {
    if (auto* sprite = object().get<Sprite>()) sprite->setSortingOrder(order);
}

void Level083Vetka::OnTouchDown(Vec2) {
    setDrawingOrder(1);
    // The branch can be caught again during its 0.5 s glide home, and that motion has to end
    // before the drag takes over.
    level::stopInPlace(object());
    // A body of its own, so its trigger area meets the cables' while it is dragged.
    if (!object().get<Rigidbody>()) object().add<Rigidbody>()->makeKinematic();
}

void Level083Vetka::OnTouchUp(Vec2) {
    setDrawingOrder(0);
    tweenPosition(object(), startPos, 0.5f);
    // The body lasts for one drag; OnTouchDown adds a new one at the next grab.
    if (auto* body = object().get<Rigidbody>()) object().removeComponent(body);
}

void Level083Vetka::OnTriggerEnter(SceneObject* other) {
    if (!other || !other->parent()) return;
    // The touched area is a child of the cable, and the cable itself is what moves.
    SceneObject& cable = *other->parent();
    float cableY = cable.position().y;
    float x = object().position().x;
    // The branch must be on the side it pushes from: at x 0.4 against a cable at x 1 it sends the
    // cable right to x 3, but from x 1.5 the same area does nothing.
    if (other->name() == "left_col" && x < cable.position().x) {
        tweenPosition(cable, {3, cableY, 0}, 1);
        isRightProvodHide = true;
    } else if (other->name() == "right_col" && x > cable.position().x) {
        isLeftProvodHide = true;
        tweenPosition(cable, {-3, cableY, 0}, 1);
    }
    // The flags are set as the push starts, so the sparks vanish while the second cable is still
    // sliding.
    if (bothCablesAway()) iskri->setActive(false);
}

void Level083Vetka::clickToPass(SceneObject* pass) {
    if (!bothCablesAway()) return;
    if (!pass) {
        logError("Level083Vetka: clickToPass without the pass");
        return;
    }
    if (auto* sprite = pass->get<Sprite>()) sprite->show();
    if (auto* item = pass->get<Entity>())
        item->PickUp();
    else
        logError("Level083Vetka: the pass has no Entity");
}

void Level083Vetka::cardToZamok() {
    card2->setActive(true);
    // The beep comes after 1 s and the door opens after 2 s.
    invoke(&Level083Vetka::playZamokAudio, 1);
}

void Level083Vetka::playZamokAudio() {
    playSoundOf(zamok.get());
    invoke(&Level083Vetka::openDoor, 1);
}

void Level083Vetka::openDoor() { level::openDoor(*this, nullptr, toolboxAudio.get()); }

void Level083Vetka::describe(TypeBuilder<Level083Vetka>& t) {
    t.field("iskri", &Level083Vetka::iskri).required()
        .field("card2", &Level083Vetka::card2).required()
        .field("zamok", &Level083Vetka::zamok).required()
        .field("toolboxAudio", &Level083Vetka::toolboxAudio).required()
        .field("electrocity", &Level083Vetka::electrocity).required()
        .state("isLeftProvodHide", &Level083Vetka::isLeftProvodHide)
        .state("isRightProvodHide", &Level083Vetka::isRightProvodHide);
    t.method("clickToPass", &Level083Vetka::clickToPass)
        .method("cardToZamok", &Level083Vetka::cardToZamok)
        .method("openDoor", &Level083Vetka::openDoor)
        .method("playElectrocityAudio", &Level083Vetka::playElectrocityAudio)
        .method("playZamokAudio", &Level083Vetka::playZamokAudio);
    t.message("OnTouchDown", &Level083Vetka::OnTouchDown)
        .message("OnTouchUp", &Level083Vetka::OnTouchUp)
        .message("OnTriggerEnter", &Level083Vetka::OnTriggerEnter);
}

KH_COMPONENT(Level083Vetka)

}  // namespace kh

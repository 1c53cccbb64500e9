/*
 * Builds the carriage through a chain of gates, each opened by the step before it: four wheels
 * counted, wheels fitted, body fitted, two doors counted. The counts are raised from outside by
 * Level024SomeEntity, while the flags for fitted parts are set here. Each fitting step uses up its
 * part, and the wheels and the body also change the frame's picture and refit its collider. The
 * last step passes touch from the frame's box to this object's box, whose drag sends the carriage
 * off and opens the door.
 */
#include "game/levels/Level024/level024_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level024/level024_some_entity.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level024Controller::onStart() { finish = false; }

// Sets fixed values instead of turning by a step, so a second call changes nothing; the x scale of
// -1 mirrors the part, and any earlier scale is overwritten.
void Level024Controller::rotateGO(SceneObject* go) {
    if (!go) return;
    go->setRotation({0, 0, 0});
    go->setLocalScale({-1, 1, 1});
}

void Level024Controller::removePart(SceneObject* go) {
    // The component is looked up on the part itself, so a null `go` and a part without it end in
    // the same logged error.
    auto* part = go ? go->get<Level024SomeEntity>() : nullptr;
    if (part)
        part->removeEntity(go);
    else
        logError("Level024Controller: the part used has no Level024SomeEntity");
}

void Level024Controller::fitFrameCollider(float shorter) {
    // A collider fitted to the new picture: the picture's drawn size, before the frame's scale.
    SceneObject& frame = *rama.get();
    auto* sprite = frame.get<Sprite>();
    auto* box = frame.get<BoxCollider>();
    if (!sprite || !box) {
        logError("Level024Controller: the frame needs a Sprite and a BoxCollider");
        return;
    }
    Vec3 s = frame.lossyScale();
    Vec2 drawn = sprite->drawnSize();
    // The box size is in local units, so the drawn size is divided by the world scale, which must
    // not be zero; a mirrored frame has a negative scale, hence fabs. A picture drawn 3 by 2 at
    // scale 0.5 gives 6 by 4, and `shorter` 0.5 then leaves a height of 3.5 local units.
    Vec2 size{drawn.x / std::fabs(s.x), drawn.y / std::fabs(s.y) - shorter};
    box->setOffset({0, 0});
    box->setSize(size);
}

void Level024Controller::kolesoToRama(SceneObject* go) {
    // Wheels used too early change nothing: the part stays in the bar and can be tried again.
    if (wheelCount != 4) return;
    // The picture is changed before fitFrameCollider runs, because that measures whatever the
    // sprite shows at the time.
    if (auto* sprite = rama->get<Sprite>()) sprite->picture = ramaWithWheel;
    removePart(go);
    fitFrameCollider(0.5f);
    isWheelToPos = true;
}

void Level024Controller::karetaToRama(SceneObject* go) {
    if (!isWheelToPos) return;
    if (auto* sprite = rama->get<Sprite>()) sprite->picture = ramaWithKareta;
    removePart(go);
    fitFrameCollider(0);
    isKaretaToPos = true;
}

void Level024Controller::doorToRama(SceneObject* go) {
    if (!isWheelToPos || !isKaretaToPos || doorCount != 2) return;
    removePart(go);
    doorKareta->setActive(true);
    // From here the frame takes no more parts through its box, and this object's box is there to
    // be dragged.
    level::setBoxEnabled(object(), true);
    level::setBoxEnabled(*rama.get(), false);
}

void Level024Controller::OnTouchDrag(Vec2) {
    hideKareta();
    level::setBoxEnabled(object(), false);
}

void Level024Controller::hideKareta() {
    // A drag sends many events; this latch lets the first one start the ride and keeps the others
    // from scheduling the door again.
    if (finish) return;
    finish = true;
    SceneObject& frame = *rama.get();
    Vec3 at = frame.position();
    // Only x changes, to 5, over one second; openDoor is scheduled for the same second, so the
    // door waits until the carriage has gone.
    tweenPosition(frame, {5, at.y, at.z}, 1);
    auto* sound = frame.get<AudioSource>();
    if (sound && !sound->isPlaying()) sound->play();
    level::setBoxEnabled(frame, false);
    invoke(&Level024Controller::openDoor, 1);
}

void Level024Controller::wantedScale() {
    // The flag still holds the state before this tap: it starts false, so the first tap sends
    // "show_spisok" and the second "hide_spisok".
    if (auto* animator = wanted->get<Animator>())
        animator->setTrigger(isSpisokShowing ? "hide_spisok" : "show_spisok");
    else
        logError("Level024Controller: the poster has no Animator");
    isSpisokShowing = !isSpisokShowing;
}

void Level024Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level024Controller::describe(TypeBuilder<Level024Controller>& t) {
    // The three object references are used above without a null test and so depend on being
    // required.
    t.field("rama", &Level024Controller::rama).required()
        .field("doorKareta", &Level024Controller::doorKareta).required()
        .field("wanted", &Level024Controller::wanted).required()
        .field("ramaWithWheel", &Level024Controller::ramaWithWheel)
        .field("ramaWithKareta", &Level024Controller::ramaWithKareta);
    t.state("wheelCount", &Level024Controller::wheelCount)
        .state("doorCount", &Level024Controller::doorCount)
        .state("karetaCount", &Level024Controller::karetaCount)
        .state("isWheelToPos", &Level024Controller::isWheelToPos)
        .state("isKaretaToPos", &Level024Controller::isKaretaToPos)
        .state("isSpisokShowing", &Level024Controller::isSpisokShowing)
        .state("finish", &Level024Controller::finish);
    t.method("rotateGO", &Level024Controller::rotateGO)
        .method("kolesoToRama", &Level024Controller::kolesoToRama)
        .method("karetaToRama", &Level024Controller::karetaToRama)
        .method("doorToRama", &Level024Controller::doorToRama)
        .method("hideKareta", &Level024Controller::hideKareta)
        .method("wantedScale", &Level024Controller::wantedScale)
        .method("openDoor", &Level024Controller::openDoor);
    t.message("OnTouchDrag", &Level024Controller::OnTouchDrag);
}

KH_COMPONENT(Level024Controller)

}  // namespace kh

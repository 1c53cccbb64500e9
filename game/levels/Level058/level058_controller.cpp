/*
 * Compares the abacus rows with password and zooms the board. One collider decides who gets the
 * taps: in front of the rows it takes them for the zoom, behind them it leaves them to the rows.
 * Level058Row calls checkFinish once it has handled a tap, and a full match leads by delayed calls
 * through hideDesk to openDoor. The scales stored in onStart are what a zoom out returns to.
 */
#include "game/levels/Level058/level058_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level058/level058_row.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr Vec3 kZoomedScale{1.5f, 1.5f, 1};
constexpr float kColliderFrontZ = -2;   // zoomed out: in front of the rows, a tap zooms in
constexpr float kColliderBehindZ = 0.3f; // zoomed in: behind the rows and their washers
}  // namespace

void Level058Controller::onStart() {
    deskStartScale = desk->lossyScale();
    deskColliderStartScale = deskCollider->lossyScale();
}

void Level058Controller::playDeskAudio() {
    auto* source = deskAudio->get<AudioSource>();
    // A clack that is still sounding isn't started again.
    if (source && source->isPlaying()) return;
    playSoundOf(deskAudio.get());
}

void Level058Controller::checkFinish() {
    size_t matching = 0;
    for (size_t i = 0; i < rows.size() && i < password.size(); ++i) {
        SceneObject* row = rows[i].get();
        auto* abacusRow = row ? row->get<Level058Row>() : nullptr;
        if (!abacusRow) {
            logError("Level058Controller: rows entry " + std::to_string(i) + " has no Level058Row");
            return;
        }
        if (abacusRow->getLeftShaibaCount() == password[i]) ++matching;
    }
    // Every entry of password needs its matching row: with {2, 0, 3} and rows showing 2, 0, 1 the
    // count is 2 of 3 and the puzzle goes on. Rows beyond the end of password aren't compared.
    if (matching != password.size()) return;

    magicAudio->setActive(true);
    // Ends the zoom taps as well: clickToDesk begins with cancelInvoke, which would drop the
    // hideDesk scheduled below.
    deskCollider->setActive(false);
    for (auto& ref : rows)
        if (SceneObject* row = ref.get())
            if (auto* box = row->get<BoxCollider>()) box->setColliderEnabled(false);
    invoke(&Level058Controller::hideDesk, 1);
}

void Level058Controller::clickToDesk() {
    // A zoom in leaves enableDeskCollider pending for 1 s. If the board were zoomed out again
    // within that time, the late call would put the collider behind the rows of the small board.
    cancelInvoke();
    if (isDeskScaled) {
        tweenScale(*desk.get(), deskStartScale, 1);
        setDeskColliderZ(kColliderFrontZ);
        tweenScale(*deskCollider.get(), deskColliderStartScale, 0.9f);
    } else {
        tweenScale(*desk.get(), kZoomedScale, 1);
        tweenScale(*deskCollider.get(), kZoomedScale, 0.9f);
        // Waits until the board has finished growing; up to then the collider stays in front and
        // the rows get no taps.
        invoke(&Level058Controller::enableDeskCollider, 1);
    }
    isDeskScaled = !isDeskScaled;
}

void Level058Controller::enableDeskCollider() { setDeskColliderZ(kColliderBehindZ); }

void Level058Controller::hideDesk() {
    tweenScale(*desk.get(), {0, 0, 0}, 1);
    // The board is gone after 1 s and openDoor runs 0.5 s later, 2.5 s after the abacus was
    // solved.
    invoke(&Level058Controller::openDoor, 1.5f);
    isDeskScaled = false;
}

void Level058Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level058Controller::setDeskColliderZ(float z) {
    Vec3 p = deskCollider->position();
    deskCollider->setPosition({p.x, p.y, z});
}

void Level058Controller::describe(TypeBuilder<Level058Controller>& t) {
    t.field("rows", &Level058Controller::rows).required()
        .field("magicAudio", &Level058Controller::magicAudio).required()
        .field("desk", &Level058Controller::desk).required()
        .field("deskCollider", &Level058Controller::deskCollider).required()
        .field("deskAudio", &Level058Controller::deskAudio).required()
        .field("password", &Level058Controller::password).required()
        .state("isDeskScaled", &Level058Controller::isDeskScaled);
    t.method("playDeskAudio", &Level058Controller::playDeskAudio)
        .method("checkFinish", &Level058Controller::checkFinish)
        .method("clickToDesk", &Level058Controller::clickToDesk)
        .method("enableDeskCollider", &Level058Controller::enableDeskCollider)
        .method("hideDesk", &Level058Controller::hideDesk)
        .method("openDoor", &Level058Controller::openDoor);
}

KH_COMPONENT(Level058Controller)

}  // namespace kh

/*
 * Holds the steps of the level's puzzle as separate methods, registered by name so they can be
 * called from outside, plus a cigarette glow that loops on its own from the start. The dynamite's
 * fall and the shaking screen are timed chains; the shake ends by hiding the sand and making
 * vedro's collider active. The bucket methods switch the water on and off, and openDoor finishes
 * the level. Scene references are tested before use, so an unset one skips its part.
 */
#include "game/levels/Level005/level005_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level005/level005_dinamit.h"
#include "game/levels/level_kit.h"
#include "game/ui/restart_level.h"

namespace kh {

namespace {
// Accepts null, so callers can pass a reference's get() directly. It looks for a BoxCollider only,
// and an object without one is left alone.
void setBoxEnabled(SceneObject* object, bool on) {
    if (!object) return;
    if (auto* box = object->get<BoxCollider>()) box->setColliderEnabled(on);
}
}  // namespace

void Level005Controller::onStart() {
    dinamitScript = CompRef<Level005Dinamit>(game().findComponent<Level005Dinamit>(true));
    invoke(&Level005Controller::sigaretAnim, 1);
}

// Fades to half opacity in 1 s and stays there for another second before sigaretAnim2 brings it
// back the same way, which makes a 4 s cycle.
void Level005Controller::sigaretAnim() {
    if (SceneObject* fire = sigaretFire.get()) tweenColor(*fire, {1, 1, 1, 0.5f}, 1);
    invoke(&Level005Controller::sigaretAnim2, 2);
}

void Level005Controller::sigaretAnim2() {
    if (SceneObject* fire = sigaretFire.get()) tweenColor(*fire, {1, 1, 1, 1}, 1);
    invoke(&Level005Controller::sigaretAnim, 2);
}

void Level005Controller::dinamitToBottom() {
    SceneObject* stick = dinamit.get();
    if (!stick) return;
    Vec3 at = stick->position();
    // Only the height changes, so the stick drops straight down. The 0.8 s here and in the call
    // below must stay equal, or the landing spot would be recorded in mid-air.
    tweenPosition(*stick, {at.x, -1.3f, at.z}, 0.8f);
    invoke(&Level005Controller::enableDinamitCollider, 0.8f);
}

void Level005Controller::enableDinamitCollider() {
    SceneObject* stick = dinamit.get();
    if (!stick) return;
    setBoxEnabled(stick, true);
    // Back home, from now on, is where it landed.
    if (Level005Dinamit* script = dinamitScript.get()) script->startPos = stick->localPosition();
}

// Tilts the picture and this object by 4 degrees, then lets rotateLeft level them 0.05 s later;
// the two call each other until countVibrate is 3. Counting from 0, the third tilt comes 0.2 s
// after the first and sets off the blast. The counter is not reset here, so the sequence relies on
// being started once.
void Level005Controller::vibrateScreen() {
    if (SceneObject* picture = westContainer.get()) tweenRotation(*picture, {0, 0, 4}, 0.05f);
    tweenRotation(object(), {0, 0, 4}, 0.05f);
    invoke(&Level005Controller::rotateLeft, 0.05f);
    if (countVibrate++ == 2) {
        playSoundOf(boomAudio.get());
        // The blast's sound belongs to boomAudio, which is not among the objects hidden here.
        hidePesok();
        setBoxEnabled(vedro.get(), true);
    }
}

// Turns both objects back to 0 degrees, whatever its name suggests. The third tilt has already
// raised the counter to 3 when this runs, so the shake ends level.
void Level005Controller::rotateLeft() {
    if (SceneObject* picture = westContainer.get()) tweenRotation(*picture, {0, 0, 0}, 0.05f);
    tweenRotation(object(), {0, 0, 0}, 0.05f);
    if (countVibrate != 3) invoke(&Level005Controller::vibrateScreen, 0.05f);
}

void Level005Controller::hidePesok() {
    for (SceneObject* gone : {boom.get(), pesok.get(), dinamit.get()})
        if (gone) gone->setActive(false);
}

// Shows the second bucket and the water inside it; vedroToProbirka later hides only the water, so
// the bucket itself stays in view.
void Level005Controller::vedroToKolodec() {
    SceneObject* bucket = vedro2.get();
    if (!bucket) return;
    bucket->setActive(true);
    playSoundOf(bucket);
    if (SceneObject* water = level::childOf(bucket, "water")) water->setActive(true);
}

void Level005Controller::vedroToProbirka() {
    SceneObject* bucket = vedro2.get();
    if (!bucket) return;
    playSoundOf(bucket);
    if (SceneObject* water = level::childOf(bucket, "water")) water->setActive(false);
}

// The lock disappears and the active item is used up at once, while the door follows 1.5 s later.
// The well's collider goes off first, so it takes no more part in the puzzle.
void Level005Controller::openDoor() {
    setBoxEnabled(kolodec.get(), false);
    playSoundOf(&object());
    level::openDoorAfter(game(), 1.5f);
    level::useUpActiveItem(game());
    if (SceneObject* lock = doorlock.get()) lock->setActive(false);
}

// Hands the restart to the scene's RestartLevel component; if there is none, the level simply goes
// on and a line is logged.
void Level005Controller::restartLevel() {
    if (RestartLevel* restart = game().findComponent<RestartLevel>(true))
        restart->restartLevel();
    else
        logLine("Level005: no RestartLevel in the scene");
}

// The names given as strings are separate from the C++ members, so renaming a member does not
// change them. countVibrate and dinamitScript are internal state and are not registered.
void Level005Controller::describe(TypeBuilder<Level005Controller>& t) {
    t.field("sigaretFire", &Level005Controller::sigaretFire)
        .field("westContainer", &Level005Controller::westContainer)
        .field("dinamit", &Level005Controller::dinamit)
        .field("pesok", &Level005Controller::pesok)
        .field("boom", &Level005Controller::boom)
        .field("boomAudio", &Level005Controller::boomAudio)
        .field("vedro", &Level005Controller::vedro)
        .field("vedro2", &Level005Controller::vedro2)
        .field("doorlock", &Level005Controller::doorlock)
        .field("kolodec", &Level005Controller::kolodec);
    t.method("sigaretAnim", &Level005Controller::sigaretAnim)
        .method("sigaretAnim2", &Level005Controller::sigaretAnim2)
        .method("dinamitToBottom", &Level005Controller::dinamitToBottom)
        .method("enableDinamitCollider", &Level005Controller::enableDinamitCollider)
        .method("vibrateScreen", &Level005Controller::vibrateScreen)
        .method("rotateLeft", &Level005Controller::rotateLeft)
        .method("hidePesok", &Level005Controller::hidePesok)
        .method("vedroToKolodec", &Level005Controller::vedroToKolodec)
        .method("vedroToProbirka", &Level005Controller::vedroToProbirka)
        .method("openDoor", &Level005Controller::openDoor)
        .method("restartLevel", &Level005Controller::restartLevel);
}

KH_COMPONENT(Level005Controller)

}  // namespace kh

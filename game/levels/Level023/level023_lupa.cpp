/*
 * Adds up the time the glass spends over the object named "bomba" and, at two seconds, lights the
 * fuse and sets the blast going. The trigger messages set and clear the flag that onUpdate reads
 * each frame, and the active state of `fire` doubles as the mark that the fuse is lit. From there
 * delayed calls take over: the sound after 1 s, the blast after 1.3 s, and the end of the flash
 * 0.4 s after that.
 */
#include "game/levels/Level023/level023_lupa.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kSecondsToLight = 2;
}  // namespace

// startPos is a world position; the glass lies at the scene's top level.
void Level023Lupa::onStart() { startPos = object().position(); }

void Level023Lupa::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level023Lupa::OnTouchUp(Vec2) { level::backHome(object(), startPos, 1); }

void Level023Lupa::OnTriggerEnter(SceneObject* other) {
    if (other && other->name() == "bomba") isCollision = true;
}

void Level023Lupa::OnTriggerExit(SceneObject* other) {
    if (!other || other->name() != "bomba") return;
    isCollision = false;
    // The sum starts again from zero, so 1.9 s over the bomb and a slip off it count for nothing.
    timeCol = 0;
}

void Level023Lupa::onUpdate() {
    // Without the test on `fire`, the frame after the lighting would pass the limit again and
    // schedule a second blast.
    if (!isCollision || fire->activeSelf()) return;
    timeCol += game().clock().deltaTime();
    // Only a smaller sum returns: with frames of 0.5 s the fourth brings 2.0 and lights the fuse.
    if (timeCol < kSecondsToLight) return;
    fire->setActive(true);
    invoke(&Level023Lupa::vzriv, 1.3f);
    invoke(&Level023Lupa::playVzrivAydio, 1);
}

void Level023Lupa::vzriv() {
    vzrivFire->setActive(true);
    luk->setActive(false);
    zamok->setActive(false);
    bomba->setActive(false);
    rope->setActive(false);
    // The spear's box is off until now, so it can't be taken while the rope still holds it.
    if (auto* box = kopie->get<BoxCollider>())
        box->setColliderEnabled(true);
    else
        logError("Level023Lupa: the spear has no BoxCollider");
    invoke(&Level023Lupa::hideVzrivFire, 0.4f);
}

void Level023Lupa::playVzrivAydio() { playSoundOf(vzrivAudio.get()); }

void Level023Lupa::hideVzrivFire() { vzrivFire->setActive(false); }

void Level023Lupa::describe(TypeBuilder<Level023Lupa>& t) {
    t.field("fire", &Level023Lupa::fire).required()
        .field("vzrivAudio", &Level023Lupa::vzrivAudio).required()
        .field("vzrivFire", &Level023Lupa::vzrivFire).required()
        .field("luk", &Level023Lupa::luk).required()
        .field("zamok", &Level023Lupa::zamok).required()
        .field("bomba", &Level023Lupa::bomba).required()
        .field("kopie", &Level023Lupa::kopie).required()
        .field("rope", &Level023Lupa::rope).required();
    t.state("isCollision", &Level023Lupa::isCollision).state("timeCol", &Level023Lupa::timeCol);
    t.method("vzriv", &Level023Lupa::vzriv)
        .method("playVzrivAydio", &Level023Lupa::playVzrivAydio)
        .method("hideVzrivFire", &Level023Lupa::hideVzrivFire);
    t.message("OnTouchDown", &Level023Lupa::OnTouchDown)
        .message("OnTouchUp", &Level023Lupa::OnTouchUp)
        .message("OnTriggerEnter", &Level023Lupa::OnTriggerEnter)
        .message("OnTriggerExit", &Level023Lupa::OnTriggerExit);
}

KH_COMPONENT(Level023Lupa)

}  // namespace kh

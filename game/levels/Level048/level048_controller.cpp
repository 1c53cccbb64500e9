/*
 * Checks the order in which the stones are pressed by joining their names into one string and
 * comparing it with a fixed password after each press. A wrong press empties the string and books
 * restart, which raises the stones again. The full password locks the stones and starts a chain of
 * delayed calls: magic sound, sinking main stone, door.
 */
#include "game/levels/Level048/level048_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr Color kPressedSign{0, 0, 0, 1};
constexpr Color kRestingSign{0, 0, 0, 0.6f};
constexpr float kPress = 0.1f;       // a pressed stone is this much smaller
constexpr float kPressedBelow = 0.9f; // a stone smaller than this is pressed in
}  // namespace

void Level048Controller::onStart() { password = "rupl0hilq9jwxw3gjam6"; }

void Level048Controller::clickToStone(SceneObject* stone) {
    if (!stone) {
        logError("Level048Controller: clickToStone without a stone");
        return;
    }
    // Names are joined without a separator, so the stones' object names must match the pieces of
    // the password exactly, such as "rune3".
    currentPass += stone->name();

    const Vec3 s = stone->lossyScale();
    tweenScale(*stone, {s.x - kPress, s.y - kPress, s.z}, 0.2f);
    if (SceneObject* sign = level::childOf(stone, "geom")) tweenColor(*sign, kPressedSign, 0.2f);
    else logError("Level048Controller: no \"geom\" under " + stone->path());
    SceneObject* grind = stoneAudio.get();
    if (!grind) return;
    playSoundOf(grind);

    // Every press must leave a prefix of the password. "rune3" followed by "rune1" gives
    // "rune3rune1" and passes; "rune3" followed by "rune4", or by "rune3" again, fails at once,
    // without waiting for a fourth press.
    if (!password.starts_with(currentPass)) {
        SceneObject* error = errorAudio.get();
        if (!error) return;
        playSoundOf(error);
        currentPass.clear();
        // The wrong stone is still shrinking for 0.2 s. Waiting 0.3 s lets restart read its
        // settled scale, on which the choice of stones to raise depends.
        invoke(&Level048Controller::restart, 0.3f);
        return;
    }
    if (currentPass == password) {
        // The stones stop answering here, so no further name can be added to the finished string
        // while the ending plays.
        for (auto& ref : arrStones) {
            SceneObject* each = ref.get();
            if (!each) continue;
            if (auto* box = each->get<BoxCollider>()) box->setColliderEnabled(false);
        }
        invoke(&Level048Controller::playMagicAudio, 0.5f);
        invoke(&Level048Controller::hideMainStone, 1.5f);
    }
}

void Level048Controller::restart() {
    for (auto& ref : arrStones) {
        SceneObject* stone = ref.get();
        if (!stone) continue;
        const Vec3 s = stone->lossyScale();
        // Only stones below the threshold grow back; without this test an unpressed stone would
        // gain 0.1 with every mistake. The signs need no such test, as they go to one fixed
        // colour.
        if (s.x < kPressedBelow) tweenScale(*stone, {s.x + kPress, s.y + kPress, s.z}, 0.1f);
        if (SceneObject* sign = level::childOf(stone, "geom")) tweenColor(*sign, kRestingSign, 0.2f);
    }
}

void Level048Controller::hideStoneLight(SceneObject* stone) {
    if (SceneObject* light = level::childOf(stone, "stone_Light")) light->setActive(false);
    else logError("Level048Controller: no \"stone_Light\" under the stone");
}

void Level048Controller::playMagicAudio() {
    if (SceneObject* magic = magicAudio.get()) playSoundOf(magic);
}

void Level048Controller::hideMainStone() {
    SceneObject* boulder = mainStone.get();
    if (!boulder) return;
    const Vec3 p = boulder->position();
    tweenPosition(*boulder, {p.x, p.y - 2.5f, p.z}, 0.9f);
    SceneObject* grind = stoneAudio.get();
    if (!grind) return;
    playSoundOf(grind);
    // Counted from the last press, the boulder starts to sink at 1.5 s, is down at 2.4 s, and
    // openDoor is called at 2.5 s.
    invoke(&Level048Controller::openDoor, 1);
}

void Level048Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level048Controller::describe(TypeBuilder<Level048Controller>& t) {
    t.field("errorAudio", &Level048Controller::errorAudio).required()
        .field("magicAudio", &Level048Controller::magicAudio).required()
        .field("stoneAudio", &Level048Controller::stoneAudio).required()
        .field("arrStones", &Level048Controller::arrStones)
        .field("mainStone", &Level048Controller::mainStone).required();
    t.state("currentPass", &Level048Controller::currentPass);
    t.method("clickToStone", &Level048Controller::clickToStone)
        .method("hideStoneLight", &Level048Controller::hideStoneLight)
        .method("restart", &Level048Controller::restart)
        .method("playMagicAudio", &Level048Controller::playMagicAudio)
        .method("hideMainStone", &Level048Controller::hideMainStone)
        .method("openDoor", &Level048Controller::openDoor);
}

KH_COMPONENT(Level048Controller)

}  // namespace kh

/*
 * Turns the objects that the can's trigger meets into filling and pouring. The active state of the
 * water picture is the record of a full can: fill switches it on and both pours switch it off, so
 * each pour needs another visit to the pond. The second pour on the flames enables the campfire's
 * collider, which opens the way for the last pour. That one sets isCollisionWithKoster, and
 * OnTriggerExit then retires the can.
 */
#include "game/levels/Level031/level031_watering_can.h"

#include "engine/anim/particles/particle_burst.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kPourAngle = 80;       // degrees the can tips while it pours
constexpr float kLowFlameSize = 0.3f;  // the largest flame particle after the first pour
const Color kPutOutColor{11 / 255.0f, 98 / 255.0f, 98 / 255.0f, 1};

}  // namespace

void Level031WateringCan::onStart() { startPos = object().position(); }

void Level031WateringCan::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level031WateringCan::OnTouchUp(Vec2) {
    // startPos is a world position; the can stands under "Items" at the origin, where world and
    // local agree.
    level::backHome(object(), startPos, 0.5f);
    // Upright at once on release, without waiting for the delayed call that OnTriggerExit
    // schedules.
    object().setRotation({0, 0, 0});
}

void Level031WateringCan::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (name == "can_collider") {
        fill();
    } else if (name == "kaster_part2") {
        if (isFull()) pourOnFlames(*other);
    } else if (name == "koster") {
        if (isFull()) pourOnKoster(*other);
    }
}

void Level031WateringCan::OnTriggerExit(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    // Only the two pour targets tip the can, so leaving the pond or anything else needs no turning
    // back.
    if (name != "kaster_part2" && name != "koster") return;
    invoke(&Level031WateringCan::whillStartPos, 0.5f);
    // The fire is out: the can has done its work and stays where it is put back.
    if (name == "koster" && isCollisionWithKoster) level::setBoxEnabled(object(), false);
}

void Level031WateringCan::whillStartPos() { object().setRotation({0, 0, 0}); }

void Level031WateringCan::openDoor() {
    if (!toolboxAudio) return;
    playSoundOf(toolboxAudio.get());
    level::openDoorAfter(game(), 1.0f);
}

bool Level031WateringCan::isFull() const {
    SceneObject* drawn = water.get();
    if (!drawn) return false;
    return drawn->activeSelf();
}

void Level031WateringCan::fill() {
    playSoundOf(&object());
    if (SceneObject* drawn = water.get())
        drawn->setActive(true);
}

void Level031WateringCan::pourOnFlames(SceneObject& flames) {
    playSoundOf(&object());
    // No null check is needed: the caller has tested isFull, which is false when there is no water
    // object.
    water.get()->setActive(false);
    object().setRotation({0, 0, kPourAngle});
    playSoundOf(&flames);
    // The scale tells the two pours apart. The first finds some other size and shrinks the flames
    // to 0.5; the next finds exactly 0.5 and shrinks them to 0. Flames that start at 0.5 in the
    // scene would therefore go out on the first pour.
    if (flames.localScale().x != 0.5f) {
        tweenScale(flames, {0.5f, 0.5f, 1}, 0.2f);
    } else {
        tweenScale(flames, {0, 0, 1}, 0.2f);
        SceneObject* fire = koster.get();
        if (!fire) return;
        // The colliders swap roles: from here on a full can meets the campfire and no longer the
        // flames.
        level::setBoxEnabled(*fire, true);
        level::setBoxEnabled(flames, false);
    }
    lowerFlame();
}

void Level031WateringCan::lowerFlame() {
    SceneObject* effect = flame.get();
    if (!effect) return;
    auto* burst = effect->get<ParticleBurst>();
    if (!burst) {
        logLine("Level031WateringCan: no ParticleBurst on " + effect->path());
        return;
    }
    // The comparison is strict. A largest size of 0.8 is cut to 0.3, while at 0.3 the test fails
    // and the whole effect is switched off.
    if (burst->look().maxSize > kLowFlameSize)
        burst->maxSize = kLowFlameSize;
    else
        effect->setActive(false);
}

void Level031WateringCan::pourOnKoster(SceneObject& fire) {
    playSoundOf(&fire);
    playSoundOf(&object());
    water.get()->setActive(false);
    // Set before the lookups below, so the can is retired on leaving the campfire even if one of
    // them comes back empty.
    isCollisionWithKoster = true;
    SceneObject* campfire = koster.get();
    if (!campfire) return;
    tweenColor(*campfire, kPutOutColor, 0.2f);
    object().setRotation({0, 0, kPourAngle});
    SceneObject* cloud = smoke.get();
    if (!cloud) return;
    cloud->setActive(false);
}

void Level031WateringCan::describe(TypeBuilder<Level031WateringCan>& t) {
    t.field("water", &Level031WateringCan::water).required()
        .field("koster", &Level031WateringCan::koster).required()
        .field("smoke", &Level031WateringCan::smoke).required()
        .field("flame", &Level031WateringCan::flame).required()
        .field("toolboxAudio", &Level031WateringCan::toolboxAudio).required();
    t.method("whillStartPos", &Level031WateringCan::whillStartPos).method("openDoor", &Level031WateringCan::openDoor);
    t.message("OnTouchDown", &Level031WateringCan::OnTouchDown)
        .message("OnTouchUp", &Level031WateringCan::OnTouchUp)
        .message("OnTriggerEnter", &Level031WateringCan::OnTriggerEnter)
        .message("OnTriggerExit", &Level031WateringCan::OnTriggerExit);
}

KH_COMPONENT(Level031WateringCan)

}  // namespace kh

/*
 * Decides what becomes of a piece of rubbish when it is let go. The trigger messages keep track of
 * the piece over the hole, while the touch handlers note where a piece was picked up and then
 * either drop it or send it back. Each drop raises the count in Level025Controller, which both the
 * mop here and the hatch there wait for. A pick-up must come before its release, since the way
 * back relies on the position stored then.
 */
#include "game/levels/Level025/level025_okno.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level025/level025_controller.h"

namespace kh {

namespace {
void setDrawingOrder(SceneObject& object, int order) {
    if (auto* picture = object.get<Sprite>()) picture->setSortingOrder(order);
}

bool isRubbish(const SceneObject* other) {
    return other && other->name().find("garbage") != std::string::npos;
}
}  // namespace

void Level025Okno::onStart() {
    controller = game().findComponent<Level025Controller>();
    if (!controller) logError("Level025Okno: the scene has no Level025Controller");
    breackSource = breackAudio.get()->get<AudioSource>();
    if (!breackSource) logError("Level025Okno: breackAudio has no AudioSource");
}

void Level025Okno::OnTriggerEnter(SceneObject* other) {
    if (!isRubbish(other)) return;
    isCollised = true;
    garbage = other;
}

void Level025Okno::OnTriggerExit(SceneObject* other) {
    if (!isRubbish(other)) return;
    garbage = ObjectRef();
    isCollised = false;
}

void Level025Okno::OnGarbageTouchDown(SceneObject* go) {
    if (!go) return;
    // Raised to 1 while carried; OnGarbageTouchUp sets it to 0 again whichever way the piece goes.
    setDrawingOrder(*go, 1);
    touchDownPos = go->position();
}

void Level025Okno::OnGarbageTouchUp(SceneObject* go) {
    if (!go) return;
    SceneObject* piece = garbage.get();
    if (isCollised && piece) {
        // Down into the bin in the cellar, behind its front.
        tweenPosition(*piece, {0, -3, 0.5f}, 0.4f);
        // The shrinking takes only the first quarter of the 0.4 s fall.
        tweenScale(*piece, {0.8f, 0.8f, 1}, 0.1f);
        Level025Controller* room = controller.get();
        // Counted at the release, not on landing, so after the third piece a shake can already
        // bring the hatch down while that piece is still falling.
        if (room) ++room->garbageInTrumCount;
        // Timed to the length of the fall, so the clatter comes when the piece reaches the bin.
        invoke(&Level025Okno::playGarbageAudio, 0.4f);
        // The mop's box comes on with the third piece, the same count that lukToBottom requires;
        // the first two leave it off.
        if (room && room->garbageInTrumCount == 3) {
            if (auto* collider = mop.get()->get<BoxCollider>())
                collider->setColliderEnabled(true);
            else
                logError("Level025Okno: the mop has no BoxCollider");
        }
    } else {
        // touchDownPos is a world position; the rubbish lies under "Items" at the origin.
        tweenPosition(*go, touchDownPos, 0.4f);
    }
    setDrawingOrder(*go, 0);
}

void Level025Okno::playGarbageAudio() {
    // A missing source was logged in onStart; here it only means silence.
    if (AudioSource* source = breackSource.get()) source->play();
}

void Level025Okno::describe(TypeBuilder<Level025Okno>& t) {
    // Both references are used above without a null test, so they depend on being required.
    t.field("mop", &Level025Okno::mop).required();
    t.field("breackAudio", &Level025Okno::breackAudio).required();
    t.method("OnGarbageTouchDown", &Level025Okno::OnGarbageTouchDown)
        .method("OnGarbageTouchUp", &Level025Okno::OnGarbageTouchUp)
        .method("playGarbageAudio", &Level025Okno::playGarbageAudio);
    t.message("OnTriggerEnter", &Level025Okno::OnTriggerEnter).message("OnTriggerExit", &Level025Okno::OnTriggerExit);
}

KH_COMPONENT(Level025Okno)

}  // namespace kh

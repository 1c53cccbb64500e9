/*
 * Fades the stain under the mop a little with every drag event and works out when the room is
 * clean. The trigger messages record which stain lies under the mop, and OnTouchDrag works on that
 * one. When no stain is left active, it reports to Level025Controller and opens the door itself if
 * the hatch is already in place.
 */
#include "game/levels/Level025/level025_mop.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/levels/Level025/level025_controller.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kFadePerMove = 0.02f;  // one drag event over a stain
constexpr float kGoneBelow = 0.1f;     // a stain fainter than this is wiped away

bool isStain(const SceneObject* other) { return other && other->name().find("BLOOD") != std::string::npos; }
}  // namespace

void Level025Mop::onStart() {
    startPos = object().position();
    swipeSource = object().get<AudioSource>();
    if (!swipeSource) logError("Level025Mop: the mop has no AudioSource");
    controller = game().findComponent<Level025Controller>();
    if (!controller) logError("Level025Mop: the scene has no Level025Controller");
}

void Level025Mop::OnTriggerEnter(SceneObject* other) {
    if (!isStain(other)) return;
    isCollised = true;
    colissedObj = other;
}

void Level025Mop::OnTriggerExit(SceneObject* other) {
    if (!isStain(other)) return;
    colissedObj = ObjectRef();
    isCollised = false;
}

void Level025Mop::OnTouchDrag(Vec2) {
    if (!isCollised) return;
    SceneObject* stain = colissedObj.get();
    auto* picture = stain ? stain->get<Sprite>() : nullptr;
    if (!picture) return;

    // From full opacity it takes about 46 drag events: 45 bring 1.0 down to about 0.1, and the
    // next passes the limit. Only movement counts, so a mop held still wipes nothing.
    const float alpha = picture->color.a - kFadePerMove;
    picture->color = {1, 1, 1, alpha};
    // Drag events come faster than the sound ends; starting it only when silent keeps it from
    // restarting at each one.
    if (AudioSource* source = swipeSource.get(); source && !source->isPlaying()) source->play();
    if (alpha >= kGoneBelow) return;

    // The stain is switched off before the search below, which would otherwise still find it
    // active.
    stain->setActive(false);
    isCollised = false;
    // An empty reference in the list counts as wiped, so it can't hold the door shut.
    const bool anyLeft = std::any_of(bloods.begin(), bloods.end(), [](const ObjectRef& b) {
        return b.get() && b.get()->activeSelf();
    });
    if (anyLeft) return;
    playSoundOf(magicAudio.get());
    if (Level025Controller* room = controller.get()) {
        room->isNoBlood = true;
        // The counterpart of the test in lukTouchUp: with the hatch not yet placed, the flag just
        // set lets that method open the door later.
        if (room->isLukToPos) room->openDoor();
    }
}

void Level025Mop::OnTouchUp(Vec2) {
    // Ends the scrubbing before the mop travels home; drags fade nothing until the next
    // OnTriggerEnter.
    isCollised = false;
    // startPos is a world position; the mop stands under "Items" at the origin.
    level::backHome(object(), startPos, 0.5f);
}

void Level025Mop::describe(TypeBuilder<Level025Mop>& t) {
    t.field("bloods", &Level025Mop::bloods).required();
    t.field("magicAudio", &Level025Mop::magicAudio).required();
    t.message("OnTriggerEnter", &Level025Mop::OnTriggerEnter)
        .message("OnTriggerExit", &Level025Mop::OnTriggerExit)
        .message("OnTouchDrag", &Level025Mop::OnTouchDrag)
        .message("OnTouchUp", &Level025Mop::OnTouchUp);
}

KH_COMPONENT(Level025Mop)

}  // namespace kh

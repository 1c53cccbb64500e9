/*
 * Turns a rock's contact with the man's head into damage and, on the last hit, ends the level's
 * play. Level059Monkey raises the rock and Level059Controller throws it; here it is hidden, put
 * back and counted. The hits are kept in the controller's hp_man, so the rocks of different
 * monkeys add up.
 */
#include "game/levels/Level059/level059_rock.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level059/level059_controller.h"
#include "game/levels/level_kit.h"
#include "game/ui/settings.h"

namespace kh {

void Level059Rock::onStart() {
    // Read before any throw moves the rock, because later returns to the hand aim at this
    // position.
    startPos = object().localPosition();
    object().setActive(false);
}

void Level059Rock::toStartPos() { tweenPosition(object(), startPos, 0); }

void Level059Rock::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name() != "manHeadCollider") return;
    object().setActive(false);
    playSoundOf(man.get());
    toStartPos();

    SceneObject* items = game().find("Items");
    auto* controller = items ? items->get<Level059Controller>() : nullptr;
    if (!controller) {
        logError("Level059Rock: no Level059Controller on \"Items\"");
        return;
    }
    controller->hp_man -= 1;
    // hp_man starts at 2: the first hit leaves 1 and shows the blood for 0.4 s, the second leaves
    // 0 and brings him down.
    if (controller->hp_man != 0) {
        blood->setActive(true);
        invoke(&Level059Rock::hideBlood, 0.4f);
    } else {
        // No more turns, and no door opening that was on its way.
        controller->cancelInvoke();
        // Without this a tap could still slide the man to another pedestal while he falls.
        controller->disablePedestal();
        invoke(&Level059Rock::killMan, 0.4f);
    }
}

void Level059Rock::hideBlood() { blood->setActive(false); }

// Counted from the hit, he starts to fall at 0.4 s, lies flat at 0.9 s, and the menu is called at
// 1.4 s.
void Level059Rock::killMan() {
    SceneObject* body = man.get();
    tweenRotation(*body, {0, 0, 90}, 0.5f);
    Vec3 p = body->position();
    tweenPosition(*body, {p.x, -1.3f, p.z}, 0.5f);
    invoke(&Level059Rock::showMenu, 1);
}

void Level059Rock::showMenu() {
    // Through the toolbox's own button, so that its panel, its title and its pause agree.
    Settings* toolbox = level::toolbox(game());
    if (toolbox && !toolbox->isMenuShowing) toolbox->OnClick();
}

void Level059Rock::describe(TypeBuilder<Level059Rock>& t) {
    t.field("blood", &Level059Rock::blood).required().field("man", &Level059Rock::man).required();
    t.method("toStartPos", &Level059Rock::toStartPos)
        .method("hideBlood", &Level059Rock::hideBlood)
        .method("killMan", &Level059Rock::killMan)
        .method("showMenu", &Level059Rock::showMenu);
    t.message("OnTriggerEnter", &Level059Rock::OnTriggerEnter);
}

KH_COMPONENT(Level059Rock)

}  // namespace kh

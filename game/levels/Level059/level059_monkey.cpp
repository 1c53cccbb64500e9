/*
 * Shows a monkey's raised rock and hands the throw back to Level059Controller a second later. The
 * controller calls prepare and itself uses up the piles in arrStones, clearing isHasStone with the
 * last one.
 */
#include "game/levels/Level059/level059_monkey.h"

#include "engine/render/sprite.h"
#include "game/levels/Level059/level059_controller.h"
#include "game/levels/Level059/level059_rock.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level059Monkey::onStart() {
    controller = game().findComponent<Level059Controller>(true);
    if (!controller) logError("Level059Monkey: the scene has no Level059Controller");
}

// The picture is chosen by the controller's `random`, not by an index of this monkey, so `random`
// must already point at this monkey when the call comes.
void Level059Monkey::prepare() {
    Level059Controller* trees = controller.get();
    if (!trees) return;
    auto* sprite = object().get<Sprite>();
    SceneObject* rock = level::childOf(&object(), "rock");
    if (!sprite || !rock) {
        logError("Level059Monkey: " + object().path() + " needs a Sprite and a child \"rock\"");
        return;
    }
    // Back to empty hands first, the rock in its place.
    sprite->picture = trees->monkeyPicture(trees->random, false);
    if (auto* r = rock->get<Level059Rock>()) r->toStartPos();
    rock->setActive(false);

    sprite->picture = trees->monkeyPicture(trees->random, true);
    rock->setActive(true);
    // The controller looks `random` up again when this fires, so its value must hold for the
    // second between.
    invoke(&Level059Monkey::stoneToMan, 1);
}

void Level059Monkey::stoneToMan() {
    if (Level059Controller* trees = controller.get()) trees->stoneToMan();
}

void Level059Monkey::describe(TypeBuilder<Level059Monkey>& t) {
    t.field("arrStones", &Level059Monkey::arrStones).required().state("isHasStone", &Level059Monkey::isHasStone);
    t.method("prepare", &Level059Monkey::prepare).method("stoneToMan", &Level059Monkey::stoneToMan);
}

KH_COMPONENT(Level059Monkey)

}  // namespace kh

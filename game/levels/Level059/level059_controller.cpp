/*
 * Runs the rock throwing as a loop of delayed calls. prepareMonkey picks the monkey whose pedestal
 * holds the man and has Level059Monkey::prepare raise the rock; a second later that monkey calls
 * stoneToMan here, which throws, tests for the end and books the next turn. The index `random`
 * ties the steps together, since the monkey, its picture and the target are looked up by it. The
 * lists of monkeys and pedestals must therefore be in the same order.
 */
#include "game/levels/Level059/level059_controller.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level059/level059_monkey.h"
#include "game/levels/Level059/level059_pedestal.h"
#include "game/levels/Level059/level059_rock.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Where each monkey's rock lands, under the monkey: on the head of a man on its pedestal.
// The monkeys at 0 and 2 sit on the far side and share the left pictures (2 is mirrored).
constexpr Vec2 kRockTargets[] = {{-4.6f, -3.2f}, {0, -3.9f}, {-4.4f, -3.2f}};
}  // namespace

void Level059Controller::onStart() { invoke(&Level059Controller::prepareMonkey, 2); }

const Picture& Level059Controller::monkeyPicture(int index, bool withStone) const {
    if (index == 1) return withStone ? sprCenterMonkeyWithStone : sprCenterMonkey;
    return withStone ? sprLeftMonkeyWithStone : sprLeftMonkey;
}

SceneObject* Level059Controller::monkeyAt(int index) {
    SceneObject* monkey = index >= 0 && index < int(arrMonkeys.size()) ? arrMonkeys[index].get() : nullptr;
    if (!monkey) logError("Level059Controller: no monkey at index " + std::to_string(index));
    return monkey;
}

void Level059Controller::disablePedestal() {
    for (auto& ref : arrPedestals)
        if (SceneObject* pedestal = ref.get())
            if (auto* box = pedestal->get<BoxCollider>()) box->setColliderEnabled(false);
}

// Pending calls are dropped first, so a turn started by a pedestal tap replaces one already booked
// here instead of running beside it. After that the old `random` is still needed to clear up
// behind the last monkey, so the search for the new one has to come later.
void Level059Controller::prepareMonkey() {
    cancelInvoke();

    // The monkey of the last turn sits back with empty hands.
    SceneObject* last = monkeyAt(random);
    if (!last) return;
    if (auto* sprite = last->get<Sprite>()) sprite->picture = monkeyPicture(random, false);
    if (SceneObject* rock = level::childOf(last, "rock")) {
        if (auto* r = rock->get<Level059Rock>()) r->toStartPos();
        rock->setActive(false);
    }

    // The first pedestal that reports the man wins. If none does, as when he is between two,
    // `random` keeps its value and the same monkey goes again.
    for (size_t i = 0; i < arrPedestals.size(); ++i) {
        SceneObject* pedestal = arrPedestals[i].get();
        auto* p = pedestal ? pedestal->get<Level059Pedestal>() : nullptr;
        if (p && p->isCollisionMan) {
            random = int(i);
            break;
        }
    }

    SceneObject* monkeyObject = monkeyAt(random);
    auto* monkey = monkeyObject ? monkeyObject->get<Level059Monkey>() : nullptr;
    if (!monkey) {
        logError("Level059Controller: the monkey at index " + std::to_string(random) + " has no Level059Monkey");
        return;
    }
    if (!monkey->isHasStone) {
        // This monkey has thrown all its rocks: no turn until a pedestal is tapped.
        isMonkeyPrepare = false;
        return;
    }
    monkey->prepare();
    // One turn hides the first pile still active. With three piles, the turns hide indexes 0, 1
    // and 2; the third clears isHasStone, yet its rock still flies, and the cycle ends at this
    // monkey's next turn.
    for (size_t i = 0; i < monkey->arrStones.size(); ++i) {
        SceneObject* pile = monkey->arrStones[i].get();
        if (!pile || !pile->activeSelf()) continue;
        pile->setActive(false);
        if (i + 1 == monkey->arrStones.size()) monkey->isHasStone = false;
        break;
    }
    isMonkeyPrepare = true;
}

void Level059Controller::stoneToMan() {
    SceneObject* rock = level::childOf(monkeyAt(random), "rock");
    if (!rock) {
        logError("Level059Controller: the monkey at index " + std::to_string(random) + " has no child \"rock\"");
        return;
    }
    if (auto* sprite = rock->get<Sprite>()) sprite->setSortingOrder(1);
    const Vec2 target = kRockTargets[random >= 0 && random < 3 ? random : 0];
    tweenPosition(*rock, {target.x, target.y, rock->position().z}, 1);
    // The pile was hidden when the rock went up, so the last throw counts as the end while its
    // rock is still in the air.
    checkFinish();
    // With the turn at 0 s, the throw comes at 1 s, the rock arrives at 2 s and the next turn
    // starts at 3 s.
    invoke(&Level059Controller::prepareMonkey, 2);
}

// Entries without an object are skipped, so an empty list counts as used up.
void Level059Controller::checkFinish() {
    for (auto& ref : arrStones)
        if (SceneObject* pile = ref.get(); pile && pile->activeSelf()) return;
    disablePedestal();
    invoke(&Level059Controller::openDoor, 1);
}

void Level059Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level059Controller::describe(TypeBuilder<Level059Controller>& t) {
    t.field("arrMonkeys", &Level059Controller::arrMonkeys).required()
        .field("arrPedestals", &Level059Controller::arrPedestals).required()
        .field("arrStones", &Level059Controller::arrStones).required()
        .field("sprLeftMonkeyWithStone", &Level059Controller::sprLeftMonkeyWithStone)
        .field("sprCenterMonkeyWithStone", &Level059Controller::sprCenterMonkeyWithStone)
        .field("sprLeftMonkey", &Level059Controller::sprLeftMonkey)
        .field("sprCenterMonkey", &Level059Controller::sprCenterMonkey)
        .state("random", &Level059Controller::random)
        .state("hp_man", &Level059Controller::hp_man)
        .state("isMonkeyPrepare", &Level059Controller::isMonkeyPrepare);
    t.method("disablePedestal", &Level059Controller::disablePedestal)
        .method("prepareMonkey", &Level059Controller::prepareMonkey)
        .method("checkFinish", &Level059Controller::checkFinish)
        .method("openDoor", &Level059Controller::openDoor)
        .method("stoneToMan", &Level059Controller::stoneToMan);
}

KH_COMPONENT(Level059Controller)

}  // namespace kh

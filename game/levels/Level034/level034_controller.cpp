/*
 * Handles two jobs that can be done in either order: pulling four screws that hold two boards, and
 * using the axe on the tree. Each screw switches off the support with its number, and a board
 * falls once both of its supports are off. Since either job may come last, nailPullerToShurup and
 * toporToWood each check the other's progress before showing the lock. openDoor then freezes the
 * boards and opens the door.
 */
#include "game/levels/Level034/level034_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level034Controller::setBoardBody(ObjectRef& board, const char* field, bool falling) {
    SceneObject* b = board.get();
    if (!b) return;
    auto* body = b->get<Rigidbody>();
    if (!body) {
        logLine(std::string("Level034Controller: ") + field + " has no Rigidbody");
        return;
    }
    // A dynamic body is moved by gravity and collisions; a kinematic one stays where it is unless
    // code moves it.
    if (falling) body->makeDynamic();
    else body->makeKinematic();
}

void Level034Controller::releaseSupport(int index) {
    // The order matters: index runs from 1 to 4 and picks the entry at index - 1. Nothing checks
    // the range, so a caller must stay within it.
    ObjectRef* supports[] = {&woodCollider1, &woodCollider2, &woodCollider3, &woodCollider4};
    SceneObject* support = supports[index - 1]->get();
    if (!support) return;
    support->setActive(false);

    // Supports 1 and 2 hold the upper board, 3 and 4 the lower one.
    int first = index <= 2 ? 0 : 2;
    // Index 3 gives first = 2, so supports 3 and 4 are looked at. With only one of them off, the
    // method returns and the board stays up; the second one lets wood2 fall.
    SceneObject* a = supports[first]->get();
    SceneObject* b = supports[first + 1]->get();
    if (!a || !b || a->activeSelf() || b->activeSelf()) return;
    if (first == 0) setBoardBody(wood1, "wood1", true);
    else setBoardBody(wood2, "wood2", true);
}

void Level034Controller::nailPullerToShurup(SceneObject* shurup) {
    if (!shurup) {
        logLine("Level034Controller: nailPullerToShurup without a screw");
        return;
    }
    SceneObject* creak = skripAudio.get();
    if (!creak) return;
    playSoundOf(creak);
    shurup->setActive(false);

    // The screw's number is read from its object name, so a name containing 3 releases support 3.
    // Each digit from 1 to 4 found in the name releases its own support, so a name should hold
    // just one of them.
    for (int digit = 1; digit <= 4; ++digit)
        if (shurup->name().find(char('0' + digit)) != std::string::npos) releaseSupport(digit);

    // The size of this list is the count of pulled screws. Duplicates are not filtered out, so
    // each screw must be passed in once.
    arrShurups.push_back(shurup);

    SceneObject* axe = topor.get();
    if (!axe) return;
    if (arrShurups.size() == 4 && !axe->activeSelf()) {
        SceneObject* lock = doorlock.get();
        if (!lock) return;
        lock->setActive(true);
        // The tool is spent only here, so it remains available for the screws before the last.
        level::useUpActiveItem(game());
    }
}

void Level034Controller::toporToWood() {
    SceneObject* axe = topor.get();
    if (!axe) return;
    playSoundOf(axe);

    SceneObject* branch = treePart.get();
    if (!branch) return;
    // The branch's animator stays off for about 0.2 seconds: treeToStartRot runs after 0.1 and
    // calls enableTreeAnimation another 0.1 later.
    if (auto* animator = branch->get<Animator>()) animator->setEnabled(false);

    SceneObject* trunk = tree.get();
    if (!trunk) return;
    tweenRotation(*trunk, {0, 0, 4}, 0.2f);
    // Called halfway through the 0.2 second tilt, so the trunk is sent back upright before the
    // lean has run its full time.
    invoke(&Level034Controller::treeToStartRot, 0.1f);

    SceneObject* knock = treeCollider.get();
    if (!knock) return;
    knock->setActive(false);

    Vec3 p = branch->position();
    // The branch falls straight down from its current x, but its depth goes to 0 whatever it was
    // before.
    tweenPosition(*branch, {p.x, -1, 0}, 1);

    level::useUpActiveItem(game());

    SceneObject* mill = blades.get();
    if (!mill) return;
    // A missing animator is only logged, so the check for the lock below still runs.
    if (auto* animator = mill->get<Animator>()) animator->setTrigger("rotate");
    else logLine("Level034Controller: blades has no Animator");

    // Covers the order in which the screws came out first; when the axe comes first, the fourth
    // screw shows the lock instead.
    if (allScrewsOut()) {
        SceneObject* lock = doorlock.get();
        if (!lock) return;
        lock->setActive(true);
    }
}

void Level034Controller::treeToStartRot() {
    SceneObject* trunk = tree.get();
    if (!trunk) return;
    tweenRotation(*trunk, {0, 0, 0}, 0.1f);
    invoke(&Level034Controller::enableTreeAnimation, 0.1f);
}

void Level034Controller::enableTreeAnimation() {
    SceneObject* branch = treePart.get();
    if (!branch) return;
    if (auto* animator = branch->get<Animator>()) animator->setEnabled(true);
}

void Level034Controller::openDoor() {
    // Both boards are taken out of the physics simulation first, so they no longer fall or get
    // pushed while the door opens.
    setBoardBody(wood1, "wood1", false);
    setBoardBody(wood2, "wood2", false);
    level::openDoor(*this, doorlock.get(), &object());
}

void Level034Controller::describe(TypeBuilder<Level034Controller>& t) {
    t.field("topor", &Level034Controller::topor).required()
        .field("treePart", &Level034Controller::treePart).required()
        .field("blades", &Level034Controller::blades).required()
        .field("woodCollider1", &Level034Controller::woodCollider1).required()
        .field("woodCollider2", &Level034Controller::woodCollider2).required()
        .field("woodCollider3", &Level034Controller::woodCollider3).required()
        .field("woodCollider4", &Level034Controller::woodCollider4).required()
        .field("wood1", &Level034Controller::wood1).required()
        .field("wood2", &Level034Controller::wood2).required()
        .field("tree", &Level034Controller::tree).required()
        .field("doorlock", &Level034Controller::doorlock).required()
        .field("treeCollider", &Level034Controller::treeCollider).required()
        .field("skripAudio", &Level034Controller::skripAudio).required();
    t.method("nailPullerToShurup", &Level034Controller::nailPullerToShurup)
        .method("toporToWood", &Level034Controller::toporToWood)
        .method("treeToStartRot", &Level034Controller::treeToStartRot)
        .method("enableTreeAnimation", &Level034Controller::enableTreeAnimation)
        .method("openDoor", &Level034Controller::openDoor);
}

KH_COMPONENT(Level034Controller)

}  // namespace kh

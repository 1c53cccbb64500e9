/*
 * Plants the liana in the third vase and plays the ending of the shrine. lianToVaza compares the
 * vase with the names kept by the skull and the torch's flame, so an offering already shown over
 * it blocks the planting. hideVaza is called by the skull once the last offering is in place; it
 * ties each icon to its vase, slides the vases out and leads to openDoor a second later.
 */
#include "game/levels/Level053/level053_controller.h"

#include "engine/tween/tweens.h"
#include "game/levels/Level053/level053_cherep.h"
#include "game/levels/Level053/level053_fakel_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Where each vase slides to, off the sides of the screen.
constexpr float kVaza1X = -4.5f, kVaza2X = -3.5f, kVaza3X = 3.5f, kVaza4X = 4.5f;

// Moves a vase along x only, in 1 s: vaza1 goes to x = -4.5 at its present height and depth.
void slideTo(SceneObject& vaza, float x) {
    Vec3 p = vaza.position();
    tweenPosition(vaza, {x, p.y, p.z}, 1);
}
}  // namespace

void Level053Controller::lianToVaza(SceneObject* vaza) {
    if (!vaza || vaza->name() != "vaza3") return;
    SceneObject* cup = skull.get();
    SceneObject* flame = fakelCollider.get();
    auto* cherep = cup ? cup->get<Level053Cherep>() : nullptr;
    auto* torch = flame ? flame->get<Level053FakelCollider>() : nullptr;
    if (!cherep || !torch) {
        logError("Level053Controller: skull or fakelCollider lacks its component");
        return;
    }
    // Water or fire standing over the vase keeps the liana out: if the skull last carried its
    // water over vaza3, its name is "vaza3" and nothing happens here.
    if (cherep->strCollisionObjName == vaza->name() || torch->strCollisionObjName == vaza->name()) return;
    SceneObject* liana = lian.get();
    SceneObject* glow = light3.get();
    if (!liana || !glow) return;
    // The item is used up only after every check has passed, so a refused attempt leaves the liana
    // with the player.
    level::useUpActiveItem(game());
    // An active liana is also what the skull and the flame test to see that the third vase is
    // taken.
    liana->setActive(true);
    glow->setActive(true);
}

void Level053Controller::hideVaza() {
    SceneObject* v1 = vaza1.get();
    SceneObject* v2 = vaza2.get();
    SceneObject* v3 = vaza3.get();
    SceneObject* v4 = vaza4.get();
    // All four vases are needed before anything moves; a missing icon, by contrast, is just
    // skipped.
    if (!v1 || !v2 || !v3 || !v4) return;
    // The icons are attached before the slides start, so that they travel with their vases from
    // the first frame.
    if (SceneObject* icon = skullIcon.get()) icon->setParent(v1);
    if (SceneObject* icon = waterIcon.get()) icon->setParent(v2);
    if (SceneObject* icon = lianIcon.get()) icon->setParent(v3);
    if (SceneObject* icon = fireIcon.get()) icon->setParent(v4);
    slideTo(*v1, kVaza1X);
    slideTo(*v2, kVaza2X);
    slideTo(*v3, kVaza3X);
    slideTo(*v4, kVaza4X);
    // The delay equals the length of the slides, so openDoor runs when the vases have reached
    // their places.
    invoke(&Level053Controller::openDoor, 1);
}

void Level053Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level053Controller::describe(TypeBuilder<Level053Controller>& t) {
    t.field("fakelCollider", &Level053Controller::fakelCollider).required()
        .field("skull", &Level053Controller::skull).required()
        .field("lian", &Level053Controller::lian).required()
        .field("light3", &Level053Controller::light3).required()
        .field("vaza1", &Level053Controller::vaza1).required()
        .field("vaza2", &Level053Controller::vaza2).required()
        .field("vaza3", &Level053Controller::vaza3).required()
        .field("vaza4", &Level053Controller::vaza4).required()
        .field("skullIcon", &Level053Controller::skullIcon).required()
        .field("fireIcon", &Level053Controller::fireIcon).required()
        .field("lianIcon", &Level053Controller::lianIcon).required()
        .field("waterIcon", &Level053Controller::waterIcon).required();
    t.method("lianToVaza", &Level053Controller::lianToVaza)
        .method("hideVaza", &Level053Controller::hideVaza)
        .method("openDoor", &Level053Controller::openDoor);
}

KH_COMPONENT(Level053Controller)

}  // namespace kh

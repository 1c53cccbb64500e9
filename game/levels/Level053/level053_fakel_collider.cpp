/*
 * Lets the torch's flame carry a fire from vase to vase and fixes it on the fourth. OnTriggerEnter
 * moves the fire and records the vase in strCollisionObjName, and touchUp, called by
 * Level053Fakel, acts on that record. The active state of currentLight marks the torch as done.
 * The skull reads the same record, so each of the two keeps off the vase held by the other.
 */
#include "game/levels/Level053/level053_fakel_collider.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "game/levels/Level053/level053_cherep.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Switches the box off only; the flame's box comes back on in enableCollider. The second argument
// just names the object in the log.
void setBoxEnabled(SceneObject* o, const char* what) {
    if (!o) return;
    if (auto* box = o->get<BoxCollider>())
        box->setColliderEnabled(false);
    else
        logError(std::string("Level053FakelCollider: no BoxCollider on the ") + what);
}
}  // namespace

void Level053FakelCollider::onStart() {
    if (SceneObject* torch = fakel.get()) fakelStartPos = torch->position();
}

void Level053FakelCollider::touchUp() {
    setBoxEnabled(&object(), "flame");
    // The flame meets no vase during the first 0.4 s of the 0.5 s flight home, so the fire is not
    // moved by vases on that stretch.
    invoke(&Level053FakelCollider::enableCollider, 0.4f);
    SceneObject* torch = fakel.get();
    if (!torch) return;
    // The torch stands under "Items" at the origin: its world start is its local one.
    level::backHome(*torch, fakelStartPos, 0.5f);
    // The record holds the last vase accepted, so the torch need not be touching vaza4 when it is
    // let go. After any other vase it can simply be picked up again.
    if (strCollisionObjName != "vaza4") return;
    SceneObject* glow = currentLight.get();
    if (!glow) return;
    // The glow has to be active before the delayed enableCollider runs, because that call checks
    // it and then leaves the flame's box off.
    glow->setActive(true);
    // Its fire is on the fourth vase for good: the torch is done.
    setBoxEnabled(&object(), "flame");
    // With its own box off the torch cannot be dragged again, and with the flame's box off
    // strCollisionObjName stays "vaza4", as the skull's final check requires.
    setBoxEnabled(torch, "torch");
}

void Level053FakelCollider::enableCollider() {
    // A torch that is done keeps its flame to itself.
    if (SceneObject* glow = currentLight.get(); glow && glow->activeSelf()) return;
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(true);
    else
        logError("Level053FakelCollider: no BoxCollider on " + object().path());
}

void Level053FakelCollider::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    if (name.find("vaza") == std::string::npos) return;
    SceneObject* cup = skull.get();
    auto* cherep = cup ? cup->get<Level053Cherep>() : nullptr;
    if (!cherep) {
        logError("Level053FakelCollider: skull has no Level053Cherep");
        return;
    }
    // A vase under the water icon refuses the fire. With the skull's record at "vaza2", touching
    // vaza2 leaves the fire and its record where they were.
    if (cherep->strCollisionObjName == name) return;
    SceneObject* liana = lian.get();
    if (liana && liana->activeSelf() && name == "vaza3") return;
    SceneObject* flame = fire.get();
    if (!flame) return;
    flame->setActive(true);
    playSoundOf(&object());
    strCollisionObjName = name;
    Vec3 p = flame->position();
    // The fire moves sideways only, keeping its own height and depth.
    flame->setPosition({other->position().x, p.y, p.z});
}

void Level053FakelCollider::describe(TypeBuilder<Level053FakelCollider>& t) {
    t.field("fire", &Level053FakelCollider::fire).required()
        .field("currentLight", &Level053FakelCollider::currentLight).required()
        .field("lian", &Level053FakelCollider::lian).required()
        .field("skull", &Level053FakelCollider::skull).required()
        .field("fakel", &Level053FakelCollider::fakel).required();
    t.state("strCollisionObjName", &Level053FakelCollider::strCollisionObjName);
    t.method("touchUp", &Level053FakelCollider::touchUp).method("enableCollider", &Level053FakelCollider::enableCollider);
    t.message("OnTriggerEnter", &Level053FakelCollider::OnTriggerEnter);
}

KH_COMPONENT(Level053FakelCollider)

}  // namespace kh

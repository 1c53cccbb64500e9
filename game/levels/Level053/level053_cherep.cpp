/*
 * Handles the skull as it is dragged between the water and the vases. Trigger contacts fill it,
 * move the water icon from vase to vase and record the vase in strCollisionObjName; letting go
 * then decides from that name whether the water is poured. The active state of light2 marks the
 * pour as done and closes the filling and carrying steps. The last contact, with the first vase,
 * checks all the offerings and passes control to Level053Controller::hideVaza. The torch's flame
 * reads strCollisionObjName too, so that fire and water do not share a vase.
 */
#include "game/levels/Level053/level053_cherep.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level053/level053_controller.h"
#include "game/levels/Level053/level053_fakel_collider.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
// Carried, the skull is drawn over everything else of the shrine.
void setDrawingOrder(SceneObject& root, int order) {
    for (Drawable* d : root.getAllInChildren<Drawable>(true)) d->setSortingOrder(order);
}

bool isActive(const ObjectRef& ref) {
    SceneObject* o = ref.get();
    return o && o->activeSelf();
}

// Name of the vase the torch's fire stands over. It is empty before the fire has met one, and also
// when the component is missing, so in both cases it matches no vase.
std::string fireVaza(const ObjectRef& flame) {
    SceneObject* o = flame.get();
    auto* torch = o ? o->get<Level053FakelCollider>() : nullptr;
    if (!torch) {
        logError("Level053Cherep: fakelCollider has no Level053FakelCollider");
        return {};
    }
    return torch->strCollisionObjName;
}
}  // namespace

// Taken once at the start, before any drag, since each release sends the skull back to this point.
void Level053Cherep::onStart() { startPos = object().position(); }

void Level053Cherep::setPicture(const Picture& picture) {
    if (auto* sprite = object().get<Sprite>())
        sprite->picture = picture;
    else
        logError("Level053Cherep: no Sprite on " + object().path());
}

void Level053Cherep::setBoxEnabled(bool on) {
    if (auto* box = object().get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level053Cherep: no BoxCollider on " + object().path());
}

void Level053Cherep::OnTouchDown(Vec2) {
    // Stops a flight home that may still be running, so that it does not pull against the finger.
    level::stopInPlace(object());
    setDrawingOrder(object(), 1);
}

void Level053Cherep::OnTouchUp(Vec2) {
    setBoxEnabled(false);
    // The box is off for the first 0.4 s of the 0.5 s way home, so for that stretch the skull
    // neither triggers vases nor takes a touch.
    invoke(&Level053Cherep::enableCollider, 0.4f);
    // The skull stands under "Items" at the origin: its world start is its local one.
    level::backHome(object(), startPos, 0.5f);
    SceneObject* glow = light2.get();
    if (!glow) return;
    // The name is that of the last vase accepted, not of one being touched now: a skull carried
    // over vaza2 and let go beside it still pours. The glow check keeps the pour from happening
    // twice.
    if (strCollisionObjName == "vaza2" && !glow->activeSelf()) {
        glow->setActive(true);
        playSoundOf(&object());
        // Only the picture goes back to the empty skull. isSkullWithWater stays true, and the
        // final check on vaza1 relies on that.
        setPicture(sprSkull);
    }
}

void Level053Cherep::enableCollider() {
    setDrawingOrder(object(), 0);
    setBoxEnabled(true);
}

void Level053Cherep::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    const std::string& name = other->name();
    SceneObject* glow2 = light2.get();
    if (!glow2) return;

    if (name.find("water") != std::string::npos && !isSkullWithWater && !glow2->activeSelf()) {
        auto* splash = object().get<AudioSource>();
        if (!splash)
            logError("AudioSource missing on " + object().path());
        else if (!splash->isPlaying())
            splash->play();
        setPicture(sprSkullWithWater);
        isSkullWithWater = true;
    }

    if (name.find("vaza") != std::string::npos && isSkullWithWater && !glow2->activeSelf()) {
        // The water is refused by a vase that holds the fire or the liana. With the fire over
        // vaza4, for example, touching vaza4 leaves both the icon and strCollisionObjName at the
        // vase before it.
        bool fireThere = fireVaza(fakelCollider) == name;
        bool lianaThere = name == "vaza3" && isActive(lian);
        if (!fireThere && !lianaThere) {
            SceneObject* icon = waterIcon.get();
            if (!icon) return;
            icon->setActive(true);
            strCollisionObjName = name;
            Vec3 p = icon->position();
            // Only x follows the vase; the icon keeps its own height and depth.
            icon->setPosition({other->position().x, p.y, p.z});
        }
    }

    // This must come after the block above. A full skull that has not yet poured gets
    // strCollisionObjName set to "vaza1" there, so the test for "vaza2" fails. Once light2 is
    // active that block is skipped and the name stays "vaza2", which is how this condition knows
    // that the water has been poured.
    if (name == "vaza1" && isSkullWithWater && isActive(lian) && isActive(waterIcon) &&
        fireVaza(fakelCollider) == "vaza4" && strCollisionObjName == "vaza2") {
        SceneObject* icon = skullIcon.get();
        SceneObject* glow1 = light1.get();
        if (!icon || !glow1) return;
        icon->setActive(true);
        object().setActive(false);
        glow1->setActive(true);
        invoke(&Level053Cherep::hideVaza, 1);
    }
}

void Level053Cherep::hideVaza() {
    if (auto* shrine = game().findComponent<Level053Controller>())
        shrine->hideVaza();
    else
        logError("Level053Cherep: the scene has no Level053Controller");
}

void Level053Cherep::describe(TypeBuilder<Level053Cherep>& t) {
    t.field("waterIcon", &Level053Cherep::waterIcon).required()
        .field("light1", &Level053Cherep::light1).required()
        .field("light2", &Level053Cherep::light2).required()
        .field("lian", &Level053Cherep::lian).required()
        .field("fakelCollider", &Level053Cherep::fakelCollider).required()
        .field("skullIcon", &Level053Cherep::skullIcon).required()
        .field("sprSkullWithWater", &Level053Cherep::sprSkullWithWater)
        .field("sprSkull", &Level053Cherep::sprSkull);
    t.state("strCollisionObjName", &Level053Cherep::strCollisionObjName)
        .state("isSkullWithWater", &Level053Cherep::isSkullWithWater);
    t.method("enableCollider", &Level053Cherep::enableCollider).method("hideVaza", &Level053Cherep::hideVaza);
    t.message("OnTouchDown", &Level053Cherep::OnTouchDown)
        .message("OnTouchUp", &Level053Cherep::OnTouchUp)
        .message("OnTriggerEnter", &Level053Cherep::OnTriggerEnter);
}

KH_COMPONENT(Level053Cherep)

}  // namespace kh

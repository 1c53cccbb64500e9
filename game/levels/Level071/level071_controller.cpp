/*
 * Shuffles the owls at the start, switches their colliders during a drag and tests the four sums.
 * An owl calls in here in a fixed order: small colliders on touch, all colliders off on release,
 * then on again at full size, and last checkFinish. The sums use the numbers recorded in the
 * perches' Level071Collider, not the owls' positions. A solved figure turns the colliders off and
 * goes on to hideDesk and openDoor by delayed calls.
 */
#include "game/levels/Level071/level071_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level071/level071_collider.h"
#include "game/levels/Level071/level071_owl.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr Vec2 kSmallCollider{0.15f, 0.15f};
constexpr Vec2 kNormalCollider{0.45f, 0.56f};
constexpr int kLineSum = 12;
}  // namespace

void Level071Controller::onStart() {
    arrOwnPos.clear();
    randoms.clear();
    // All places are recorded before an owl moves, so the shuffle below deals out the original
    // ones.
    for (const ObjectRef& owl : arrOwns) arrOwnPos.push_back(owl ? owl->position() : Vec3{});

    // Shuffle the owls over their own places: each takes a place no owl before it has taken.
    Random& random = game().random("Level071Controller");
    const int count = int(arrOwns.size());
    for (const ObjectRef& owl : arrOwns) {
        // An index already in randoms is drawn again. At each owl fewer indices are taken than
        // there are owls, so a free one is always left. For three owls the draws 2, 2, 0, 1 give
        // the places 2, 0, 1.
        int index = random.range(0, count);
        while (std::find(randoms.begin(), randoms.end(), index) != randoms.end()) index = random.range(0, count);
        if (SceneObject* o = owl.get()) o->setPosition(arrOwnPos[size_t(index)]);
        randoms.push_back(index);
    }
}

void Level071Controller::setOwnSmallColliderSize() {
    for (const ObjectRef& ref : arrOwns) {
        SceneObject* owl = ref.get();
        if (!owl) continue;
        auto* self = owl->get<Level071Owl>();
        // The held owl keeps its collider size. Its flag has to be set before this runs, as
        // OnTouchDown does.
        if (self && self->isTouchDown) continue;
        if (auto* box = owl->get<BoxCollider>()) box->setSize(kSmallCollider);
    }
}

void Level071Controller::setOwnNormalColliderSize() {
    for (const ObjectRef& ref : arrOwns)
        if (SceneObject* owl = ref.get())
            if (auto* box = owl->get<BoxCollider>()) box->setSize(kNormalCollider);
}

void Level071Controller::setColliders(bool on) {
    for (const ObjectRef& ref : arrOwns)
        if (SceneObject* owl = ref.get())
            if (auto* box = owl->get<BoxCollider>()) box->setEnabled(on);
}

void Level071Controller::disableColliders() { setColliders(false); }

void Level071Controller::enableColliders() { setColliders(true); }

int Level071Controller::ownOf(const ObjectRef& perch) const {
    SceneObject* o = perch.get();
    auto* spot = o ? o->get<Level071Collider>() : nullptr;
    if (!spot) {
        logError("Level071Controller: a perch has no Level071Collider");
        return 0;
    }
    return spot->own;
}

void Level071Controller::checkFinish() {
    // Perches 1, 3, 4, 5 and 7 count in two lines, 2 and 6 in one. With 3, 1, 6, 4, 2, 7, 5 on
    // col1 to col7 the lines are 5+1+6, 5+4+3, 6+4+2 and 2+7+3, each 12.
    const bool solved = ownOf(col7) + ownOf(col2) + ownOf(col3) == kLineSum &&
                        ownOf(col7) + ownOf(col4) + ownOf(col1) == kLineSum &&
                        ownOf(col3) + ownOf(col4) + ownOf(col5) == kLineSum &&
                        ownOf(col5) + ownOf(col6) + ownOf(col1) == kLineSum;
    if (!solved) return;
    playSoundOf(magicAudio.get());
    disableColliders();
    invoke(&Level071Controller::hideDesk, 1);
}

void Level071Controller::hideDesk() {
    SceneObject& plank = *desk.get();
    const Vec3 at = plank.position();
    // The slide takes 1.5 seconds and openDoor follows after 2, so the plank has stopped half a
    // second earlier.
    tweenPosition(plank, {-5, at.y, at.z}, 1.5f);
    invoke(&Level071Controller::openDoor, 2);
}

void Level071Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level071Controller::describe(TypeBuilder<Level071Controller>& t) {
    t.field("col1", &Level071Controller::col1).required()
        .field("col2", &Level071Controller::col2).required()
        .field("col3", &Level071Controller::col3).required()
        .field("col4", &Level071Controller::col4).required()
        .field("col5", &Level071Controller::col5).required()
        .field("col6", &Level071Controller::col6).required()
        .field("col7", &Level071Controller::col7).required()
        .field("magicAudio", &Level071Controller::magicAudio).required()
        .field("desk", &Level071Controller::desk).required()
        .field("arrOwns", &Level071Controller::arrOwns).required();
    t.state("arrOwnPos", &Level071Controller::arrOwnPos).state("randoms", &Level071Controller::randoms);
    t.method("setOwnSmallColliderSize", &Level071Controller::setOwnSmallColliderSize)
        .method("setOwnNormalColliderSize", &Level071Controller::setOwnNormalColliderSize)
        .method("disableColliders", &Level071Controller::disableColliders)
        .method("enableColliders", &Level071Controller::enableColliders)
        .method("checkFinish", &Level071Controller::checkFinish)
        .method("hideDesk", &Level071Controller::hideDesk)
        .method("openDoor", &Level071Controller::openDoor);
}

KH_COMPONENT(Level071Controller)

}  // namespace kh

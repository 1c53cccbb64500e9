/*
 * Runs the leaf fall and the smoke as chains of delayed calls. A tap goes from clickToTree through
 * treeStartRot and listToBottom to showLeaves, and these share one leaf object, the pile's scale
 * and the tree's collider. showSmoke leads to showSmokeAll and hideBeez, and hideSmoke leads to
 * openDoor. The delays repeat the lengths of the tweens they wait for, so a changed tween time
 * needs its invoke changed too.
 */
#include "game/levels/Level041/level041_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "game/interaction/drag_listener.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
constexpr float kPileBigEnough = 0.7f;  // a pile wider than this ends the leaf fall
constexpr float kPileGrowth = 0.2f;     // every leaf after the first
constexpr float kLeafGround = -0.7f;    // where a falling leaf lands
const Color kShown{1, 1, 1, 1};
const Color kHidden{1, 1, 1, 0};

// A tween of zero length serves as an immediate set. Null is ignored, so the result of a lookup
// can be passed straight in.
void setColorNow(SceneObject* object, Color c) {
    if (object) tweenColor(*object, c, 0);
}
}  // namespace

void Level041Controller::onStart() {
    // One leaf object is used for every fall, so its starting place and turn are kept for
    // showLeaves to restore.
    if (SceneObject* leaf = list.get()) {
        listStartPos = leaf->position();
        listStartRot = leaf->rotation();
    }
    // The full-screen smoke is hidden by its alpha and not by deactivating it, so showSmokeAll
    // only has to fade the colour in.
    setColorNow(smokeAll.get(), kHidden);
}

void Level041Controller::setTreeCollider(bool on) {
    SceneObject* t = tree.get();
    if (!t) return;
    if (auto* box = t->get<BoxCollider>())
        box->setColliderEnabled(on);
    else
        logError("Level041Controller: the tree has no BoxCollider");
}

void Level041Controller::clickToTree() {
    SceneObject* t = tree.get();
    if (!t) return;
    tweenRotation(*t, {0, 0, 2}, 0.2f);
    // A rustle still sounding from an earlier tap is left to finish instead of being started
    // again.
    auto* rustle = t->get<AudioSource>();
    if (!rustle || !rustle->isPlaying()) playSoundOf(t);
    invoke(&Level041Controller::treeStartRot, 0.2f);
    // The collider stays off until showLeaves has put the leaf back, or until treeStartRot finds
    // the pile finished. Otherwise another tap could start a second fall with the same leaf still
    // in the air.
    setTreeCollider(false);
}

void Level041Controller::treeStartRot() {
    SceneObject* t = tree.get();
    SceneObject* pile = leaves.get();
    if (!t || !pile) return;
    tweenRotation(*t, {0, 0, 0}, 0.2f);
    // The width is tested before a leaf drops, so the last leaf may carry the pile past the limit.
    // With a starting width of 0.4, the second leaf makes it 0.6, which still lets one fall; the
    // third makes it 0.8, and from then on the tree only shakes.
    if (pile->lossyScale().x > kPileBigEnough) {
        setTreeCollider(true);
        return;
    }
    invoke(&Level041Controller::listToBottom, 0.2f);
}

void Level041Controller::listToBottom() {
    SceneObject* leaf = list.get();
    if (!leaf) return;
    setColorNow(leaf, kShown);
    setColorNow(leaf->child("leaf3"), kShown);
    // Only the height changes on the way down; x and z are kept, so the leaf lands straight below
    // its starting point. The move, the turn and the wait for showLeaves all take 2 s.
    Vec3 p = leaf->position();
    tweenPosition(*leaf, {p.x, kLeafGround, p.z}, 2);
    tweenRotation(*leaf, {0, 0, 100}, 2);
    invoke(&Level041Controller::showLeaves, 2);
}

void Level041Controller::showLeaves() {
    SceneObject* pile = leaves.get();
    SceneObject* leaf = list.get();
    if (!pile || !leaf) return;
    // The active state tells the first leaf from the later ones. The first only makes the pile
    // appear at its own size; from the second on, each leaf turns dragging on and adds 0.2 to x
    // and y. The pile can therefore be dragged before it reaches the width that ends the leaf
    // fall.
    if (pile->activeSelf()) {
        if (auto* drag = pile->get<DragListener>())
            drag->isTouch = true;
        else
            logError("Level041Controller: the leaf pile has no DragListener");
        Vec3 s = pile->lossyScale();
        tweenScale(*pile, {s.x + kPileGrowth, s.y + kPileGrowth, s.z}, 0.3f);
    } else {
        pile->setActive(true);
    }
    // The leaf goes back to its start and turns invisible, ready for the next fall. Its child
    // "leaf3" is coloured separately, here as in listToBottom.
    leaf->setPosition(listStartPos);
    leaf->setRotation(listStartRot);
    setColorNow(leaf->child("leaf3"), kHidden);
    setColorNow(leaf, kHidden);
    setTreeCollider(true);
}

void Level041Controller::showSmoke() {
    SceneObject* cloud = smoke.get();
    if (!cloud) return;
    // Being active is also what hideSmoke tests, so the smoke can be waved away from this moment
    // on.
    cloud->setActive(true);
    tweenScale(*cloud, {1.3f, 1.3f, 1}, 2);
    Vec3 p = cloud->position();
    tweenPosition(*cloud, {p.x, p.y + 0.4f, p.z}, 2);
    invoke(&Level041Controller::showSmokeAll, 2);
}

void Level041Controller::showSmokeAll() {
    SceneObject* fog = smokeAll.get();
    if (!fog) return;
    tweenColor(*fog, kShown, 1);
    invoke(&Level041Controller::hideBeez, 2);
    if (beezs.empty()) {
        logError("Level041Controller: beezs holds no bee");
        return;
    }
    SceneObject* first = beezs.front().get();
    if (!first) return;
    tweenVolume(*first, 0, 3);
}

void Level041Controller::hideBeez() {
    // Empty references in the list are skipped, so one missing bee does not keep the others from
    // leaving.
    for (ObjectRef& bee : beezs)
        if (SceneObject* b = bee.get()) b->setActive(false);
}

void Level041Controller::hideSmoke() {
    SceneObject* cloud = smoke.get();
    SceneObject* fog = smokeAll.get();
    // An inactive cloud means that showSmoke has not run yet or that the smoke is already waved
    // away. Because the cloud is switched off below, a repeated call ends here and does not
    // schedule the door a second time.
    if (!cloud || !fog || !cloud->activeSelf()) return;
    tweenColor(*fog, kHidden, 1);
    cloud->setActive(false);
    // The wait equals the 1 s fade of the full-screen smoke.
    invoke(&Level041Controller::openDoor, 1);
}

void Level041Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level041Controller::describe(TypeBuilder<Level041Controller>& t) {
    // beezs is the one field not marked required; showSmokeAll logs an empty list and hideBeez
    // simply has nothing to loop over.
    t.field("tree", &Level041Controller::tree).required()
        .field("list", &Level041Controller::list).required()
        .field("leaves", &Level041Controller::leaves).required()
        .field("smoke", &Level041Controller::smoke).required()
        .field("smokeAll", &Level041Controller::smokeAll).required()
        .field("beezs", &Level041Controller::beezs);
    t.method("showSmoke", &Level041Controller::showSmoke)
        .method("openDoor", &Level041Controller::openDoor)
        .method("hideSmoke", &Level041Controller::hideSmoke)
        .method("clickToTree", &Level041Controller::clickToTree)
        .method("treeStartRot", &Level041Controller::treeStartRot)
        .method("listToBottom", &Level041Controller::listToBottom)
        .method("showLeaves", &Level041Controller::showLeaves)
        .method("showSmokeAll", &Level041Controller::showSmokeAll)
        .method("hideBeez", &Level041Controller::hideBeez);
}

KH_COMPONENT(Level041Controller)

}  // namespace kh

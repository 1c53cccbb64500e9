/*
 * Drives two strands that meet at the leaves: openBox brings out the leaf in the chest, and
 * listToOchertanie counts leaves onto the outline. At the full count a chain of delayed calls
 * starts. showRaduga and hideGnome are both timed from that moment, then hideGnome schedules
 * hideRaduga and hideRaduga schedules openDoor, so dropping either of those last two links leaves
 * the door shut.
 */
#include "game/levels/Level065/level065_controller.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level065Controller::listToOchertanie() {
    for (ObjectRef& ref : arrLists) {
        SceneObject* piece = ref.get();
        // A leaf is counted only as this loop switches it on, so the entries must all start
        // inactive for listCount to reach arrLists.size(). The break keeps it to one leaf per
        // call.
        if (piece && !piece->activeSelf()) {
            piece->setActive(true);
            ++listCount;
            break;
        }
    }
    if (listCount != static_cast<int>(arrLists.size())) return;
    playSoundOf(magicAudio.get());
    // Counted from the last leaf: rainbow at 0.5 s, gnome at 1 s, rainbow off at 1 + 2.5 = 3.5 s,
    // openDoor called at 4.5 s.
    invoke(&Level065Controller::showRaduga, 0.5f);
    invoke(&Level065Controller::hideGnome, 1);
}

void Level065Controller::showRaduga() {
    if (SceneObject* rainbow = raduga.get()) rainbow->setActive(true);
    if (SceneObject* outline = ochertanie.get()) outline->setActive(false);
}

void Level065Controller::hideGnome() {
    if (SceneObject* dancer = gnome.get()) {
        if (auto* animator = dancer->get<Animator>())
            animator->setEnabled(true);
        else if (auto* animation = dancer->get<Animation>())
            animation->setEnabled(true);
        else
            logError("Level065Controller: the gnome " + dancer->path() + " has no animation");
    }
    // Scheduled outside the check above, so the door still gets its turn when the gnome is missing
    // or has no animation.
    invoke(&Level065Controller::hideRaduga, 2.5f);
}

void Level065Controller::hideRaduga() {
    if (SceneObject* rainbow = raduga.get()) rainbow->setActive(false);
    invoke(&Level065Controller::openDoor, 1);
}

void Level065Controller::openBox() {
    SceneObject* lid = box.get();
    if (Sprite* sprite = lid ? lid->get<Sprite>() : nullptr)
        sprite->picture = sprOpenBox;
    else if (lid)
        logError("Level065Controller: the chest " + lid->path() + " has no Sprite");
    // Done whether or not the lid could change its picture, so a missing Sprite does not hold back
    // the leaf.
    if (SceneObject* leaf = list4.get()) leaf->setActive(true);
}

void Level065Controller::clickToKey() {
    if (SceneObject* line = rope.get()) {
        const Vec3 p = line->position();
        // The target is relative to where the rope hangs now: from y = 1 it ends at 5.5. A second
        // call would lift it another 4.5, which is why the bucket's tap area goes off below.
        tweenPosition(*line, {p.x, p.y + 4.5f, p.z}, 1.5f);
    }
    SceneObject* bucket = ropeContainer.get();
    if (BoxCollider* area = bucket ? bucket->get<BoxCollider>() : nullptr)
        area->setColliderEnabled(false);
    else if (bucket)
        logError("Level065Controller: the bucket " + bucket->path() + " has no BoxCollider");
}

void Level065Controller::playClickAudio() { playSoundOf(clickAudio.get()); }

void Level065Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level065Controller::describe(TypeBuilder<Level065Controller>& t) {
    t.field("box", &Level065Controller::box).required();
    t.field("list4", &Level065Controller::list4).required();
    t.field("raduga", &Level065Controller::raduga).required();
    t.field("magicAudio", &Level065Controller::magicAudio).required();
    t.field("gnome", &Level065Controller::gnome).required();
    t.field("ochertanie", &Level065Controller::ochertanie).required();
    t.field("rope", &Level065Controller::rope).required();
    t.field("clickAudio", &Level065Controller::clickAudio).required();
    t.field("ropeContainer", &Level065Controller::ropeContainer).required();
    t.field("arrLists", &Level065Controller::arrLists).required();
    t.field("sprOpenBox", &Level065Controller::sprOpenBox);
    t.method("listToOchertanie", &Level065Controller::listToOchertanie)
        .method("showRaduga", &Level065Controller::showRaduga)
        .method("hideGnome", &Level065Controller::hideGnome)
        .method("hideRaduga", &Level065Controller::hideRaduga)
        .method("openBox", &Level065Controller::openBox)
        .method("clickToKey", &Level065Controller::clickToKey)
        .method("playClickAudio", &Level065Controller::playClickAudio)
        .method("openDoor", &Level065Controller::openDoor);
    t.state("listCount", &Level065Controller::listCount);
}

KH_COMPONENT(Level065Controller)

}  // namespace kh

/*
 * Runs the level as a timeline of delayed calls. After the entrance, rotateHuman opens the heroes
 * and the lever to touch; the heroes then handle their own drags and call back into
 * enableColliders and disableColliders. The lever starts goHumans, which counts the isSuccessPos
 * flags the heroes keep and branches to showAtack or killHumans. Pictures are chosen by a hero's
 * index in arrHumans plus an offset for the pose, so the order of that list and of arrSprHumans
 * must match. The lamps cycle on a separate timer throughout.
 */
#include "game/levels/Level067/level067_controller.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level067/level067_human.h"
#include "game/levels/level_kit.h"
#include "game/ui/settings.h"

namespace kh {

namespace {
/// The Animator (or else the Animation) of `object` on or off.
void setAnimationEnabled(SceneObject& object, bool on) {
    // An Animator wins when both kinds are present; animationEnabled below looks in the same
    // order, so the two always speak of the same component.
    if (auto* animator = object.get<Animator>())
        animator->setEnabled(on);
    else if (auto* animation = object.get<Animation>())
        animation->setEnabled(on);
    else
        logError("Level067Controller: no animation on " + object.path());
}

bool animationEnabled(const SceneObject& object) {
    if (auto* animator = object.get<Animator>()) return animator->enabled();
    if (auto* animation = object.get<Animation>()) return animation->enabled();
    return false;
}
}  // namespace

template <class F>
void Level067Controller::forEachHuman(F&& fn) {
    size_t k = 0;
    for (ObjectRef& ref : arrHumans) {
        SceneObject* o = ref.get();
        auto* human = o ? o->get<Level067Human>() : nullptr;
        if (human) fn(*o, *human, k);
        // Counts skipped entries as well, so a missing hero does not shift the pictures of those
        // after it.
        ++k;
    }
}

void Level067Controller::showPicture(SceneObject& human, size_t index) {
    Sprite* sprite = human.get<Sprite>();
    // Three heroes need nine pictures: the highest index asked for is 2 + 6 = 8.
    if (!sprite || index >= arrSprHumans.size()) {
        logError("Level067Controller: no picture " + std::to_string(index) + " for " + human.path());
        return;
    }
    sprite->picture = arrSprHumans[index];
}

void Level067Controller::onStart() {
    // One hero at a time: a second finger must not drag another one along.
    if (auto* input = game().subsystem<Input>()) input->setMultiTouchEnabled(false);
    // The lamps change first at 0.5 s and the heroes set off at 2 s, so they stand at 4 s, when
    // rotateHuman makes them and the lever touchable.
    invoke(&Level067Controller::animateLights, 0.5f);
    invoke(&Level067Controller::showHumans, 2);
}

void Level067Controller::enableColliders(bool on) {
    forEachHuman([on](SceneObject& o, Level067Human& human, size_t) {
        level::setBoxEnabled(o, on);
        // Switching off leaves isActive alone: that flag tells who may be dragged, and
        // disableColliders sets it for the others when a hero is picked up.
        if (on) human.isActive = true;
    });
}

void Level067Controller::disableColliders(std::string name) {
    forEachHuman([&name](SceneObject& o, Level067Human& human, size_t) {
        // Despite the name, no collider is touched. The other heroes must keep theirs so that the
        // held one can still run into them.
        if (o.name() != name) human.isActive = false;
    });
}

void Level067Controller::animateLights() {
    const size_t count = arrLights.size();
    for (size_t i = 0; i < count; ++i) {
        SceneObject* light = arrLights[i].get();
        // Looks for the lamp now running, so the scene has to start with one enabled; if none is,
        // the timer goes on but no lamp changes.
        if (!light || !animationEnabled(*light)) continue;
        setAnimationEnabled(*light, false);
        // The remainder wraps round: with three lamps, index 2 hands over to (2 + 1) % 3 = 0.
        if (SceneObject* next = arrLights[(i + 1) % count].get()) setAnimationEnabled(*next, true);
        // Without the break the loop would reach the lamp just enabled and pass the turn on again
        // in the same call.
        break;
    }
    invoke(&Level067Controller::animateLights, 7);
}

void Level067Controller::showHumans() {
    forEachHuman([this](SceneObject& o, Level067Human&, size_t) {
        const Vec3 p = o.position();
        tweenPosition(o, {p.x, -0.45f, p.z}, 2);
        // Asked for once per hero, though rotateHuman handles them all; a repeat sets the same
        // pictures and colliders. With no hero found, the lever is not switched on either.
        invoke(&Level067Controller::rotateHuman, 2);
    });
}

void Level067Controller::rotateHuman() {
    forEachHuman([this](SceneObject& o, Level067Human&, size_t k) {
        showPicture(o, k);
        level::setBoxEnabled(o, true);
    });
    if (SceneObject* handle = lever.get()) level::setBoxEnabled(*handle, true);
}

void Level067Controller::clickToLever() {
    // After a defeat the lever neither moves nor sends anyone; it is another way to the menu.
    if (isKilled) {
        showMenu();
        return;
    }
    if (SceneObject* handle = lever.get()) {
        if (auto* animator = handle->get<Animator>())
            animator->setTrigger("on");
        else
            logError("Level067Controller: the lever " + handle->path() + " has no Animator");
    }
    invoke(&Level067Controller::goHumans, 0.5f);
}

void Level067Controller::goHumans() {
    if (SceneObject* lantern = fonar.get()) setAnimationEnabled(*lantern, true);
    int placed = 0;
    forEachHuman([this, &placed](SceneObject& o, Level067Human& human, size_t k) {
        const Vec3 p = o.position();
        tweenPosition(o, {p.x, 0, p.z}, 1.5f);
        tweenScale(o, {0.8f, 0.8f, 1}, 1.5f);
        // The second hero in the list, k = 1, takes picture 4 here and picture 7 when striking.
        showPicture(o, k + 3);
        if (human.isSuccessPos) ++placed;
    });
    // More than two means all three heroes stand right; with two the patch still wins. Both
    // outcomes wait 1.5 s, the length of the walk to the lantern.
    if (placed > 2)
        invoke(&Level067Controller::showAtack, 1.5f);
    else
        invoke(&Level067Controller::killHumans, 1.5f);
}

void Level067Controller::showAtack() {
    forEachHuman([this](SceneObject& o, Level067Human&, size_t k) { showPicture(o, k + 6); });
    // The pumpkins leave 0.3 s into the strike, and the heroes hold the pose until 1 s.
    invoke(&Level067Controller::hideTukva, 0.3f);
    invoke(&Level067Controller::hideHumons, 1);
    if (SceneObject* lantern = fonar.get()) {
        setAnimationEnabled(*lantern, false);
        if (Sprite* sprite = lantern->get<Sprite>()) sprite->color = {0, 1, 0, 1};
    }
    playSoundOf(successAudio.get());
}

void Level067Controller::hideTukva() {
    Random& random = game().random("Level067Controller");
    for (ObjectRef& ref : arrTukva) {
        SceneObject* pumpkin = ref.get();
        if (!pumpkin) continue;
        const Vec3 p = pumpkin->position();
        // The pumpkins all head for x = 4.5 and differ only in a random whole-number height, each
        // keeping its depth.
        tweenPosition(*pumpkin, {4.5f, static_cast<float>(random.range(0, 3)), p.z}, 1);
    }
}

void Level067Controller::hideHumons() {
    forEachHuman([this](SceneObject& o, Level067Human&, size_t k) {
        const Vec3 p = o.position();
        tweenPosition(o, {p.x, -3.3f, p.z}, 2);
        tweenScale(o, {1, 1, 1}, 2);
        showPicture(o, k);
    });
    // The heroes need 2 s to leave. openDoor is called after 1 s and takes another second to open
    // the door, so both end together.
    invoke(&Level067Controller::openDoor, 1);
}

void Level067Controller::killHumans() {
    forEachHuman([this](SceneObject& o, Level067Human&, size_t) {
        const Vec3 p = o.position();
        tweenRotation(o, {0, 0, 80}, 0.5f);
        tweenPosition(o, {p.x, -1, p.z}, 0.5f);
        // Fallen heroes can no longer be picked up.
        level::setBoxEnabled(o, false);
        playSoundOf(killAudio.get());
    });
    // Set before the menu is scheduled, so a pull of the lever from here on leads to showMenu and
    // not to another round.
    isKilled = true;
    invoke(&Level067Controller::showMenu, 1);
}

void Level067Controller::showMenu() {
    Settings* toolbox = level::toolbox(game());
    // Both killHumans and the lever lead here, so a menu already open is left as it is.
    if (!toolbox || toolbox->isMenuShowing) return;
    if (toolbox->buttonActive) {
        // Opened the way the gear button opens it, pause included, so the gear closes it again.
        toolbox->OnClick();
        return;
    }
    // With the button inactive the menu is brought up by hand: the flag is set first, then the
    // panel and its background are triggered.
    toolbox->isMenuShowing = true;
    Settings::triggerShowMenu(game(), "main_menu");
    Settings::triggerShowMenu(game(), "title_bg");
}

void Level067Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level067Controller::describe(TypeBuilder<Level067Controller>& t) {
    t.field("lever", &Level067Controller::lever).required();
    t.field("fonar", &Level067Controller::fonar).required();
    t.field("successAudio", &Level067Controller::successAudio).required();
    t.field("killAudio", &Level067Controller::killAudio).required();
    t.field("arrLights", &Level067Controller::arrLights).required();
    t.field("arrHumans", &Level067Controller::arrHumans).required();
    t.field("arrTukva", &Level067Controller::arrTukva).required();
    t.field("arrSprHumans", &Level067Controller::arrSprHumans).required();
    t.method("enableColliders", &Level067Controller::enableColliders)
        .method("disableColliders", &Level067Controller::disableColliders)
        .method("clickToLever", &Level067Controller::clickToLever)
        .method("animateLights", &Level067Controller::animateLights)
        .method("showHumans", &Level067Controller::showHumans)
        .method("rotateHuman", &Level067Controller::rotateHuman)
        .method("goHumans", &Level067Controller::goHumans)
        .method("showAtack", &Level067Controller::showAtack)
        .method("killHumans", &Level067Controller::killHumans)
        .method("showMenu", &Level067Controller::showMenu)
        .method("hideTukva", &Level067Controller::hideTukva)
        .method("hideHumons", &Level067Controller::hideHumons)
        .method("openDoor", &Level067Controller::openDoor);
    // isKilled is the only state registered here; whether a hero stands right is kept by the hero
    // itself.
    t.state("isKilled", &Level067Controller::isKilled);
}

KH_COMPONENT(Level067Controller)

}  // namespace kh

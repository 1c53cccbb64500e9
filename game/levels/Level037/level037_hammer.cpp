/*
 * Turns trigger contacts into a two-step ignition. A strike on the holder shows the sparks and
 * schedules hideSparks, which puts them out and then decides whether the torch lights. The
 * decision joins isHammerCollisedWithFakel, which the enter and exit events keep up to date, with
 * isCollised, read from the torch's own component. The outcome is written into that component's
 * isFire, which the torch reads later at the stove.
 */
#include "game/levels/Level037/level037_hammer.h"

#include "engine/audio/audio_source.h"
#include "game/levels/Level037/level037_torch.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level037Hammer::onStart() { startPos = object().localPosition(); }

void Level037Hammer::OnTouchDown(Vec2) { level::stopInPlace(object()); }

void Level037Hammer::OnTouchUp(Vec2) { level::backHome(object(), startPos, 1); }

void Level037Hammer::OnTriggerEnter(SceneObject* other) {
    if (!other) return;
    if (other->name() == "torch2") {
        isHammerCollisedWithFakel = true;
    } else if (other->name() == "hammer_collider") {
        playSoundOf(&object());
        SceneObject* strike = sparks.get();
        if (!strike) return;
        strike->setActive(true);
        // The sparks are placed anew at each strike, since the hammer may hit from a different
        // spot: with the hammer at x 3, y 2 they appear at x 2.8, y 1.4.
        const Vec3 p = object().position();
        strike->setPosition({p.x - 0.2f, p.y - 0.6f, p.z});
        invoke(&Level037Hammer::hideSparks, 0.2f);
    }
}

void Level037Hammer::OnTriggerExit(SceneObject* other) {
    if (other && other->name() == "torch2") isHammerCollisedWithFakel = false;
}

// Contact with the torch is judged here, 0.2 s after the strike: a hammer that reaches "torch2"
// within that time still lights it, one that has left it by then does not.
void Level037Hammer::hideSparks() {
    SceneObject* strike = sparks.get();
    SceneObject* torchObject = fakel.get();
    if (!strike || !torchObject) return;
    strike->setActive(false);
    auto* torch = torchObject->get<Level037Torch>();
    if (!torch) {
        logError("Level037Hammer: no Level037Torch on " + torchObject->path());
        return;
    }
    if (!torch->isCollised || !isHammerCollisedWithFakel) return;
    // Set before the flame is looked up, so the torch counts as burning even when the child is
    // missing and only an error is logged.
    torch->isFire = true;
    if (SceneObject* flame = level::childOf(torchObject, "Fire_01"))
        flame->setActive(true);
    else
        logError("Level037Hammer: the torch has no child \"Fire_01\"");
}

void Level037Hammer::describe(TypeBuilder<Level037Hammer>& t) {
    t.field("sparks", &Level037Hammer::sparks).required().field("fakel", &Level037Hammer::fakel).required();
    t.state("isHammerCollisedWithFakel", &Level037Hammer::isHammerCollisedWithFakel);
    t.method("hideSparks", &Level037Hammer::hideSparks);
    t.message("OnTouchDown", &Level037Hammer::OnTouchDown)
        .message("OnTouchUp", &Level037Hammer::OnTouchUp)
        .message("OnTriggerEnter", &Level037Hammer::OnTriggerEnter)
        .message("OnTriggerExit", &Level037Hammer::OnTriggerExit);
}

KH_COMPONENT(Level037Hammer)

}  // namespace kh

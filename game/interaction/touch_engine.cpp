/*
 * Turns raw touch or mouse input into named messages, once per update. The mode read at creation
 * picks one of two paths: the phone path keeps a target for each finger in a map, the desktop path
 * keeps one target for the left button. In both, the object hit at touch-down receives the later
 * messages wherever the pointer goes, until the release forgets it.
 */
#include "game/interaction/touch_engine.h"

#include "engine/anim/particles/particle_burst.h"
#include "engine/input/input.h"
#include "engine/input/screen_mapping.h"
#include "game/shell/extra_manager.h"

namespace kh {

namespace {
const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "OnTouchDown";
        case TouchPhase::Moved: return "OnTouchDrag";
        case TouchPhase::Stationary: return "OnTouch";
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return "OnTouchUp";
    }
    return "OnTouch";
}
}  // namespace

void TouchEngine::onCreate() {
    isDesktop = ExtraManager::isDesktop;
    hits.clear();
}

void TouchEngine::onUpdate() {
    if (isDesktop)
        desktopProcedure();
    else
        phoneProcedure();
}

SceneObject* TouchEngine::rayTest(Vec2 screenPos) { return ExtraManager::Instance()->hit(screenPos); }

void TouchEngine::playParticle(Vec2 screenPos) {
    SceneObject* effect = particle.get();
    if (!effect) return;
    if (auto* mapping = game().service<ScreenMapping>()) {
        Vec3 world = mapping->screenToWorld(screenPos);
        // Only x and y follow the finger; the effect keeps its own z, and so its depth in the
        // scene.
        effect->setPosition({world.x, world.y, effect->position().z});
    }
    if (auto* burst = effect->get<ParticleBurst>()) burst->emit();
}

void TouchEngine::phoneProcedure() {
    auto* input = game().subsystem<Input>();
    if (!input) return;
    for (int i = 0; i < input->touchCount(); ++i) {
        Touch touch = input->touch(i);
        std::string phase = phaseName(touch.phase);
        // Forced messages go by what is under the finger now and need no touch-down target, so one
        // sliding finger can reach several objects in turn.
        if (isForced)
            if (SceneObject* under = rayTest(touch.position)) under->sendMessage(phase + forcedTag, touch.position);
        if (phase == "OnTouchDown") {
            if (SceneObject* hit = rayTest(touch.position)) hits[touch.fingerId] = ObjectRef(hit);
            playParticle(touch.position);
        }
        auto it = hits.find(touch.fingerId);
        // No entry means the touch began on empty space; its later phases are dropped even if it
        // slides onto an object.
        if (it == hits.end()) continue;
        SceneObject* target = it->second.get();
        if (target) target->sendMessage(phase, touch.position);
        if (phase == "OnTouchUp") {
            // The handle is read again because the OnTouchUp handler may have destroyed the
            // target.
            if (target && target == it->second.get() && rayTest(touch.position) == target)
                target->sendMessage("OnTouchClick", touch.position);
            // Keeps a later touch with the same finger id from reaching this target.
            hits.erase(touch.fingerId);
        }
    }
}

void TouchEngine::desktopProcedure() {
    auto* input = game().subsystem<Input>();
    if (!input) return;
    std::string phase;
    if (input->mouseButtonDown(0))
        phase = "OnTouchDown";
    else if (input->mouseButton(0))
        phase = "OnTouchDrag";
    else if (input->mouseButtonUp(0))
        phase = "OnTouchUp";
    else
        return;
    Vec2 pos = input->mousePosition();
    if (isForced)
        if (SceneObject* under = rayTest(pos)) under->sendMessage(phase + forcedTag, pos);
    if (phase == "OnTouchDown") {
        // A press on empty space stores an empty handle, so the drags and the release that follow
        // stop at the null check below.
        hitObjectDesctop = ObjectRef(rayTest(pos));
        playParticle(pos);
    }
    SceneObject* target = hitObjectDesctop.get();
    if (!target) return;
    if (phase == "OnTouchDrag") {
        Vec2 d = pos - prevPosDesktop;
        // The limit applies to the squared distance: about 1e-10, a move of 0.00001 pixels. A
        // one-pixel move gives 1 and passes.
        if (d.x * d.x + d.y * d.y < 9.9999994e-11f) return;  // a resting mouse sends no drag
    }
    // Also set at touch-down, so the first drag is measured from the press and not from the
    // previous gesture.
    prevPosDesktop = pos;
    target->sendMessage(phase, pos);
    if (phase == "OnTouchUp") {
        if (rayTest(pos) == target) target->sendMessage("OnTouchClick", pos);
        hitObjectDesctop = ObjectRef();
    }
}

void TouchEngine::describe(TypeBuilder<TouchEngine>& t) {
    t.field("isForced", &TouchEngine::isForced).field("forcedTag", &TouchEngine::forcedTag);
    t.field("particle", &TouchEngine::particle);
}

KH_COMPONENT(TouchEngine)

}  // namespace kh

/*
 * Fades its object's sprite one step per drag message and runs the event list when the wipe is
 * done. Both drag handlers lead to wipe(), and forcedDrag decides which of them counts. wipe()
 * moves the alpha or, once it equals the target, calls complete(), which shuts out further drags.
 */
#include "game/interaction/wipe_listener.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/sprite.h"

namespace kh {

// Both parameters are the sprite's colour alpha: our sprites have no separate material colour.
float WipeListener::value() const {
    Sprite* sprite = object().get<Sprite>();
    return sprite ? sprite->color.a : 0;
}

void WipeListener::setValue(float v) {
    if (Sprite* sprite = object().get<Sprite>()) sprite->setAlpha(v);
}

// The exact comparison relies on wipe() clamping its last step to targetValue itself.
bool WipeListener::checkComplete() const { return value() == targetValue; }

void WipeListener::OnTouchDrag(Vec2) {
    if (!isComplete && !forcedDrag) wipe();
}

void WipeListener::OnTouchDragForced(Vec2) {
    if (!isComplete && forcedDrag) wipe();
}

void WipeListener::wipe() {
    // Without a sprite value() reads 0, which would pass for a reached target of 0 and complete
    // the wipe.
    if (!object().get<Sprite>()) {
        logLine("WipeListener: no Sprite on " + object().path());
        return;
    }
    if (checkComplete()) {
        complete();
        return;
    }
    // Always towards the target, whatever sign the scene gave the step.
    float v = value();
    float step = std::fabs(modifier);
    // From 1 to a target of 0 with a step of 0.3 the alpha goes 0.7, 0.4, 0.1, 0; the fifth drag
    // then completes.
    v = v < targetValue ? std::min(v + step, targetValue) : std::max(v - step, targetValue);
    setValue(v);
    std::ostringstream line;
    line << v;
    logLine(line.str());
}

void WipeListener::complete() {
    // Set before the events run, so a drag message they cause cannot start another wipe step.
    isComplete = true;
    setValue(finishValue);
    executeEvents();
}

void WipeListener::describe(TypeBuilder<WipeListener>& t) {
    t.inherit<EventListener>();
    t.field("forcedDrag", &WipeListener::forcedDrag)
        .field("targetParameter", &WipeListener::targetParameter)
        .field("targetValue", &WipeListener::targetValue)
        .field("modifier", &WipeListener::modifier)
        .field("finishValue", &WipeListener::finishValue);
    t.message("OnTouchDrag", &WipeListener::OnTouchDrag).message("OnTouchDragForced", &WipeListener::OnTouchDragForced);
    t.method("complete", &WipeListener::complete).method("checkComplete", &WipeListener::checkComplete);
}

KH_COMPONENT(WipeListener)

}  // namespace kh

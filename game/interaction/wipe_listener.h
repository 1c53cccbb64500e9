#pragma once
// Wiping: each drag over its object steps the picture's alpha towards targetValue; the first
// drag after the target has been reached completes the wipe (finishValue, then its events).
#include "game/interaction/event_listener.h"

namespace kh {

class WipeListener : public EventListener {
public:
    enum class TargetParameter { Color_a, Color_Material_a };

    bool forcedDrag = false;  // listen to OnTouchDragForced (any finger over it) instead of OnTouchDrag
    TargetParameter targetParameter = TargetParameter::Color_a;
    float targetValue = 0;
    float modifier = 0;       // the step per drag message
    float finishValue = 0;    // the value shown once the wipe is complete

    void OnTouchDrag(Vec2 screenPos);
    void OnTouchDragForced(Vec2 screenPos);

    /// Marks the wipe complete, shows finishValue and runs the events.
    void complete();
    /// Whether the current value is the target value.
    bool checkComplete() const;
    bool completed() const { return isComplete; }

    static void describe(TypeBuilder<WipeListener>& t);

private:
    void wipe();
    float value() const;
    void setValue(float v);

    bool isComplete = false;
};

KH_ENUM_NAMES(WipeListener::TargetParameter, "Color_a", "Color_Material_a");

}  // namespace kh

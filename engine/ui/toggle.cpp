/*
 * Keeps the checkmark object's active state equal to `isOn`, with or without telling the
 * listeners.
 */
#include "engine/ui/toggle.h"

namespace kh {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    describeBase(t);
    t.field("isOn", &Toggle::isOn).field("checkmark", &Toggle::checkmark).field("onValueChanged", &Toggle::onValueChanged);
    t.method("setIsOn", &Toggle::setIsOn).method("setIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify);
}

void Toggle::setIsOn(bool on) {
    const bool changed = on != isOn;
    // State and checkmark change before the callbacks run, so a listener reads the new value.
    setIsOnWithoutNotify(on);
    if (changed) onValueChanged.invoke();
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    showCheckmark();
}

void Toggle::click() {
    if (!acceptsPress()) return;
    // The callbacks may remove the toggle, so it is checked again before the message is sent.
    CompRef<Toggle> self(this);
    setIsOn(!isOn);
    if (self && !destroyed()) object().sendMessage("OnClick");
}

void Toggle::showCheckmark() {
    if (SceneObject* mark = checkmark.get()) mark->setActive(isOn);
}

KH_COMPONENT(Toggle)

}  // namespace kh

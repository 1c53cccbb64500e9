#pragma once
// A check box: a click flips `isOn`, shows or hides `checkmark`, runs `onValueChanged`, then
// sends "OnClick" to the toggle's object.
#include "engine/ui/widget.h"

namespace kh {

class Toggle : public Widget {
public:
    bool isOn = false;
    ObjectRef checkmark;          // shown while on
    EventList onValueChanged;

    /// Sets the state and the checkmark; runs onValueChanged when the state changed.
    void setIsOn(bool on);
    /// Sets the state and the checkmark without running onValueChanged.
    void setIsOnWithoutNotify(bool on);
    void click() override;

    static void describe(TypeBuilder<Toggle>& t);

protected:
    void onCreate() override { showCheckmark(); }

private:
    void showCheckmark();
};

}  // namespace kh

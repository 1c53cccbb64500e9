#pragma once
// The base of every pressable interface piece (buttons, toggles, scroll views). The UISystem
// finds the widget under a press and tells it what the pointer does; widgets decide what a
// press means.
//
// Hit area: `size` in world units, centred on the object and multiplied by its lossy scale; a
// size of 0 0 takes the drawn size of the object's Sprite instead. Inactive objects and disabled
// widgets are never hit. A widget that is not interactable is still hit (it covers what lies
// below it, as a greyed-out button does) but ignores the press.
//
// Wiring callbacks from scene data: a widget's event lists (Button.onClick,
// Toggle.onValueChanged) are the core's EventList, written as
//
//   Button {
//     size 2 0.8
//     onClick { call "Items/lamp" SceneObject.setActive false; call "Exit" Exit.openDelayed_1 }
//   }
//
// and besides the list a click sends the named message "OnClick" to the widget's own object,
// so a component there with an OnClick method answers without any wiring.
#include "engine/core/core.h"

namespace kh {

class Widget : public Component {
public:
    Vec2 size{0, 0};           // world units before the object's scale; 0 0: the Sprite's size
    bool interactable = true;  // false: covers presses but does nothing

    /// Turns the widget's answer to presses on or off (a press in progress is dropped).
    void setInteractable(bool on);
    /// The world rectangle presses hit (empty when neither size nor a Sprite gives one).
    Rect hitRect() const;
    /// Active, enabled and interactable: a press on it counts.
    bool acceptsPress() const { return isActiveAndEnabled() && interactable; }
    /// Whether a press is in progress on this widget.
    bool pressed() const { return pressed_; }

    // ---- what the UISystem tells the widget ----
    /// A pointer went down on the widget.
    void beginPress();
    /// The press ended, with or without a click (released, taken by a scroll view, cancelled).
    void endPress();
    /// The press was released over the widget: the widget's action.
    virtual void click() {}

    template <class D>
    static void describeBase(TypeBuilder<D>& t) {
        t.field("size", &D::size).field("interactable", &D::interactable);
        t.method("setInteractable", &D::setInteractable);
    }

protected:
    /// Press feedback hooks for derived widgets.
    virtual void onPressBegan() {}
    virtual void onPressEnded() {}
    void onDisable() override { endPress(); }

private:
    bool pressed_ = false;
};

}  // namespace kh

#pragma once
// Routes the player's presses to interface widgets, every frame right after the Input.
//
// A press goes to the topmost widget under it: drawn by the camera of the highest depth, then
// the highest sorting order of the widget's own Sprite or Label, then the nearest (smallest z),
// then the latest in scene order. The screen point is turned into world units by the camera that
// draws the widget's layer (the interface camera for layer 30), else by the game's ScreenMapping.
// Content clipped away by a scroll view cannot be pressed.
//
// Released over the same widget, a press is a click. A press inside a scroll view (on the view
// or on a widget in its content) that moves more than kDragThresholdPx becomes a drag of the view
// and clicks nothing. In desktop mode the left mouse button is the pointer; otherwise every
// finger is one.
#include <map>

#include "engine/core/core.h"
#include "engine/core/subsystem.h"

namespace kh {

class Widget;
class ScrollView;

class UISystem : public Subsystem {
public:
    /// Screen pixels a press must move before it drags a scroll view.
    static constexpr float kDragThresholdPx = 10;
    /// The pointer id of the mouse (fingers use their own ids, 0 and up).
    static constexpr int kMousePointer = -1;

    int order() const override { return -90; }  // after the Input (-100)
    void beginFrame(Game& game) override;
    void sceneUnloading(Game&) override { presses_.clear(); }

    /// The topmost widget under a screen point, interactable or not; nullptr when none.
    Widget* widgetAt(Game& game, Vec2 screen) const;
    /// Whether a press at `screen` would land on a widget (other touch handling may skip it).
    bool isOverWidget(Game& game, Vec2 screen) const { return widgetAt(game, screen) != nullptr; }
    /// Whether any pointer is pressing a widget or dragging a scroll view now.
    bool isBusy() const { return !presses_.empty(); }

    // ---- the pointer path, as the Input drives it (also usable by tools) ----
    void pointerDown(Game& game, int pointer, Vec2 screen);
    void pointerMove(Game& game, int pointer, Vec2 screen);
    void pointerUp(Game& game, int pointer, Vec2 screen);
    /// The press ends without a click (the system took the touch away).
    void pointerCancel(int pointer);

    /// A screen point in the world units of the camera that draws `layer`.
    static Vec2 screenToWorld(Game& game, int layer, Vec2 screen);

private:
    struct Press {
        CompRef<Widget> widget;     // what went down (nullptr: nothing, the press is ignored)
        CompRef<ScrollView> scroll; // the view that takes the press once it moves
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };
    void readMouse(Game& game);
    void readFingers(Game& game);

    std::map<int, Press> presses_;
};

}  // namespace kh

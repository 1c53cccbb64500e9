#pragma once
// The toolbox panel driven by two position slides, and the door title of the level.
#include <string>

#include "engine/core/core.h"

namespace kh {

class Label;
class TweenPosition;

class ToolboxMenu : public Component {
public:
    ObjectRef panel;          // the panel "main_menu" (found by name when not set)
    bool isOpen = false;      // the panel is slid open
    CompRef<Label> DOOR_title;

    /// The panel's places and the slide, in the reference canvas pixels of the layout
    /// (1200 pixels to the screen height of 11 units).
    static constexpr float kCanvasPixelsPerUnit = 1200.0f / 11.0f;
    static constexpr float kClosedY = 790, kOpenY = 240, kStartDrop = 216, kSlideSeconds = 0.3f;

    /// "DOOR 07" for 7, "DOOR 42" for 42, "DOOR 100" for 100 (the title shows the word in the
    /// player's language).
    static std::string doorTitle(int levelId);

    /// A tap: logs "OnClick" and toggles the panel.
    void OnClick();
    /// Slides the panel open or closed.
    void changeStateMenu();

    TweenPosition* openTween() const { return Open; }
    TweenPosition* closeTween() const { return Close; }

    static void describe(TypeBuilder<ToolboxMenu>& t);

protected:
    void onStart() override;

private:
    TweenPosition* Open = nullptr;
    TweenPosition* Close = nullptr;
};

}  // namespace kh

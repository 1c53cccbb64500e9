#pragma once
// The three panels of the main menu, found by name, and the one slide that brings a view in.
// Only one panel is in view at a time; the main buttons rest at local (0, 0, 0) in view and
// at (-500, 0, 0) out of it, the other two at their scene places when out of view.
#include "engine/core/core.h"

namespace kh {

struct MainMenuPanels {
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr Vec3 kMainButtonsAway{-500, 0, 0};

    ObjectRef privacyPolicyPanel;   // "Privaci_polici_panel"
    ObjectRef main_buttons;         // "main_buttons"
    ObjectRef level_menu_buttons;   // "LevelListPanel"

    /// Finds the three panels in `game` (inactive ones too); missing ones stay null.
    static MainMenuPanels find(Game& game);
    /// Starts a position tween of `panel` (if any) to local `to` over kSlideSeconds.
    static void slide(const ObjectRef& panel, Vec3 to);
    /// The local position of `panel` (zero when it is missing).
    static Vec3 placeOf(const ObjectRef& panel);
};

}  // namespace kh

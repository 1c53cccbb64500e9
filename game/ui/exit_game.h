#pragma once
// Quits the game: on a tap, on a release of a press over the object's collider, and on a single
// Back key press (a scene with this component needs no double press).
#include "engine/core/core.h"

namespace kh {

class ExitGame : public Component {
public:
    /// Quits the game.
    void OnClick();
    /// Quits the game (the name stays for the scene data that calls it).
    void showBanner();
    /// A press released over the object's own collider.
    void OnTouchClick(Vec2 screenPos);

    static void describe(TypeBuilder<ExitGame>& t);

protected:
    void onUpdate() override;
};

}  // namespace kh

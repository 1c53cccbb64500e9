#pragma once
// The toolbox's restart button: closes the panel and loads the level again.
#include "engine/core/core.h"

namespace kh {

class Exit;

class RestartLevel : public Component {
public:
    Exit* entry = nullptr;  // the level's door, found when the scene starts

    /// A tap: the clock runs, the panel closes, `restartLevel` follows after 0.5 s.
    void OnClick();
    /// Loads the level of the door's id again (the main menu when it cannot be loaded).
    void restartLevel();

    static void describe(TypeBuilder<RestartLevel>& t);

protected:
    void onStart() override;
};

}  // namespace kh

#pragma once
// The button shown when the door opens: on to the next level of the play order, or back to the
// main menu after the last one.
#include "engine/core/core.h"

namespace kh {

class Exit;

class ExitButton : public Component {
public:
    CompRef<Exit> exit;

    void OnTouchClick(Vec2 screenPos);
    /// The same as a tap, for event lists.
    void next();

    static void describe(TypeBuilder<ExitButton>& t);
};

}  // namespace kh

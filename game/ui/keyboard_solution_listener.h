#pragma once
// Runs its scene-set events when the code keyboard reports the right code.
#include "game/interaction/event_listener.h"

namespace kh {

class KeyboardSolutionListener : public EventListener {
public:
    /// The keyboard's success message: runs `events`.
    void OnKeyboardSuccess() { executeEvents(); }

    static void describe(TypeBuilder<KeyboardSolutionListener>& t);
};

}  // namespace kh

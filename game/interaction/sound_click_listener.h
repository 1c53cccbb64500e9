#pragma once
// Plays its object's sound on the chosen touch messages (a click by default).
#include "engine/core/core.h"

namespace kh {

class SoundClickListener : public Component {
public:
    bool touchable = true;
    bool onDown = false;
    bool onUp = false;
    bool onClick = true;

    void OnTouchDown(Vec2);
    void OnTouchUp(Vec2);
    void OnTouchClick(Vec2);

    /// Plays the AudioSource of its object; logs an error naming the object when there is none.
    void play();
    void touchableEnable() { touchable = true; }
    void touchableDisable() { touchable = false; }

    static void describe(TypeBuilder<SoundClickListener>& t);
};

}  // namespace kh

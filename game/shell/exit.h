#pragma once
// The door of a level, on the object "Exit". Opening it is the end of the level: the door's
// "open" animation, its two sounds, the exit arrow, the exit button and their background, the
// win written to the progress store and an interstitial advert shortly after.
#include <string>

#include "engine/audio/sound_field.h"
#include "engine/core/core.h"

namespace kh {

class Entity;

class Exit : public Component {
public:
    int levelId = 0;                  // this scene's level id, worked out when the door is made
    bool isTouchToOpen = true;        // the door's collider is on (taps and dropped items reach it)
    std::string requiredObjectToOpen; // the item that opens the door; empty: a tap opens it
    ObjectRef door;                   // the picture with the animator that has the trigger "open"
    ObjectRef arrow;
    ObjectRef exitButton;
    ObjectRef exitBackground;
    SoundName soundBeep;              // played on the "Exit" object's AudioSource
    SoundName soundOpen;

    /// Whether taps and dropped items reach the door.
    bool IsTouchToOpen() const { return isTouchToOpen; }
    /// Stores the value and switches the collider of the "Exit" object with it.
    void setIsTouchToOpen(bool on);
    void touchableEnable() { setIsTouchToOpen(true); }
    void touchableDisable() { setIsTouchToOpen(false); }

    /// Opens the door (once per scene visit; later calls do nothing).
    void open();
    /// `open` after `delay` seconds of game time.
    void openDelayed(float delay);
    void openDelayed_05() { openDelayed(0.5f); }
    void openDelayed_1() { openDelayed(1.0f); }
    void openDelayed_2() { openDelayed(2.0f); }
    int getLevelId() const { return levelId; }
    /// The door has been opened in this visit of the scene.
    bool opened() const { return isOpened; }

    void OnTouchClick(Vec2 screenPos);
    /// An item released on the door: the required one is used up and opens it.
    void OnInventoryClick(Entity* item);

    static void describe(TypeBuilder<Exit>& t);

protected:
    void onCreate() override;

private:
    void playSound(const SoundName& sound);
    void writeProgress();

    bool isOpened = false;
};

}  // namespace kh

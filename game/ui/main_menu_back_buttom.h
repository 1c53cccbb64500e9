#pragma once
// The Back key in the main menu: two presses within one second quit the game; a lone press
// expires after a second. The menu also keeps the display awake.
#include "engine/audio/sound_field.h"
#include "engine/core/core.h"

namespace kh {

class MainMenuBackButtom : public Component {
public:
    SoundName clickAudio;   // played on this object's AudioSource on a press

    bool pending() const { return exit_; }
    float timeSinceFirstPress() const { return time_; }
    int pressCount() const { return clickCount; }

    static void describe(TypeBuilder<MainMenuBackButtom>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void playClick();

    bool exit_ = false;
    float time_ = 0;
    int clickCount = 0;
};

}  // namespace kh

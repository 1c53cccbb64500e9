#pragma once
// What happens when the window loses the focus, as when a phone app goes to the background:
// the game clock stops and the sound goes quiet; on return both come back as the game had them.
#include <functional>

namespace kh {

class Clock;

class FocusPause {
public:
    /// Reads and sets the overall volume (0..1); either may be empty when there is no sound.
    struct Volume {
        std::function<float()> get;
        std::function<void(float)> set;
    };

    /// Saves the time scale and volume, then sets both to 0. A second loss changes nothing.
    void focusLost(Clock& clock, const Volume& volume);
    /// Puts back what focusLost saved. A value the game changed itself meanwhile is the game's
    /// newer wish and is kept. Without a pause, nothing happens.
    void focusGained(Clock& clock, const Volume& volume);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    float savedTimeScale_ = 1;
    float savedVolume_ = 1;
};

}  // namespace kh

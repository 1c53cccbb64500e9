#pragma once
// Whether the display may go to sleep while the game runs: the screen's sleep time-out. The
// game sets it (the main menu keeps the display awake); the window applies it every frame.
// A Game service: game.service<DisplaySleep>().
namespace kh {

class DisplaySleep {
public:
    /// The time-out value meaning "never sleep".
    static constexpr int kNeverSleep = -1;
    /// The system's own time-out.
    static constexpr int kSystemSetting = -2;

    /// Sets the sleep time-out: kNeverSleep keeps the display awake, anything else leaves the
    /// system's screen saver alone (the desktop has no per-app time-out to set).
    void setSleepTimeout(int timeout) { timeout_ = timeout; }
    int sleepTimeout() const { return timeout_; }
    void setNeverSleep(bool never) { timeout_ = never ? kNeverSleep : kSystemSetting; }
    bool neverSleep() const { return timeout_ == kNeverSleep; }

private:
    int timeout_ = kSystemSetting;
};

}  // namespace kh

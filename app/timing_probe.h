#pragma once
// Opt-in timings of a window run (KH_TIMINGS=1), one line each on standard error:
//   timing: first frame presented 0.231 s after the program started
//   timing: scene "Level004" presented 14.2 ms after its request; its first frame took 1.3 ms
//   timing: the display took a frame every 16.7 ms (median of 212 presents between switches)
// A switch counts from its request (a playscript's `scene`, else the start of the frame that
// asked for it) to the first present after the scene was built; the new scene's first frame
// (its components' first notices) is told beside it, since a slow one costs a frame as well.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/subsystem.h"

namespace kh {

class Game;

class TimingProbe : public Subsystem {
public:
    using Clock = std::chrono::steady_clock;

    /// A probe when KH_TIMINGS is set (and not "0"), added to `game`; null otherwise.
    static TimingProbe* install(Game& game);

    /// A scene switch was asked for outside a frame (a playscript's `scene`).
    void sceneRequested() { requested_ = Clock::now(); }
    /// The window has just presented a frame.
    void presented(Game& game);
    /// Tells how often the display took a frame, away from scene switches: a switch that made
    /// the first refresh after its request took up to one such interval.
    void tellRefreshInterval() const;

    void beginFrame(Game& game) override;
    void sceneUnloading(Game& game) override;
    void draw(Game& game) override;
    int order() const override { return 1000; }   // its draw hook comes after every other

    /// The window run has ended (the quit was decided within its last frame): the time from
    /// here to the process's end is told as it ends.
    static void runEnded();

    /// Seconds since the process started (the kernel's start time), or since first asked.
    static double secondsSinceProcessStart();

private:
    bool firstPresented_ = false;
    Clock::time_point frameStart_{};
    std::optional<Clock::time_point> requested_;   // set by a playscript between frames
    std::optional<Clock::time_point> switchStart_; // a switch on its way to the screen
    std::string pendingReport_;                     // told once its first frame has run
    bool firstFrameOfScene_ = false;
    double switchMs_ = 0;
    std::optional<Clock::time_point> lastPresent_;
    std::vector<double> steadyIntervals_;   // ms between presents not ending a switch
};

}  // namespace kh

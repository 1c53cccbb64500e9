#include "app/timing_probe.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/game.h"

namespace kh {
namespace {

double millisBetween(TimingProbe::Clock::time_point a, TimingProbe::Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

TimingProbe* TimingProbe::install(Game& game) {
    const char* on = std::getenv("KH_TIMINGS");
    if (!on || !*on || std::string(on) == "0") return nullptr;
    return game.addSubsystem(std::make_unique<TimingProbe>());
}

double TimingProbe::secondsSinceProcessStart() {
    // Field 22 of /proc/self/stat: when the process started, in clock ticks since boot; the
    // command name (field 2) may hold spaces, so fields are counted after its closing bracket.
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    timespec now{};
    if (close != std::string::npos && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int i = 3; i < 22 && fields >> field;) ++i;
        unsigned long long ticks = 0;
        if (fields >> ticks) {
            const double started = double(ticks) / double(sysconf(_SC_CLK_TCK));
            return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started;
        }
    }
    static const Clock::time_point first = Clock::now();
    return std::chrono::duration<double>(Clock::now() - first).count();
}

namespace {
TimingProbe::Clock::time_point runEndedAt;
}

void TimingProbe::runEnded() {
    runEndedAt = Clock::now();
    // Told as the program ends, whichever way: after the static destructors and the exit
    // handlers registered before (a normal exit), or at once (quick_exit).
    auto tell = [] {
        std::fprintf(stderr, "timing: the program ended %.1f ms after the window run did\n",
                     millisBetween(runEndedAt, Clock::now()));
    };
    std::atexit(tell);
    std::at_quick_exit(tell);
}

void TimingProbe::beginFrame(Game&) {
    frameStart_ = Clock::now();
}

void TimingProbe::sceneUnloading(Game&) {
    // The request came between frames (a playscript) or inside this frame (the game's own).
    switchStart_ = requested_ ? *requested_ : frameStart_;
    requested_.reset();
    pendingReport_.clear();
    firstFrameOfScene_ = false;
}

void TimingProbe::draw(Game& game) {
    // The end of a frame's game part: the new scene's first frame, if one was awaited.
    if (!firstFrameOfScene_ || pendingReport_.empty()) return;
    char line[160];
    std::snprintf(line, sizeof line, "timing: scene \"%s\" presented %.1f ms after its request; its first frame took %.1f ms",
                  game.activeSceneName().c_str(), switchMs_, millisBetween(frameStart_, Clock::now()));
    std::cerr << line << std::endl;
    pendingReport_.clear();
    firstFrameOfScene_ = false;
}

void TimingProbe::presented(Game& game) {
    const Clock::time_point now = Clock::now();
    if (lastPresent_ && !switchStart_) steadyIntervals_.push_back(millisBetween(*lastPresent_, now));
    lastPresent_ = now;
    if (!firstPresented_) {
        firstPresented_ = true;
        char line[120];
        std::snprintf(line, sizeof line, "timing: first frame presented %.3f s after the program started",
                      secondsSinceProcessStart());
        std::cerr << line << std::endl;
    }
    if (switchStart_) {
        switchMs_ = millisBetween(*switchStart_, now);
        switchStart_.reset();
        pendingReport_ = game.activeSceneName();
        firstFrameOfScene_ = true;   // told at the end of the next frame
    }
}

void TimingProbe::tellRefreshInterval() const {
    if (steadyIntervals_.empty()) return;
    std::vector<double> sorted = steadyIntervals_;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    char line[160];
    std::snprintf(line, sizeof line, "timing: the display took a frame every %.1f ms (median of %zu presents between switches)",
                  sorted[sorted.size() / 2], sorted.size());
    std::cerr << line << std::endl;
}

}  // namespace kh

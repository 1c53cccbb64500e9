#pragma once
// How the desktop window runs the game.
#include <functional>
#include <string>

namespace kh {

class Game;

struct WindowOptions {
    /// Window size in screen points at start (portrait, the game's aspect of 0.6).
    int width = 450;
    int height = 750;
    bool fullscreen = false;
    /// Fingers drive the game's touches (the mouse acts as finger 0); otherwise the mouse does.
    bool touchMode = false;
    /// Keeps the display awake from the start (the game can change it later through DisplaySleep).
    bool neverSleep = false;
    /// Shows the frame-time readout from the start (F3 toggles it).
    bool showFrameStats = false;
    /// Ends the run after this many frames; 0 runs until the game quits.
    int maxFrames = 0;
    /// Where the last frame is written as a PNG when the run ends; empty: nowhere.
    std::string screenshotPath;
    /// Seconds every frame advances; 0 uses the real frame time (at most 0.1 s).
    float fixedFrameTime = 0;
    /// Called before every frame (a playscript driving the window); false ends the run.
    /// A run driven this way draws every frame.
    std::function<bool(Game&)> beforeFrame;
    /// Called once the window is open, before the first frame: work that can run beside the
    /// first frames starts here rather than competing with opening the window.
    std::function<void(Game&)> windowOpened;
    /// Called after every frame the window has presented.
    std::function<void(Game&)> afterPresent;
};

}  // namespace kh

#pragma once
#include <functional>
// Runs the game in the desktop window: SDL events into the game's input, one game frame per
// display refresh, the game screen letterboxed in a resizable window.
//
// The window adds to the game what it needs and the game lacks: an Input, a DisplaySleep service
// and its own render system (a WindowRenderSystem, kept by the game after the run, so the game
// must not have another RenderSystem). Keys of the window itself: F11 full screen, F3 the
// frame-time readout.
#include "engine/backend/sdl/window_options.h"

namespace kh {

class Game;

/// Runs `game` in a window until it quits, the window is closed, `options.maxFrames` frames
/// have run or `options.beforeFrame` says stop. Returns 0 when done; 2 (with a log line) when no
/// window can be opened, the game already draws elsewhere, or the screenshot cannot be written.
int runWindow(Game& game, const WindowOptions& options);

/// Opens the window for a playscript run (`--play FILE --window`): the returned function shows
/// one frame after each frame the script plays, and ends the run when the window is closed.
/// Empty when no window can be opened.
std::function<void(Game&)> openWindowForPlayback(Game& game, const WindowOptions& options);

}  // namespace kh

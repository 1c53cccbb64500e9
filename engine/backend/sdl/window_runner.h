#pragma once
#include <functional>
// Runs the game in the desktop window: SDL events into the game's input, one game frame per
// display refresh, the game screen letterboxed in a resizable window.
//
// A frame that changes nothing on screen (see screen_signature.h) is not drawn, and the loop
// then sleeps until input arrives, the next frame is due (something may move: a tween, a
// tweener, an animator, held input) or, with nothing moving, the next delayed call (at most
// about a tenth of a second, so the game clock and other threads' work keep up). Runs with
// `beforeFrame` or a fixed frame time draw every frame.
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

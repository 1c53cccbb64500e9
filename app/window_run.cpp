#include "app/window_run.h"

#include <iostream>

namespace kh {

int runWindow(const Options&) {
    // Wire the SDL backend here once engine/backend/sdl provides its window loop: build an
    // EngineSetup(options, false), feed its Input from the window's events, load the start scene.
    std::cerr << "keyhole: the window backend is not built yet; use --headless, --play FILE or --validate\n";
    return 2;
}

}  // namespace kh

#pragma once
// A run in the desktop window (the SDL backend).
#include "app/options.h"

namespace kh {

/// Opens the window on options.startScene() and plays until it closes; the exit status.
int runWindow(const Options& options);

}  // namespace kh

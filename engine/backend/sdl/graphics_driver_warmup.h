#pragma once
// Loads the system's Mesa OpenGL driver on a thread of its own while the game sets itself up.
//
// Making the window's renderer loads the driver (one file for every Mesa GPU driver, with the
// LLVM library behind it): about 20 ms of the window's 55 ms here, all of it before the first
// frame. Loaded early in the background, it is already in the process when the renderer asks
// for it. Where a vendor's own driver is installed instead, nothing is loaded.
namespace kh {

/// Starts the load and returns at once; a second call does nothing.
void warmUpGraphicsDriver();

}  // namespace kh

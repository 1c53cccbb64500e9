#pragma once
// Where the game's data folder (scenes, templates, text, sounds) and its level folders are
// found: beside the program, never by a path of the machine that built it, nor from the working
// directory. An installed game keeps them in <prefix>/share/keyhole/{data,levels} beside
// <prefix>/bin/keyhole; a build tree has share/keyhole/{data,levels} links to the sources beside
// its programs.
#include <filesystem>

namespace kh {

/// $KH_DATA_DIR when set; else <executable dir>/../share/keyhole/data (installed) or
/// <executable dir>/share/keyhole/data (a build tree), whichever exists first. Empty when none does.
std::filesystem::path dataDir();
/// The level folders: <data dir>/../levels when it exists, else <executable dir>/../share/keyhole/levels
/// or <executable dir>/share/keyhole/levels. Empty when none does.
std::filesystem::path levelsDir();

/// The rule of dataDir() with its inputs given: `environment` is $KH_DATA_DIR (nullptr or empty:
/// not set).
std::filesystem::path findDataDir(const char* environment, const std::filesystem::path& executableDir);
/// The rule of levelsDir() with its inputs given.
std::filesystem::path findLevelsDir(const std::filesystem::path& dataDir, const std::filesystem::path& executableDir);

/// The folder of the running program (from /proc/self/exe); empty when it cannot be told.
std::filesystem::path executableDir();

}  // namespace kh

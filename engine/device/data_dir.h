#pragma once
// Where the game's data folder (scenes, templates, text, sounds) is found.
#include <filesystem>
#include <optional>

namespace kh {

/// $KH_DATA_DIR when set; else <executable dir>/../share/keyhole/data, <executable dir>/../data
/// or the source tree's data folder (in builds that know it), whichever exists first. Empty when
/// none does.
std::filesystem::path dataDir();

/// The rule of dataDir() with its inputs given: `environment` is $KH_DATA_DIR (nullptr or empty:
/// not set), `sourceDir` the source tree (nullopt: not known).
std::filesystem::path findDataDir(const char* environment, const std::filesystem::path& executableDir,
                                  const std::optional<std::filesystem::path>& sourceDir);

/// The folder of the running program (from /proc/self/exe); empty when it cannot be told.
std::filesystem::path executableDir();

}  // namespace kh

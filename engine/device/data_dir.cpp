#include "engine/device/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace kh {

namespace fs = std::filesystem;

fs::path findDataDir(const char* environment, const fs::path& executableDir,
                     const std::optional<fs::path>& sourceDir) {
    // An explicit choice is taken as given, so a wrong path shows up as missing files, not as
    // quietly running on some other data.
    if (environment && environment[0] != '\0') return fs::path(environment);
    std::error_code error;
    if (!executableDir.empty()) {
        for (const fs::path& candidate : {executableDir / ".." / "share" / "keyhole" / "data",
                                          executableDir / ".." / "data"})
            if (fs::is_directory(candidate, error)) return candidate.lexically_normal();
    }
    if (sourceDir && fs::is_directory(*sourceDir / "data", error)) return *sourceDir / "data";
    return {};
}

fs::path executableDir() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

fs::path dataDir() {
#ifdef KH_SOURCE_DIR
    const std::optional<fs::path> sourceDir = fs::path(KH_SOURCE_DIR);
#else
    const std::optional<fs::path> sourceDir;
#endif
    return findDataDir(std::getenv("KH_DATA_DIR"), executableDir(), sourceDir);
}

}  // namespace kh

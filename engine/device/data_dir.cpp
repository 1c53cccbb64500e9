#include "engine/device/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace kh {

namespace fs = std::filesystem;

namespace {
// The installed place first, then a build tree's.
fs::path besideProgram(const fs::path& executableDir, const char* what) {
    if (executableDir.empty()) return {};
    std::error_code error;
    for (const fs::path& candidate : {executableDir / ".." / "share" / "keyhole" / what,
                                      executableDir / "share" / "keyhole" / what})
        if (fs::is_directory(candidate, error)) {
            // A build tree's links lead to the sources: name files by where they really are.
            fs::path real = fs::canonical(candidate, error);
            return error ? candidate.lexically_normal() : real;
        }
    return {};
}
}  // namespace

fs::path findDataDir(const char* environment, const fs::path& executableDir) {
    // An explicit choice is taken as given, so a wrong path shows up as missing files, not as
    // quietly running on some other data.
    if (environment && environment[0] != '\0') return fs::path(environment);
    return besideProgram(executableDir, "data");
}

fs::path findLevelsDir(const fs::path& dataDir, const fs::path& executableDir) {
    std::error_code error;
    if (!dataDir.empty() && fs::is_directory(dataDir / ".." / "levels", error))
        return (dataDir / ".." / "levels").lexically_normal();
    return besideProgram(executableDir, "levels");
}

fs::path executableDir() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

fs::path dataDir() { return findDataDir(std::getenv("KH_DATA_DIR"), executableDir()); }

fs::path levelsDir() { return findLevelsDir(dataDir(), executableDir()); }

}  // namespace kh

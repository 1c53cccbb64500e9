/*
 * A true result with script left empty means no --play was given, so callers test both; load
 * errors go to standard error.
 */
#include "app/playscript_file.h"

#include "app/play_checks.h"

#include <iostream>
#include <string>
#include <vector>

namespace kh {

bool loadPlayscriptOf(const Options& options, std::optional<Playscript>& script) {
    script.reset();
    if (!options.playFile) return true;
    std::vector<std::string> errors;
    script = Playscript::load(*options.playFile, errors, gamePlayChecks());
    if (script) return true;
    for (const auto& e : errors) std::cerr << e << "\n";
    return false;
}

}  // namespace kh

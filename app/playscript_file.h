#pragma once
// The playscript a run was given with --play, read once for headless and window runs alike.
#include <optional>

#include "app/options.h"
#include "engine/backend/headless/playscript.h"

namespace kh {

/// Reads the --play file into `script` (left empty when there is none). On a faulty script,
/// prints every fault to standard error and returns false.
bool loadPlayscriptOf(const Options& options, std::optional<Playscript>& script);

}  // namespace kh

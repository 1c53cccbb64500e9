#pragma once
// The named checks the program's playscripts may use beyond the built-in ones.
#include "engine/backend/headless/playscript.h"

namespace kh {

/// `expect door open|closed`: the door of the running level has (not) been opened in this visit.
Playscript::Checks gamePlayChecks();

}  // namespace kh

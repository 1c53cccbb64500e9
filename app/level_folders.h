#pragma once
// The level folder as a checked unit, for `keyhole --validate`: every folder game/levels/LevelNNN
// has its scene, a solving playscript that expects the door open, a place in the play order and
// hint texts in both languages for its level id.
#include <string>
#include <vector>

#include "engine/scene/scene_library.h"

namespace kh {

/// Every fault of the level folders below paths.levelsDir, each naming the folder or file.
std::vector<std::string> checkLevelFolders(const ContentPaths& paths);

}  // namespace kh

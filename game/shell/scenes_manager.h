#pragma once
// The level catalogue (level id → scene name, a fixed shuffle of the hundred level scenes) and
// the one scene switch of the game.
#include <array>
#include <optional>
#include <string>

#include "engine/core/core.h"

namespace kh {

class ScenesManager : public Component {
public:
    /// The play order: entry i (from 1) is the scene of level id i.
    static const std::array<const char*, 100> levelAssociation;

    /// The one instance of the running game, made on first access on "ScenesManager" (kept across scenes).
    static ScenesManager* Instance();

    /// The only way the game changes scenes: sound volume, multi-touch back on, load (or
    /// "Level001" when the scene is missing), menu music. False when the fallback was used.
    bool changeScene(const std::string& targetSceneName);
    /// The scene of level id `id` (1..100); none outside that range.
    std::optional<std::string> getLevelById(int id) const;
    /// The level id of a scene name; 1 for a name that is not in the catalogue.
    static int getIdByLevelName(const std::string& levelName);
    static int getLevelsCount() { return int(levelAssociation.size()); }
    static bool isGameScene(const std::string& sceneName) { return sceneName.rfind("Level", 0) == 0; }
    bool isRunGameScene() const;

    static void describe(TypeBuilder<ScenesManager>& t);
};

}  // namespace kh

/*
 * Stores the state of each level and the last level in the preferences, and loads levels by id.
 * The manager holds no data of its own, so an instance made anew finds the same progress as long
 * as the store is the same.
 */
#include "game/shell/progress_manager.h"

#include "engine/device/pref_store.h"
#include "game/shell/extra_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

PrefStore& prefs() {
    Game& game = *Game::current();
    if (auto* store = game.service<PrefStore>()) return *store;
    // The in-memory store is registered with the game, so later calls share its values instead of
    // each starting with an empty one.
    game.provide<PrefStore>(std::make_shared<PrefStore>(PrefStore::inMemory()));
    return *game.service<PrefStore>();
}

ProgressManager* ProgressManager::Instance() {
    Game& game = *Game::current();
    if (auto* m = game.findComponent<ProgressManager>(true)) return m;
    return game.createObject("ProgressManager")->add<ProgressManager>();
}

// Level 7 is kept under "level007.state".
std::string ProgressManager::levelKey(int levelId) { return "level" + ExtraManager::getLevelId(levelId) + ".state"; }

const char* ProgressManager::stateName(LevelState::state s) {
    switch (s) {
        case LevelState::Closed: return "Closed";
        case LevelState::Available: return "Available";
        case LevelState::Opened: return "Opened";
    }
    return "Closed";
}

// A stored number that matches neither Available nor Opened counts as Closed, so callers get one
// of the three states whatever the store holds.
ProgressManager::LevelState::state ProgressManager::getLevelState(int levelNumber) const {
    int v = prefs().getInt(levelKey(levelNumber), 0);
    if (v == LevelState::Available) return LevelState::Available;
    if (v == LevelState::Opened) return LevelState::Opened;
    return LevelState::Closed;
}

void ProgressManager::setLevelState(int levelId, LevelState::state state) {
    prefs().setInt(levelKey(levelId), int(state));
    logLine("level " + ExtraManager::getLevelId(levelId) + " has been opened" + stateName(state));
}

void ProgressManager::setLastLevel(int levelId) { prefs().setInt("LastLevel", levelId); }

int ProgressManager::getLastLevel() const {
    int v = prefs().getInt("LastLevel", 0);
    // Values below 2 all give 1, so a missing entry, 0 or -3 leads to level 1, while 2 stays 2.
    return v < 2 ? 1 : v;
}

bool ProgressManager::loadLevel(int levelId) {
    auto* scenes = ScenesManager::Instance();
    auto name = scenes->getLevelById(levelId);
    // An unknown id changes no scene. ExitButton relies on this false to go back to the menu after
    // the last level.
    if (!name) return false;
    return scenes->changeScene(*name);
}

void ProgressManager::describe(TypeBuilder<ProgressManager>&) {}

KH_COMPONENT(ProgressManager)

}  // namespace kh

#pragma once
// The player's progress in the preference store: one state per level id, the last level played.
#include <string>

#include "engine/core/core.h"
#include "engine/device/pref_store.h"

namespace kh {


class ProgressManager : public Component {
public:
    class LevelState {
    public:
        enum state { Closed = 0, Available = 1, Opened = 2 };
    };

    /// Made on first access in each scene on "ProgressManager"; holds no state but the store.
    static ProgressManager* Instance();

    /// A stored 1 is Available, 2 Opened, anything else Closed.
    LevelState::state getLevelState(int levelNumber) const;
    /// Writes the state and logs "level 007 has been openedAvailable".
    void setLevelState(int levelId, LevelState::state state);
    void setLastLevel(int levelId);
    /// "LastLevel", where anything below 2 reads as 1.
    int getLastLevel() const;
    /// Changes to the scene of level `levelId`; false (and no change) when there is no such level.
    bool loadLevel(int levelId);

    static const char* stateName(LevelState::state s);
    static std::string levelKey(int levelId);

    static void describe(TypeBuilder<ProgressManager>& t);
};

/// The preference store of the running game (an in-memory one is made when none was given).
PrefStore& prefs();

}  // namespace kh

/*
 * Keeps one persistent manager object and the stored stage number. Instance returns the live
 * manager or builds it together with the audio and scenes managers. The stage is read from and
 * written to the preferences at each call, so no copy here can go stale.
 */
#include "game/shell/game_manager.h"

#include "engine/device/pref_store.h"
#include "game/shell/audio_manager.h"
#include "game/shell/progress_manager.h"
#include "game/shell/scenes_manager.h"

namespace kh {

namespace {
GameManager* liveInstance(Game& game) {
    for (auto* m : game.findComponents<GameManager>(true))
        if (m->object().persistent() && m->object().name() == GameManager::containerName) return m;
    return nullptr;
}
}  // namespace

GameManager* GameManager::Instance() {
    Game& game = *Game::current();
    if (auto* live = liveInstance(game)) return live;
    SceneObject* o = game.createObject(containerName);
    // liveInstance accepts only a persistent object with this name, so without this step each call
    // would build another manager.
    game.dontDestroyOnLoad(o);
    auto* manager = o->add<GameManager>();
    AudioManager::Instance();
    ScenesManager::Instance();
    return manager;
}

void GameManager::onStart() {
    // A GameManager placed in a scene only makes sure the persistent one exists.
    if (liveInstance(game()) == this) return;
    Instance();
    // Only the component is removed; the object stays in the scene with whatever else it carries.
    object().removeComponent(this);
}

// Until a stage has been stored, the answer is 0.
int GameManager::getCurrentStage() const { return prefs().getInt(CURRENT_STAGE, 0); }
void GameManager::setCurrentStage(int stageNumber) { prefs().setInt(CURRENT_STAGE, stageNumber); }
void GameManager::stageNext() { setCurrentStage(getCurrentStage() + 1); }
void GameManager::stagePrevious() { setCurrentStage(getCurrentStage() - 1); }

void GameManager::describe(TypeBuilder<GameManager>& t) {
    t.method("stageNext", &GameManager::stageNext).method("stagePrevious", &GameManager::stagePrevious);
}

KH_COMPONENT(GameManager)

}  // namespace kh

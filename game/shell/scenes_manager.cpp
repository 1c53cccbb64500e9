/*
 * Switches scenes and turns level ids into scene names and back through one fixed table. A switch
 * puts audio work on both sides of the load: the sound volume before it, the music after it. The
 * manager sits on a persistent object, so the same instance serves one scene after another.
 */
#include "game/shell/scenes_manager.h"

#include "engine/input/input.h"
#include "game/shell/audio_manager.h"

namespace kh {

// The index is the id less one: id 1 is Level073, and Level001 is id 8. Progress is stored by id,
// so reordering the entries ties saved states to other scenes.
const std::array<const char*, 100> ScenesManager::levelAssociation = {
    "Level073", "Level011", "Level034", "Level009", "Level049", "Level079", "Level012", "Level001", "Level027", "Level063",
    "Level052", "Level080", "Level005", "Level041", "Level013", "Level070", "Level051", "Level081", "Level003", "Level015",
    "Level040", "Level069", "Level055", "Level078", "Level007", "Level014", "Level036", "Level066", "Level058", "Level083",
    "Level010", "Level021", "Level042", "Level071", "Level056", "Level086", "Level006", "Level022", "Level033", "Level072",
    "Level004", "Level018", "Level029", "Level076", "Level060", "Level087", "Level002", "Level025", "Level038", "Level062",
    "Level046", "Level008", "Level023", "Level037", "Level067", "Level050", "Level082", "Level020", "Level026", "Level044",
    "Level065", "Level053", "Level088", "Level024", "Level016", "Level030", "Level061", "Level057", "Level085", "Level019",
    "Level074", "Level031", "Level054", "Level064", "Level089", "Level075", "Level028", "Level039", "Level077", "Level068",
    "Level092", "Level091", "Level047", "Level032", "Level093", "Level059", "Level090", "Level094", "Level017", "Level035",
    "Level095", "Level048", "Level084", "Level099", "Level098", "Level043", "Level100", "Level097", "Level045", "Level096",
};

ScenesManager* ScenesManager::Instance() {
    Game& game = *Game::current();
    // An instance whose object is not persistent is passed over, as it would not outlive its
    // scene.
    for (auto* m : game.findComponents<ScenesManager>(true))
        if (m->object().persistent()) return m;
    SceneObject* o = game.createObject("ScenesManager");
    game.dontDestroyOnLoad(o);
    return o->add<ScenesManager>();
}

bool ScenesManager::changeScene(const std::string& targetSceneName) {
    Game& g = game();
    AudioManager::Instance()->updateSoundVolume();
    if (auto* input = g.subsystem<Input>()) input->setMultiTouchEnabled(true);
    bool present = g.sceneExists(targetSceneName);
    // The name is checked before the load, so a missing scene ends in Level001 and the caller
    // learns of it from the false result.
    g.loadScene(present ? targetSceneName : "Level001");
    AudioManager::Instance()->updatePlaying();
    return present;
}

std::optional<std::string> ScenesManager::getLevelById(int id) const {
    // Keeps id - 1 inside the table: ids 1 to 100 read entries 0 to 99.
    if (id < 1 || id > getLevelsCount()) return std::nullopt;
    return std::string(levelAssociation[size_t(id - 1)]);
}

int ScenesManager::getIdByLevelName(const std::string& levelName) {
    for (size_t i = 0; i < levelAssociation.size(); ++i)
        if (levelName == levelAssociation[i]) return int(i + 1);
    // This is also the id of Level073, so the result alone does not show that the name was
    // unknown.
    return 1;
}

bool ScenesManager::isRunGameScene() const { return isGameScene(game().activeSceneName()); }

void ScenesManager::describe(TypeBuilder<ScenesManager>& t) {
    t.method("changeScene", &ScenesManager::changeScene);
}

KH_COMPONENT(ScenesManager)

}  // namespace kh

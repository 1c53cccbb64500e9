/*
 * Builds the ram in three steps, each of which leaves its mark on the scene objects. The chain can
 * be hung only while the sprite of `wood` is visible, and the log can be hung only while the chain
 * is active. No step counter is kept: visibility and active state are the progress, so changing
 * them elsewhere changes which step is open.
 */
#include "game/levels/Level040/level040_controllet.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/levels/Level040/level040_tree.h"
#include "game/levels/level_kit.h"

namespace kh {

namespace {
Sprite* spriteOf(SceneObject* object) {
    if (!object) return nullptr;
    auto* sprite = object->get<Sprite>();
    if (!sprite) logError("Level040Controllet: no Sprite on " + object->path());
    return sprite;
}
}  // namespace

void Level040Controllet::woodToHouse(SceneObject* plank) {
    if (!plank) {
        logError("Level040Controllet: woodToHouse without a plank");
        return;
    }
    if (auto* sprite = spriteOf(plank)) sprite->show();
}

void Level040Controllet::chainToWood() {
    auto* plank = spriteOf(wood.get());
    // Returning here comes before useUpActiveItem, so a chain tried too early is not spent.
    if (!plank || !plank->visible) return;
    SceneObject* hanging = chain.get();
    if (!hanging) return;
    hanging->setActive(true);
    playSoundOf(hanging);
    level::useUpActiveItem(game());
}

void Level040Controllet::treeToChain(SceneObject* log) {
    if (!log) {
        logError("Level040Controllet: treeToChain without a log");
        return;
    }
    SceneObject* hanging = chain.get();
    // The same guard as for the plank, one step later: with the chain still inactive the log is
    // neither shown nor used up.
    if (!hanging || !hanging->activeSelf()) return;
    if (auto* sprite = spriteOf(log)) sprite->show();
    // Level040Tree ignores drags while its isEnabled is false, so this is the moment the log can
    // first be swung.
    if (auto* ram = log->get<Level040Tree>())
        ram->isEnabled = true;
    else
        logError("Level040Controllet: no Level040Tree on " + log->path());
    level::useUpActiveItem(game());
}

void Level040Controllet::describe(TypeBuilder<Level040Controllet>& t) {
    t.field("chain", &Level040Controllet::chain).required().field("wood", &Level040Controllet::wood).required();
    t.method("woodToHouse", &Level040Controllet::woodToHouse)
        .method("chainToWood", &Level040Controllet::chainToWood)
        .method("treeToChain", &Level040Controllet::treeToChain);
}

KH_COMPONENT(Level040Controllet)

}  // namespace kh

/*
 * Gives level code typed access to the door, the bar and the toolbox of the running scene. A
 * LevelFurniture enters its handle in a record held by the game when it is created and takes it
 * out when destroyed. The static lookups start from that record, so they search no objects.
 */
#include "game/shell/level_furniture.h"

#include "game/inventory/inventory.h"
#include "game/shell/exit.h"
#include "game/ui/settings.h"

namespace kh {

namespace {
// The one furniture of the running scene, kept by the game so a lookup costs nothing.
struct CurrentFurniture {
    ComponentHandle handle;
};

CurrentFurniture& currentOf(Game& game) {
    // Made on first use and then owned by the game, so each Game has its own record.
    if (!game.service<CurrentFurniture>()) game.provide(std::make_shared<CurrentFurniture>());
    return *game.service<CurrentFurniture>();
}

template <class T>
T* componentOf(const ObjectRef& ref) {
    return ref ? ref->get<T>() : nullptr;
}
}  // namespace

Exit* LevelFurniture::door() const { return componentOf<Exit>(exit); }
Inventory* LevelFurniture::bar() const { return componentOf<Inventory>(inventory); }
Settings* LevelFurniture::settings() const { return componentOf<Settings>(toolbox); }

LevelFurniture* LevelFurniture::of(Game& game) {
    // A null result passes through the cast as nullptr.
    return dynamic_cast<LevelFurniture*>(game.resolve(currentOf(game).handle));
}

Exit* LevelFurniture::doorOf(Game& game) {
    LevelFurniture* furniture = of(game);
    return furniture ? furniture->door() : nullptr;
}

void LevelFurniture::onCreate() { currentOf(game()).handle = handle(); }

void LevelFurniture::onDestroy() {
    CurrentFurniture& current = currentOf(game());
    // If another furniture has registered in the meantime, the record already names that one, and
    // clearing it would lose the newer entry.
    if (current.handle == handle()) current.handle = {};
}

void LevelFurniture::describe(TypeBuilder<LevelFurniture>& t) {
    t.field("exit", &LevelFurniture::exit).required();
    t.field("inventory", &LevelFurniture::inventory).required();
    t.field("toolbox", &LevelFurniture::toolbox).required();
}

KH_COMPONENT(LevelFurniture)

}  // namespace kh

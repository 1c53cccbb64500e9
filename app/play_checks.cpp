/*
 * Supplies the door check as a function that playscripts call by name: it returns nothing when the
 * door is as expected, otherwise the message to report.
 */
#include "app/play_checks.h"

#include "engine/core/game.h"
#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"

namespace kh {

Playscript::Checks gamePlayChecks() {
    Playscript::Checks checks;
    checks["door"] = [](Game& game, const std::string& arg) -> std::optional<std::string> {
        if (arg != "open" && arg != "closed") return "expect door open|closed, not \"" + arg + "\"";
        LevelFurniture* furniture = LevelFurniture::of(game);
        // The level's furniture knows its door; scenes without furniture are searched for an Exit.
        Exit* exit = furniture ? furniture->door() : game.findComponent<Exit>(true);
        if (!exit) return std::string("no door (Exit) in the scene");
        std::string found = exit->opened() ? "open" : "closed";
        if (found == arg) return std::nullopt;
        return "the door is " + found;
    };
    return checks;
}

}  // namespace kh

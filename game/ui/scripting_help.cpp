#include "game/ui/scripting_help.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"
#include "game/ui/restart_level.h"

namespace kh {

void ScriptingHelp::OnCollisionEnter(SceneObject* other) {
    if (other && other->tag() == "Enemy") other->sendMessage("ApplyDamage", Arg{kEnemyDamage});
}

void ScriptingHelp::moveObjectByAccelerometer() {
    auto* body = object().get<Rigidbody>();
    Input* input = game().subsystem<Input>();
    if (!body || !input) return;
    const Vec3 a = input->acceleration();
    body->gravityScale = -a.y;
    body->addForce({a.x * 10, 0});
}

void ScriptingHelp::openDoor() {
    playSoundOf(&object());
    if (Exit* door = LevelFurniture::doorOf(game())) door->openDelayed_1();
}

void ScriptingHelp::restartLevel() {
    if (RestartLevel* restart = game().findComponent<RestartLevel>()) restart->restartLevel();
}

void ScriptingHelp::describe(TypeBuilder<ScriptingHelp>& t) {
    t.message("OnCollisionEnter", &ScriptingHelp::OnCollisionEnter);
    t.method("moveObjectByAccelerometer", &ScriptingHelp::moveObjectByAccelerometer)
        .method("openDoor", &ScriptingHelp::openDoor)
        .method("restartLevel", &ScriptingHelp::restartLevel);
}

KH_COMPONENT(ScriptingHelp)

}  // namespace kh

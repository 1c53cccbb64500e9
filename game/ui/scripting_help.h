#pragma once
// Ready-made reactions for level scenes: damage to an "Enemy" it bumps into, a body steered by
// the accelerometer, the door opening and a restart.
#include "engine/core/core.h"

namespace kh {

class ScriptingHelp : public Component {
public:
    static constexpr int kEnemyDamage = 10;

    /// A contact: an object tagged "Enemy" gets "ApplyDamage" with 10.
    void OnCollisionEnter(SceneObject* other);
    /// Gravity scale = -accelerometer y; a force of (accelerometer x × 10, 0).
    void moveObjectByAccelerometer();
    /// Plays this object's sound and opens the door "Exit" one second later.
    void openDoor();
    /// Reloads the level through the scene's RestartLevel.
    void restartLevel();

    static void describe(TypeBuilder<ScriptingHelp>& t);
};

}  // namespace kh

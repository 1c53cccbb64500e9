#pragma once
// The furniture every level carries (the door, the inventory bar, the toolbox), found once per
// scene: the component sits on the root of the template "LevelFurniture" and names its pieces,
// so level code asks for them typed instead of looking objects up by name.
#include "engine/core/core.h"

namespace kh {

class Exit;
class Inventory;
class Settings;

class LevelFurniture : public Component {
public:
    ObjectRef exit;       // the object "Exit" with the door's Exit component
    ObjectRef inventory;  // the object "Inventory" with the bar
    ObjectRef toolbox;    // the gear button whose Settings open and close the toolbox

    Exit* door() const;
    Inventory* bar() const;
    Settings* settings() const;

    /// The furniture of the scene `game` runs, or nullptr when the scene has none (the menu).
    static LevelFurniture* of(Game& game);
    /// The door of the running level, or nullptr outside a level.
    static Exit* doorOf(Game& game);

    static void describe(TypeBuilder<LevelFurniture>& t);

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace kh

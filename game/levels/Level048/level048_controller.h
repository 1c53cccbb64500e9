#pragma once
// The four carved stones before the temple door: pressed in the order of the signs over the
// door they stay pressed in; a wrong stone plays the error sound and all of them come back
// up. The right order makes the main stone in front of the door sink into the ground.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level048Controller : public Component {
public:
    ObjectRef errorAudio;             // sound sources
    ObjectRef magicAudio;
    ObjectRef stoneAudio;
    std::vector<ObjectRef> arrStones; // the pressable stones, each with children "geom" and "stone_Light"
    ObjectRef mainStone;              // the boulder in front of the door
    std::string currentPass;          // the names of the stones pressed so far

    void clickToStone(SceneObject* stone);
    void hideStoneLight(SceneObject* stone);
    /// Every stone that is pressed in comes back up.
    void restart();
    void playMagicAudio();
    void hideMainStone();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level048Controller>& t);

protected:
    void onStart() override;

private:
    std::string password;
};

}  // namespace kh

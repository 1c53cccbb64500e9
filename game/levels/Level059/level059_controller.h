#pragma once
// The monkeys in the jungle trees, on the object "Items". Turn after turn, the monkey facing
// the man's pedestal holds up a rock and throws it at his head a second later; the player moves
// him from pedestal to pedestal. When every rock pile is used up, the door opens; two hits and
// the man is down.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level059Controller : public Component {
public:
    std::vector<ObjectRef> arrMonkeys;    // three monkeys (Level059Monkey, a child "rock")
    std::vector<ObjectRef> arrPedestals;  // three pedestals (Level059Pedestal), monkeys' order
    std::vector<ObjectRef> arrStones;     // every rock-pile object of all the monkeys
    Picture sprLeftMonkeyWithStone;       // the monkeys at 0 and 2
    Picture sprCenterMonkeyWithStone;     // the monkey at 1
    Picture sprLeftMonkey;
    Picture sprCenterMonkey;

    int random = 0;               // the monkey whose turn it is
    int hp_man = 2;               // hits the man can still take
    bool isMonkeyPrepare = false; // a throw cycle is running

    /// The pedestals take no more taps.
    void disablePedestal();
    /// One turn: the monkey facing the man's pedestal holds up a rock, or the cycle ends.
    void prepareMonkey();
    /// Every rock pile used up: the pedestals lock and the door opens.
    void checkFinish();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();
    /// The throw of the monkey whose turn it is.
    void stoneToMan();

    /// The picture of the monkey at `index`, idle or holding up a rock.
    const Picture& monkeyPicture(int index, bool withStone) const;

    static void describe(TypeBuilder<Level059Controller>& t);

protected:
    void onStart() override;

private:
    /// The monkey at `index` (logged when the list has none there).
    SceneObject* monkeyAt(int index);
};

}  // namespace kh

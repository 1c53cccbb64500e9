#pragma once
// The jungle temple: two broken halves of a stone tablet hide behind the lianas; both in the
// bar, they join into the tablet, which tells the order of the signs on the temple buttons.
// Every right press lights one of the tablet's stones, a wrong one puts them all out.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level046Controller : public Component {
public:
    std::vector<ObjectRef> arrStones;   // the tablet's stones that light up, in order
    ObjectRef stone;                    // the joined tablet, hidden until the halves join
    ObjectRef magicAudio;
    ObjectRef errorAudio;
    std::vector<ObjectRef> arrButtons;  // the temple buttons (two-letter names)
    std::string strPassword = "s4s2s6s1s3";  // the button names in pressing order
    std::string strCurrentPass;         // the names pressed so far
    int stounCount = 0;                 // the items counted in the bar

    /// After every button press: lights the next stone, or puts them all out on a wrong press.
    void checkFinish();
    /// Zooms the tablet in, or back to its place.
    void clickToStone();
    /// An item has come into the bar: the bar is counted 1 s later.
    void stounToInventory();
    void animateStoun();
    void removeStone();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level046Controller>& t);

protected:
    void onStart() override;

private:
    bool isStoneScaled = false;
    Vec3 stoneStartPos;
};

}  // namespace kh

#pragma once
// The stone board in the cellar wall: its stone buttons must be pressed in the order the
// parchment shows. A wrong full sequence buzzes and lets every stone up again; the right one
// makes the board vanish and opens the door. A tap on the board zooms it in and out.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level060Controller : public Component {
public:
    ObjectRef desk;                    // the board
    ObjectRef errorAudio;              // the buzz of a wrong sequence
    ObjectRef magicAudio;              // the chime of the right one
    std::vector<ObjectRef> arrStones;  // the stone buttons, each with a Level060Stone

    std::string currentPass;  // the names of the pressed stones, in the order of pressing

    /// Zooms the board in (1.4) or out (0.4).
    void scaleDesk();
    /// The right sequence solves the board; a wrong one as long as the answer resets it.
    void checkFinish();
    /// The board shrinks away; the door opening follows.
    void hideDesk();
    /// Plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level060Controller>& t);

private:
    bool isDeskScaled = false;
    // The stones' names in the order of the parchment: water, sun, fire, star.
    std::string strPassword = "stone4stone1stone6stone3";
};

}  // namespace kh

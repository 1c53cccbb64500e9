#pragma once
// The arrow board: twelve arrow tiles, each pointing its own way, and a note pinned beside them
// with six arrows drawn on it. A tap lights a tile or puts its light out; with six lit the board
// judges them: the note's six open the door, any other six buzz and the level starts again.
#include <string>

#include "engine/core/core.h"

namespace kh {

class Level069Controller : public Component {
public:
    ObjectRef magicAudio;
    ObjectRef errorAudio;
    std::string password;     // the answer: "n" and an arrow's name, six times (set at the start)
    std::string currentPass;  // the lit arrows, "n" and a name each, in the order they were lit
    int count = 0;            // right names at the last judgement; 6: the board takes no more taps

    /// A tap on `arrow`: lights it, or puts its light out when it is lit.
    void clickToArrow(SceneObject* arrow);
    /// The right six are lit: a chime, and the door opens.
    void finish();
    /// Loads the level again, as the toolbox's restart does.
    void restartLevel();
    /// The door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level069Controller>& t);

protected:
    void onStart() override;
};

}  // namespace kh

#pragma once
// The number board nailed over the door. Number tiles lie on the table below; dragged onto the
// board's three plates they make a sum, and only thirty lifts the board: the tiles off the
// board vanish, the board slides away with its tiles and the door opens. All the numbers are
// odd, so no three of them make thirty, unless the nine is turned upside down into a six.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class AudioSource;

class Level094Controller : public Component {
public:
    std::vector<ObjectRef> arrNumbers;  // the tiles; a tile's name is its number
    ObjectRef desk;                     // the board with the plates, over the door
    CompRef<AudioSource> magicAudio;
    CompRef<AudioSource> clickAudio;

    /// Adds up the tiles on plates; thirty solves the board.
    void checkFinish();
    /// The board slides off to the left.
    void hideDesk();
    /// The door opens a second later (the board was its only lock).
    void openDoor();

    /// The value the tiles on plates add up to now.
    int sumOnPlates() const;

    static void describe(TypeBuilder<Level094Controller>& t);

private:
    static constexpr int kTarget = 30;
};

}  // namespace kh

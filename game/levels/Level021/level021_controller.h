#pragma once
// The block board over the door: when the red block reaches the exit slot, the key lying
// beyond it is pushed out and drops to the floor; once it is taken, the board slides away and
// the lock on the door can be reached.
#include "engine/core/core.h"

namespace kh {

class AudioSource;

class Level021Controller : public Component {
public:
    ObjectRef key;                    // an item (Entity), not to be tapped up until it has dropped
    ObjectRef desk;                   // the board with its blocks
    ObjectRef doorlock;
    CompRef<AudioSource> touchAudio;  // a block is taken hold of (optional)
    CompRef<AudioSource> magicAudio;  // the key comes out (optional)
    CompRef<AudioSource> deskAudio;   // a block knocks against another or a wall (optional)

    /// The red block is in the exit: the key is pushed out of its slot.
    void keyToRight();
    /// The key drops to the floor, where a tap takes it.
    void keyToBottom();
    /// The board slides off to the left.
    void hideDesk();
    /// The key on the lock: the lock goes and the door opens a second later.
    void openDoor();
    void playTouchAudio();
    void playDeskAudio();

    static void describe(TypeBuilder<Level021Controller>& t);
};

}  // namespace kh

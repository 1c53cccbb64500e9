#pragma once
// The first door: the tutorial. A stone lies in the yard; the hands show how to pick it up, how
// to throw it from the bar at a window, and, once the window beside the door is broken and its
// latch can be reached, how to open the door.
#include "engine/core/core.h"

namespace kh {

class Level073Controller : public Component {
public:
    ObjectRef glassAudio;      // the glass breaking
    ObjectRef windowCollider;  // the door's latch, reachable once "window2" is broken
    ObjectRef glass;           // the falling shards, cloned for every broken window
    ObjectRef help1;           // tap the stone
    ObjectRef help2;           // throw it at the window
    ObjectRef help3;           // tap the door

    /// The stone thrown at `window`: the pane goes, its shards fall; the window by the door
    /// also frees the latch and brings up the last hint.
    void stoneToWindow(SceneObject* window);
    /// The latch is lifted: the door opens a second later.
    void openDoor();
    /// The last hint comes back, now pointing through the open door.
    void showHelp3();

    static void describe(TypeBuilder<Level073Controller>& t);
};

}  // namespace kh

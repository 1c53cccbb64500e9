#pragma once
// The yard behind the house: a stone through the window brings a paper fluttering down; the
// paper, looked at up close, shows that the boulder against the door can be pushed aside; behind
// it is the door's lock, which opens the door.
#include "engine/core/core.h"

namespace kh {

class Level030Controller : public Component {
public:
    ObjectRef window;    // the window pane: its sprite is the broken glass, hidden until the throw
    ObjectRef paper;     // the paper behind the window, inactive until the throw
    ObjectRef stone;     // the boulder in front of the door's lock
    ObjectRef doorlock;  // the lock, shown once the boulder has gone
    ObjectRef closeArea; // a screen-wide catcher shown with the close-up: a tap anywhere closes it

    /// The stone thrown at the window: the glass breaks and the paper flies out and lands.
    void stoneToWindow();
    /// Zooms the paper in, or back to where it landed.
    void scalePaper();
    /// Pushes the boulder off to the left, once the paper has been looked at.
    void hideStone();
    /// The lock is opened: the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level030Controller>& t);

private:
    /// Tweens the paper to `position`, `scale` and `rotation` over `seconds`.
    void tweenPaper(SceneObject& sheet, Vec3 position, Vec3 scale, Vec3 rotation, float seconds);

    bool isPaperScaled = false;
    bool isPaperOpen = false;
    Vec3 paperStartPos;
    Vec3 paperStartRot;
    Vec3 paperStartScale;
};

}  // namespace kh

#pragma once
// The ball of the maze board. A swipe sets the way it runs; it runs a fixed step every frame
// until it meets a cell: a fresh green cell takes it, a red cell, a wall ("colliders") or a
// visited cell throws it back onto the last cell it stood on. Every green cell it leaves is
// visited for good. On the finish cell the route is judged.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level056Ball : public Component {
public:
    std::vector<ObjectRef> arrCells;      // cells the route must visit
    std::vector<ObjectRef> arrFailCells;  // cells the route must not visit
    ObjectRef magicAudio;                 // the route is right
    ObjectRef errorAudio;                 // the route is wrong

    // The ways the ball runs (set by the swipes on the board).
    bool isSwipeRight = false;
    bool isSwipeLeft = false;
    bool isSwipeTop = false;
    bool isSwipeBottom = false;

    void OnTriggerEnter(SceneObject* other);
    /// A green cell left behind is visited.
    void OnTriggerExit(SceneObject* other);
    /// On the finish: every required cell visited and no forbidden one opens the door, anything
    /// else restarts the level.
    void checkFinish();
    /// Loads the level again through the toolbox's restart.
    void restartLevel();

    static void describe(TypeBuilder<Level056Ball>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Puts the ball at once on `cell` (its own z kept).
    void standOn(const SceneObject& cell);
    void stop();
    bool allBombed(const std::vector<ObjectRef>& cells, bool wanted) const;

    ObjectRef previosCollisionObject;
    Vec3 startPos;
};

}  // namespace kh

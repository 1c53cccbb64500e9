#pragma once
// The boarded barn door: two boards are screwed across it and the windmill that powers its lock
// is jammed by a branch of the old tree. The screwdriver pulls the four screws (each board falls
// once both of its screws are out), the axe cuts the branch off so the blades spin again; with
// both done the lock lights up, and a tap on it opens the door.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level034Controller : public Component {
public:
    ObjectRef topor;          // the axe (an item); inactive once it has been used up
    ObjectRef treePart;       // the branch jammed in the blades: an Animator ("rotate" shakes it)
    ObjectRef blades;         // the windmill's blades: an Animator ("rotate" spins them)
    ObjectRef woodCollider1;  // supports of the upper board
    ObjectRef woodCollider2;
    ObjectRef woodCollider3;  // supports of the lower board
    ObjectRef woodCollider4;
    ObjectRef wood1;          // the upper board (a body held kinematic until released)
    ObjectRef wood2;          // the lower board
    ObjectRef tree;
    ObjectRef doorlock;
    ObjectRef treeCollider;   // the trigger area where the blades knock the branch
    ObjectRef skripAudio;     // the creak of a screw coming out

    /// The screwdriver used on `shurup`: the screw comes out and frees the supports its name
    /// numbers; a board whose two supports are gone falls.
    void nailPullerToShurup(SceneObject* shurup);
    /// The axe used on the tree: the branch drops away and the blades start to spin.
    void toporToWood();
    /// The tree's tilt after the chop goes back.
    void treeToStartRot();
    /// The branch's shaking animation runs again.
    void enableTreeAnimation();
    /// Freezes both boards where they lie, hides the lock and opens the door one second later.
    void openDoor();

    static void describe(TypeBuilder<Level034Controller>& t);

private:
    /// The object behind `ref`, or nullptr after logging which field the scene left empty.
    /// Deactivates support `index` (1-4) and lets its board fall once its partner is gone too.
    void releaseSupport(int index);
    /// Makes the body of `board` dynamic or kinematic.
    void setBoardBody(ObjectRef& board, const char* field, bool falling);
    /// Both conditions are met: the lock lights up.
    bool allScrewsOut() const { return arrShurups.size() >= 4; }

    std::vector<SceneObject*> arrShurups;  // the screws pulled so far
};

}  // namespace kh

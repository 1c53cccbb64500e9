#pragma once
// The owls' perches: seven numbered owls sit on the seven perches of a figure of four lines of
// three, shuffled when the scene starts. Dragging an owl onto another swaps the two; when every
// line adds up to 12 the plank slides off the door and the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level071Controller : public Component {
public:
    ObjectRef col1, col2, col3, col4, col5, col6, col7;  // the perches, each with a Level071Collider
    ObjectRef magicAudio;
    ObjectRef desk;                   // the plank nailed across the door
    std::vector<ObjectRef> arrOwns;   // the seven owls
    std::vector<Vec3> arrOwnPos;      // the owls' world positions when the scene starts, in list order
    std::vector<int> randoms;         // the position indices already given out by the shuffle

    /// Every owl that isn't held gets a small collider, so the held one meets it only near its middle.
    void setOwnSmallColliderSize();
    /// Every owl gets its full collider back.
    void setOwnNormalColliderSize();
    void disableColliders();
    void enableColliders();
    /// The four lines are added up; all four at 12 solve the puzzle.
    void checkFinish();
    /// The plank slides off to the left; the door opens two seconds later.
    void hideDesk();
    /// The door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level071Controller>& t);

protected:
    void onStart() override;

private:
    void setColliders(bool on);
    /// The number on perch `perch`.
    int ownOf(const ObjectRef& perch) const;
};

}  // namespace kh

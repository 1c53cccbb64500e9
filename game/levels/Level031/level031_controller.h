#pragma once
// The campsite by the hut, on the object "Items": the smoke of the campfire that hangs over
// the door (a tap blows it away for a moment) and the door opening.
#include "engine/core/core.h"

namespace kh {

class Level031Controller : public Component {
public:
    ObjectRef smoke;     // the smoke cloud over the door, with a box collider
    ObjectRef doorlock;  // the padlock on the door

    /// Fades the smoke out and makes it untouchable; "showSmoke" 2.5 s later.
    void hideSmoke();
    /// The smoke drifts back and is touchable again.
    void showSmoke();
    /// Hides the padlock, plays this object's sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level031Controller>& t);
};

}  // namespace kh

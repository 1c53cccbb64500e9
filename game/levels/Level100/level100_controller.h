#pragma once
// The gull and the fish on the ship's deck. The gull flies over the deck with a fish in its
// beak; a tap on it drops the fish above the left button, the right button or the hatch between
// them, depending on where the gull is. The cat jumps after the fish (see Level100Fish).
#include "engine/core/core.h"

namespace kh {

class Level100Controller : public Component {
public:
    ObjectRef gull;         // flies to and fro (its animation)
    ObjectRef fish;         // carried by the gull as its child
    ObjectRef leftButton;
    ObjectRef rightButton;

    /// The gull tapped while it carries the fish: the fish falls.
    void clickToGull();
    /// The hatch has closed behind the cat: the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level100Controller>& t);

protected:
    void onUpdate() override;

private:
    bool isClickToGull = false;
};

}  // namespace kh

#pragma once
// The tailor's shop: the ghost of the old tailor haunts its door and keeps the barrier tape down
// until his mannequin wears the colours he dreams of. A tap on a piece of the mannequin's clothes
// dyes it the next colour; with all three right, the ghost fades away, the tape swings up and
// the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level079Controller : public Component {
public:
    ObjectRef magicAudio;              // the chime of the solved puzzle
    ObjectRef lenta;                   // the barrier tape across the door, pinned at its left end
    ObjectRef stranger;                // the ghost
    std::vector<ObjectRef> arrClothes; // hat, coat and trousers (each a Level079Clothes)

    /// A tap on the piece of clothes `clothes`: it takes its next colour, then the outfit is checked.
    void clickToMen(SceneObject* clothes);
    /// The ghost fades out.
    void hideStranger();
    /// The tape swings up out of the doorway.
    void hideLenta();
    /// Plays this object's sound and opens the door a second later.
    void openDoor();

    static void describe(TypeBuilder<Level079Controller>& t);

private:
    /// All three pieces show their right colours: the ghost is content and the clothes stay put.
    void checkClothes();
};

}  // namespace kh

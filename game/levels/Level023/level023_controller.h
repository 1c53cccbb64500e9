#pragma once
// The shark in the lagoon in front of the door. A tap only makes it snap; the spear used on it
// makes it thrash and sink out of the way, and the door opens.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level023Controller : public Component {
public:
    ObjectRef akula;                // the shark: Sprite, AudioSource
    std::vector<Picture> sprAkuls;  // 0 at rest, 1 hit, 2 thrashing

    /// A tap on the shark: it snaps for a moment.
    void onAkulaClick();
    /// The shark at rest again, facing its own way.
    void normalAkulaState();
    /// The spear used on the shark: it thrashes, this way and that, and sinks.
    void moveAkulaRight();
    void moveAkulaLeft();
    /// The shark sinks to the bottom; the door opens once it is gone.
    void akulaToTrum();
    void openDoor();

    static void describe(TypeBuilder<Level023Controller>& t);

private:
    void showPicture(size_t index);
};

}  // namespace kh

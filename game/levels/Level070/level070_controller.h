#pragma once
// The painter's workshop: four paint pots stand in front of the easel that blocks the door.
// The painting on the wall says in which order the colours go on; each pot tapped in its turn is
// put away, a wrong one buzzes and every pot comes back. The full order slides the easel aside
// and the door opens.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level070Controller : public Component {
public:
    std::vector<ObjectRef> arrPaints;  // the four pots, "red", "blue", "yellow" and "green"
    ObjectRef errorAudio;
    ObjectRef clickAudio;
    ObjectRef magicAudio;
    ObjectRef desk;                    // the easel in front of the door

    /// A tap on `pot`: right in the order it is put away, wrong it buzzes and all pots return.
    void clickToPaint(SceneObject* pot);
    /// Every pot comes back and the order starts again.
    void restart();
    /// The easel slides off to the left; the door opens two seconds later.
    void hideDesk();
    /// The door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level070Controller>& t);

protected:
    void onCreate() override;

private:
    std::string password;     // the four pot names in the painting's order
    std::string currentPass;  // the names tapped so far
};

}  // namespace kh

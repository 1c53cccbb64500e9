#pragma once
// The padlocked cellar door. The torch shone into the padlock opens its close-up; the two picks
// (a safety pin and a paperclip) go into its keyway; held open, they let the cylinder turn,
// and a quarter turn opens the padlock: the close-up shrinks back into it and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level074Controller : public Component {
public:
    ObjectRef minigame;  // the padlock's close-up
    ObjectRef doorlock;  // the padlock on the door

    /// A pick used on its place in the keyway: it shows there and can be dragged.
    void clickToOtmichki(SceneObject* otmichka);
    /// The torch used on the padlock (or a later tap on it): the close-up opens.
    void showMinigame();
    /// The padlock is open: the close-up shrinks back into it, and the door follows.
    void hideMinigame();
    /// Takes the padlock off and opens the door a second later.
    void openDoor();

    static void describe(TypeBuilder<Level074Controller>& t);
};

}  // namespace kh

#pragma once
// The cowboy and the Indian. A tap on the cowboy makes him grin, and a second later the Indian
// holds out his pipe of peace. The pipe taken to the cowboy's mouth is smoked for six seconds;
// when it is handed back, the pleased cowboy lets a key drop from his hat, and the key opens
// the lock on the door.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level099Controller : public Component {
public:
    ObjectRef cowboy;      // sprite and sound (the key's fall)
    ObjectRef indiaRelax;  // the Indian at rest (box collider: a tap makes him angry)
    ObjectRef indiaFire;   // the Indian shown for a second when he is tapped
    ObjectRef indiaGive;   // the Indian holding out his pipe
    ObjectRef pipe;        // the pipe as drawn in the cowboy's mouth
    ObjectRef key;
    ObjectRef doorlock;
    Picture sprCowboy1;    // the cowboy as he stands
    Picture sprCowboy2;    // the cowboy grinning
    ObjectRef clickAudio;
    ObjectRef swipeAudio;

    /// The cowboy tapped: he grins for a second, then the Indian offers his pipe.
    void clickToCowboy();
    /// The cowboy as he stands again.
    void cowboyToNormalState();
    /// The Indian holds out his pipe.
    void indiaGivePipe();
    /// A click, unless the cowboy's whoosh is still playing.
    void click();
    /// The Indian tapped: angry for a second.
    void clickToIndia();
    /// The Indian back at rest.
    void showIndiaRelax();
    /// The pipe in the cowboy's mouth for six seconds; the Indian can no longer be tapped.
    void showPipe();
    /// The Indian sits back at rest.
    void clickToPipe();
    /// The pipe handed back: the key shows in the cowboy's hat and drops half a second later.
    void hidePipe();
    /// The key falls to the ground and straightens.
    void keyToBottom();
    /// The key on the lock: the lock goes, the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level099Controller>& t);
};

}  // namespace kh

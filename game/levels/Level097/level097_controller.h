#pragma once
// The street in front of the door, three chores in any order: the cigarette smouldering on the
// ledge is knocked down and dropped in the litter bin, the dog is sent into the car and the car
// drives off, and the camera is put on the bag the car was parked over. With all three done the
// door opens.
#include "engine/core/core.h"

namespace kh {

class Level097Controller : public Component {
public:
    ObjectRef sigareta;   // the cigarette: its fall (animation), its sound, a DragListener
    ObjectRef smoke;
    ObjectRef red_circle; // the no-smoking sign, wobbling while the cigarette smoulders
    ObjectRef carDoor;    // animation trigger "New Trigger" opens and closes it
    ObjectRef dog;
    ObjectRef chain;
    ObjectRef car;
    ObjectRef camera1;
    ObjectRef bag;        // box collider, off until the car has gone
    ObjectRef carAudio;
    ObjectRef swipeAudio;
    ObjectRef clickAudio;
    ObjectRef magicAudio;
    bool isCarDoorOpen = false;
    bool isCarHide = false;
    bool isCameraToBag = false;

    /// The cigarette knocked off the ledge: it falls to the pavement and can be dragged.
    void sigaretaToBottom();
    /// The fall is over: the cigarette now answers drags (Level097Sigareta).
    void disableSigaAnimation();
    /// Opens the car door, or shuts it when open.
    void openCarDoor();
    /// The dog sent to the car: in through the open door, which shuts, and the car leaves.
    void dogToCar();
    /// The car drives off with the dog, and the bag it stood over can be reached.
    void playCarAudio();
    /// The camera put on the bag, once the car has gone.
    void cameraToBag();
    /// All three chores done: a chime, and the door opens.
    void checkFinish();
    void openDoor();

    static void describe(TypeBuilder<Level097Controller>& t);
};

}  // namespace kh

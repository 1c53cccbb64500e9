#pragma once
// The film star's back door. A photographer waits by the kerb; a tap on his camera fires the
// flash. The door code is painted on the bottom of the dustbin: only a shot of the bin rolled
// onto the chalk mark and tipped towards the camera shows it, and that photo can then be looked
// at again with every tap. The code lock on the door opens it; the star then takes no taps.
#include "engine/core/core.h"

namespace kh {

class Level078Controller : public Component {
public:
    ObjectRef flash;        // the flash burst at the camera
    ObjectRef trash;        // the dustbin (turned by the finger, rolled on its dolly)
    ObjectRef photo;        // the photo close-up
    ObjectRef digitalLock;  // the code lock's object (its Digital_lock_controller)
    ObjectRef man;          // the film star by the door (with a box collider)

    /// A tap on the camera: the photo once it exists, else a flash and, with the bin in the
    /// shot, the photo.
    void clickToPaparazzi();
    /// The flash is over.
    void disableFlash();
    /// A touch on the photo puts it away.
    void onPhotoTouchDown();
    /// A touch on the code lock: about to zoom in, it comes in front of the scene; zoomed, back.
    void onLockTouchDown();
    /// The code is right: the star takes no more taps.
    void onOpenDoor();

    static void describe(TypeBuilder<Level078Controller>& t);

private:
    bool isPhotoExist = false;
};

}  // namespace kh

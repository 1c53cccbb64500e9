#pragma once
// The boarded-up door. Five boards are nailed across it, each held by a bar that a padlock
// locks. The first key opens the first padlock only; that padlock, thrown at the crow on the
// roof, makes it drop the key it holds, which opens the other four.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level042Controller : public Component {
public:
    ObjectRef toolboxAudio;  // the click of a padlock opening
    ObjectRef crow;          // sprite and sound
    ObjectRef keyOnCrow;     // the key in the crow's beak (an item, box collider off until it lands)
    ObjectRef stick1;        // the bars, each with a DragListener (off until its padlock opens)
    ObjectRef stick2;
    ObjectRef stick3;
    ObjectRef stick4;
    ObjectRef stick5;
    ObjectRef stone;     // the stone lying on the third bar (DragListener)
    ObjectRef doorlock;  // the lock picture on the door
    Picture sprCrowFly;  // the crow taking off

    /// A key used on `padlock`: it clicks open and drops 0.7 s later, freeing its bar.
    void openLock(SceneObject* padlock);
    /// The first padlock thrown at the crow: it takes off a second later.
    void lockToCrow();
    /// Hides the lock picture, plays this object's sound and opens the door one second later.
    void openDoor();
    /// The first padlock drops to the ground, where it can be picked up; the first bar is free.
    void lockToBottom();
    /// Any other padlock drops to the ground and frees its bar.
    void open();
    /// The crow flies off and lets its key fall.
    void hideCrow();
    /// The fallen key can be picked up.
    void enableKey2Collider();

    static void describe(TypeBuilder<Level042Controller>& t);

private:
    void turnOnDrag(ObjectRef& ref);
    void dropCurrentLock(SceneObject& lock);

    ObjectRef currentLock;  // the padlock being opened
};

}  // namespace kh

#pragma once
// The frozen workshop, on the object "Items": the stove drum pushed onto its place, the icicles
// that the heat and the fire melt step by step, the little cupboard door with the newspaper
// behind it, and the lock on the door that thaws last.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"

namespace kh {

class Level086Controllers : public Component {
public:
    ObjectRef individualSeriDoor;         // the little cupboard door, with its sound
    ObjectRef newspaperInIndividualSeri;  // the newspaper drawn behind it (Animator "goTooBottom")
    ObjectRef newspaperEntity;            // the newspaper that can be burnt (inactive at start)
    ObjectRef barrel;                     // the stove drum: DragListener, BarrelLevel086, sound
    ObjectRef barrelCollider;             // the drum's place under the door
    ObjectRef nailPuller;                 // the nail puller behind the drum (collider off at start)
    ObjectRef key;                        // the key in the cupboard (collider off at start)
    ObjectRef fire;                       // the fire: box collider (trigger "fire"), sound
    ObjectRef doorLock;                   // the lock on the door: box collider (off at start), sound
    CompRef<AudioSource> swipeAudio;
    std::vector<ObjectRef> arrIcicle;

    /// The little door swings open and the newspaper behind it slides down.
    void openIndividualSeri();
    /// The drum has reached its place: it snaps in and can't be dragged any more.
    void BarrelGoTooPosition1();
    /// Something has burnt in the fire: the icicles shrink (or melt, the second time).
    void icicleScale2();
    /// The key on the lock: the door opens a second later.
    void openDoor();
    void barrelAudioPlay();
    void newspaperGoTooBottom();
    void showNewspaper();
    void icicleScale1();
    void fireScale();

    static void describe(TypeBuilder<Level086Controllers>& t);

private:
    void setColliderOf(SceneObject* o, bool on, const char* what);
    void setBarrelDraggable(bool on);

    int step = 0;  // 1 drum in place, 2 one thing burnt, 3 two things burnt
};

}  // namespace kh

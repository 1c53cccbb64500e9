#pragma once
// The wild-west yard, on the object "Items": the glowing cigarette, the dynamite's fall, the
// screen shaking with the explosion that blows the sand away, the bucket and the well, and the
// key that opens the door.
#include "engine/core/core.h"

namespace kh {

class Level005Dinamit;

class Level005Controller : public Component {
public:
    ObjectRef sigaretFire;    // the glowing tip of the cigarette
    ObjectRef westContainer;  // the parent of the scene's picture: it shakes with the blast
    ObjectRef dinamit;        // with a box collider, off until it has landed
    ObjectRef pesok;          // the sand over the bucket
    ObjectRef boom;           // the explosion picture
    ObjectRef boomAudio;      // the explosion sound
    ObjectRef vedro;          // the buried bucket (an item), touchable once the sand is gone
    ObjectRef vedro2;         // the full bucket at the well, with a sound and a child "water"
    ObjectRef doorlock;
    ObjectRef kolodec;        // the well, with a box collider

    /// The cigarette fades to half; "sigaretAnim2" 2 s later.
    void sigaretAnim();
    /// The cigarette glows fully again; "sigaretAnim" 2 s later.
    void sigaretAnim2();
    /// The dynamite drops to the ground; it becomes touchable when it lands.
    void dinamitToBottom();
    /// Makes the landed dynamite touchable and its landing place its home.
    void enableDinamitCollider();
    /// One shake of the picture; the third one brings the blast's sound and clears the sand.
    void vibrateScreen();
    /// Turns the picture back; shakes again until it has shaken three times.
    void rotateLeft();
    /// The explosion, the sand and the dynamite are gone.
    void hidePesok();
    /// The empty bucket used on the well: the full bucket appears there.
    void vedroToKolodec();
    /// The water is poured out of the full bucket.
    void vedroToProbirka();
    /// The key used on the lock: the door opens 1.5 s later.
    void openDoor();
    /// Loads the level again through the toolbox's restart.
    void restartLevel();

    static void describe(TypeBuilder<Level005Controller>& t);

protected:
    void onStart() override;

private:
    int countVibrate = 0;
    CompRef<Level005Dinamit> dinamitScript;
};

}  // namespace kh

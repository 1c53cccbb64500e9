#pragma once
// The police car on the night street. It drives its round (a looping animation) while the thief
// whistles now and then. If it passes the lamp-lit spot while the thief stands on it, it stops
// with its siren, a policeman takes the thief away, the car leaves, two shots sound and the door
// opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level080Point;

class Level080Car : public Component {
public:
    ObjectRef carStoppedAudio;        // the brakes
    ObjectRef policeMan;
    ObjectRef vorb;                   // the thief; his sound is the whistle
    ObjectRef gunAudio;
    ObjectRef toolbox;                // its sound is played when the door opens
    ObjectRef mainPoint;              // the marked spot, with its collider
    std::vector<ObjectRef> arrPoints; // the chalk marks, faded when the siren sounds

    /// The thief whistles, and again after 7 to 11 seconds, until the car has stopped.
    void playVorbAudio();
    /// The siren; the chalk marks fade; the policeman comes half a second later.
    void playSirenaAudio();
    void showPoliceMan();
    /// The thief is led off to the left.
    void hideVorb();
    /// The car drives off to the left.
    void hideCar();
    /// A shot; the first one is followed by a second 0.2 s later and the door.
    void playGunShot();
    void openDoor();

    static void describe(TypeBuilder<Level080Car>& t);

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    CompRef<Level080Point> point;
    int gunShotCount = 0;
    bool isCarStopped = false;
};

}  // namespace kh

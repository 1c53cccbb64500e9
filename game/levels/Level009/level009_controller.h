#pragma once
// The boarded door of the saloon yard. Two taps on the barrel knock it over and show the pistol
// behind it; the pistol, taken up, becomes the gun in hand. Every press on the yard fires; the
// four screws that hold the two boards across the door are shot out, the boards fall in pairs
// of screws, and with the fourth screw gone the door opens.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class AudioSource;

class Level009Controller : public Component {
public:
    ObjectRef bariel;        // the barrel
    ObjectRef gun1;          // the pistol behind the barrel, with its sound
    ObjectRef gun2;          // the gun in hand, with its sound and the muzzle flash child "shot"
    ObjectRef hole;          // the bullet-hole template
    ObjectRef perezaryadka;  // the reloading sound
    bool isShurup1Dead = false;
    bool isShurup2Dead = false;
    bool isShurup3Dead = false;
    bool isShurup4Dead = false;
    bool isWood1Dead = false;
    bool isWood2Dead = false;

    /// A tap on the barrel: it rocks; the second one knocks it away from the pistol.
    void tapToBariel();
    void barielToStartPos();
    /// A tap on the pistol: it is lifted up close, then goes into the player's hand.
    void showPistol();
    void pistolToBottom();
    void showGun();
    void playPerezaryadkaAudio();
    /// The recoil, the bang and the flash of one shot.
    void animateGun();
    void hideFire();
    void OnTouchDown(Vec2 screenPos);
    /// A shot at `screenPos` while the gun is in hand; its hole is put under `parent`.
    void fire(Vec2 screenPos, SceneObject* parent);
    /// With all four screws shot the gun is put away and the door opens.
    void checkFinish();
    void openDoor();
    /// The bullet holes in the scene now.
    int holeCount() const { return static_cast<int>(holes.size()); }

    static void describe(TypeBuilder<Level009Controller>& t);

protected:
    void onStart() override;

private:
    /// A bullet hole at the world point under `screenPos`; the oldest go when there are many.
    void makeHole(Vec2 screenPos, SceneObject* parent);

    CompRef<AudioSource> barielSource;
    int tapBarielCount = 0;
    std::vector<ObjectRef> holes;
};

}  // namespace kh

#pragma once
// The showdown in front of the saloon, on the object "Items". The cowboy across the street fires
// at the player every 2.2 seconds. Once the three rifle parts are in the bar, the rifle is put
// together (the parts leave the bar); the first tap on it raises the crosshair, every further tap
// fires, and a shot with the crosshair on the cowboy ends the duel and opens the door.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level029Collider;

class Level029Controller : public Component {
public:
    ObjectRef cowboy;        // "CowBoy": a sound source (his shot) and the child "shot" (the flash at his gun)
    ObjectRef attack;        // the bang in front of the player when he fires
    ObjectRef aim;           // the crosshair
    ObjectRef vintovka;      // the rifle, with a sound source
    ObjectRef blood;         // the hit
    CompRef<Level029Collider> aimCollider;  // the crosshair's hit area

    /// The cowboy fires: the flash at his gun, the bang in front of the player, his shot.
    void fireCowboy();
    /// The flash at his gun goes; he fires again two seconds later.
    void hideShot();
    void hideAttack();
    /// The rifle part `go` is in the bar; with three, the rifle is put together a second later.
    void checkAvtomat(SceneObject* go);
    /// Shows the rifle and takes every part out of the bar.
    void showVintovka();
    /// A tap on the rifle: raises the crosshair, or fires.
    void showAim();
    void hideBlood();
    /// The cowboy drops flat.
    void hideCowboy();
    void hideAim();
    /// Plays this object's sound; the door opens one second later.
    void openDoor();

    static void describe(TypeBuilder<Level029Controller>& t);

protected:
    void onStart() override;

private:
    SceneObject* cowboyShot() const;

    CompRef<AudioSource> cowboyFire;  // the cowboy's sound source
    std::vector<ObjectRef> parts;     // the rifle parts found so far
};

}  // namespace kh

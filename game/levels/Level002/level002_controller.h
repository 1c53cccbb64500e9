#pragma once
// The shooting gallery: the player picks up the gun, shoots at the wall and at the three cowboys
// that pop up from behind the counter one at a time, and loses health when a cowboy shoots first.
// When the last cowboy is down the door opens; when the player's health runs out the level
// starts over.
#include <vector>

#include "engine/audio/sound_field.h"
#include "engine/core/core.h"

namespace kh {

class Level002Cowboy;

class Level002Controller : public Component {
public:
    ObjectRef gun;       // the gun in the player's hand, with a child "fire" and a sound
    ObjectRef gun2;      // the gun lying on the counter until it is picked up
    ObjectRef cowboy1;
    ObjectRef cowboy2;
    ObjectRef cowboy3;
    ObjectRef hp;        // the player's health bar
    ObjectRef hole;      // the bullet-hole template
    ObjectRef manCry;    // an object with a sound: the player's last hit
    SoundName pikUpGunAudio;
    bool isGunExist = false;

    /// The gun leaves the counter and comes into the player's hand: shooting is possible.
    void showGun();
    /// A shot at the wall (with the gun only): the gun kicks and a fading hole is left there.
    void OnTouchDown(Vec2 screenPos);
    /// The gun's kick, flash and sound.
    void animateGun();
    void hideFire();
    /// A random living cowboy pops up, and again every 3 s; with none left the door opens.
    void moveCowboys();
    /// A cowboy's shot hit the player: the health bar shrinks; the fifth hit restarts the level.
    void fireToUser();
    void restartLevel();
    /// Takes a dead cowboy off the list of the living.
    void removeCowboy(SceneObject* cowboy);

    /// Holes now on the wall.
    int holeCount() const { return static_cast<int>(holes.size()); }
    /// The player's health counter (6 at the start, 1 is dead).
    int hpCount() const { return hp_count; }
    /// Cowboys still standing.
    int livingCowboys() const { return static_cast<int>(arrCowboys.size()); }

    static void describe(TypeBuilder<Level002Controller>& t);

protected:
    void onStart() override;

private:
    std::vector<ObjectRef> arrCowboys;
    int hp_count = 6;
    std::vector<ObjectRef> holes;
};

}  // namespace kh

#pragma once
// The saloon, on the object "Items": the champagne the barman puts on the counter, handed to
// the gunman; he turns to the barman, who slides a second bottle along the counter and ducks.
// The gunman turns back two seconds later and shoots, unless the bottle has hit him first; the
// shot opens the toolbox menu for a restart.
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level089Controller : public Component {
public:
    ObjectRef bottle;             // the champagne on the counter, an item (inactive at start)
    ObjectRef bottleInInventory;  // the champagne on its way to the gunman
    ObjectRef killer;             // Sprite, sound
    ObjectRef bottleFromBarmen;   // the second bottle: Level089Bottle, box collider
    ObjectRef barmen;
    ObjectRef attack;             // the flash of the shot on the screen (inactive at start)
    ObjectRef fire;               // the muzzle flash (inactive at start)
    CompRef<AudioSource> glassSound;
    CompRef<AudioSource> heySound;
    CompRef<AudioSource> gunSound;
    CompRef<AudioSource> crySound;
    Picture sprKillerFace;
    Picture sprKillerZad;

    bool isKillerKilled = false;  // the second bottle hit him
    bool isKillMe = false;        // he has shot

    /// The barman puts the champagne on the counter.
    void showShampan();
    /// The champagne on the gunman: it flies over to him.
    void bottleToKiller();
    void playGlassAudio();
    /// He turns back: a cry if the bottle got him, else he draws.
    void killMe();
    /// The toolbox menu opens so the player can start again.
    void restartLevel();
    void openDoor();
    void playKillerAudio();
    void hideBottle();
    void barmenBottle();
    void showKillerZad();
    void playHeyAudio();
    void showFire();
    void showAttack();

    static void describe(TypeBuilder<Level089Controller>& t);

private:
    void setKillerPicture(const Picture& picture);
    void setBarmenBottleTouchable(bool on);
};

}  // namespace kh

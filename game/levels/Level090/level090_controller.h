#pragma once
// The thief's den, on the object "Items" (which holds the room, so a dodge tilts it): the bottle
// that falls from the shelf, given to the thief, makes him drop the key, knock his table over
// and start shooting. Every few seconds he turns and aims; the blinking arrow is the side to
// dodge to, tapped before the shot. Three hits and the toolbox menu opens. The key opens the box
// with the axe; three blows of the axe on his table and he runs, the police come, the door opens.
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level090Controller : public Component {
public:
    ObjectRef bottle1;         // the bottle on the shelf, an item (inactive at start)
    ObjectRef stol1;           // the table as it stands
    ObjectRef stol2;           // the table knocked over: Animator "rotate", sound (inactive at start)
    ObjectRef killer;          // Sprite, sound, the child "fire" (the muzzle flash)
    ObjectRef key;             // the key he drops, an item (inactive at start)
    ObjectRef boxDoor;         // the lid of the box: Animation (off at start), box collider
    ObjectRef strelka_left;    // the dodge arrows, with the children "migalka_left" and
    ObjectRef strelka_right;   // "migalka_right" (Animator "animate"); inactive at start
    ObjectRef city_container;  // the backdrop, tilted by a dodge
    ObjectRef atack;           // the flash of a hit (inactive at start)
    ObjectRef hp_user;         // the player's life bar (inactive at start)
    ObjectRef police;          // the police car, with its sound
    Picture spr_killer_tors;
    Picture sprKillerRun;
    CompRef<AudioSource> gunSource;

    /// A tap on the shelf: the bottle falls onto the ledge below.
    void showBottle();
    /// The key on the box: its lid swings open.
    void openBox();
    /// The bottle given to the thief: the key drops and the duel begins.
    void bottleToVor();
    /// A dodge to the left (only while he aims).
    void clickLeftArrow();
    /// A dodge to the right (only while he aims).
    void clickRightArrow();
    /// A blow of the axe on his table; the third one makes him run.
    void axToStol();
    void openDoor();
    void killerPrepareFire();
    void killerFire();
    void hideFire();
    void hideAtack();
    void hideKiller();
    void showPolice();

    static void describe(TypeBuilder<Level090Controller>& t);

private:
    SceneObject* killerFireFlash(const char* step);
    void setTilt(float degrees);
    void openToolboxMenu();

    bool isPrepareToFire = false;
    bool isClickToLeft = false;
    bool isClickToRight = false;
    int hp_user_count = 4;
    int axToStolCount = 0;
};

}  // namespace kh

#pragma once
// The desert trail. A rider gallops across every few seconds, firing into the air; a rope
// stretched across the trail throws him, and he leaves his gun. With the gun in hand the key
// that hangs from the dead tree is shot down, picked up and put in the lock.
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level006GunCollider;

class Level006Controller : public Component {
public:
    ObjectRef india;       // the rider ("india"), with his gallop sound
    ObjectRef shot;        // his muzzle flash
    ObjectRef gunAudio;    // the sound of his shots
    ObjectRef rope;        // the rope stretched across the trail (inactive until tied)
    ObjectRef rope2;       // the coiled rope on the cactus (an item)
    ObjectRef horseAudio;  // the horse's cry when it stumbles
    ObjectRef doorlock;
    ObjectRef gunBottom;   // the empty gun belt on the post
    ObjectRef gunLeft;     // the gun in the player's hand
    ObjectRef gunCollider; // the screen-wide touch area of the gun (a Level006GunCollider)
    ObjectRef key;         // the key on the branch (an item with a sound)

    /// One crossing: the rider gallops to the right edge, firing once or twice on the way.
    void moveIndia();
    /// Back to the left at once; the next crossing a second later.
    void indiaToStartPos();
    void showShot();
    void hideShot();
    void stopIndia();
    /// The rope tied between the stakes across the trail.
    void showRope();
    /// The rider's gun taken in hand: the whole screen becomes its target.
    void showGun();
    /// A shot at the key on the branch: it drops to the ground.
    void keyToBootom();
    void enableKeyEntity();
    /// A tap on the coiled rope: it falls off the cactus and can be picked up.
    void ropeToBottom();
    void openDoor();

    static void describe(TypeBuilder<Level006Controller>& t);

protected:
    void onStart() override;

private:
    Vec3 indiaStartPos;
    bool isGunVisible = false;
    CompRef<AudioSource> indiaSound;
    CompRef<AudioSource> gunSound;
    CompRef<Level006GunCollider> gunArea;
};

}  // namespace kh

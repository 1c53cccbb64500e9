#pragma once
// The powder barrel in the old Western storehouse. A fuse goes into the barrel and the matches
// light it; it burns for a little over two seconds and the barrel blows up: the whole yard
// shakes three times and where the barrel stood is a strongbox. Opened, it holds the key, and
// the key on the door's lock opens the door.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class AudioSource;

class Level092Controller : public Component {
public:
    ObjectRef fitil;           // the fuse in the barrel (inactive until it is put there)
    ObjectRef fire;            // the flame on the burning fuse (inactive at start)
    ObjectRef westContainer;   // the backdrop, which shakes with this object
    ObjectRef boom;            // the blast (inactive at start)
    ObjectRef box;             // the strongbox left by the blast (inactive at start)
    ObjectRef bariel;          // the powder barrel
    ObjectRef key;             // the key in the box (inactive at start)
    ObjectRef doorlock;        // the lock on the door
    Picture sprBox;            // the open box
    CompRef<AudioSource> boomSound;
    CompRef<AudioSource> clickSound;
    CompRef<AudioSource> swipeSound;

    void playClickAudio();
    void playSwipeAudio();
    /// The fuse used on the barrel: it sticks out of the barrel's bung.
    void fitilToBarrel();
    /// The matches used on the barrel: with the fuse in, it is lit and the matches are gone.
    void matchesToBarrel();
    /// The fuse has burnt down: the blast, and the shaking starts.
    void hideFitil();
    /// One shake: the yard tips; at the third the barrel is a box.
    void vibrateScreen();
    /// The yard tips back; another shake follows until there have been three.
    void rotateLeft();
    /// A tap on the box: it opens and shows the key.
    void openBox();
    /// The key on the lock: the lock goes, and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level092Controller>& t);

private:
    static constexpr int kShakes = 3;

    int countVibrate = 0;
};

}  // namespace kh

#pragma once
// A rainy back street. A man sits freezing by an empty barrel. The hammer from the dustbin prises
// open the nailed double door of the house next door: the neighbour steps out, throws the man
// his raincoat and drops the key of the newspaper box, then goes in again. Dressed, the man
// dreams of a fire. The key opens the newspaper box, the newspaper goes into the barrel, a shake
// of the man brings out his lighter, the lighter lights the barrel, he climbs in to warm up and
// the door opens.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class AudioSource;

class Level085Controller : public Component {
public:
    ObjectRef door;               // the double door: an Animator ("open"), "door1" and "Door2"
    ObjectRef nailPuller;         // the hammer as drawn prising the door
    ObjectRef stranger;
    ObjectRef plash;              // the raincoat
    ObjectRef opener;             // the key of the newspaper box (an item)
    ObjectRef pelmar;             // the freezing man, with a shake listener
    ObjectRef news_cap_open;      // the newspaper box, open
    ObjectRef newspaper;          // an item
    ObjectRef newspaperInBochka;  // the newspaper as drawn in the barrel
    ObjectRef lighter;
    ObjectRef fire;
    ObjectRef misli;              // his thought bubble
    ObjectRef pelmarInBochka;     // the man in the barrel
    ObjectRef doorlock;
    Picture sprPelmarOdet;        // the man in the raincoat
    CompRef<AudioSource> clickSource;

    /// A lid `cap` tapped: its animation opens it.
    void openCap(SceneObject* cap);
    /// The hammer on the double door: it prises it open.
    void nailPullerToDoor();
    /// The key on the newspaper box: the closed lid `lid` gives way to the open box.
    void openNewsCap(SceneObject* lid);
    /// A tap on the open box: the newspaper into the bar, once.
    void getNewsPaper();
    /// Shaken, the man drops his lighter, once the newspaper lies in the barrel.
    void getLighter();
    void showNewsPaperInBochka();
    /// The lighter on the barrel: the newspaper burns and the man climbs in.
    void showFire();
    void openDoors();

    void playClickAudio();
    void showStranger();
    void plashToBottom();
    void pelmarOdet();
    void showMisli();
    void pelmarToBochka();

    static void describe(TypeBuilder<Level085Controller>& t);

protected:
    void onStart() override;

private:
    /// The double door opens; the neighbour comes a second later.
    void openDoor();
    /// The neighbour goes in and the double door closes.
    void hideStranger();
    bool newspaperInBarrelShown() const;

    Vec3 leftDoorPos;
    Vec3 rightDoorPos;
    bool isNewsPaperToInventrory = false;
};

}  // namespace kh

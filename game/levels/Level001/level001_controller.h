#pragma once
// The duel in the street: pressing the cowboy makes him aim (the crosshair wanders), letting go
// fires where the crosshair is and leaves a bullet hole there. The sheriff, once hit, calls
// openDoor.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class AudioSource;
class Level001Aim;
class Sprite;

class Level001Controller : public Component {
public:
    std::vector<Picture> arrCowboySprites;  // 0: at rest, 1: aiming
    ObjectRef cowboy;                       // box collider, Sprite, AudioSource (the gunshot)
    ObjectRef hole;                         // the bullet-hole template, cloned for every shot
    ObjectRef aim;                          // the crosshair with its Level001Aim

    /// The cowboy raises his gun: the crosshair shows and starts to wander.
    void startFire();
    /// The shot: gunshot, the crosshair hides and stops, a bullet hole appears where it stood.
    void fire2();
    /// Half a second after a shot: the cowboy lowers his gun; the (hidden) crosshair wanders on.
    void toStartPos();
    /// The sheriff is down: crosshair and holes go, the door opens, the cowboy cannot fire again.
    void openDoor();

    static void describe(TypeBuilder<Level001Controller>& t);

protected:
    void onStart() override;

private:
    void showCowboyPicture(size_t index);

    std::vector<ObjectRef> holes;
    CompRef<Sprite> cowboySprite;
    CompRef<AudioSource> cowboyAudio;
    CompRef<Level001Aim> aimMover;
};

}  // namespace kh

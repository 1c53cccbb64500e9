#pragma once
// The canyon well. An eagle perches on the winch that holds a skull on a rope over the key.
// With the crank, the wheel and the rope collected, a shake scares the eagle off for three
// seconds, long enough to fit one part; fitted while it sits, it spreads its wings and the part
// stays in the bar. Turning the winch lifts the skull, sends the eagle away for good, and high
// enough frees the key; the lock shows on the door.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level010Controller : public Component {
public:
    ObjectRef krukTop;   // the crank on the winch (inactive until fitted)
    ObjectRef eagle;     // sound, Animator (its flight), box collider, Sprite
    ObjectRef wheel;     // the wheel item behind the rock: Animator (rolling out), box collider
    ObjectRef wheel2;    // the wheel on the winch (inactive until fitted)
    ObjectRef ropes;     // the rope on the winch (inactive until fitted)
    ObjectRef cherep;    // the skull, box collider
    ObjectRef rope2;     // the rope the skull hangs on
    ObjectRef rope3;     // the rope from the winch to the beam
    ObjectRef key;       // box collider (off while the skull sits on the key)
    ObjectRef doorlock;  // inactive until the key is free
    std::vector<Picture> sprEgles;  // 0 at rest, 1 with spread wings

    /// The eagle scared off: it flies a round for three seconds.
    void eagleFly();
    void eagleToStartPos();
    /// The eagle guards: wings spread for two seconds.
    void showEagleFull();
    void showEagle();
    void playEagleAudio();
    /// The crank used on the winch.
    void showKruckTop();
    /// The wheel used on the winch.
    void showWheelRight();
    /// The rope used on the winch: needs the crank and the wheel on it.
    void showRope();
    /// One part picked up; the third lets a shake scare the eagle.
    void addEntity();
    /// The rock tapped: the wheel rolls out from behind it.
    void showWheel();
    void disableAnimator();
    /// One step of the winch: the skull goes up a little.
    void cherepToTop();
    /// The eagle leaves for good.
    void hideEagle();
    void openDoor();

    static void describe(TypeBuilder<Level010Controller>& t);

private:
    void showEaglePicture(size_t index);
    void setEagleAnimation(bool on);
    /// While the eagle is away `part` goes on and the item is used up; otherwise it guards.
    void fitWhileAway(const ObjectRef& part);

    bool isEagleFly = false;
    bool isEagleHide = false;
    int entityCount = 0;
};

}  // namespace kh

#pragma once
// The ball on the board (a circle collider that is a trigger area). A swipe sends it rolling
// that way until it stops beside the nearest block; rolled onto the hole ("exit") it drops in,
// the board shrinks away turning, and the door opens.
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level015Desk;

class Level015Ball : public Component {
public:
    ObjectRef audioCol;      // its sound plays when the ball rolls
    ObjectRef toolboxAudio;  // the sound of the door opening
    ObjectRef desk;          // the board
    ObjectRef shupalca;      // the feeler (a Level015Shupalca), a child of the ball
    float moveDistance = 0;  // the gap from the block the ball stops at to the ball, centre to centre

    void swipeLeft();
    void swipeRight();
    void swipeTop();
    void swipeDown();
    /// Rolls to the nearest block the feeler found; none found, the ball stays.
    void move();
    void hideDesk();
    /// Plays the door-opening sound; the door opens 1 s later.
    void openDoor();
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level015Ball>& t);

protected:
    void onStart() override;

private:
    /// Points the feeler `angle` degrees from the right and lets it look for 0.1 s.
    void feel(float angle);

    bool isSwipeRight = false;
    bool isSwipeLeft = false;
    bool isSwipeTop = false;
    bool isSwipeBottom = false;
    Level015Desk* deskController = nullptr;
    AudioSource* colisSource = nullptr;
};

}  // namespace kh

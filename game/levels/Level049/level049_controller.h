#pragma once
// The ball game under the key, on the object "Items": the ball drops in, the two players blow
// it across to each other in arcs, and an arc high enough knocks the key down. A ball that
// reaches the ground calls up the toolbox menu (to start again).
#include "engine/core/core.h"

namespace kh {

class Level049Controller : public Component {
public:
    ObjectRef ball;
    ObjectRef manLeft;   // the two players, each with a polygon collider
    ObjectRef manRight;
    ObjectRef key;       // the key hanging above, an item
    ObjectRef doorlock;
    float speedY = 1.5f; // units per second, grows with the blows of "wait_gr"
    float speedX = 1;

    /// The ball has hit the key: it falls to the side the ball was flying to.
    void keyToBottom();
    /// A blow has met the ball: it flies across from where it is.
    void onBallClick();
    void ballToBottom();
    void enableKeyPickUp();
    void openDoor();

    static void describe(TypeBuilder<Level049Controller>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void callUpToolbox();

    bool isBallClick = false;
    bool isBallToLeft = false;
    bool isKeyToBottom = false;
    bool isStartToBottom = false;
};

}  // namespace kh

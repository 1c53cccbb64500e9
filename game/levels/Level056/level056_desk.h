#pragma once
// The swipe reader over the maze board: a swipe of more than 40 pixels sets the way the ball
// runs, along the swipe's main axis.
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level056Ball;

class Level056Desk : public Component {
public:
    bool isDragged = false;  // a drag has been seen since the last swipe that set nothing

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level056Desk>& t);

protected:
    void onStart() override;

private:
    float touchDownPosX = 0;
    float touchDownPosY = 0;
    float touchDownUpX = 0;
    float touchDownUpY = 0;
    CompRef<Level056Ball> ball;
    CompRef<AudioSource> ballAudio;  // answers a swipe that sets a way
};

}  // namespace kh

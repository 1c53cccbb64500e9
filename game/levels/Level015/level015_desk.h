#pragma once
// The face of the board that takes the swipes (four SwipeListeners call these) and passes each
// one on to the ball, with a whoosh of its own.
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level015Ball;

class Level015Desk : public Component {
public:
    ObjectRef ball;  // the ball on the board

    void swipeLeft();
    void swipeRight();
    void swipeTop();
    void swipeDown();

    static void describe(TypeBuilder<Level015Desk>& t);

protected:
    void onStart() override;

private:
    void whoosh();

    Level015Ball* ballController = nullptr;
    AudioSource* descAudio = nullptr;  // its own sound source, played on every swipe
};

}  // namespace kh

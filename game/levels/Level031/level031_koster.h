#pragma once
// The campfire ("koster"). Once it is out, each sideways swipe across it rakes the ashes one
// step wider and flatter; raked out far enough, the key under it shows up.
#include "engine/core/core.h"

namespace kh {

class Level031Koster : public Component {
public:
    ObjectRef key;         // hidden under the campfire until the ashes are raked out
    ObjectRef swipeAudio;  // the sound of one rake

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level031Koster>& t);

private:
    float touchDownX = 0;
    bool isDragged = false;
    bool isTouch = false;
};

}  // namespace kh

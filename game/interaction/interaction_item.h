#pragma once
// Released over something: tells itself ("OnTouchListener") and the object under the release
// point ("OnItemTouch"), both with this object. Its own collider is looked through, so an object
// dragged onto another finds what it was dropped on.
#include "engine/core/core.h"

namespace kh {

class InteractionItem : public Component {
public:
    bool isActive = true;

    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<InteractionItem>& t);
};

}  // namespace kh

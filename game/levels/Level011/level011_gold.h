#pragma once
// The gold fallen to the bottom of the strongbox. Each drag across it pushes it further aside
// (the pictures gold4, then gold5); the second uncovers the key.
#include "engine/core/core.h"

namespace kh {

class Level011Controller;

class Level011Gold : public Component {
public:
    ObjectRef key;    // under the gold, shown by the second push
    ObjectRef gold4;  // the gold pushed aside once
    ObjectRef gold5;  // the gold pushed right out of the way

    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level011Gold>& t);

protected:
    void onStart() override;

private:
    Level011Controller* controller = nullptr;
    bool isDragged = false;  // this drag has pushed already: one gesture, one push
};

}  // namespace kh

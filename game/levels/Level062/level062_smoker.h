#pragma once
// The bee smoker, dragged by a DragListener on the same object. A touch stops it where it is;
// let go, it slides back to where it stood.
#include "engine/core/core.h"

namespace kh {

class Level062Smoker : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level062Smoker>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh

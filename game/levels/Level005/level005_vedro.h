#pragma once
// The full bucket at the well, dragged by a DragListener on the same object: let go anywhere
// but at the man, it swings back to the well.
#include "engine/core/core.h"

namespace kh {

class Level005Vedro : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level005Vedro>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh

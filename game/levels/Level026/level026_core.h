#pragma once
// A cannonball, dragged by a DragListener on the same object: it draws over the yard while it is
// carried and rolls back to its pile when let go (unless the cannon has taken it).
#include "engine/core/core.h"

namespace kh {

class Level026Core : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Back among the others once it has rolled home.
    void sortingInLayer();

    static void describe(TypeBuilder<Level026Core>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
};

}  // namespace kh

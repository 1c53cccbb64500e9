#pragma once
// The axe, dragged by a DragListener on the same object, with a trigger area round its blade.
// Brought down on the log on the stump ("wood_on_stump") after being lifted off it, it splits
// the log: the firewood pile shows at the first cut and grows at every later one, until it is
// big enough to carry away. Let go, the axe goes back into the stump.
#include "engine/core/core.h"

namespace kh {

class Level037Ax : public Component {
public:
    ObjectRef drova;        // the firewood pile, an item that can't be picked up until it is big enough
    ObjectRef stump;
    ObjectRef woodOnStump;  // the log drawn on the stump
    bool isAxToTop = false; // lifted off the log since the last cut

    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level037Ax>& t);

protected:
    void onStart() override;

private:
    void cut(SceneObject& log);

    Vec3 startPos;
};

}  // namespace kh

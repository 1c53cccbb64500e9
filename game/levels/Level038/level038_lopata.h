#pragma once
// The shovel stuck through the rope round the stone, a lever: each vertical swipe on it turns
// it over, which twists the rope tighter and tips the stone a little; the third twist pulls the
// stone over.
#include "engine/core/core.h"

namespace kh {

class Level038Lopata : public Component {
public:
    ObjectRef ropeSkrutka;  // the twisted rope: shown at the first twist, shorter at each later one
    ObjectRef ropeOnRock;   // the plain rope round the stone, replaced by the twisted one
    ObjectRef rock;         // the standing stone, pivoting at its foot

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The rope twists tighter and the stone tips by 10 degrees.
    void showRope();
    /// The shovel can be swiped again, or after the third twist the stone goes over.
    void enableCollider();
    /// The stone falls; shovel and rope are gone with it.
    void rockToBottom();

    static void describe(TypeBuilder<Level038Lopata>& t);

private:
    void setTouchable(bool on);

    int rotateCount = 0;
    Vec2 touchDownPos;
    Vec2 touchDragPos;
};

}  // namespace kh

#pragma once
// The cat, dragged about the boathouse by a DragListener on the same object. Let go on a rope
// (the lashed coil on the wall, or the coil on the floor), it settles on it to play; anywhere
// else it goes back to where it sat. A coil the cat has played with can be taken.
#include "engine/core/core.h"

namespace kh {

class Level098Cat : public Component {
public:
    ObjectRef rope_hank;  // the coil of rope (an item), with its child "cat_on_rope"

    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);

    static void describe(TypeBuilder<Level098Cat>& t);

protected:
    void onStart() override;

private:
    static bool isRope(const SceneObject* other);

    Vec3 startPos;
    bool isCollision = false;
    ObjectRef collisionObj;
};

}  // namespace kh

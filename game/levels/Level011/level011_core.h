#pragma once
// The hammer, dragged by a DragListener on the same object. Its trigger area meets the
// strongbox ("box"): every meeting is a blow. Let go anywhere, it flies back to its nail.
#include "engine/core/core.h"

namespace kh {

class Level011Controller;

class Level011Core : public Component {
public:
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level011Core>& t);

protected:
    void onStart() override;

private:
    Level011Controller* controller = nullptr;
    Vec3 startPos;
};

}  // namespace kh

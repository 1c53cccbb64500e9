#pragma once
// The egg, dragged by a DragListener: let go high enough (above y = 0) it falls back to its
// place and breaks, and the key that was inside comes out; let go lower it just falls back.
#include "engine/core/core.h"

namespace kh {

class Level003Eag : public Component {
public:
    ObjectRef egg;  // the broken egg's shell, a child of the egg until it breaks
    ObjectRef key;

    void OnTouchUp(Vec2 screenPos);
    void breakAnEag();

    static void describe(TypeBuilder<Level003Eag>& t);

protected:
    void onCreate() override;

private:
    Vec3 startPos;
};

}  // namespace kh

#pragma once
// The curry comb. Dragged over the horse, every stroke across a mud patch fades it; a patch
// goes after two strokes, and with the last one gone the horse neighs: it is clean. Let go, the
// comb goes back to its hook.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level008Comb : public Component {
public:
    ObjectRef horse;              // with its neigh
    std::vector<ObjectRef> muds;  // the mud patches on the horse, each with a Sprite
    bool isHorseCleaned = false;

    void OnTriggerEnter(SceneObject* other);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level008Comb>& t);

protected:
    void onStart() override;

private:
    float alpha = 0;
    int mudVisibleCount = 0;
    Vec3 startPos;
};

}  // namespace kh

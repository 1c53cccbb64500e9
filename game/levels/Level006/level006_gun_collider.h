#pragma once
// The screen-wide target of the rider's gun once the player holds it: every press fires, and
// each shot that misses the key leaves a bullet hole where it hit.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level006GunCollider : public Component {
public:
    ObjectRef hole;  // the bullet-hole template
    ObjectRef gun;   // the gun in hand, with its muzzle flash child "shot"

    void OnTouchDown(Vec2 screenPos);
    /// A hole where `screenPos` hits, then the shot itself.
    void fire(Vec2 screenPos);
    /// The bang and the muzzle flash.
    void fire2();
    void hideShot();
    /// Every hole fades away.
    void clearHoles();
    /// The bullet holes in the scene now.
    int holeCount() const { return static_cast<int>(holes.size()); }

    static void describe(TypeBuilder<Level006GunCollider>& t);

private:
    std::vector<ObjectRef> holes;
};

}  // namespace kh

#pragma once
// The magnifying glass: dragged about it slides back when let go. Held over the bomb for two
// seconds without a break, it focuses the sun on the fuse and lights it; the blast takes the
// hatch, its lock and the rope round the spear with it.
#include "engine/core/core.h"

namespace kh {

class Level023Lupa : public Component {
public:
    ObjectRef fire;        // the lit fuse (inactive at start)
    ObjectRef vzrivAudio;  // the bang
    ObjectRef vzrivFire;   // the blast (inactive at start)
    ObjectRef luk;         // the hatch
    ObjectRef zamok;       // its lock
    ObjectRef bomba;
    ObjectRef kopie;       // the spear: an item whose box collider is off at start
    ObjectRef rope;        // the rope that ties the spear down

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Over the bomb: the time starts to count.
    void OnTriggerEnter(SceneObject* other);
    /// Off the bomb: the time is lost.
    void OnTriggerExit(SceneObject* other);
    /// The blast: hatch, lock, bomb and rope are gone and the spear can be taken.
    void vzriv();
    void playVzrivAydio();
    void hideVzrivFire();

    static void describe(TypeBuilder<Level023Lupa>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Vec3 startPos;
    bool isCollision = false;
    float timeCol = 0;
};

}  // namespace kh

#pragma once
// The stick of dynamite: dragged by a DragListener on the same object. Held against the
// cigarette ("siga") for more than 2 s its fuse burns; released on its spot ("bombCollider")
// while burning it stays there and explodes a second later. Any other release sends it home.
#include "engine/core/core.h"

namespace kh {

class Level005Controller;

class Level005Dinamit : public Component {
public:
    ObjectRef bombCollider;  // the spot on the sand where it must be put
    ObjectRef pesok;
    ObjectRef boom;
    ObjectRef cowboy;        // its polygon collider (the man's reach) comes on with the blast
    Vec3 startPos;           // home: where it lies after the fall

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// The explosion: the blast picture, the shaking screen, the man within reach.
    void vzriv();

    static void describe(TypeBuilder<Level005Dinamit>& t);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Its box collider is on: it has landed and has not been set on its spot yet.
    bool touchable() const;

    bool colliseWithSigaret = false;
    bool isBombFire = false;
    bool isBombToPos = false;
    float colliseTime = 0;
    CompRef<Level005Controller> controller;
};

}  // namespace kh

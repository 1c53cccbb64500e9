#pragma once
// One of the three heroes. Dragged onto another hero and let go, the two swap places; let go on
// nobody, it walks back to where it was picked up. After a swap both check whether they now
// stand at their own place.
#include "engine/core/core.h"

namespace kh {

class Level067Controller;

class Level067Human : public Component {
public:
    bool isSuccessPos = false;  // standing at its own place
    bool isActive = false;      // may be dragged and may meet others

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// Dragged off the hero it met: let go now, it is let go on nobody.
    void OnTriggerExit(SceneObject* other);
    /// Every hero takes touches again.
    void enableCollider();
    /// Works out isSuccessPos from where the hero stands.
    void checkStatus();
    /// The hero it swapped with checks its place too.
    void checkStatusColObj();

    static void describe(TypeBuilder<Level067Human>& t);

protected:
    void onStart() override;

private:
    Vec3 worldPointOf(Vec2 screenPos) const;

    Vec3 previousPos;
    bool isCollised = false;
    ObjectRef collisedObj;
    Vec3 touchDragStartPos;
    CompRef<Level067Controller> controller;
};

}  // namespace kh

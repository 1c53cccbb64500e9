#pragma once
// The bucket, dragged by a DragListener on the same object: dipped in the pond
// ("prud_collider") it fills; full, thrown on the head that is drawing breath it puts the
// breath out in a cloud of steam and leaves the head open to the sword for 2.5 s. Let go, it
// goes back to where it stood.
#include "engine/core/core.h"

namespace kh {

class Level036Controller;

class Level036Vedro : public Component {
public:
    ObjectRef water;     // the water drawn in the bucket: active while it is full
    ObjectRef parAudio;  // the hiss of the steam

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    /// The steam over the watered head clears.
    void hidePar();
    /// The watered head wasn't struck in time: it closes, and the next turn begins at once.
    void headToNormalState();

    static void describe(TypeBuilder<Level036Vedro>& t);

protected:
    void onStart() override;

private:
    void douse(SceneObject& target);

    Vec3 startPos;
    ObjectRef head;
    ObjectRef par;
    Level036Controller* controller = nullptr;
};

}  // namespace kh

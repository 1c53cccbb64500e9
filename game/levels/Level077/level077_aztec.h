#pragma once
// The temple guardian between the two swinging hammers. A swipe down makes him duck (the
// hammers' striking heads pass harmlessly until he stands up again); a swipe right makes him
// jump for the key hanging above him. A hammer head that reaches him while he stands knocks
// him away; the key he touches falls off its hook where it can be picked up, and he walks off.
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level077Aztec : public Component {
public:
    static constexpr float kSwipePixels = 30;
    static constexpr float kPoseSeconds = 1.2f;

    std::vector<Picture> arrSprAztec;  // 0 standing, 1 ducking (swipe down), 2 jumping (swipe right)
    ObjectRef leftMolotCollider;       // the left hammer's striking head ("molotLeftCollider")
    ObjectRef rightMolotCollider;      // the right hammer's striking head ("molotRightCollider")
    ObjectRef toolboxAudio;            // played as the door opens
    ObjectRef doorlock;                // the padlock on the door

    void OnTouchDown(Vec2 screenPos);
    /// A swipe right jumps; a swipe down (once until he stands again) ducks under the hammers.
    void OnTouchDrag(Vec2 screenPos);
    /// A hammer head knocks him away; the key he touches falls off its hook.
    void OnTriggerEnter(SceneObject* other);
    /// Stands up again after a jump or a duck.
    void showNormalState();
    /// Walks off to the right once the key is down.
    void hideActec();
    /// The key on the padlock: the padlock goes and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level077Aztec>& t);

private:
    /// Shows picture `index` of arrSprAztec, with a box collider fitted to it.
    void showPicture(int index);
    void removeBoxCollider();
    void addBoxCollider();
    void setHammersActive(bool on);
    void setAnimationEnabled(bool on);
    void setBoxColliderEnabled(bool on);

    Vec2 touchDownPos;  // screen pixels
    bool isDragged = false;
    bool isKeyToBottom = false;
};

}  // namespace kh

#pragma once
// The branch in the electrician's yard. Two torn live cables hang over the pass pinned to the
// wall, crackling and sparking. The branch, dragged (a DragListener on the same object moves it)
// against a cable from the inside, pushes it away: the left one to the left, the right one to
// the right. With both out of the way the sparks stop and the pass can be taken; the pass on
// the card reader opens the door. Let go, the branch drops back where it lay.
#include "engine/core/core.h"

namespace kh {

class Level083Vetka : public Component {
public:
    ObjectRef iskri;        // the sparks between the cable ends
    ObjectRef card2;        // the pass as shown in the card reader
    ObjectRef zamok;        // the card reader, with its beep
    ObjectRef toolboxAudio; // the chime of the solved door
    ObjectRef electrocity;  // its sound is the crackle

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);

    /// A tap on the pass `pass`: taken into the bar once both cables are out of the way.
    void clickToPass(SceneObject* pass);
    /// The pass on the card reader: it shows in the slot, the reader beeps, the door opens.
    void cardToZamok();
    void openDoor();

    /// The crackle, again after 4 to 14 seconds, until both cables are pushed away.
    void playElectrocityAudio();
    void playZamokAudio();

    static void describe(TypeBuilder<Level083Vetka>& t);

protected:
    void onStart() override;

private:
    bool bothCablesAway() const { return isLeftProvodHide && isRightProvodHide; }
    void setDrawingOrder(int order);

    Vec3 startPos;
    bool isLeftProvodHide = false;
    bool isRightProvodHide = false;
};

}  // namespace kh

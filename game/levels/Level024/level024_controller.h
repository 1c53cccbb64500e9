#pragma once
// The wheelwright's yard: a bare carriage frame waits for its parts. Four wheels, the body and
// two doors lie about; once all four wheels are found they go onto the frame, then the body,
// then both doors. The finished carriage is then dragged off, and the door opens. The poster
// on the wall shows the list of parts when tapped.
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level024Controller : public Component {
public:
    ObjectRef rama;           // the frame: Sprite, BoxCollider, AudioSource
    ObjectRef doorKareta;     // the doors drawn on the finished carriage (inactive at start)
    ObjectRef wanted;         // the poster: an Animator with "show_spisok" and "hide_spisok"
    Picture ramaWithWheel;    // the frame on its wheels
    Picture ramaWithKareta;   // the frame with the body on it

    // Parts of each kind found so far.
    int wheelCount = 0;
    int doorCount = 0;
    int karetaCount = 0;

    /// A part straightens up and turns the other way.
    void rotateGO(SceneObject* go);
    /// A wheel used on the frame: with all four found, the wheels go on.
    void kolesoToRama(SceneObject* go);
    /// The body used on the frame: once the wheels are on, it goes on.
    void karetaToRama(SceneObject* go);
    /// A door used on the frame: with the body on and both doors found, they go on and the
    /// carriage can be dragged off.
    void doorToRama(SceneObject* go);
    /// The finished carriage is dragged: it rolls away (once).
    void OnTouchDrag(Vec2 screenPos);
    void hideKareta();
    /// A tap on the poster: the list of parts is shown, or put away.
    void wantedScale();
    void openDoor();

    static void describe(TypeBuilder<Level024Controller>& t);

protected:
    void onStart() override;

private:
    /// Uses up part `go` through its Level024SomeEntity.
    void removePart(SceneObject* go);
    /// Fits the frame's collider to its picture, `shorter` less in height.
    void fitFrameCollider(float shorter);

    bool isWheelToPos = false;
    bool isKaretaToPos = false;
    bool isSpisokShowing = false;
    bool finish = false;
};

}  // namespace kh

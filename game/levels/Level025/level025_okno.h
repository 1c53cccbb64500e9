#pragma once
// The hole in the storeroom floor (its trigger area). A piece of rubbish let go over it drops
// down into the bin in the cellar; let go anywhere else it goes back where it was picked up.
// The touch listeners of the pieces call in here with the piece.
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level025Controller;

class Level025Okno : public Component {
public:
    ObjectRef mop;          // untouchable until the last piece is gone
    ObjectRef breackAudio;  // the clatter in the bin

    bool isCollised = false;  // a piece of rubbish is over the hole
    ObjectRef garbage;        // that piece

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    /// The piece `go` is picked up: it draws over the room and remembers where it was.
    void OnGarbageTouchDown(SceneObject* go);
    /// The piece `go` is let go: down the hole, or back.
    void OnGarbageTouchUp(SceneObject* go);
    void playGarbageAudio();

    static void describe(TypeBuilder<Level025Okno>& t);

protected:
    void onStart() override;

private:
    Vec3 touchDownPos;
    CompRef<Level025Controller> controller;
    CompRef<AudioSource> breackSource;
};

}  // namespace kh

#pragma once
// The mop, dragged by a DragListener on the same object; its trigger area is its head. Scrubbed
// back and forth over a stain, the stain fades a little with every move and is gone when it is
// faint enough. Let go, the mop goes back to its corner.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level025Controller;

class Level025Mop : public Component {
public:
    std::vector<ObjectRef> bloods;  // the stains ("BLOOD" in their names)
    ObjectRef magicAudio;           // the room is clean

    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);

    static void describe(TypeBuilder<Level025Mop>& t);

protected:
    void onStart() override;

private:
    bool isCollised = false;
    ObjectRef colissedObj;
    Vec3 startPos;
    CompRef<Level025Controller> controller;
    CompRef<AudioSource> swipeSource;
};

}  // namespace kh

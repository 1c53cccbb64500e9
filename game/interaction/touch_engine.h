#pragma once
// The one input component of a scene: turns touches (or the left mouse button in desktop
// mode) into named messages on the object under the finger.
//   "OnTouchDown"  the object hit when a touch begins
//   "OnTouchDrag"  the object the touch began on, while it moves
//   "OnTouch"      the object the touch began on, every frame a finger rests (phone only)
//   "OnTouchUp"    the object the touch began on, when it ends or is cancelled
//   "OnTouchClick" right after "OnTouchUp" when the finger is still over that object
// With isForced, "<phase>Forced" also goes to whatever is under the finger each frame.
#include <map>
#include <string>

#include "engine/core/core.h"

namespace kh {

class TouchEngine : public Component {
public:
    bool isForced = false;
    std::string forcedTag = "Forced";
    ObjectRef particle;  // the effect played at every touch-down

    static void describe(TypeBuilder<TouchEngine>& t);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void phoneProcedure();
    void desktopProcedure();
    SceneObject* rayTest(Vec2 screenPos);
    void playParticle(Vec2 screenPos);

    bool isDesktop = false;
    std::map<int, ObjectRef> hits;
    ObjectRef hitObjectDesctop;
    Vec2 prevPosDesktop;
};

}  // namespace kh

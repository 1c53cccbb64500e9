#pragma once
// One numbered owl (its number is the fifth character of its name, "owl_3"). A DragListener on
// the same object carries it; let go on another owl the two swap places, let go anywhere else it
// flies back. Whatever perch it lands on (or passes over) takes its number.
#include "engine/core/core.h"

namespace kh {

class Level071Controller;

class Level071Owl : public Component {
public:
    bool isTouchDown = false;  // the owl is held
    Vec3 startPos;             // the local position it goes back to

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    /// Records where the owl sits once the shuffle has placed it.
    void startPosition();
    /// The owls can be touched again, with their full colliders.
    void enableCollider();
    /// Asks the controller to add up the lines.
    void checkFinish();

    /// The owl's number, read from its name; 0 when the name has none.
    int number() const;

    static void describe(TypeBuilder<Level071Owl>& t);

protected:
    void onCreate() override;
    void onStart() override;

private:
    bool isCollised = false;
    ObjectRef collisedObj;  // the other owl met while held
    CompRef<Level071Controller> controller;
};

}  // namespace kh

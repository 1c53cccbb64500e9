#pragma once
// The watering can, dragged by a DragListener on the same object. Its box collider is the
// trigger that meets the pond ("can_collider": fills it), the flames of the campfire
// ("kaster_part2": two pours put them out) and the campfire itself ("koster": one pour puts it
// out and clears the smoke). Let go anywhere, it goes back to where it stood.
#include "engine/core/core.h"

namespace kh {

class Level031WateringCan : public Component {
public:
    ObjectRef water;         // the water drawn in the can: active while the can is full
    ObjectRef koster;        // the campfire, with a box collider that is off until the flames are out
    ObjectRef smoke;         // the smoke cloud, gone for good once the campfire is out
    ObjectRef flame;         // the object with the fire particle effect
    ObjectRef toolboxAudio;  // the sound of the door opening from here

    void OnTouchDown(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    /// Stands the can upright again after a pour.
    void whillStartPos();
    /// Plays the toolbox sound; the door opens 1 s later.
    void openDoor();

    static void describe(TypeBuilder<Level031WateringCan>& t);

protected:
    void onStart() override;

private:
    /// The can holds water (its `water` picture is shown).
    bool isFull() const;
    void fill();
    void pourOnFlames(SceneObject& flames);
    void pourOnKoster(SceneObject& fire);
    /// The flame effect burns lower; already low, it goes out.
    void lowerFlame();

    Vec3 startPos;
    bool isCollisionWithKoster = false;
};

}  // namespace kh

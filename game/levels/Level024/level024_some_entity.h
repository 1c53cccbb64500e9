#pragma once
// A part of the carriage lying about the yard (a wheel: "koleso" in its name, the body:
// "kareta", a door: "door"). Parts of one kind share one slot of the bar: a part taken up
// replaces the one of its kind already there, and the slot's count label says how many of
// that kind have been found.
#include "engine/core/core.h"

namespace kh {

class Level024Controller;

class Level024SomeEntity : public Component {
public:
    /// A touch on the part: it is counted and goes into the bar in place of its kind.
    void OnTouchDown(Vec2 screenPos);
    /// Writes every slot's count label from the controller's counts.
    void resetLabelCount();
    /// The part `go` is fitted: it leaves the bar, and its slot's count label is cleared.
    void removeEntity(SceneObject* go);
    /// A part whose picture lies wider than its collider stands upright (turn 0).
    void rotateGo();

    static void describe(TypeBuilder<Level024SomeEntity>& t);

protected:
    void onStart() override;

private:
    Level024Controller* controller = nullptr;
};

/// The kind of a part by its name: "koleso", "door", "kareta", or empty.
std::string level024PartKind(const std::string& name);

}  // namespace kh

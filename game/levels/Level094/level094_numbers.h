#pragma once
// A number tile, moved by a DragListener on the same object. Let go over an empty plate it
// settles on it and the board's sum is checked; let go anywhere else it goes back to where it
// lay. The tile "6" (it reads 9 the right way up) turns over with a touch while on a plate.
#include "engine/core/core.h"

namespace kh {

class Level094Controller;

class Level094Numbers : public Component {
public:
    /// Picked up: it comes to the front (and the tile "6" on a plate turns over).
    void OnTouchDown(Vec2 screenPos);
    /// Let go: onto its plate, or back home.
    void OnTouchUp(Vec2 screenPos);
    void OnTriggerEnter(SceneObject* other);
    void OnTriggerExit(SceneObject* other);
    /// Asks the board to add up its plates.
    void checkFinish();
    void playClickAudio();

    bool isCollised = false;          // the tile is over (or on) a plate it may take
    ObjectRef collisedObj;             // that plate

    static void describe(TypeBuilder<Level094Numbers>& t);

protected:
    void onStart() override;

private:
    bool isPlate(const SceneObject* other) const;
    bool isTurned() const { return object().localScale().x < 0; }
    void turnOver();
    void setDrawingOrder(int order);

    Vec3 startPos;
    Level094Controller* controller = nullptr;
};

}  // namespace kh

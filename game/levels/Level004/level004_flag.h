#pragma once
// A red flag the player waves (a DragListener on the same object moves it). Waved long enough
// below the middle of the screen it sends the bull running towards it; released, it goes home.
#include "engine/core/core.h"

namespace kh {

class Level004Bull;

class Level004Flag : public Component {
public:
    int dragCount = 0;     // drag messages since the finger went down
    bool isBullRun = false; // this wave has already sent the bull off

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);
    void OnTouchUp(Vec2 screenPos);
    /// Forgets the wave and puts the flag back at its start at once.
    void toStartPos();

    static void describe(TypeBuilder<Level004Flag>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
    Level004Bull* bull = nullptr;
};

}  // namespace kh

#pragma once
// The flat stone on the bank: it clicks when touched, and once it can be dragged (a DragListener
// on the same object, off until the rod is put together) it grinds while it moves.
#include "engine/core/core.h"

namespace kh {

class AudioSource;

class Level039Stone : public Component {
public:
    CompRef<AudioSource> click;  // the click of a touch
    bool isEnabled = false;      // the stone can be moved

    void OnTouchDown(Vec2 screenPos);
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level039Stone>& t);

protected:
    void onStart() override;

private:
    CompRef<AudioSource> moving;  // the stone's own sound
};

}  // namespace kh

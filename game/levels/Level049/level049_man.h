#pragma once
// One of the two players: a tap makes him blow for a moment (his blowing picture shows
// instead of him).
#include "engine/core/core.h"

namespace kh {

class Level049Man : public Component {
public:
    ObjectRef manGrBlow;   // the green player's blowing picture ("wait_gr_go")
    ObjectRef manRedBlow;  // the red player's

    void OnTouchDown(Vec2 screenPos);
    void manToState1();

    static void describe(TypeBuilder<Level049Man>& t);

private:
    SceneObject* blowPicture() const;
    void showSprite(bool on);
};

}  // namespace kh

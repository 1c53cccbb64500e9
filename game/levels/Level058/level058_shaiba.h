#pragma once
// A washer of the abacus. Its trigger area clacks when it meets another washer or the row's
// left stop, but only while the board is zoomed in.
#include "engine/core/core.h"

namespace kh {

class Level058Controller;

class Level058Shaiba : public Component {
public:
    bool isRight = true;  // the washer stands on the right

    /// Slides the washer `distance` to the left over 0.5 s.
    void toLeft(float distance);
    /// Slides it back to where it stood when the scene started; it is on the right again.
    void toStartPos();
    void OnTriggerEnter(SceneObject* other);

    static void describe(TypeBuilder<Level058Shaiba>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
    CompRef<Level058Controller> controller;
};

}  // namespace kh

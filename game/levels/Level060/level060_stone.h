#pragma once
// A stone button of the board: a tap presses it in (it lights up) or lets it up again.
#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level060Controller;

class Level060Stone : public Component {
public:
    Picture sprPressedButton;
    Picture sprButton;

    void OnTouchDown(Vec2 screenPos);
    /// Up again, unlit.
    void toStartState();

    static void describe(TypeBuilder<Level060Stone>& t);

protected:
    void onStart() override;

private:
    void showPicture(const Picture& picture);

    bool isPressed = false;
    CompRef<Level060Controller> controller;
};

}  // namespace kh

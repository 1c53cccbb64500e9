#pragma once
// The cart: dragged once all its wheels are on, it drives off with the horse.
#include "engine/core/core.h"

namespace kh {

class Level007Controller;

class Level007Telega : public Component {
public:
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level007Telega>& t);

protected:
    void onStart() override;

private:
    CompRef<Level007Controller> controller;
};

}  // namespace kh

#pragma once
// The rope on the jack's crank: pulling it lifts the cart level.
#include "engine/core/core.h"

namespace kh {

class Level007Controller;

class Level007Rope : public Component {
public:
    void OnTouchDrag(Vec2 screenPos);

    static void describe(TypeBuilder<Level007Rope>& t);

protected:
    void onStart() override;

private:
    CompRef<Level007Controller> controller;
};

}  // namespace kh

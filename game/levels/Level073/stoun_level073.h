#pragma once
// The stone of the tutorial: touching it moves the first hint on to the second.
#include "engine/core/core.h"

namespace kh {

class Level073Controller;

class StounLevel073 : public Component {
public:
    /// The first touch: "tap the stone" gives way to "throw it at the window".
    void OnTouchDown(Vec2 screenPos);

    static void describe(TypeBuilder<StounLevel073>& t);

protected:
    void onStart() override;

private:
    CompRef<Level073Controller> controller;
};

}  // namespace kh

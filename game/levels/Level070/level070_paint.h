#pragma once
// One paint pot of the painter's workshop: sent off to its side of the room when tapped in its
// turn, and back to where it stood when the order goes wrong.
#include "engine/core/core.h"

namespace kh {

class Level070Paint : public Component {
public:
    /// The pot goes off to its side: red to the left, blue to the right, yellow and green down.
    void hidePaint();
    /// The pot goes back to where it stood when the scene started.
    void showPaint();

    static void describe(TypeBuilder<Level070Paint>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;  // world position when the scene starts
};

}  // namespace kh

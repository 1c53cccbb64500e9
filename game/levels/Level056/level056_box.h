#pragma once
// One cell of the maze board; a green cell the ball has left is visited for good.
#include "engine/core/core.h"

namespace kh {

class Level056Box : public Component {
public:
    bool isBombed = false;  // the ball has left this cell

    static void describe(TypeBuilder<Level056Box>& t) { t.state("isBombed", &Level056Box::isBombed); }
};

}  // namespace kh

#pragma once
// One of the seven perches of the owl puzzle: remembers the number of the owl that last landed
// on it (or passed over it while being carried).
#include "engine/core/core.h"

namespace kh {

class Level071Collider : public Component {
public:
    int own = 0;  // the number of the owl that last entered the perch; 0 until one has

    static void describe(TypeBuilder<Level071Collider>& t);
};

}  // namespace kh

#pragma once
// The script object of the bull level. The puzzle itself lives on the bull and its flags;
// this component only marks the level's "Items" object.
#include "engine/core/core.h"

namespace kh {

class Level004Controller : public Component {
public:
    static void describe(TypeBuilder<Level004Controller>&) {}
};

}  // namespace kh

#pragma once
// A plate on the number board (its object's name contains "plashka"): it holds one tile.
#include "engine/core/core.h"

namespace kh {

class Level094Plashka : public Component {
public:
    bool isEmpty = false;  // no tile sits on it

    static void describe(TypeBuilder<Level094Plashka>& t);

protected:
    void onStart() override { isEmpty = true; }
};

}  // namespace kh

#pragma once
// One head of the dragon: open to the sword for a while after water has put out its breath.
#include "engine/core/core.h"

namespace kh {

class Level036Head : public Component {
public:
    bool isHeadAccess = false;  // the sword can strike this head off

    static void describe(TypeBuilder<Level036Head>& t);
};

}  // namespace kh

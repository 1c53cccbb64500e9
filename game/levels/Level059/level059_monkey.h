#pragma once
// A monkey in the trees with its pile of rocks beside it. On its turn it holds a rock up and
// throws it a second later.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class Level059Controller;

class Level059Monkey : public Component {
public:
    std::vector<ObjectRef> arrStones;  // this monkey's rock piles, used up in list order

    bool isHasStone = true;  // rock piles left

    /// Holds a rock up; the throw follows 1 s later.
    void prepare();
    /// The throw (the controller's).
    void stoneToMan();

    static void describe(TypeBuilder<Level059Monkey>& t);

protected:
    void onStart() override;

private:
    CompRef<Level059Controller> controller;
};

}  // namespace kh

#pragma once
// The door's calls for animation events and interface event lists that cannot reach "Exit".
#include "engine/core/core.h"

namespace kh {

class Exit;

class ExitEvents : public Component {
public:
    CompRef<Exit> exit;

    void open();
    void touchableEnable();
    void touchableDisable();

    static void describe(TypeBuilder<ExitEvents>& t);
};

}  // namespace kh

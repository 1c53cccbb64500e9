#pragma once
// A test stand-in for a level script: uses up every item released on its object with
// removeActiveEntity and logs "<object> used up <item>".
#include "engine/core/core.h"

namespace kh {

class Entity;

class UseUpItem : public Component {
public:
    void OnInventoryClick(Entity* item);
    static void describe(TypeBuilder<UseUpItem>& t);
};

}  // namespace kh

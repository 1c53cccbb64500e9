/*
 * Gathers blocks from trigger events into arrButtons, which Level015Ball::move reads and clears.
 */
#include "game/levels/Level015/level015_shupalca.h"

#include <algorithm>

namespace kh {

void Level015Shupalca::OnTriggerEnter(SceneObject* other) {
    if (!other || other->name().find("button") == std::string::npos) return;
    const ObjectRef block(other);
    // A block entered twice is kept once, at its first place, which decides ties in move.
    if (std::find(arrButtons.begin(), arrButtons.end(), block) == arrButtons.end()) arrButtons.push_back(block);
}

void Level015Shupalca::describe(TypeBuilder<Level015Shupalca>& t) {
    t.state("arrButtons", &Level015Shupalca::arrButtons);
    t.message("OnTriggerEnter", &Level015Shupalca::OnTriggerEnter);
}

KH_COMPONENT(Level015Shupalca)

}  // namespace kh

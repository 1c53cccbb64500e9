/*
 * Registers the flag that the bucket raises and the sword's blow checks.
 */
#include "game/levels/Level036/level036_head.h"

namespace kh {

void Level036Head::describe(TypeBuilder<Level036Head>& t) { t.state("isHeadAccess", &Level036Head::isHeadAccess); }

KH_COMPONENT(Level036Head)

}  // namespace kh

/*
 * Registers the perch component and exposes its number as state.
 */
#include "game/levels/Level071/level071_collider.h"

namespace kh {

void Level071Collider::describe(TypeBuilder<Level071Collider>& t) { t.state("own", &Level071Collider::own); }

KH_COMPONENT(Level071Collider)

}  // namespace kh

/*
 * Registers the isEmpty state that the tiles read, claim and release.
 */
#include "game/levels/Level094/level094_plashka.h"

namespace kh {

void Level094Plashka::describe(TypeBuilder<Level094Plashka>& t) { t.state("isEmpty", &Level094Plashka::isEmpty); }

KH_COMPONENT(Level094Plashka)

}  // namespace kh

/*
 * Registers the level's marker component, which has no behaviour of its own.
 */
#include "game/levels/Level004/level004_controller.h"

namespace kh {

KH_COMPONENT(Level004Controller)

}  // namespace kh

#include "game/levels/Level056/level056_box.h"

namespace kh {

KH_COMPONENT(Level056Box)

}  // namespace kh

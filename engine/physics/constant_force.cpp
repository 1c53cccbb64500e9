#include "engine/physics/constant_force.h"

namespace kh {

KH_COMPONENT(ConstantForce)

}  // namespace kh

/*
 * Passes the probe and sprite test components to KH_COMPONENT, once each.
 */
#include "tests/anim/anim_test_support.h"

namespace kh {
KH_COMPONENT(AnimProbe)
KH_COMPONENT(AnimSprite)
}  // namespace kh

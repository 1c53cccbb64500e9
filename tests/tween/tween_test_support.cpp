#include "tests/tween/tween_test_support.h"

namespace kh {
KH_COMPONENT(TestTint)
KH_COMPONENT(TestVolume)
}  // namespace kh

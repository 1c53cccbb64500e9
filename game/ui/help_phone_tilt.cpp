/*
 * Registers show and hide by name, so scenes can call them.
 */
#include "game/ui/help_phone_tilt.h"

namespace kh {

void HelpPhoneTilt::describe(TypeBuilder<HelpPhoneTilt>& t) {
    t.method("show", &HelpPhoneTilt::show).method("hide", &HelpPhoneTilt::hide);
}

KH_COMPONENT(HelpPhoneTilt)

}  // namespace kh

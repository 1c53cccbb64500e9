/*
 * On a tap, deactivates the object that hidenObject refers to; with an empty reference the tap
 * does nothing.
 */
#include "game/ui/hide_ads_banner.h"

namespace kh {

void HideAdsBanner::OnClick() {
    if (SceneObject* o = hidenObject.get()) o->setActive(false);
}

void HideAdsBanner::describe(TypeBuilder<HideAdsBanner>& t) {
    t.field("hidenObject", &HideAdsBanner::hidenObject);
    t.message("OnClick", &HideAdsBanner::OnClick);
}

KH_COMPONENT(HideAdsBanner)

}  // namespace kh

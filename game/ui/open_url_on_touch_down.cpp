#include "game/ui/open_url_on_touch_down.h"

#include "game/ui/web_page.h"

namespace kh {

void OpenUrlOnTouchDown::OnTouchDown(Vec2) { openWebPage(game(), url); }

void OpenUrlOnTouchDown::describe(TypeBuilder<OpenUrlOnTouchDown>& t) {
    t.field("url", &OpenUrlOnTouchDown::url);
    t.message("OnTouchDown", &OpenUrlOnTouchDown::OnTouchDown);
}

KH_COMPONENT(OpenUrlOnTouchDown)

}  // namespace kh

#include "game/ui/open_url_on_click_for_any_platform.h"

#include "game/ui/web_page.h"

namespace kh {

void OpenUrlOnClickForAnyPlatform::OnClick() { openWebPage(game(), androidUrl); }

void OpenUrlOnClickForAnyPlatform::describe(TypeBuilder<OpenUrlOnClickForAnyPlatform>& t) {
    t.field("iOsUrl", &OpenUrlOnClickForAnyPlatform::iOsUrl).field("androidUrl", &OpenUrlOnClickForAnyPlatform::androidUrl);
    t.message("OnClick", &OpenUrlOnClickForAnyPlatform::OnClick);
}

KH_COMPONENT(OpenUrlOnClickForAnyPlatform)

}  // namespace kh

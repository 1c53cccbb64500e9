#include "game/ui/open_url_on_click.h"

#include "game/ui/web_page.h"

namespace kh {

void OpenUrlOnClick::OnClick() { openWebPage(game(), url); }

void OpenUrlOnClick::describe(TypeBuilder<OpenUrlOnClick>& t) {
    t.field("url", &OpenUrlOnClick::url);
    t.message("OnClick", &OpenUrlOnClick::OnClick);
}

KH_COMPONENT(OpenUrlOnClick)

}  // namespace kh

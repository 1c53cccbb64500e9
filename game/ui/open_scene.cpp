#include "game/ui/open_scene.h"

#include "game/shell/scenes_manager.h"

namespace kh {

void OpenScene::OnClick() { ScenesManager::Instance()->changeScene(scene_name); }

void OpenScene::describe(TypeBuilder<OpenScene>& t) {
    t.field("scene_name", &OpenScene::scene_name);
    t.message("OnClick", &OpenScene::OnClick);
}

KH_COMPONENT(OpenScene)

}  // namespace kh

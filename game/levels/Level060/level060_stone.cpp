/*
 * Toggles a stone on a tap and keeps the board's currentPass in step with it. The object's name is
 * its entry in the sequence, so the names in the scene must match those in the controller's
 * strPassword.
 */
#include "game/levels/Level060/level060_stone.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/levels/Level060/level060_controller.h"

namespace kh {

void Level060Stone::onStart() {
    controller = game().findComponent<Level060Controller>(true);
    if (!controller) logError("Level060Stone: the scene has no Level060Controller");
}

void Level060Stone::OnTouchDown(Vec2) {
    Level060Controller* board = controller.get();
    if (!board) return;
    playSoundOf(&object());
    const std::string& name = object().name();
    // With "stone4stone1" entered, letting stone4 up leaves "stone1". The search is for plain
    // text, so no stone's name may be contained in another's.
    if (isPressed) {
        showPicture(sprButton);
        // Let up, the stone leaves the sequence wherever it stands in it.
        for (size_t at = board->currentPass.find(name); at != std::string::npos; at = board->currentPass.find(name))
            board->currentPass.erase(at, name.size());
    } else {
        showPicture(sprPressedButton);
        board->currentPass += name;
    }
    // Flipped before checkFinish, because a wrong sequence makes that call reset the stones, this
    // one too; a flip afterwards would mark it as pressed while it shows the raised picture.
    isPressed = !isPressed;
    board->checkFinish();
}

void Level060Stone::toStartState() {
    showPicture(sprButton);
    isPressed = false;
}

void Level060Stone::showPicture(const Picture& picture) {
    if (auto* sprite = object().get<Sprite>())
        sprite->picture = picture;
    else
        logError("Level060Stone: no Sprite on " + object().path());
}

void Level060Stone::describe(TypeBuilder<Level060Stone>& t) {
    t.field("sprPressedButton", &Level060Stone::sprPressedButton).field("sprButton", &Level060Stone::sprButton);
    t.message("OnTouchDown", &Level060Stone::OnTouchDown);
    t.method("toStartState", &Level060Stone::toStartState);
}

KH_COMPONENT(Level060Stone)

}  // namespace kh

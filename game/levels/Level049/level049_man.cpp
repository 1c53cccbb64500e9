/*
 * A tap hides the player's own sprite and shows a blowing picture for 0.3 s, after which
 * manToState1 swaps them back. The object's name picks the picture: "wait_gr" takes manGrBlow, any
 * other name manRedBlow.
 */
#include "game/levels/Level049/level049_man.h"

#include "engine/render/sprite.h"

namespace kh {

SceneObject* Level049Man::blowPicture() const {
    return object().name() == "wait_gr" ? manGrBlow.get() : manRedBlow.get();
}

void Level049Man::showSprite(bool on) {
    if (auto* sprite = object().get<Sprite>()) sprite->setEnabled(on);
    else logError("Level049Man: no Sprite on " + object().path());
}

void Level049Man::OnTouchDown(Vec2) {
    SceneObject* blow = blowPicture();
    // Checked before the swap, so a player without a picture stays visible.
    if (!blow) return;
    blow->setActive(true);
    showSprite(false);
    invoke(&Level049Man::manToState1, 0.3f);
}

void Level049Man::manToState1() {
    if (SceneObject* blow = blowPicture()) blow->setActive(false);
    showSprite(true);
}

void Level049Man::describe(TypeBuilder<Level049Man>& t) {
    t.field("manGrBlow", &Level049Man::manGrBlow).required().field("manRedBlow", &Level049Man::manRedBlow).required();
    t.message("OnTouchDown", &Level049Man::OnTouchDown);
    t.method("manToState1", &Level049Man::manToState1);
}

KH_COMPONENT(Level049Man)

}  // namespace kh

#include "engine/ui/button.h"

#include "engine/ui/click_sound.h"

namespace kh {

void Button::describe(TypeBuilder<Button>& t) {
    describeBase(t);
    t.field("onClick", &Button::onClick).field("pressedScale", &Button::pressedScale).field("clickSound", &Button::clickSound);
}

void Button::click() {
    if (!acceptsPress()) return;
    CompRef<Button> self(this);
    playClickSound(object(), clickSound);
    onClick.invoke();
    // The callbacks may have removed the button; the message goes only to a button still there.
    if (self && !destroyed()) object().sendMessage("OnClick");
}

void Button::onPressBegan() {
    restScale_ = object().localScale();
    pressedTo_ = restScale_ * pressedScale;
    if (pressedScale != 1.0f) object().setLocalScale(pressedTo_);
}

void Button::onPressEnded() {
    // A scale tween that took over during the press wins: only undo our own change.
    if (object().localScale() == pressedTo_) object().setLocalScale(restScale_);
}

KH_COMPONENT(Button)

}  // namespace kh

/*
 * Pairs the press feedback hooks through one flag and works out the rectangle that presses hit.
 */
#include "engine/ui/widget.h"

#include <cmath>

#include "engine/render/sprite.h"

namespace kh {

void Widget::setInteractable(bool on) {
    if (!on) endPress();
    interactable = on;
}

Rect Widget::hitRect() const {
    const Vec3 centre = object().position();
    Vec2 extent;
    // One positive axis is enough to ignore the Sprite: size 2 0 gives an area without height.
    if (size.x > 0 || size.y > 0) {
        const Vec3 s = object().lossyScale();
        extent = {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
    } else if (const auto* sprite = object().get<Sprite>()) {
        extent = sprite->drawnSize();
    }
    return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

void Widget::beginPress() {
    if (pressed_) return;
    pressed_ = true;
    onPressBegan();
}

void Widget::endPress() {
    if (!pressed_) return;
    // Cleared before the hook, so a hook that disables the widget does not end the press twice.
    pressed_ = false;
    onPressEnded();
}

}  // namespace kh

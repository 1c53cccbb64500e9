/*
 * Runs a code lock through two separate paths. Taps on the picture toggle the zoom through
 * onClick, while button presses build up the display in onNumClick. A full-length wrong code sets
 * isError, which blocks input until the delayed reset clears it. The right code disables the touch
 * listener and starts a chain of delayed calls, open and then openDoor. Positions and scales are
 * remembered in world terms at start, so onStart has to run before any zoom.
 */
#include "game/interaction/digital_lock_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/interaction/touch_listener.h"
#include "game/shell/exit.h"
#include "game/shell/level_furniture.h"

namespace kh {

namespace {
constexpr Vec3 kZoomScale{1.2f, 1.2f, 1};
constexpr Vec2 kZoomPos{0, 0.5f};
constexpr Vec3 kZoomColliderPos{0, 1, 0.1f};
}  // namespace

void Digital_lock_controller::onStart() {
    // World values, because scaleTo and moveTo take world targets and convert them to the parent's
    // space themselves.
    startScale = object().lossyScale();
    startPos = object().position();
    if (SceneObject* c = lock_collider.get()) lock_collider_startPos = c->position();
}

void Digital_lock_controller::moveTo(SceneObject& o, Vec3 world, float seconds) {
    // Tweens move the local position: aim at the world point through the parent.
    Vec3 local = o.parent() ? o.parent()->inverseTransformPoint(world) : world;
    tweenPosition(o, local, seconds);
}

void Digital_lock_controller::scaleTo(Vec3 worldScale, float seconds) {
    Vec3 local = worldScale;
    if (SceneObject* p = object().parent()) {
        Vec3 ps = p->lossyScale();
        // Divides out the parent's scale: a world scale of 1.2 under a parent scaled by 2 becomes
        // a local 0.6. If the parent has a zero on some axis, the world scale is used unchanged to
        // avoid dividing by zero.
        if (ps.x != 0 && ps.y != 0 && ps.z != 0) local = {worldScale.x / ps.x, worldScale.y / ps.y, worldScale.z / ps.z};
    }
    tweenScale(object(), local, seconds);
}

void Digital_lock_controller::setDrawingOrder(int order) {
    if (Sprite* sprite = object().get<Sprite>()) sprite->setSortingOrder(order);
}

void Digital_lock_controller::onClick() {
    SceneObject* collider = lock_collider.get();
    // Without the collider nothing zooms and isScaled keeps its value, so picture and flag stay in
    // step.
    if (!collider) return;
    if (isScaled) {
        scaleTo(startScale, kZoomSeconds);
        moveTo(object(), startPos, kZoomSeconds);
        moveTo(*collider, lock_collider_startPos, 0);
        setDrawingOrder(0);
    } else {
        scaleTo(kZoomScale, kZoomSeconds);
        // Only x and y move to the zoom point; the lock keeps its present depth.
        moveTo(object(), {kZoomPos.x, kZoomPos.y, object().position().z}, kZoomSeconds);
        moveTo(*collider, kZoomColliderPos, 0);  // in front of the scene, so taps reach the lock
        setDrawingOrder(1);
    }
    isScaled = !isScaled;
}

void Digital_lock_controller::onNumClick(SceneObject* button) {
    // Presses during the error delay are dropped, so nothing is appended to the wrong code before
    // reset empties it.
    if (isError) return;
    if (!button) {
        logError("Digital_lock_controller: onNumClick without a button on " + object().path());
        return;
    }
    Label* display = text.get();
    if (!display) return;
    playSoundOf(&object());
    const std::string& name = button->name();
    // With the password "123", a display of "12" plus "3" matches below, while "12" plus "4"
    // reaches length 3 without matching and starts the error delay.
    if (name != "C") {
        display->setText(display->text + name);
        // The code never grows past the password's length: at that length it opens or fails.
        if (display->text.size() >= password.size() && display->text != password) {
            isError = true;
            playSoundOf(errorAudio.get());
            invoke(&Digital_lock_controller::reset, kErrorSeconds);
        }
    }
    if (display->text == password) {
        SceneObject* collider = lock_collider.get();
        if (!collider) return;
        // Switching off the listener's isTouch keeps later taps from zooming the lock while the
        // delayed opening runs.
        if (auto* listener = collider->get<TouchListener>())
            listener->isTouch = false;
        else
            logError("Digital_lock_controller: no TouchListener on " + collider->path());
        playSoundOf(magicAudio.get());
        invoke(&Digital_lock_controller::open, kOpenSeconds);
        return;
    }
    if (name == "C") display->setText("");
}

void Digital_lock_controller::reset() {
    if (Label* display = text.get()) display->setText("");
    isError = false;
}

void Digital_lock_controller::open() {
    scaleTo(startScale, kZoomSeconds);
    // Returns to the starting x and y but to depth 0, unlike the zoom-out in onClick, which
    // restores the starting z as well.
    moveTo(object(), {startPos.x, startPos.y, 0}, kZoomSeconds);
    if (SceneObject* collider = lock_collider.get()) moveTo(*collider, lock_collider_startPos, 0);
    setDrawingOrder(0);
    if (SceneObject* told = items.get()) {
        // sendMessage returns the number of receivers, so 0 means that nothing on the object
        // answered.
        if (told->sendMessage("onOpenDoor") == 0)
            logError("Digital_lock_controller: " + told->path() + " has no receiver of onOpenDoor");
        // Told items get a longer wait: the toolbox sound comes 0.5 + 2 = 2.5 seconds after the
        // right code, against 1.5 seconds without items.
        invoke(&Digital_lock_controller::openDoor, 2);
    } else {
        invoke(&Digital_lock_controller::openDoor, 1);
    }
}

void Digital_lock_controller::openDoor() {
    playSoundOf(toolboxAudio.get());
    if (Exit* door = LevelFurniture::doorOf(game()))
        door->openDelayed_1();
    else
        logError("Digital_lock_controller: the scene has no door to open");
}

void Digital_lock_controller::describe(TypeBuilder<Digital_lock_controller>& t) {
    t.field("toolboxAudio", &Digital_lock_controller::toolboxAudio)
        .field("lock_collider", &Digital_lock_controller::lock_collider).required()
        .field("errorAudio", &Digital_lock_controller::errorAudio)
        .field("magicAudio", &Digital_lock_controller::magicAudio)
        .field("items", &Digital_lock_controller::items)
        .field("password", &Digital_lock_controller::password).required()
        .field("text", &Digital_lock_controller::text).required();
    t.method("onClick", &Digital_lock_controller::onClick)
        .method("onNumClick", &Digital_lock_controller::onNumClick)
        .method("openDoor", &Digital_lock_controller::openDoor)
        .method("reset", &Digital_lock_controller::reset)
        .method("open", &Digital_lock_controller::open);
}

KH_COMPONENT(Digital_lock_controller)

}  // namespace kh

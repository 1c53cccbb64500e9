/*
 * Turns a poke at the snake into a timed reaction: frightened picture, normal picture, then a try
 * at the mouse through the controller. It shares isMouseVisible and isSnakeBottom with
 * Level003Controller, which in turn uses showSnakePicture here.
 */
#include "game/levels/Level003/level003_pitchfork.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level003/level003_controller.h"

namespace kh {

void Level003Pitchfork::onStart() {
    startPos = object().position();
    controller = game().findComponent<Level003Controller>(true);
}

void Level003Pitchfork::OnTouchUp(Vec2) { tweenPosition(object(), startPos, 0.5f); }

void Level003Pitchfork::OnTriggerEnter(SceneObject* other) {
    SceneObject* s = snake.get();
    if (!other || !s || other->name() != "snake") return;
    // Only with the mouse out is there a reason for the snake to come down; before, it just hisses.
    Level003Controller* c = controller.get();
    if (c && c->isMouseVisible) {
        tweenPosition(*s, {0.9f, -1.5f, s->position().z}, 1);
        // Raised as the 1 s descent begins, not when it ends, so clickToMouse accepts a tap on the
        // mouse from this moment.
        c->isSnakeBottom = true;
    }
    playSoundOf(s);
    showSnakePicture(1);
    invoke(&Level003Pitchfork::showNormalSnake, 1);
}

// Comes 1 s after the poke, when a descent is just over; the strike follows at 1.3 s.
void Level003Pitchfork::showNormalSnake() {
    showSnakePicture(0);
    invoke(&Level003Pitchfork::eat, 0.3f);
}

// Runs after a poke even if the mouse is not out; the guards in clickToMouse then stop the meal,
// and they also keep repeated pokes from starting a second one.
void Level003Pitchfork::eat() {
    if (Level003Controller* c = controller.get()) c->clickToMouse();
}

void Level003Pitchfork::showSnakePicture(size_t index) {
    if (index >= arrSnakeSprs.size()) return;
    if (SceneObject* s = snake.get())
        if (auto* sprite = s->get<Sprite>()) sprite->picture = arrSnakeSprs[index];
}

void Level003Pitchfork::describe(TypeBuilder<Level003Pitchfork>& t) {
    t.field("snake", &Level003Pitchfork::snake).field("arrSnakeSprs", &Level003Pitchfork::arrSnakeSprs);
    t.method("showNormalSnake", &Level003Pitchfork::showNormalSnake).method("eat", &Level003Pitchfork::eat);
    t.message("OnTouchUp", &Level003Pitchfork::OnTouchUp).message("OnTriggerEnter", &Level003Pitchfork::OnTriggerEnter);
}

KH_COMPONENT(Level003Pitchfork)

}  // namespace kh

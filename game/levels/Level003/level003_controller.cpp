/*
 * Runs the farmyard puzzle as timed steps: a step that moves something queues its successor with a
 * delay equal to its tween, so a changed duration must be changed in both places. The bucket's
 * chain ends with the mouse out; a second chain, begun by clickToMouse, takes the snake away and
 * brings the hen. Flags join the two: isMouseVisible is raised here and read by Level003Pitchfork,
 * which raises isSnakeBottom, and clickToMouse does nothing but play a sound until then.
 */
#include "game/levels/Level003/level003_controller.h"
#include "game/levels/level_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/inventory/inventory.h"
#include "game/levels/Level003/level003_pitchfork.h"
#include "game/shell/exit.h"

namespace kh {

void Level003Controller::onStart() { pitchfork = game().findComponent<Level003Pitchfork>(true); }

void Level003Controller::clickToBedon() {
    SceneObject* bucket = bedon.get();
    if (!bucket) return;
    playSoundOf(bucket);
    // A second call would replay the sound and queue showMouse again, so the collider goes off
    // with the first tap.
    if (auto* collider = bucket->get<Collider>()) collider->setColliderEnabled(false);
    tweenPosition(*bucket, {-1.6f, -1.3f, 0}, 0.5f);
    tweenRotation(*bucket, {0, 0, 270}, 0.5f);
    invoke(&Level003Controller::showMouse, 0.5f);
}

void Level003Controller::showMouse() {
    if (SceneObject* bucket = bedon.get()) {
        if (SceneObject* grainInside = bucket->child("zerno_1")) grainInside->setActive(false);
        if (SceneObject* grainSpilt = bucket->child("zerno_2")) grainSpilt->setActive(true);
    }
    if (SceneObject* m = mouse.get()) m->setActive(true);
    isMouseVisible = true;
    playSoundOf(chicken.get());
}

void Level003Controller::clickToMouse() {
    playSoundOf(mouse.get());
    // The mouse's sound is started before this test, so a tap is answered even when the snake is
    // not ready or has already eaten.
    if (!isSnakeBottom || isMouseEaten) return;
    SceneObject* s = snake.get();
    if (!s) return;
    // Set only once the snake is known to exist, so a missing snake does not use up the single
    // meal.
    isMouseEaten = true;
    tweenPosition(*s, {0.5f, -1.5f, -1}, 0.5f);
    showSnakePicture(1);
    playSoundOf(s);
    invoke(&Level003Controller::snakeEatMouse, 0.5f);
}

void Level003Controller::snakeEatMouse() {
    if (SceneObject* s = snake.get()) tweenPosition(*s, {0.1f, -1.5f, -1}, 1);
    invoke(&Level003Controller::hideSnake, 1);
}

// Runs 1.5 s after the strike began (0.5 + 1). The mouse vanishes as the snake sets off, and the
// hen is called when the 2 s exit is over.
void Level003Controller::hideSnake() {
    if (SceneObject* s = snake.get()) tweenPosition(*s, {-4, -1.5f, -1}, 2);
    showSnakePicture(0);
    if (SceneObject* m = mouse.get()) m->setActive(false);
    invoke(&Level003Controller::chickenToEatPosition, 2);
}

void Level003Controller::chickenToEatPosition() {
    SceneObject* hen = chicken.get();
    if (!hen) return;
    playSoundOf(hen);
    tweenPosition(*hen, {-0.6f, hen->position().y, -1}, 1);
    invoke(&Level003Controller::chickenEat, 1);
}

// Alternates with chickenNormal, one second each, so a peck comes every 2 s. Counts 1 and 2 play
// the hen's sound, 3 shows the egg (4 s after the first peck), 4 only pecks, and 5 returns without
// queuing anything, which ends the loop. The hen leaves in the standing picture because
// chickenNormal set it a second earlier.
void Level003Controller::chickenEat() {
    SceneObject* hen = chicken.get();
    if (!hen) return;
    chickenEatCountAnim++;
    if (chickenEatCountAnim == 1 || chickenEatCountAnim == 2) playSoundOf(hen);
    if (chickenEatCountAnim == 3)
        if (SceneObject* egg = eag.get()) egg->setActive(true);
    if (chickenEatCountAnim == 5) {
        // Fed and done laying: the hen walks off.
        Vec3 p = hen->position();
        tweenPosition(*hen, {-3, p.y, p.z}, 2);
        return;
    }
    showChickenPicture(1);
    invoke(&Level003Controller::chickenNormal, 1);
}

void Level003Controller::chickenNormal() {
    showChickenPicture(0);
    invoke(&Level003Controller::chickenEat, 1);
}

// Whatever item is active gets used up without a check here, so the caller must make sure it is
// the key.
void Level003Controller::openDoor() {
    level::useUpActiveItem(game());
    level::openDoor(*this, doorlock.get(), &object());
}

void Level003Controller::showChickenPicture(size_t index) {
    if (index >= sprChickenEat.size()) return;
    if (SceneObject* hen = chicken.get())
        if (auto* sprite = hen->get<Sprite>()) sprite->picture = sprChickenEat[index];
}

// The snake's pictures are stored on the pitchfork, so the change goes through it; without a
// pitchfork the picture stays as it is.
void Level003Controller::showSnakePicture(size_t index) {
    if (Level003Pitchfork* fork = pitchfork.get()) fork->showSnakePicture(index);
}

void Level003Controller::describe(TypeBuilder<Level003Controller>& t) {
    t.field("bedon", &Level003Controller::bedon)
        .field("mouse", &Level003Controller::mouse)
        .field("chicken", &Level003Controller::chicken)
        .field("snake", &Level003Controller::snake)
        .field("eag", &Level003Controller::eag)
        .field("doorlock", &Level003Controller::doorlock)
        .field("sprChickenEat", &Level003Controller::sprChickenEat)
        .field("isMouseVisible", &Level003Controller::isMouseVisible)
        .field("isSnakeBottom", &Level003Controller::isSnakeBottom);
    t.method("clickToBedon", &Level003Controller::clickToBedon)
        .method("showMouse", &Level003Controller::showMouse)
        .method("clickToMouse", &Level003Controller::clickToMouse)
        .method("snakeEatMouse", &Level003Controller::snakeEatMouse)
        .method("hideSnake", &Level003Controller::hideSnake)
        .method("chickenToEatPosition", &Level003Controller::chickenToEatPosition)
        .method("chickenEat", &Level003Controller::chickenEat)
        .method("chickenNormal", &Level003Controller::chickenNormal)
        .method("openDoor", &Level003Controller::openDoor);
}

KH_COMPONENT(Level003Controller)

}  // namespace kh

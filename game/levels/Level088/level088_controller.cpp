/*
 * Runs a matching game in which padlocks slide in one after another and the player taps the key
 * whose name contains the name of the picture shown. showScvajina draws a picture not yet used and
 * adds its index to arrRandoms, whose last entry is therefore the current padlock and whose size
 * is the progress. A right key leads through openZamok and hideZamok to zamokToStartPos, which
 * draws the next one. A wrong key clears arrRandoms and takes the same way out, so the game starts
 * over. When each picture has been used, the game closes and the door opens.
 */
#include "game/levels/Level088/level088_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/levels/level_kit.h"

namespace kh {

void Level088Controller::onStart() {
    // Both positions must be read before showZamok first moves the padlock, since zamokToStartPos
    // puts the parts back there.
    zamokStartPos = zamok->position();
    zamokTopPos = zamokTop->localPosition();
    invoke(&Level088Controller::showScvajina, 1);
    if (auto* input = game().subsystem<Input>()) input->setMultiTouchEnabled(false);
}

std::string Level088Controller::pictureName(const Picture& picture) {
    return picture.kind == PictureKind::Emoji ? picture.emoji : picture.toString();
}

bool Level088Controller::wasShown(int index) const {
    return std::find(arrRandoms.begin(), arrRandoms.end(), index) != arrRandoms.end();
}

void Level088Controller::showScvajina() {
    const int count = int(arrSprScvajina.size());
    if (count == 0) {
        logError("Level088Controller: arrSprScvajina is empty");
        return;
    }
    Random& random = game().random("Level088Scvajina");
    for (;;) {
        // The indices in arrRandoms are distinct, so a size equal to count means no picture is
        // left. Checking this first also ensures the draw below has a free index to find.
        if (int(arrRandoms.size()) >= count) {
            minigame->setActive(false);
            invoke(&Level088Controller::openDoor, 1);
            isFinish = true;
            return;
        }
        // Keys respond again from here; the finishing path above returns without clearing the
        // flag.
        isTouchDown = false;
        rand = random.range(0, count);
        // A used index tries its right neighbour, then the one two below that, and is drawn anew
        // if both are taken. With 4 pictures and 1 and 2 used, a draw of 1 goes to 2, which is
        // used, and then to 0, which is free. The last index skips the step up, which would leave
        // the array.
        if (wasShown(rand) && rand != count - 1) rand += 1;
        if (wasShown(rand) && rand - 2 >= 0) rand -= 2;
        if (!wasShown(rand)) break;
    }
    arrRandoms.push_back(rand);
    if (auto* sprite = scvajina->get<Sprite>()) sprite->picture = arrSprScvajina[size_t(rand)];
    else logError("Level088Controller: scvajina has no Sprite");
    showZamok();
}

void Level088Controller::showZamok() {
    SceneObject& lock = *zamok.get();
    tweenPosition(lock, {0, 0.6f, lock.localPosition().z}, 0.5f);
}

// Only enlarges the key; clickToKey brings it back to normal size and judges it.
void Level088Controller::keyTouchDown(SceneObject* key) {
    if (isTouchDown || !key) return;
    if (clickSound) clickSound->play();
    tweenScale(*key, {1.1f, 1.1f, 1}, 0.1f);
}

std::string Level088Controller::shownName() const {
    if (arrRandoms.empty()) return {};
    return pictureName(arrSprScvajina[size_t(arrRandoms.back())]);
}

void Level088Controller::clickToKey(SceneObject* key) {
    if (isTouchDown || !key) return;
    tweenScale(*key, {1, 1, 1}, 0.1f);
    // Blocks further keys until showScvajina brings the next padlock, about 2.5 s after a right
    // key and 0.7 s after a wrong one.
    isTouchDown = true;
    // Before the first padlock has come in there is no picture to match: any key is wrong.
    const std::string shown = shownName();
    // The test is for a substring, so no picture name may be part of the name of a wrong key. The
    // check for an empty name is needed because an empty string is found in any name.
    if (!shown.empty() && key->name().find(shown) != std::string::npos) {
        if (magicSound) magicSound->play();
        invoke(&Level088Controller::openZamok, 0.5f);
        return;
    }
    if (errorSound) errorSound->play();
    for (auto& ref : arrPoints)
        if (SceneObject* point = ref.get()) tweenColor(*point, {1, 1, 1, 1}, 0);
    // Forgetting the used pictures resets the progress as well, in step with the points just
    // turned white.
    arrRandoms.clear();
    invoke(&Level088Controller::hideZamok, 0.2f);
}

void Level088Controller::triggerShackle(const char* trigger) {
    if (auto* animator = zamokTop->get<Animator>()) animator->setTrigger(trigger);
    else logError("Level088Controller: zamokTop has no Animator");
}

void Level088Controller::openZamok() {
    triggerShackle("open");
    playSoundOf(&object());
    invoke(&Level088Controller::hideZamok, 1.5f);
    // The current picture is already in arrRandoms, so the first solved padlock gives size 1 and
    // lights point 0. Having fewer points than pictures is allowed: the extra padlocks light
    // nothing.
    const int lit = int(arrRandoms.size()) - 1;
    if (lit >= 0 && lit < int(arrPoints.size()))
        if (SceneObject* point = arrPoints[size_t(lit)].get()) tweenColor(*point, {0, 1, 0, 1}, 0.2f);
}

void Level088Controller::hideZamok() {
    SceneObject& lock = *zamok.get();
    Vec3 p = lock.position();
    // The padlock leaves on the side opposite to where it came in: with a start x of 5 it slides
    // out to -5.
    tweenPosition(lock, {-zamokStartPos.x, p.y, p.z}, 0.5f);
    invoke(&Level088Controller::zamokToStartPos, 0.5f);
    triggerShackle("close");
}

void Level088Controller::zamokToStartPos() {
    // With a duration of 0 the parts jump back instead of sliding across the screen, ready for the
    // next entrance.
    tweenPosition(*zamok.get(), zamokStartPos, 0);
    tweenPosition(*zamokTop.get(), zamokTopPos, 0);
    showScvajina();
}

void Level088Controller::showMiniGame() {
    // isFinish keeps the finished game from being opened again, also during the second before the
    // door opens.
    if (!isFinish) minigame->setActive(true);
}

void Level088Controller::openDoor() { level::openDoor(*this, nullptr, &object()); }

void Level088Controller::describe(TypeBuilder<Level088Controller>& t) {
    t.field("scvajina", &Level088Controller::scvajina).required()
        .field("zamok", &Level088Controller::zamok).required()
        .field("zamokTop", &Level088Controller::zamokTop).required()
        .field("minigame", &Level088Controller::minigame).required()
        .field("arrPoints", &Level088Controller::arrPoints)
        .field("magicSound", &Level088Controller::magicSound).required()
        .field("errorSound", &Level088Controller::errorSound).required()
        .field("clickSound", &Level088Controller::clickSound).required()
        .field("arrSprScvajina", &Level088Controller::arrSprScvajina);
    t.method("showMiniGame", &Level088Controller::showMiniGame)
        .method("showZamok", &Level088Controller::showZamok)
        .method("keyTouchDown", &Level088Controller::keyTouchDown)
        .method("clickToKey", &Level088Controller::clickToKey)
        .method("openDoor", &Level088Controller::openDoor)
        .method("showScvajina", &Level088Controller::showScvajina)
        .method("openZamok", &Level088Controller::openZamok)
        .method("hideZamok", &Level088Controller::hideZamok)
        .method("zamokToStartPos", &Level088Controller::zamokToStartPos);
    t.state("isFinish", &Level088Controller::isFinish)
        .state("isTouchDown", &Level088Controller::isTouchDown)
        .state("rand", &Level088Controller::rand)
        .state("arrRandoms", &Level088Controller::arrRandoms);
}

KH_COMPONENT(Level088Controller)

}  // namespace kh

/*
 * Keeps the typed entry in `solution` and mirrors it on the display after each change made here.
 * Keys arrive through `push`, which either edits the entry or hands over to `checkSolution`; that
 * ends in `success` or in a cleared entry. `show` and `hide` only fire an animator trigger and a
 * sound, so the entry survives closing and reopening the keyboard.
 */
#include "game/ui/keyboard_engine.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/label.h"
#include "game/ui/keyboard_solution_listener.h"

namespace kh {

// `solution` is a described field and may hold text already, so the display is matched to it at
// once.
void KeyboardEngine::onCreate() { redraw(); }

void KeyboardEngine::redraw() {
    if (Label* display = label.get()) display->setText(solution);
}

void KeyboardEngine::setTrigger(const char* trigger) {
    if (auto* animator = object().get<Animator>()) animator->setTrigger(trigger);
}

void KeyboardEngine::playSound(const SoundName& sound) {
    if (sound.name.empty()) return;
    if (auto* source = object().get<AudioSource>())
        source->playClipOnce(sound.name);
    else
        logLine("AudioSource missing on " + object().path());
}

bool KeyboardEngine::push(const std::string& value) {
    // The two command words come before the length test, so a full entry can still be cleared or
    // checked.
    if (value == "reset") {
        reset();
        return true;
    }
    if (value == "enter") {
        checkSolution();
        return true;
    }
    // Checked before appending: a key of several characters may take the entry past the limit.
    if (int(solution.size()) >= maxLenght) return false;
    // With `maxLenght` 9 and 8 characters typed, the key "00" is taken and makes 10; the next text
    // key is refused. The size counts bytes, so a non-ASCII character in UTF-8 uses up more than
    // one.
    addToSolution(value);
    return true;
}

void KeyboardEngine::addToSolution(const std::string& value) {
    solution += value;
    redraw();
}

void KeyboardEngine::reset() {
    solution.clear();
    redraw();
}

bool KeyboardEngine::checkSolution() {
    if (solution == password) {
        success();
        return true;
    }
    playSound(soundError);
    // Only a wrong entry is cleared; after a match the code stays on the display.
    reset();
    return false;
}

void KeyboardEngine::success() {
    logLine("Keyboard: Success!");
    if (SceneObject* opener = keyboardButton.get()) opener->setActive(false);
    setTrigger("success");
    // The message goes to the whole object that carries the listener, or to the keyboard's own
    // object when no listener is set.
    SceneObject* receiver = solutionListener.get() ? &solutionListener->object() : &object();
    receiver->sendMessage("OnKeyboardSuccess", Arg{});
}

void KeyboardEngine::show() {
    setTrigger("show");
    playSound(soundSuccess);
}

void KeyboardEngine::hide() {
    setTrigger("hide");
    playSound(soundSuccess);
}

void KeyboardEngine::describe(TypeBuilder<KeyboardEngine>& t) {
    t.field("password", &KeyboardEngine::password)
        .field("solutionListener", &KeyboardEngine::solutionListener)
        .field("maxLenght", &KeyboardEngine::maxLenght)
        .field("solution", &KeyboardEngine::solution)
        .field("label", &KeyboardEngine::label)
        .field("soundError", &KeyboardEngine::soundError)
        .field("soundSuccess", &KeyboardEngine::soundSuccess)
        .field("keyboardButton", &KeyboardEngine::keyboardButton);
    t.method("push", &KeyboardEngine::push)
        .method("addToSolution", &KeyboardEngine::addToSolution)
        .method("reset", &KeyboardEngine::reset)
        .method("checkSolution", &KeyboardEngine::checkSolution)
        .method("success", &KeyboardEngine::success)
        .method("show", &KeyboardEngine::show)
        .method("hide", &KeyboardEngine::hide);
}

KH_COMPONENT(KeyboardEngine)

}  // namespace kh

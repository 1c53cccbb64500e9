/*
 * Picks one of two letter texts by the system language and folds or unfolds the letter with
 * half-second tweens. isShowed gives showLetter its two jobs: the first call unfolds the letter, a
 * later one changes to the main menu scene.
 */
#include "game/levels/Level096/letter_level096.h"

#include "engine/audio/audio_source.h"
#include "engine/device/language.h"
#include "engine/tween/tweens.h"
#include "game/shell/scenes_manager.h"

namespace kh {

namespace {
// The languages whose players read the Russian letter.
bool readsRussian(const std::string& language) { return language == "ru" || language == "uk" || language == "be"; }
}  // namespace

void LetterLevel096::onStart() {
    isShowed = false;
    // One test drives both texts, so exactly one is switched on: "be" gives the Russian text, "de"
    // the English one.
    const bool russian = readsRussian(systemLanguage());
    letterEn->setActive(!russian);
    letterRu->setActive(russian);
}

void LetterLevel096::showLetter() {
    if (isShowed) {
        ScenesManager::Instance()->changeScene("MainMenu");
        return;
    }
    // Set before the tweens run, so a second call already leaves for the menu while the letter is
    // still unfolding.
    isShowed = true;
    tweenRotation(object(), {0, 0, 0}, 0.5f);
    tweenScale(object(), {1, 1, 1}, 0.5f);
    playSoundOf(&object());
}

void LetterLevel096::doorIsOpeneed() { showLetter(); }

void LetterLevel096::hideLetter() {
    tweenRotation(object(), {1, 1, 180}, 0.5f);
    tweenScale(object(), {0, 0, 0}, 0.5f);
    // The tweens take 0.5 s and the object goes off after 1 s; switched off sooner, the folding
    // would be cut short.
    invoke(&LetterLevel096::disableObject, 1);
    playSoundOf(&object());
}

void LetterLevel096::disableObject() { object().setActive(false); }

void LetterLevel096::describe(TypeBuilder<LetterLevel096>& t) {
    t.field("letterEn", &LetterLevel096::letterEn).required();
    t.field("letterRu", &LetterLevel096::letterRu).required();
    t.state("isShowed", &LetterLevel096::isShowed);
    t.method("showLetter", &LetterLevel096::showLetter)
        .method("doorIsOpeneed", &LetterLevel096::doorIsOpeneed)
        .method("hideLetter", &LetterLevel096::hideLetter)
        .method("disableObject", &LetterLevel096::disableObject);
}

KH_COMPONENT(LetterLevel096)

}  // namespace kh

/*
 * Plays one cowboy's appearance as a chain of timed calls, started by the controller through
 * moveCowboyUp. Two chains run side by side: one brings him down again, the other goes from his
 * gunshot through the flash to the player's loss of health. fireToCowboy is the player's way in; a
 * hit in time stops the gunshot, and a killing hit cancels both chains and starts the blinking.
 * The flags availableToKill and isFireToCowboy tie these paths together.
 */
#include "game/levels/Level002/level002_cowboy.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"
#include "game/levels/Level002/level002_controller.h"
#include "game/levels/Level002/level002_health_bar.h"

namespace kh {

namespace {
constexpr float kPopUpHeight = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kUpSeconds = 1.1f;        // from rising to going down again
constexpr float kShootAfterSeconds = 0.7f;  // the player's time to hit him first
constexpr float kFlashSeconds = 0.1f;
constexpr float kAttackAfterSeconds = 0.2f;
constexpr float kAttackShownSeconds = 0.2f;
constexpr float kHitAfterSeconds = 0.1f;
constexpr float kAttackFadeSeconds = 0.5f;
constexpr float kDyingSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkPauseSeconds = 0.3f;
constexpr int kBlinksToGo = 3;
constexpr Color kFaded{1, 1, 1, 0.3f};
constexpr Color kShown{1, 1, 1, 1};
}  // namespace

void Level002Cowboy::onStart() {
    startPos = object().position();
    audio = object().get<AudioSource>();
    healthBar = object().child("h_2");
    if (SceneObject* bar = healthBar.get())
        tweenColor(*bar, level002_health::kFull, 0);
    else
        logLine("Level002Cowboy: no health bar \"h_2\" on " + object().path());
    controller = game().findComponent<Level002Controller>();
    if (!controller) logLine("Level002Cowboy: no Level002Controller in the scene");
}

// Counted from the rise: gunshot at 0.7 s, flash off at 0.8 s, attack picture at 1.0 s, and the
// player's health drops at 1.1 s, about when the cowboy starts down.
void Level002Cowboy::moveCowboyUp() {
    availableToKill = true;
    Vec3 at = object().position();
    tweenPosition(object(), {at.x, at.y + kPopUpHeight, at.z}, kPopSeconds);
    invoke(&Level002Cowboy::moveCowboyBottom, kUpSeconds);
    invoke(&Level002Cowboy::playFireAudio, kShootAfterSeconds);
}

void Level002Cowboy::moveCowboyBottom() {
    // The way down aims at the stored start, not at a step back from the present position, so
    // repeated appearances do not drift.
    tweenPosition(object(), startPos, kPopSeconds);
    availableToKill = false;
    // Cleared for the next appearance. It must happen after the check in playFireAudio (1.1 s
    // against 0.7 s), or a cowboy already hit would shoot anyway.
    isFireToCowboy = false;
}

void Level002Cowboy::playFireAudio() {
    // This is the chain's one check of the flag. A hit after the gunshot no longer saves the
    // player, unless it kills and so cancels the rest.
    if (isFireToCowboy) return;  // the player was quicker
    if (AudioSource* shot = audio.get())
        shot->play();
    else
        logLine("AudioSource missing on " + object().path());
    if (SceneObject* flash = object().child("gun_fire")) flash->setActive(true);
    invoke(&Level002Cowboy::hideGunFire, kFlashSeconds);
}

void Level002Cowboy::hideGunFire() {
    if (SceneObject* flash = object().child("gun_fire")) flash->setActive(false);
    invoke(&Level002Cowboy::showAtack, kAttackAfterSeconds);
}

void Level002Cowboy::showAtack() {
    if (SceneObject* flash = atack_damage.get()) {
        flash->setActive(true);
        tweenColor(*flash, kShown, 0);
    }
    invoke(&Level002Cowboy::hideAtack, kAttackShownSeconds);
    invoke(&Level002Cowboy::fireToUser, kHitAfterSeconds);
}

void Level002Cowboy::hideAtack() {
    // The picture stays active and merely turns transparent, which is why showAtack has to reset
    // its colour each time.
    if (SceneObject* flash = atack_damage.get()) tweenColor(*flash, Color(1, 1, 1, 0), kAttackFadeSeconds);
}

void Level002Cowboy::fireToUser() {
    if (Level002Controller* gallery = controller.get()) gallery->fireToUser();
}

void Level002Cowboy::fireToCowboy() {
    Level002Controller* gallery = controller.get();
    if (!availableToKill || isFireToCowboy || !gallery || !gallery->isGunExist) return;
    gallery->animateGun();
    isFireToCowboy = true;  // one hit per appearance
    --hp_count;
    if (SceneObject* bar = healthBar.get()) level002_health::hit(*bar, hp_count);
    if (hp_count != 1) return;
    gallery->removeCowboy(&object());
    // Must come before killCowboy, whose own invoke would otherwise be cancelled too. It also
    // drops the pending descent, so he blinks where he is, and isFireToCowboy stays true and
    // blocks further hits.
    cancelInvoke();
    tweenColor(object(), kFaded, kDyingSeconds);
    killCowboy();
}

void Level002Cowboy::killCowboy() {
    ++kill_anim_count;
    if (kill_anim_count == 1) playSoundOf(killAudio.get());
    // With the count starting at 0, the calls come at 0, 0.6 and 1.2 s after the kill. The first
    // two fade him, killCowboy2 brings him back 0.3 s after each, and the third hides him and ends
    // the chain.
    if (kill_anim_count == kBlinksToGo) {
        object().setActive(false);
        return;
    }
    tweenColor(object(), kFaded, kBlinkSeconds);
    invoke(&Level002Cowboy::killCowboy2, kBlinkPauseSeconds);
}

void Level002Cowboy::killCowboy2() {
    tweenColor(object(), kShown, kBlinkSeconds);
    invoke(&Level002Cowboy::killCowboy, kBlinkPauseSeconds);
}

void Level002Cowboy::describe(TypeBuilder<Level002Cowboy>& t) {
    t.field("atack_damage", &Level002Cowboy::atack_damage).field("killAudio", &Level002Cowboy::killAudio);
    t.method("moveCowboyUp", &Level002Cowboy::moveCowboyUp)
        .method("moveCowboyBottom", &Level002Cowboy::moveCowboyBottom)
        .method("playFireAudio", &Level002Cowboy::playFireAudio)
        .method("hideGunFire", &Level002Cowboy::hideGunFire)
        .method("showAtack", &Level002Cowboy::showAtack)
        .method("hideAtack", &Level002Cowboy::hideAtack)
        .method("fireToUser", &Level002Cowboy::fireToUser)
        .method("fireToCowboy", &Level002Cowboy::fireToCowboy)
        .method("killCowboy", &Level002Cowboy::killCowboy)
        .method("killCowboy2", &Level002Cowboy::killCowboy2);
}

KH_COMPONENT(Level002Cowboy)

}  // namespace kh

#pragma once
// One cowboy of the shooting gallery: pops up from behind the counter, shoots at the player
// 0.7 s later unless the player hits him first, and dies on his fifth hit (blinks twice and is
// gone). Children: "h_2" (his health bar) and "gun_fire" (the flash of his shot).
#include "engine/core/core.h"

namespace kh {

class AudioSource;
class Level002Controller;

class Level002Cowboy : public Component {
public:
    ObjectRef atack_damage;  // the flash over the screen when he hits the player
    ObjectRef killAudio;     // an object with a sound: his fall

    /// Pops up for 1.1 s and shoots after 0.7 s.
    void moveCowboyUp();
    void moveCowboyBottom();
    /// His shot, unless the player hit him first in this appearance.
    void playFireAudio();
    void hideGunFire();
    void showAtack();
    void hideAtack();
    void fireToUser();
    /// The player's shot at him: counts only while he is up, once per appearance, with the gun.
    void fireToCowboy();
    /// The dying blink: three calls, then he is gone.
    void killCowboy();
    void killCowboy2();

    /// His health counter (6 at the start, 1 is dead).
    int hpCount() const { return hp_count; }

    static void describe(TypeBuilder<Level002Cowboy>& t);

protected:
    void onStart() override;

private:
    Vec3 startPos;
    CompRef<AudioSource> audio;
    ObjectRef healthBar;
    int hp_count = 6;
    int kill_anim_count = 0;
    bool availableToKill = false;
    bool isFireToCowboy = false;
    CompRef<Level002Controller> controller;
};

}  // namespace kh

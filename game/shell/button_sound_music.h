#pragma once
// The three-state sound switch of the menus: "Sound" 0 (all off) → 1 (sound and menu music) →
// 2 (sound, no music) → 0.
#include "engine/core/core.h"

namespace kh {

class ButtonSoundMusic : public Component {
public:
    ObjectRef checkmark;           // shown when all sound is off
    ObjectRef bgMusicDesignation;  // shown when the music is on
    void OnClick();
    static void describe(TypeBuilder<ButtonSoundMusic>& t);

protected:
    void onStart() override;

private:
    void show(ObjectRef& o, bool on);
};

}  // namespace kh

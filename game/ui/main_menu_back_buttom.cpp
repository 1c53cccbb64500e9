#include "game/ui/main_menu_back_buttom.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/backend/sdl/display_sleep.h"
#include "engine/input/input.h"
#include "game/ads/house_ad_panel.h"

namespace kh {

void MainMenuBackButtom::onStart() {
    if (!game().service<DisplaySleep>()) game().provide(std::make_shared<DisplaySleep>());
    game().service<DisplaySleep>()->setSleepTimeout(DisplaySleep::kNeverSleep);
}

void MainMenuBackButtom::playClick() {
    auto* source = object().get<AudioSource>();
    if (!source || clickAudio.name.empty()) throw std::runtime_error("no click sound");
    if (!source->isPlaying()) source->playClipOnce(clickAudio.name);
}

void MainMenuBackButtom::onUpdate() {
    Input* input = game().subsystem<Input>();
    // Over a full-screen advert the Back key closes the advert and does not count here.
    if (input && input->keyDown(Key::Escape) && !HouseAdPanel::fullScreenUp(game())) {
        exit_ = true;
        ++clickCount;
        try {
            playClick();
        } catch (const std::exception&) {
            logLine("ExitGame.class Error");  // the press still counts
        }
    }
    if (exit_) time_ += game().clock().unscaledDeltaTime();
    if (time_ > 1.0f) {
        exit_ = false;
        time_ = 0;
        clickCount = 0;
    } else if (clickCount >= 2) {
        game().quit();
    }
}

void MainMenuBackButtom::describe(TypeBuilder<MainMenuBackButtom>& t) {
    t.field("clickAudio", &MainMenuBackButtom::clickAudio);
}

KH_COMPONENT(MainMenuBackButtom)

}  // namespace kh

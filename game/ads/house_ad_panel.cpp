#include "game/ads/house_ad_panel.h"

#include <cmath>

#include "engine/device/language.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/layer_mask.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "game/ads/house_ad.h"
#include "game/interaction/touch_engine.h"
#include "game/shell/audio_manager.h"
#include "game/ui/game_texts.h"

namespace kh {

namespace {

constexpr int kPanelOrder = 1000;  // over every menu of the game

SceneObject* uiChild(Game& game, const char* name, SceneObject* parent, Vec3 position,
                     int layer = kInterfaceLayer) {
    SceneObject* o = game.createObject(name, parent);
    o->setLayer(layer);
    o->setLocalPosition(position);
    return o;
}

Sprite* addShape(SceneObject* o, const char* picture, Vec2 size, Color color, int order) {
    auto* s = o->add<Sprite>();
    s->setPicture(picture);
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

Label* addText(SceneObject* o, const std::string& text, float fontSize, Color color, int order) {
    auto* l = o->add<Label>();
    l->text = text;
    l->fontSize = fontSize;
    l->color = color;
    l->bold = true;
    l->sortingOrder = order;
    return l;
}

}  // namespace

SceneObject* HouseAdPanel::present(Game& game, std::shared_ptr<HouseAd> ad) {
    const bool banner = ad->kind() == AdKind::Banner;
    SceneObject* root = uiChild(game, banner ? "HouseBanner" : "HouseAdvert", nullptr, {0, 0, 0},
                                banner ? kBottomStripLayer : kInterfaceLayer);
    game.dontDestroyOnLoad(root);
    auto* panel = root->add<HouseAdPanel>();
    panel->ad_ = std::move(ad);
    panel->fullScreen_ = panel->ad_->kind() != AdKind::Banner;
    panel->countdown_ = panel->ad_->kind() == AdKind::Rewarded ? HouseAd::kRewardSeconds : 0;
    panel->build();
    if (panel->fullScreen_) panel->holdPause();
    return root;
}

void HouseAdPanel::build() {
    Game& g = game();
    const Color ink = Color::hex(0xfff4d6);
    const Color wood = Color::hex(0x6b3f1f);
    content_ = uiChild(g, "content", &object(), {0, 0, 0});
    if (!fullScreen_) {
        // The strip along the bottom of the screen, below the scene, drawn by a camera of its
        // own whose view is the strip: one unit tall, as wide as the screen makes it (at least
        // 5.4 units on a phone).
        const int layer = kBottomStripLayer;
        content_->setLayer(layer);
        camera_ = uiChild(g, "camera", &object(), {0, 0, -10}, layer);
        auto* camera = camera_->add<Camera>();
        camera->orthographicSize = 0.5f;
        camera->cullingLayers = LayerMask::only(layer);
        camera->drawsBottomStrip = true;
        camera->depth = 100;  // over the scene's cameras, so its button is found first
        SceneObject* strip = uiChild(g, "banner", content_, {0, 0, 0}, layer);
        addShape(strip, "rect", {40.0f, 1.0f}, wood, kPanelOrder);
        auto* tap = strip->add<Button>();
        tap->onClick.add(&object(), &type(), "clickAdvert");
        SceneObject* text = uiChild(g, "text", strip, {0.3f, 0, 0}, layer);
        LocalizedText::fit(*addText(text, "", 0.36f, ink, kPanelOrder + 1), gameText::get("ad_banner"), 4.6f);
        addShape(uiChild(g, "key", strip, {-2.35f, 0, 0}, layer), "emoji:🔑", {0.62f, 0.62f}, Color::white(),
                 kPanelOrder + 1);
        content_->setActive(false);
        camera_->setActive(false);
        return;
    }
    SceneObject* cover = uiChild(g, "cover", content_, {0, 0, 0});
    addShape(cover, "rect", {8.0f, 12.0f}, Color(0.05f, 0.04f, 0.03f, 0.92f), kPanelOrder);
    auto* blocker = cover->add<Button>();
    blocker->interactable = false;  // takes every tap meant for the level below
    SceneObject* card = uiChild(g, "card", content_, {0, 0.3f, 0});
    addShape(card, "roundbox", {5.6f, 6.5f}, wood, kPanelOrder + 1);
    card->add<Button>()->onClick.add(&object(), &type(), "clickAdvert");
    addShape(uiChild(g, "door", card, {0, 1.6f, 0}), "emoji:🚪", {1.6f, 1.6f}, Color::white(), kPanelOrder + 2);
    addText(uiChild(g, "title", card, {0, -0.3f, 0}), "KEYHOLE", 0.8f, ink, kPanelOrder + 2);
    // Its own line breaks; the letters get smaller where a language's lines are longer.
    LocalizedText::fit(*addText(uiChild(g, "pitch", card, {0, -1.5f, 0}), "", 0.32f, ink, kPanelOrder + 2),
                       gameText::get("ad_pitch"), 5.0f);
    if (ad_->kind() == AdKind::Rewarded) {
        countdownLabel_ = addText(uiChild(g, "countdown", content_, {0, -3.9f, 0}), "", 0.4f, ink, kPanelOrder + 2);
        countdownLabel_->wrapWidth = 6.0f;  // the longer languages take two lines
    }
    SceneObject* close = uiChild(g, "close", content_, {2.75f, 4.85f, 0});
    addShape(close, "ellipse", {0.8f, 0.8f}, Color::hex(0xd9d0c0), kPanelOrder + 3);
    close->add<Button>()->onClick.add(&object(), &type(), "closeAdvert");
    addText(uiChild(g, "x", close, {0, 0, 0}), "✕", 0.45f, Color::hex(0x3a2a1a), kPanelOrder + 4);
}

void HouseAdPanel::holdPause() {
    Game& g = game();
    if (!pausing_) {
        pausing_ = true;
        resumeTimeScale_ = g.clock().timeScale();
        resumeVolume_ = overallVolume();
    }
    // Anything that sets the clock running while the advert is up (a skip, say) takes effect
    // when it closes, as it would for a game sent to the background.
    if (g.clock().timeScale() != 0) {
        resumeTimeScale_ = g.clock().timeScale();
        g.clock().setTimeScale(0);
    }
    if (float v = overallVolume(); v != 0) {
        resumeVolume_ = v;
        setOverallVolume(0);
    }
    for (auto* touch : g.findComponents<TouchEngine>(true))
        if (touch->enabled()) {
            touch->setEnabled(false);
            stoppedTouch_.push_back(touch->handle());
        }
}

void HouseAdPanel::releasePause() {
    if (!pausing_) return;
    pausing_ = false;
    Game& g = game();
    g.clock().setTimeScale(resumeTimeScale_);
    setOverallVolume(resumeVolume_);
    for (ComponentHandle h : stoppedTouch_)
        if (Component* c = g.resolve(h)) c->setEnabled(true);
    stoppedTouch_.clear();
}

void HouseAdPanel::onUpdate() {
    if (!ad_ || ad_->isDestroyed() || (fullScreen_ && !ad_->onScreen())) {
        releasePause();
        game().destroy(&object());
        ad_.reset();
        return;
    }
    if (!fullScreen_) {
        // A banner panel lives as long as its advert; hiding only takes it off screen. A
        // full-screen advert covers it too (its strip stays, dark, for the scene not to jump).
        const bool shown = ad_->onScreen() && !fullScreenUp(game());
        content_->setActive(shown);
        camera_->setActive(shown);
        return;
    }
    holdPause();
    if (Input* input = game().subsystem<Input>(); input && input->keyDown(Key::Escape)) closeAdvert();
    if (countdownLabel_ && !rewardPaid_) {
        countdown_ -= game().clock().unscaledDeltaTime();
        if (countdown_ <= 0) {
            rewardPaid_ = true;
            ad_->playerEarnedReward();
            countdownLabel_->text = gameText::get("ad_unlocked");
        } else {
            countdownLabel_->text = gameText::rewardIn(int(std::ceil(countdown_)), systemLanguage());
        }
    }
}

void HouseAdPanel::onDestroy() { releasePause(); }

void HouseAdPanel::closeAdvert() {
    if (ad_) ad_->playerClosed();
}

bool HouseAdPanel::fullScreenUp(Game& game) {
    for (auto* panel : game.findComponents<HouseAdPanel>(true))
        if (panel->fullScreen_ && panel->ad_) return true;
    return false;
}

void HouseAdPanel::clickAdvert() {
    if (ad_) ad_->playerClicked();
}

void HouseAdPanel::describe(TypeBuilder<HouseAdPanel>& t) {
    t.method("closeAdvert", &HouseAdPanel::closeAdvert).method("clickAdvert", &HouseAdPanel::clickAdvert);
}

KH_COMPONENT(HouseAdPanel)

}  // namespace kh

/*
 * Stands in for an advert network by logging the calls made on it, and sends no notice by itself.
 * Each ScriptedAd writes into the one call log of its network; its state changes when the game
 * calls it, or when a deliver method is called to raise the matching notice. An advert holds a
 * plain reference to its network, while the network holds shared pointers to its adverts, so the
 * network must still exist whenever an advert records a call.
 */
#include "game/ads/scripted_ad_network.h"

#include "engine/core/game.h"
#include "game/ads/ads_manager.h"

namespace kh {

ScriptedAd::ScriptedAd(ScriptedAdNetwork& network, AdKind kind, std::string unitId, AdSize size)
    : Ad(kind, std::move(unitId)), network_(network), size_(size) {}

// Only counts and records: isLoaded() keeps its value until one of the deliver methods reports the
// outcome.
void ScriptedAd::load(const AdRequest&) {
    ++loads_;
    network_.record(std::string("load ") + ScriptedAdNetwork::kindName(kind()));
}

void ScriptedAd::show() {
    network_.record(std::string("show ") + ScriptedAdNetwork::kindName(kind()));
    {
        // The message is taken out before the throw, so one failNextShow() fails one show(). The
        // failed call is in the log, but shows_, visible_ and loaded_ stay as they were.
        std::lock_guard lock(failMutex_);
        if (!failShow_.empty()) {
            std::string message = std::move(failShow_);
            failShow_.clear();
            throw AdError(message);
        }
    }
    ++shows_;
    visible_ = true;
    // A full-screen advert is spent once shown; a banner stays loaded.
    if (kind() != AdKind::Banner) loaded_ = false;
}

void ScriptedAd::hide() {
    network_.record(std::string("hide ") + ScriptedAdNetwork::kindName(kind()));
    visible_ = false;
}

void ScriptedAd::destroy() {
    network_.record(std::string("destroy ") + ScriptedAdNetwork::kindName(kind()));
    destroyed_ = true;
    loaded_ = false;
    dropNotices();
}

// A banner with a heightDp of 90 gives 2 * 90 = 180 px and a smart one 2 * 50 = 100 px, whatever
// the screen height.
float ScriptedAd::bannerHeightPx(float) const { return 2.0f * float(size_.smart ? 50 : size_.heightDp); }

void ScriptedAd::deliverLoaded() {
    // A load that completes after destroy() is ignored, so a destroyed advert does not read as
    // loaded again.
    if (destroyed_) return;
    loaded_ = true;
    notifyLoaded();
}
void ScriptedAd::deliverFailedToLoad(const std::string& message) {
    loaded_ = false;
    notifyFailedToLoad(message);
}
void ScriptedAd::deliverOpened() { notifyOpened(); }
void ScriptedAd::deliverClicked() { notifyClicked(); }
void ScriptedAd::deliverRewarded() { notifyRewarded(); }
void ScriptedAd::deliverClosed() {
    visible_ = false;
    notifyClosed();
}

void ScriptedAd::failNextShow(std::string message) {
    std::lock_guard lock(failMutex_);
    failShow_ = std::move(message);
}

const char* ScriptedAdNetwork::kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
    }
    return "?";
}

void ScriptedAdNetwork::record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void ScriptedAdNetwork::initialize(std::function<void()> onComplete) {
    record("initialize");
    // record() takes and releases this same mutex, which is not recursive, so it has to finish
    // before the lock is taken here.
    std::lock_guard lock(mutex_);
    initHandlers_.push_back(std::move(onComplete));
}

void ScriptedAdNetwork::setChildDirectedTreatment(int tag) {
    childDirected_ = tag;
    record("child directed " + std::to_string(tag));
}

std::shared_ptr<Ad> ScriptedAdNetwork::makeAd(AdKind kind, const std::string& unitId, AdSize size, AdPosition) {
    // An empty id throws before anything is recorded or kept, so calls() shows no "make" for it.
    if (unitId.empty()) throw AdError(std::string("no ad unit id for the ") + role_ + " " + kindName(kind));
    auto ad = std::make_shared<ScriptedAd>(*this, kind, unitId, size);
    record(std::string("make ") + kindName(kind));
    std::lock_guard lock(mutex_);
    ads_.push_back(ad);
    return ad;
}

void ScriptedAdNetwork::completeInitialization() {
    std::vector<std::function<void()>> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers.swap(initHandlers_);
    }
    // The handlers run unlocked, since one that makes an advert here needs the same mutex. The
    // swap emptied the list, so a second call does not run them again.
    for (auto& h : handlers)
        if (h) h();
}

std::shared_ptr<ScriptedAd> ScriptedAdNetwork::latest(AdKind kind) const {
    std::lock_guard lock(mutex_);
    // Adverts are appended as they are made, so the search from the back meets the newest first.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it)
        if ((*it)->kind() == kind) return *it;
    return nullptr;
}

std::vector<std::shared_ptr<ScriptedAd>> ScriptedAdNetwork::made(AdKind kind) const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<ScriptedAd>> out;
    for (auto& ad : ads_)
        if (ad->kind() == kind) out.push_back(ad);
    return out;
}

std::vector<std::string> ScriptedAdNetwork::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void ScriptedAdNetwork::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

ScriptedAdNetwork* ScriptedAdNetwork::primaryOf(Game& game) {
    auto* setup = game.service<AdsSetup>();
    return setup ? dynamic_cast<ScriptedAdNetwork*>(setup->primary.get()) : nullptr;
}

ScriptedAdNetwork* ScriptedAdNetwork::secondaryOf(Game& game) {
    auto* setup = game.service<AdsSetup>();
    return setup ? dynamic_cast<ScriptedAdNetwork*>(setup->secondary.get()) : nullptr;
}

}  // namespace kh

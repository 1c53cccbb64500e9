#include "game/ads/ad_network.h"

namespace kh {

void Ad::setNotices(AdNotices notices) {
    std::lock_guard lock(noticesMutex_);
    notices_ = std::move(notices);
}

AdNotices Ad::copyNotices() const {
    std::lock_guard lock(noticesMutex_);
    return notices_;
}

void Ad::dropNotices() { setNotices({}); }

// Each notice runs on a copy taken under the lock, so it never races a setNotices.
void Ad::notifyLoaded() {
    if (auto n = copyNotices(); n.loaded) n.loaded();
}
void Ad::notifyFailedToLoad(const std::string& message) {
    if (auto n = copyNotices(); n.failedToLoad) n.failedToLoad(message);
}
void Ad::notifyOpened() {
    if (auto n = copyNotices(); n.opened) n.opened();
}
void Ad::notifyClicked() {
    if (auto n = copyNotices(); n.clicked) n.clicked();
}
void Ad::notifyRewarded() {
    if (auto n = copyNotices(); n.rewarded) n.rewarded();
}
void Ad::notifyClosed() {
    if (auto n = copyNotices(); n.closed) n.closed();
}

}  // namespace kh

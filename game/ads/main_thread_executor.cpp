/*
 * Passes closures from posting threads to the thread that drains them, through a vector that one
 * mutex guards together with the closed flag.
 */
#include "game/ads/main_thread_executor.h"

namespace kh {

void MainThreadExecutor::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (!closed_) queue_.push_back(std::move(work));
}

size_t MainThreadExecutor::runPending() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap, so work that itself calls post() or close() does not
        // deadlock.
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // Work posted while this batch runs waits for the next frame.
    for (auto& work : batch) work();
    return batch.size();
}

void MainThreadExecutor::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    queue_.clear();
}

size_t MainThreadExecutor::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace kh

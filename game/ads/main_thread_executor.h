#pragma once
// Work handed from any thread to the game's main thread, run there during a later frame.
#include <functional>
#include <mutex>
#include <vector>

namespace kh {

class MainThreadExecutor {
public:
    /// Queues `work` (thread-safe). Dropped once the executor is closed.
    void post(std::function<void()> work);
    /// Runs everything queued so far, in order (main thread only). Returns how many ran.
    size_t runPending();
    /// Stops accepting work and drops what waits (the owner is going away).
    void close();
    size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    bool closed_ = false;
};

}  // namespace kh

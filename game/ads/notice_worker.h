#pragma once
// A thread of its own that runs posted work after a delay, the way an advert network answers
// from its own threads. Work still waiting when the worker is destroyed is dropped.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kh {

class NoticeWorker {
public:
    NoticeWorker();
    ~NoticeWorker();
    NoticeWorker(const NoticeWorker&) = delete;
    NoticeWorker& operator=(const NoticeWorker&) = delete;

    /// Runs `work` on the worker thread `seconds` of real time from now (thread-safe).
    void post(float seconds, std::function<void()> work);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Job {
        TimePoint due;
        uint64_t seq;
        std::function<void()> work;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    uint64_t seq_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace kh

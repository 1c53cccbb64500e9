/*
 * Keeps delayed jobs in an unsorted vector and runs them one at a time on a single thread,
 * earliest due time first. post() and the destructor change the shared state under the mutex and
 * then wake the thread, which looks at the whole state afresh.
 */
#include "game/ads/notice_worker.h"

#include <algorithm>

namespace kh {

NoticeWorker::NoticeWorker() : thread_([this] { run(); }) {}

NoticeWorker::~NoticeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // A job already running is waited for; only jobs still queued are dropped.
    if (thread_.joinable()) thread_.join();
}

void NoticeWorker::post(float seconds, std::function<void()> work) {
    auto due = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back({due, seq_++, std::move(work)});
    }
    wake_.notify_all();
}

void NoticeWorker::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
            // Equal due times fall back to posting order.
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (const TimePoint due = next->due; due > std::chrono::steady_clock::now()) {
            // A copy: the queue may grow (and move) while this thread waits unlocked.
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> work = std::move(next->work);
        jobs_.erase(next);
        // Unlocked while the job runs, so it may post() further work without deadlock.
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace kh

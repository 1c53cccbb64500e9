/*
 * One mutex guards a single slot, pending_, along with both flags and outcome_. post() fills the
 * slot and signals wake_; run() empties it, writes the text and stores the outcome. flush() sleeps
 * on idle_ until slot and writer are both at rest.
 */
#include "engine/device/background_file_writer.h"

#include <utility>

namespace kh {

BackgroundFileWriter::BackgroundFileWriter(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();   // the thread writes what is pending before it ends
}

void BackgroundFileWriter::post(std::string text) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(text);
    }
    wake_.notify_one();
}

void BackgroundFileWriter::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::optional<std::string> BackgroundFileWriter::takeOutcome() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void BackgroundFileWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) break;   // stopping, and everything is written
        std::string text = std::move(*pending_);
        // Moving the string out leaves the optional engaged; without this reset the loop would
        // write again.
        pending_.reset();
        writing_ = true;
        // Unlocked so that post() need not wait for the write; writing_ keeps flush() waiting
        // meanwhile.
        lock.unlock();
        std::string failure = write_(text);
        lock.lock();
        writing_ = false;
        outcome_ = std::move(failure);
        // A text posted during the write keeps flush() waiting for another round.
        if (!pending_) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace kh

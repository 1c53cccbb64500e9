#pragma once
// Writes the newest of a series of texts on a thread of its own, so that no frame waits for a
// slow disk (a preference write waits for two fsyncs). Texts posted while one is being written
// replace each other: only the latest one still has to reach the file.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kh {

class BackgroundFileWriter {
public:
    /// Writes one text; returns why it failed, or an empty string when it reached the disk.
    using Write = std::function<std::string(const std::string& text)>;

    explicit BackgroundFileWriter(Write write);
    /// Writes what is still pending, then ends the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    /// Hands over the text to write next, in place of any not yet started.
    void post(std::string text);
    /// Waits until every posted text has been written.
    void flush();
    /// What the writes finished since the last call came to: the newest one's failure, or an
    /// empty string for a success; nothing when none finished meanwhile.
    std::optional<std::string> takeOutcome();

private:
    void run();

    Write write_;
    std::mutex mutex_;
    std::condition_variable wake_;   // a text was posted, or the writer is to stop
    std::condition_variable idle_;   // nothing pending and nothing being written
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<std::string> outcome_;
    std::thread thread_;   // last: it starts once everything above is set up
};

}  // namespace kh

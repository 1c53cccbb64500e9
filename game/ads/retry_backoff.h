#pragma once
// Delays between attempts of a failing advert load: 1 s, doubling, at most 60 s; a success
// starts the series again.
namespace kh {

class RetryBackoff {
public:
    static constexpr float kFirstDelay = 1.0f;
    static constexpr float kMaxDelay = 60.0f;

    /// The delay before the next attempt after a failure; each call doubles the next one.
    float nextDelay() {
        float d = next_;
        next_ = next_ * 2 > kMaxDelay ? kMaxDelay : next_ * 2;
        return d;
    }
    /// A load succeeded: the next failure waits the first delay again.
    void reset() { next_ = kFirstDelay; }
    float peek() const { return next_; }

private:
    float next_ = kFirstDelay;
};

}  // namespace kh

#pragma once
// The pace of a request that a repeating step sends again while what calls for
// it stays (a completion the server has not granted, lists whose refresh time
// stays past): the first goes at once, the next 2 s after it, each later wait
// twice the last, up to 60 s. A reset (what called for it is over, or new data)
// lets the next go at once. A caller that also waits for the request's answer
// does so on a RequestWait (the timed quests' lists: DailyListRequests). The
// caller gives the time, on one reading.
// GL thread only; no lock.

#include <algorithm>
#include <cstdint>

#include "base/SaturatingMath.h"

class RetryBackoff {
public:
    static constexpr int64_t kFirstMs = 2000;
    static constexpr int64_t kMaxMs = 60000;

    // Whether a request may go at now.
    bool due(int64_t now) const { return backoff_ == 0 || now >= retryAt_; }
    // A request went at now.
    void sent(int64_t now) {
        backoff_ = backoff_ == 0 ? kFirstMs : std::min(backoff_ * 2, kMaxMs);
        retryAt_ = engine::saturatingAdd(now, backoff_);
    }
    void reset() {
        retryAt_ = 0;
        backoff_ = 0;
    }

private:
    int64_t retryAt_ = 0;
    int64_t backoff_ = 0;
};

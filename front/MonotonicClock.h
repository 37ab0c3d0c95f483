#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace front {

// Milliseconds since the clock was made, from the monotonic clock, and the exact moment at
// which a given millisecond begins, so that the loop can wake right on a tick's due time.
class MonotonicClock final : public platform::Clock {
public:
    MonotonicClock() : start_(std::chrono::steady_clock::now()) {}

    platform::Milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }

    std::chrono::steady_clock::time_point momentOf(platform::Milliseconds time) const {
        return start_ + std::chrono::milliseconds(time);
    }

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace front

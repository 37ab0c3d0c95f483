#pragma once

#include <cstdint>

namespace platform {

using Milliseconds = std::int64_t;

// Where the scheduler reads the time: the monotonic clock in the window, a virtual one in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Milliseconds now() const = 0;
};

// A clock that moves only when told to: the same game, tick for tick, on every run.
class VirtualClock final : public Clock {
public:
    Milliseconds now() const override { return now_; }
    void set(Milliseconds now) { now_ = now; }

private:
    Milliseconds now_ = 0;
};

} // namespace platform

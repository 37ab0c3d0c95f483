#pragma once

#include <cstdint>
#include <deque>

namespace platform {

// Uniform single-precision draws from [0, 1). The generator starts from the same value on
// every run, so a game that sees the same events sees the same draws. Tests and the driver
// may line up chosen draws in front of it; while any wait, each draw takes the next.
class RandomSource {
public:
    float draw();

    void queueChosenDraw(float value) { chosen_.push_back(value); }
    std::size_t chosenDrawsWaiting() const { return chosen_.size(); }

private:
    float generate();

    std::deque<float> chosen_;
    std::uint32_t state_ = 0x2545F491u;
};

} // namespace platform

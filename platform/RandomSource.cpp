#include "platform/RandomSource.h"

namespace platform {

float RandomSource::draw() {
    if (!chosen_.empty()) {
        const float value = chosen_.front();
        chosen_.pop_front();
        return value;
    }
    return generate();
}

// xorshift32: small, fast and plenty for where bullets fall. The top 24 bits make a
// single-precision value in [0, 1) exactly.
float RandomSource::generate() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

} // namespace platform

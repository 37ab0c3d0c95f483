#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace front {

// Milliseconds since the clock was made, from SDL's monotonic tick count.
class MonotonicClock final : public platform::Clock {
  public:
    MonotonicClock();
    platform::Milliseconds now() const override;

  private:
    std::uint64_t start_;
};

} // namespace front

/*
 * Checks waitMilliseconds, which turns the next due tick and the current time into an event-wait
 * timeout. It gives no limit when nothing is due, the time left when early, and zero when due or
 * late. A gap too large for an int comes out as int's maximum.
 */
#include "front/EventLoop.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace front {
namespace {

TEST(EventLoopTest, SleepsUntilTheNextTickFallsDueAndNeverForeverWhenOneIsLate) {
    struct Case {
        std::optional<platform::Milliseconds> nextDue;
        platform::Milliseconds now;
        std::optional<int> wait;
    };
    const std::vector<Case> cases{
        {std::nullopt, 500, std::nullopt},
        {100, 40, 60},
        {100, 100, 0},
        {100, 150, 0}, // late: SDL would take a negative wait as no time limit at all
        {std::numeric_limits<platform::Milliseconds>::max() / 2, 0,
         std::numeric_limits<int>::max()},
    };
    for (const Case& moment : cases) {
        EXPECT_EQ(waitMilliseconds(moment.nextDue, moment.now), moment.wait)
            << "due " << moment.nextDue.value_or(-1) << " at " << moment.now;
    }
}

} // namespace
} // namespace front

// An hour of play with the game's own draws and clicks chosen at random by the test: what
// must hold between any two events holds after every one of them.
#include "tests/support/Invariants.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// Runs events until the simulated clock passes an hour, calling brokenInvariant after each one. A
// non-empty result names the broken rule and stops the test, reporting the event's number, kind
// and time.
TEST(LongPlay, RulesHoldAfterEveryEvent) {
    support::TestGame game;
    const form::Form1& form = game.form();
    // A fixed seed makes every run replay the same events, so a failure reported at event N
    // happens again at N.
    std::mt19937 random(1985);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> pause(1, 150);
    std::uniform_int_distribution<int> anySlot(0, form::bulletSlots - 1);
    std::uniform_real_distribution<double> anyX(0, 5235);
    std::uniform_real_distribution<double> anyY(0, 7035);

    int events = 0;
    int highestStage = 1;
    int gamesStarted = 0;
    while (game.now() < 3'600'000) {
        // The bands of the roll: 55% waits of 1 to 150 ms, 20% clicks on a bullet slot, 18% clicks
        // inside the boss's area, 6% clicks anywhere and 1% start.
        const double roll = chance(random);
        std::string event;
        if (roll < 0.55) {
            const int milliseconds = pause(random);
            game.wait(milliseconds);
            event = "wait " + std::to_string(milliseconds);
        } else if (roll < 0.75) {
            const int slot = anySlot(random);
            game.clickAt(support::centreOf(form.tama[slot]));
            event = "click on slot " + std::to_string(slot);
        } else if (roll < 0.93) {
            const support::Point point{form.boss.left() + 3510 * chance(random),
                                       form.boss.top() + 1860 * chance(random)};
            game.clickAt(point);
            event = "click on the boss's place";
        } else if (roll < 0.99) {
            const support::Point point{anyX(random), anyY(random)};
            game.clickAt(point);
            event = "click anywhere";
        } else {
            // Counts a start only when idle is -1, as at load, so refused starts during a game are
            // not counted.
            gamesStarted += form.variables().idle == -1 ? 1 : 0;
            game.clickStart();
            event = "start";
        }
        ++events;
        const std::string broken = support::brokenInvariant(form);
        ASSERT_EQ(broken, "") << "after event " << events << " (" << event << ") at " << game.now()
                              << " ms";
        highestStage = std::max<int>(highestStage, form.variables().stage);
    }
    // The run went through the game's phases rather than idling.
    EXPECT_GT(gamesStarted, 1);
    // A stage above 1 means some stage was cleared during the hour.
    EXPECT_GT(highestStage, 1);
}

} // namespace

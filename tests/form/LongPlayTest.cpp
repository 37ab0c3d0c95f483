// An hour of play with the game's own draws and clicks chosen at random by the test: what
// must hold between any two events holds after every one of them.
#include "Play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace {

bool multipleOf(float value, int step) {
    return std::fmod(value, float(step)) == 0.0f;
}

std::string brokenRule(const form::Form1& form) {
    const form::GameState state = form.variables();
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        const bool live = state.tamaLive[slot] == -1;
        if (state.tamaLive[slot] != 0 && !live) {
            return "slot " + std::to_string(slot) + " flag is neither true nor false";
        }
        if (form.tama[slot].visible() != live) {
            return "slot " + std::to_string(slot) + " is visible while free or hidden while live";
        }
    }
    const float bossTop = form.boss.top();
    if (!(bossTop >= 0 && bossTop <= 3000 && multipleOf(bossTop, 30))) {
        return "boss Top " + std::to_string(bossTop);
    }
    const float fighterLeft = form.fighter.left();
    if (!(fighterLeft >= 0 && fighterLeft <= 4200 && multipleOf(fighterLeft, 100))) {
        return "fighter Left " + std::to_string(fighterLeft);
    }
    if (form.Image3.visible() != form.Timer3.enabled()) {
        return "spark shown without the spark timer, or the other way round";
    }
    if (state.score < 0) {
        return "score " + std::to_string(state.score);
    }
    if (form.Timer1.enabled() != form.Timer2.enabled()) {
        return "the main tick and the spawner run apart";
    }
    return {};
}

TEST(LongPlay, RulesHoldAfterEveryEvent) {
    sim::Simulation game;
    const form::Form1& form = game.form();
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
        const double roll = chance(random);
        std::string event;
        if (roll < 0.55) {
            const int milliseconds = pause(random);
            game.wait(milliseconds);
            event = "wait " + std::to_string(milliseconds);
        } else if (roll < 0.75) {
            const int slot = anySlot(random);
            play::clickAt(game, play::bulletCentre(form, slot));
            event = "click on slot " + std::to_string(slot);
        } else if (roll < 0.93) {
            const play::Point point{form.boss.left() + 3510 * chance(random),
                                    form.boss.top() + 1860 * chance(random)};
            play::clickAt(game, point);
            event = "click on the boss's place";
        } else if (roll < 0.99) {
            const play::Point point{anyX(random), anyY(random)};
            play::clickAt(game, point);
            event = "click anywhere";
        } else {
            gamesStarted += form.variables().idle == -1 ? 1 : 0;
            game.clickStart();
            event = "start";
        }
        ++events;
        const std::string broken = brokenRule(form);
        ASSERT_EQ(broken, "") << "after event " << events << " (" << event << ") at " << game.now()
                              << " ms";
        highestStage = std::max<int>(highestStage, form.variables().stage);
    }
    // The run went through the game's phases rather than idling.
    EXPECT_GT(gamesStarted, 1);
    EXPECT_GT(highestStage, 1);
}

} // namespace

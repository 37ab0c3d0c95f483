#pragma once

#include "tests/stages/HitForecast.h"
#include "tests/support/SpawnerDraws.h"
#include "tools/sim/Simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace stages {

using platform::Milliseconds;

// The clear delay and the hit delay both last this long.
inline constexpr Milliseconds delay = 3000;

// Spawner draws: above one half shows the boss, one half or below hides it.
inline constexpr float bossShown = 0.9F;
inline constexpr float bossHidden = 0.1F;
// The largest draw there is, just below 1.
inline const float largestDraw = std::nextafter(1.0F, 0.0F);
using support::slotDraw;

// A game under the virtual clock, with the moves a player and the random draws make.
// Helpers that cannot do what they promise throw, which fails the test that called them.
class StageTest : public ::testing::Test {
protected:
    form::Form1& form() { return game.form(); }
    form::GameState vars() const { return game.form().variables(); }
    int beeps() const { return game.system().beepCount(); }
    std::size_t drawsWaiting() { return form().system().random().chosenDrawsWaiting(); }

    void startGame();
    // Runs the clock on to `time` ms after the load.
    void waitUntil(Milliseconds time);

    // Runs to the spawner's next tick and has it show the boss and launch `slot` if free. The draws
    // are queued just before, so that no other handler takes them.
    void showBossAtNextSpawn(int slot = 0);

    // Clicks `sprite` where nothing lies in front of it; throws if no such spot is left.
    void clickOn(const platform::Image& sprite);
    void hitBoss(int times = 1);
    // A hit whose spark takes the chosen draws, the one for Top first.
    void hitBoss(float topDraw, float leftDraw);
    // Hits the boss until its hit points go below zero.
    void hitBossUntilClear();
    // Shows the boss at the next spawner tick and clears the stage.
    void clearStage();
    // Clears stages, waiting out each clear delay, until play runs at `stage`.
    void playToStage(int stage);

    // From the moment a stage began, plays on until a bullet reaches the fighter, with the boss
    // shown or hidden by every spawner tick. With no plan, the one slot that hits soonest.
    void loseLife(float bossDraw = bossShown);
    void loseLife(const SlotPlan& plan, float bossDraw = bossShown);

    // Loses `count` lives one after another, each destruction run to its end.
    void loseLives(int count);

    // Runs to the tick of the hit delay / the clear delay; notes when play resumes.
    void waitForHitDelay();
    void waitForClearDelay();

    // Once the pending delays have ticked, play goes on, or a banner shows and "start" begins a
    // new game: no sequence leaves the game stuck.
    void expectPlayGoesOnOrStartIsAccepted();

    sim::Simulation game;
    Milliseconds playStart = 0; // when play last began: "start", or a delay's tick
    Milliseconds hitTime = 0;   // when the fighter was last hit
    Milliseconds clearTime = 0; // when the boss last took the hit that switched the clear delay on
};

} // namespace stages

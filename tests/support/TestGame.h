#pragma once

#include "tests/support/HitForecast.h"
#include "tests/support/Phase.h"
#include "tests/support/Spawner.h"
#include "tools/sim/Simulation.h"

#include <cstddef>
#include <string>

namespace support {

using platform::Milliseconds;

// The clear delay and the hit delay both last this long.
inline constexpr Milliseconds delay = 3000;

// A point of the play area's inner area, in twips.
struct Point {
    double x = 0;
    double y = 0;
};

// The middle of a sprite's place, whether it shows or not.
Point centreOf(const platform::Image& sprite);

// The game under the virtual clock, with the moves that play it into the situations the
// scenario tests start from: clicks, waits, and chosen draws lined up for the handler that is
// to take them. It notes the moments that tests count from. A move that cannot do what it
// promises throws with the reason, which fails the test that made it.
class TestGame : public sim::Simulation {
public:
    form::GameState variables() const { return form().variables(); }
    int beeps() const { return system().beepCount(); }
    std::size_t drawsWaiting() { return form().system().random().chosenDrawsWaiting(); }

    // When play last began ("start", or a delay's tick that let play go on), when the fighter
    // was last hit, and when the boss last took the hit that switched the clear delay on.
    Milliseconds playStart() const { return playStart_; }
    Milliseconds hitTime() const { return hitTime_; }
    Milliseconds clearTime() const { return clearTime_; }

    // "start", which must begin a new game.
    void startGame();
    // Runs the clock on to `time` ms after the load.
    void waitUntil(Milliseconds time);

    // Lines up the two draws of each of the spawner's next `ticks` ticks.
    void lineUpSpawns(int ticks, float bossDraw, int slot);
    // Runs to the spawner's next tick and has it show the boss and launch `slot` if free. The
    // draws are queued just before, so that no other handler takes them.
    void showBossAtNextSpawn(int slot = 0);

    void clickAt(Point point);
    // Clicks `sprite` where nothing lies in front of it.
    void clickOn(const platform::Image& sprite);
    // Moves the keyboard focus with Tab until the named control holds it. A click on a button
    // or the play area also moves the focus there, so a test that compares the whole state
    // around such a click puts the focus there first.
    void focusOn(const std::string& control);

    // Hits on the visible boss; each spark takes the game's own draws.
    void hitBoss(int times = 1);
    // A hit whose spark takes the chosen draws, the one for Top first.
    void hitBoss(float topDraw, float leftDraw);
    // Hits the boss until its hit points go below zero and the stage clears.
    void hitBossUntilClear();
    // Shows the boss at the spawner's next tick and clears the stage; returns in stage clear.
    void clearStage();
    // Clears stages, waiting out each clear delay, until play runs at `stage`.
    void playToStage(int stage);

    // From the moment a stage began, plays on until a bullet reaches the fighter, with the boss
    // shown or hidden by every spawner tick. With no plan, the one slot that hits soonest.
    // Returns in the destruction, the bullet that hit still live.
    void loseLife(float bossDraw = showBoss);
    void loseLife(const SlotPlan& plan, float bossDraw = showBoss);
    // Loses `count` lives one after another, each destruction run to its end.
    void loseLives(int count);

    // Runs to the tick of the hit delay / the clear delay.
    void waitForHitDelay();
    void waitForClearDelay();

    // Plays a new game into the phase; "waiting" is the game as loaded.
    void reachPhase(Phase phase);

private:
    [[noreturn]] void giveUp(const std::string& why) const;
    void hitBossOnce();

    Milliseconds playStart_ = 0;
    Milliseconds hitTime_ = 0;
    Milliseconds clearTime_ = 0;
};

} // namespace support

#pragma once

// Helpers that play the game into the situations the scenario tests start from. They act only
// through the game's own events (clicks, waits) with chosen random draws lined up in front of
// the game's generator, and they report through GoogleTest assertions, so call them inside
// ASSERT_NO_FATAL_FAILURE.

#include "tests/support/SpawnerDraws.h"
#include "tools/sim/Simulation.h"

#include <array>
#include <string>

namespace play {

// A point of the play area's inner area, in twips.
struct Point {
    double x = 0;
    double y = 0;
};

inline constexpr std::array<int, form::bulletSlots> bulletColumns{
    2400, 2040, 960, 2880, 480, 1680, 3360, 3720, 4080, 4440, 1320, 4800, 120};

// Spawner draws: a boss draw that shows the boss, one that hides it, and the slot draw that
// picks a given slot.
inline constexpr float showBoss = 0.9f;
inline constexpr float hideBoss = 0.0f;
using support::slotDraw;

// Lines up the two draws of each of the spawner's next `ticks` ticks.
void lineUpSpawns(sim::Simulation& game, int ticks, float bossDraw, int slot);

// The spawner's interval at a stage, as the stage set-up stores it.
int spawnerInterval(int stage);

Point bulletCentre(const form::Form1& form, int slot);
// Near the boss's top-right corner: clear of the banners while the boss stands high, of the
// spark of a hit with draws 0 (which lands on the boss's top-left corner), and of every bullet
// column but slot 8's.
Point bossPoint(const form::Form1& form);
void clickAt(sim::Simulation& game, Point point);
// Moves the keyboard focus with Tab until the named control holds it. A click on a button or
// the play area also moves the focus there, so a test that compares the whole state around
// such a click puts the focus there first.
void focusOn(sim::Simulation& game, const std::string& control);

// The state as the driver prints it, without the clock.
std::string stateWithoutTime(const sim::Simulation& game);

// One hit on the visible boss, its spark's two draws lined up as 0.
void hitBoss(sim::Simulation& game);

// From the beginning of a stage: the first spawner tick shows the boss and launches slot 0,
// and the boss takes hits until the stage clears; returns in stage clear.
void beatBoss(sim::Simulation& game);
// The same, and waits for the next stage to begin.
void clearStage(sim::Simulation& game);
// "start", then clears stages until `stage` begins.
void playToStage(sim::Simulation& game, int stage);

// From the beginning of stage 1: slot 11 falls first (it meets the fighter only at Left 4200,
// which it never does), then slot 0, which hits the fighter 16.5 s after the stage began,
// with the boss at Top 960, shown or hidden by `bossDraw`. Returns in the destruction.
void bringBulletDown(sim::Simulation& game, float bossDraw);
// The same, and waits out the hit delay.
void loseLife(sim::Simulation& game, float bossDraw);
// "start", then loses the three lives; the last bullet stays live at slot 0.
void playToGameOver(sim::Simulation& game, float bossDraw);

// What the stage set-up leaves, with the main tick and the spawner then switched on.
void expectStageJustBegun(const form::Form1& form, int stage, int bossLife, int spawnerInterval);

enum class Phase { waiting, playing, stageClear, destruction, gameOver };
const char* nameOf(Phase phase);
std::string testNameOf(Phase phase); // the name without blanks
void reachPhase(sim::Simulation& game, Phase phase);

} // namespace play

// The window's load, the "start" button, and the ways the program ends.
#include "tests/support/Expectations.h"
#include "tests/support/TestGame.h"
#include "tools/sim/StateJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using support::Phase;
using support::TestGame;

// The state as the driver prints it, without the clock.
std::string stateWithoutTime(const sim::Simulation& game) {
    const std::string json = sim::stateJson(game);
    // The clock is the first field, so everything from the first comma on leaves it out. Waiting
    // always changes the clock, even when nothing else moves.
    return json.substr(json.find(','));
}

// The state straight after the window's load, before any click: the starting counters, every
// bullet slot free and hidden, every timer off with its interval set, and only the fighter
// showing.
TEST(Load, LeavesAStillPlayAreaWaitingForStart) {
    TestGame game;
    const form::Form1& form = game.form();
    const form::GameState state = form.variables();

    EXPECT_EQ(form.Label4.caption(), "3");
    EXPECT_EQ(form.Label5.caption(), "0");
    EXPECT_EQ(form.Label6.caption(), "1");
    EXPECT_EQ(state.idle, -1);
    EXPECT_EQ(state.lives, 3);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.stage, 1);
    EXPECT_EQ(state.pick, 0);
    EXPECT_EQ(state.bossLife, 10);
    EXPECT_EQ(state.bossDir, 1);
    EXPECT_EQ(state.fighterDir, 1);
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(state.tamaLive[slot], 0);
        EXPECT_FALSE(form.tama[slot].visible());
    }

    for (const platform::Timer* timer : form.timers()) {
        EXPECT_FALSE(timer->enabled()) << timer->name();
    }
    EXPECT_EQ(form.Timer1.interval(), 100);
    EXPECT_EQ(form.Timer2.interval(), 800);
    EXPECT_EQ(form.Timer3.interval(), 50);

    EXPECT_FALSE(form.boss.visible());
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_FALSE(form.Image3.visible());
    EXPECT_TRUE(form.fighter.visible());
    EXPECT_EQ(form.fighter.left(), 2200); // not its design place 2160
    EXPECT_EQ(form.fighter.top(), 6120);
    EXPECT_EQ(form.boss.top(), 120);
    EXPECT_EQ(form.focusName(), "Picture1");
}

// A minute of waiting compares equal only because the clock is cut off. Any enabled timer would
// have changed the rest.
TEST(Load, NothingMovesUntilStart) {
    TestGame game;
    const std::string loaded = stateWithoutTime(game);
    game.wait(60'000);
    EXPECT_EQ(stateWithoutTime(game), loaded);
}

// idle goes from -1 at load to 0 once a game is running.
TEST(Start, BeginsStageOneWithTheMainTickAndTheSpawner) {
    TestGame game;
    game.clickStart();
    EXPECT_EQ(game.form().variables().idle, 0);
    support::expectStageJustBegun(game.form(), 1, 10, 800);
}

// "start" is refused while a game begun with it goes on, whatever the phase.
class StartDuringAGame : public testing::TestWithParam<Phase> {};

// The snapshot is taken with focus already on Command1, so a change of focus alone cannot make the
// two states differ.
TEST_P(StartDuringAGame, ChangesNothing) {
    TestGame game;
    game.reachPhase(GetParam());
    game.focusOn("Command1");
    const std::string before = sim::stateJson(game);
    game.clickStart();
    EXPECT_EQ(sim::stateJson(game), before);
}

INSTANTIATE_TEST_SUITE_P(Phases, StartDuringAGame,
                         testing::Values(Phase::playing, Phase::stageClear, Phase::destruction),
                         [](const auto& info) { return support::nameOf(info.param); });

// The second start comes with no time passing, and idle is already 0, so it is refused like any
// start during a game.
TEST(Start, RightAfterAnAcceptedStartIsIgnored) {
    TestGame game;
    game.clickStart();
    const std::string started = sim::stateJson(game);
    game.clickStart();
    EXPECT_EQ(sim::stateJson(game), started);
}

// Game over leaves a score, a spark and a live bullet behind. Start must still reset lives, score
// and their labels and begin stage one.
TEST(Start, AfterGameOverBeginsAFreshGame) {
    TestGame game;
    game.reachPhase(Phase::gameOver);
    const form::Form1& form = game.form();
    game.hitBoss(); // a score and a spark to clear away
    ASSERT_EQ(form.variables().score, 20);
    ASSERT_TRUE(form.Image3.visible());
    // Makes sure a bullet is still showing, so the fresh game begins from a state that still holds
    // one.
    ASSERT_TRUE(std::ranges::any_of(form.tama, &platform::Image::visible))
        << "the bullet that took the last life has gone";

    game.clickStart();

    const form::GameState state = form.variables();
    EXPECT_EQ(state.idle, 0);
    EXPECT_EQ(state.lives, 3);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(form.Label4.caption(), "3");
    EXPECT_EQ(form.Label5.caption(), "0");
    support::expectStageJustBegun(form, 1, 10, 800);
}

// Hitting the boss until clear after game over shows Image1 and arms Timer4. Start must switch
// both off, and the three-second wait shows that no stage change arrives later.
TEST(Start, AtGameOverCancelsAPendingStageClear) {
    TestGame game;
    game.reachPhase(Phase::gameOver);
    const form::Form1& form = game.form();
    game.hitBossUntilClear();
    ASSERT_TRUE(form.Image1.visible());
    ASSERT_TRUE(form.Timer4.enabled());

    game.clickStart();
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Timer4.enabled());

    game.wait(3000);
    EXPECT_EQ(form.variables().stage, 1);
    EXPECT_EQ(form.Label6.caption(), "1");
    EXPECT_EQ(form.variables().bossLife, 10);
}

// "End" and the close box end the program in every phase, and nothing runs after it.
struct Ending {
    // Shown by SCOPED_TRACE to tell the two runs apart.
    const char* name;
    // Ends the program in the given game.
    void (*end)(TestGame&);
};

// Each ending runs on its own fresh game, so the close box is tried in a game that End never
// touched.
const Ending endings[] = {
    {"End", [](TestGame& game) { game.clickEnd(); }},
    {"close box", [](TestGame& game) { game.close(); }},
};

class EndingInEveryPhase : public testing::TestWithParam<Phase> {};

// Up to the timers field, the state must be the same as before the ending. The timers themselves
// must all be off.
TEST_P(EndingInEveryPhase, StopsEverything) {
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        TestGame game;
        game.reachPhase(GetParam());
        const std::string json = sim::stateJson(game);
        // Cuts the JSON at the timers field, keeping the clock and the game fields before it.
        const std::string gameBefore = json.substr(0, json.find(",\"timers\""));

        ending.end(game);
        ASSERT_TRUE(game.form().ended());
        const std::string ended = sim::stateJson(game);
        EXPECT_EQ(ended.substr(0, ended.find(",\"timers\"")), gameBefore);
        for (const platform::Timer* timer : game.form().timers()) {
            EXPECT_FALSE(timer->enabled()) << timer->name();
        }

        // No tick, click or key does anything any more.
        game.wait(10'000);
        // Each kind of input is tried once more, including a second ending. The whole state,
        // timers included, must still match the state right after the first ending.
        game.clickStart();
        game.clickAt(support::centreOf(game.form().tama[0]));
        game.clickAt(support::centreOf(game.form().boss));
        game.press(platform::Key::tab);
        game.clickEnd();
        game.close();
        EXPECT_EQ(sim::stateJson(game), ended);
    }
}

// Includes waiting, unlike StartDuringAGame, because ending must also work before any start.
INSTANTIATE_TEST_SUITE_P(Phases, EndingInEveryPhase,
                         testing::Values(Phase::waiting, Phase::playing, Phase::stageClear,
                                         Phase::destruction, Phase::gameOver),
                         [](const auto& info) { return support::nameOf(info.param); });

} // namespace

// The window's load, the "start" button, and the ways the program ends.
#include "Play.h"

#include "tools/sim/StateJson.h"

#include <gtest/gtest.h>

namespace {

using play::Phase;

TEST(Load, LeavesAStillPlayAreaWaitingForStart) {
    sim::Simulation game;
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

TEST(Load, NothingMovesUntilStart) {
    sim::Simulation game;
    const std::string loaded = play::stateWithoutTime(game);
    game.wait(60'000);
    EXPECT_EQ(play::stateWithoutTime(game), loaded);
}

TEST(Start, BeginsStageOneWithTheMainTickAndTheSpawner) {
    sim::Simulation game;
    game.clickStart();
    EXPECT_EQ(game.form().variables().idle, 0);
    play::expectStageJustBegun(game.form(), 1, 10, 800);
}

// "start" is refused while a game begun with it goes on, whatever the phase.
class StartDuringAGame : public testing::TestWithParam<Phase> {};

TEST_P(StartDuringAGame, ChangesNothing) {
    sim::Simulation game;
    ASSERT_NO_FATAL_FAILURE(play::reachPhase(game, GetParam()));
    ASSERT_NO_FATAL_FAILURE(play::focusOn(game, "Command1"));
    const std::string before = sim::stateJson(game);
    game.clickStart();
    EXPECT_EQ(sim::stateJson(game), before);
}

INSTANTIATE_TEST_SUITE_P(Phases, StartDuringAGame,
                         testing::Values(Phase::playing, Phase::stageClear, Phase::destruction),
                         [](const auto& info) { return play::testNameOf(info.param); });

TEST(Start, RightAfterAnAcceptedStartIsIgnored) {
    sim::Simulation game;
    game.clickStart();
    const std::string started = sim::stateJson(game);
    game.clickStart();
    EXPECT_EQ(sim::stateJson(game), started);
}

TEST(Start, AfterGameOverBeginsAFreshGame) {
    sim::Simulation game;
    ASSERT_NO_FATAL_FAILURE(play::playToGameOver(game, play::showBoss));
    const form::Form1& form = game.form();
    ASSERT_NO_FATAL_FAILURE(play::hitBoss(game)); // a score and a spark to clear away
    ASSERT_EQ(form.variables().score, 20);
    ASSERT_TRUE(form.Image3.visible());
    ASSERT_TRUE(form.tama[0].visible()); // the bullet that took the last life

    game.clickStart();

    const form::GameState state = form.variables();
    EXPECT_EQ(state.idle, 0);
    EXPECT_EQ(state.lives, 3);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(form.Label4.caption(), "3");
    EXPECT_EQ(form.Label5.caption(), "0");
    play::expectStageJustBegun(form, 1, 10, 800);
}

TEST(Start, AtGameOverCancelsAPendingStageClear) {
    sim::Simulation game;
    ASSERT_NO_FATAL_FAILURE(play::playToGameOver(game, play::showBoss));
    const form::Form1& form = game.form();
    const int hits = form.variables().bossLife + 1;
    for (int hit = 0; hit < hits; ++hit) {
        ASSERT_NO_FATAL_FAILURE(play::hitBoss(game));
    }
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
    const char* name;
    void (*end)(sim::Simulation&);
};

const Ending endings[] = {
    {"End", [](sim::Simulation& game) { game.clickEnd(); }},
    {"close box", [](sim::Simulation& game) { game.close(); }},
};

class EndingInEveryPhase : public testing::TestWithParam<Phase> {};

TEST_P(EndingInEveryPhase, StopsEverything) {
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        sim::Simulation game;
        ASSERT_NO_FATAL_FAILURE(play::reachPhase(game, GetParam()));
        const std::string json = sim::stateJson(game);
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
        game.clickStart();
        play::clickAt(game, play::bulletCentre(game.form(), 0));
        play::clickAt(game, play::bossPoint(game.form()));
        game.press(platform::Key::tab);
        game.clickEnd();
        game.close();
        EXPECT_EQ(sim::stateJson(game), ended);
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, EndingInEveryPhase,
                         testing::Values(Phase::waiting, Phase::playing, Phase::stageClear,
                                         Phase::destruction, Phase::gameOver),
                         [](const auto& info) { return play::testNameOf(info.param); });

} // namespace

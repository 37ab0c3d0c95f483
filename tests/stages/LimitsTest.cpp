// Long games: the score's ceiling, in stage clear and in play.
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace stages {
namespace {

using support::TestGame;

TEST(Limits, ScoreStaysAt32767) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.clearStage();
    // Every hit in stage clear scores 20: run the score up to just below the ceiling.
    while (game.variables().score < 32760) {
        game.hitBoss();
    }
    ASSERT_EQ(game.variables().score, 32760);

    game.hitBoss();
    EXPECT_EQ(game.variables().score, 32767);
    EXPECT_EQ(form.Label5.caption(), "32767");
    game.hitBoss();
    EXPECT_EQ(game.variables().score, 32767);
    EXPECT_EQ(form.Label5.caption(), "32767");

    game.waitForClearDelay(); // and the next stage keeps it and shows it as it stands
    ASSERT_EQ(game.variables().stage, 2);
    EXPECT_EQ(game.variables().score, 32767);
    EXPECT_EQ(form.Label5.caption(), "32767");

    // In play, neither a hit on the boss nor a bullet's 10 points pass it.
    game.showBossAtNextSpawn(3);
    game.hitBoss();
    game.clickOn(form.tama[3]);
    ASSERT_FALSE(form.tama[3].visible());
    EXPECT_EQ(game.variables().score, 32767);
    EXPECT_EQ(form.Label5.caption(), "32767");
}

} // namespace
} // namespace stages

// The set-up of each stage as the game reaches it by clearing the stages before.
#include "tests/support/Expectations.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StageValues {
    int stage;
    int bossLife;
    int spawnerInterval;
};

// 5 hit points more and 20 ms less each stage; the spawner never goes below 20 ms.
constexpr StageValues stages[] = {
    {1, 10, 800},  {2, 15, 780},  {24, 125, 340}, {39, 200, 40},
    {40, 205, 20}, {41, 210, 20}, {42, 215, 20},
};

TEST(SetupStage, GivesEachStageItsHitPointsAndSpawnerInterval) {
    support::TestGame game;
    game.startGame();
    for (const StageValues& expected : stages) {
        game.playToStage(expected.stage);
        SCOPED_TRACE("stage " + std::to_string(expected.stage));
        support::expectStageJustBegun(game.form(), expected.stage, expected.bossLife,
                                      expected.spawnerInterval);
        EXPECT_EQ(game.variables().lives, 3);
        EXPECT_EQ(game.variables().idle, 0);
    }
    // The spawner still ticks at the shortest interval.
    game.showBossAtNextSpawn(5);
    EXPECT_EQ(game.now() - game.playStart(), 20);
    EXPECT_TRUE(game.form().tama[5].visible());
}

TEST(SetupStage, KeepsAHiddenBulletWhereItWas) {
    support::TestGame game;
    game.startGame();
    game.lineUpSpawns(3, support::showBoss, 0);
    game.wait(2400); // slot 0 has fallen 16 steps
    ASSERT_EQ(game.form().tama[0].top(), 1640);
    game.hitBossUntilClear();
    game.waitForClearDelay();
    ASSERT_EQ(game.variables().stage, 2);
    EXPECT_FALSE(game.form().tama[0].visible());
    EXPECT_EQ(game.form().tama[0].top(), 1640);
}

} // namespace

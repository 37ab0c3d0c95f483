// The set-up of each stage as the game reaches it by clearing the stages before.
#include "Play.h"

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
    {1, 10, 800}, {2, 15, 780}, {24, 125, 340}, {40, 205, 20}, {41, 210, 20},
};

TEST(SetupStage, GivesEachStageItsHitPointsAndSpawnerInterval) {
    sim::Simulation game;
    game.clickStart();
    for (const StageValues& expected : stages) {
        while (game.form().variables().stage < expected.stage) {
            ASSERT_NO_FATAL_FAILURE(play::clearStage(game));
        }
        SCOPED_TRACE("stage " + std::to_string(expected.stage));
        play::expectStageJustBegun(game.form(), expected.stage, expected.bossLife,
                                   expected.spawnerInterval);
        EXPECT_EQ(game.form().variables().lives, 3);
        EXPECT_EQ(game.form().variables().idle, 0);
    }
}

TEST(SetupStage, KeepsAHiddenBulletWhereItWas) {
    sim::Simulation game;
    game.clickStart();
    play::lineUpSpawns(game, 3, play::showBoss, 0);
    game.wait(2400); // slot 0 has fallen 16 steps
    ASSERT_EQ(game.form().tama[0].top(), 1640);
    const int hits = game.form().variables().bossLife + 1;
    for (int hit = 0; hit < hits; ++hit) {
        ASSERT_NO_FATAL_FAILURE(play::hitBoss(game));
    }
    game.wait(3000);
    ASSERT_EQ(game.form().variables().stage, 2);
    EXPECT_FALSE(game.form().tama[0].visible());
    EXPECT_EQ(game.form().tama[0].top(), 1640);
}

TEST(Score, StopsAt32767) {
    sim::Simulation game;
    // The boss's hits alone pass the limit in stage 24.
    ASSERT_NO_FATAL_FAILURE(play::playToStage(game, 25));
    EXPECT_EQ(game.form().variables().score, 32767);
    EXPECT_EQ(game.form().Label5.caption(), "32767");

    play::lineUpSpawns(game, 1, play::showBoss, 3);
    game.wait(play::spawnerInterval(25));
    ASSERT_NO_FATAL_FAILURE(play::hitBoss(game));
    play::clickAt(game, play::bulletCentre(game.form(), 3));
    ASSERT_FALSE(game.form().tama[3].visible());
    EXPECT_EQ(game.form().variables().score, 32767);
    EXPECT_EQ(game.form().Label5.caption(), "32767");
}

} // namespace

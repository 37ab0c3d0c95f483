// Long games: the score's ceiling and the spawner's shortest interval.
#include "tests/stages/StageFixture.h"

#include <map>

namespace stages {
namespace {

using Limits = StageTest;

TEST_F(Limits, ScoreStaysAt32767) {
    startGame();
    clearStage();
    // Every hit in stage clear scores 20: run the score up to just below the ceiling.
    while (vars().score < 32760) {
        hitBoss();
    }
    ASSERT_EQ(vars().score, 32760);

    hitBoss();
    EXPECT_EQ(vars().score, 32767);
    EXPECT_EQ(form().Label5.caption(), "32767");
    hitBoss();
    EXPECT_EQ(vars().score, 32767);
    EXPECT_EQ(form().Label5.caption(), "32767");

    waitForClearDelay(); // and the next stage shows it as it stands
    EXPECT_EQ(form().Label5.caption(), "32767");
}

TEST_F(Limits, SpawnerIntervalNeverGoesBelow20) {
    const std::map<int, int> intervalAtStage{{1, 800}, {2, 780}, {24, 340}, {39, 40},
                                             {40, 20}, {41, 20}, {42, 20}};
    startGame();
    for (const auto& [stage, interval] : intervalAtStage) {
        playToStage(stage);
        ASSERT_EQ(vars().stage, stage);
        EXPECT_EQ(form().Timer2.interval(), interval) << "stage " << stage;
        EXPECT_EQ(vars().bossLife, 5 * stage + 5) << "stage " << stage;
    }
    // The spawner still ticks at the shortest interval.
    showBossAtNextSpawn(5);
    EXPECT_EQ(game.now() - playStart, 20);
    EXPECT_TRUE(form().tama[5].visible());
}

} // namespace
} // namespace stages

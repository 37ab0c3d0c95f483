// The stage clear: the clear delay, hits while it runs, and the next stage it starts.
#include "tests/stages/StageFixture.h"

namespace stages {
namespace {

using StageClear = StageTest;

TEST_F(StageClear, ClearDelayTickStartsNextStage) {
    startGame();
    showBossAtNextSpawn(3); // a bullet is live when the stage clears
    hitBossUntilClear();
    const form::GameState cleared = vars();

    waitUntil(clearTime + delay - 1);
    EXPECT_EQ(vars().stage, 1);
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_TRUE(form().tama[3].visible());

    waitUntil(clearTime + delay);
    const form::GameState next = vars();
    EXPECT_EQ(next.stage, 2);
    EXPECT_EQ(form().Label6.caption(), "2");
    EXPECT_EQ(next.bossLife, 15);
    EXPECT_EQ(next.score, cleared.score);
    EXPECT_EQ(next.lives, 3);
    EXPECT_FALSE(form().Image1.visible());
    EXPECT_FALSE(form().boss.visible());
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        EXPECT_EQ(next.tamaLive[slot], form::flagFalse) << "slot " << slot;
        EXPECT_FALSE(form().tama[slot].visible()) << "slot " << slot;
    }
    EXPECT_FALSE(form().Timer4.enabled());
    EXPECT_TRUE(form().Timer1.enabled());
    EXPECT_EQ(form().Timer1.interval(), 100);
    EXPECT_TRUE(form().Timer2.enabled());
    EXPECT_EQ(form().Timer2.interval(), 780);
}

TEST_F(StageClear, NextStagePlaysWithItsOwnPace) {
    startGame();
    playToStage(2);
    const Milliseconds begun = game.now();

    // The first spawner tick of stage 2 comes 780 ms after it began, and its bullet falls 65 a
    // tick.
    waitUntil(begun + 779);
    EXPECT_FALSE(form().boss.visible());
    showBossAtNextSpawn(4);
    EXPECT_EQ(game.now(), begun + 780);
    EXPECT_TRUE(form().boss.visible());
    EXPECT_EQ(form().tama[4].top(), 840);
    waitUntil(begun + 800);
    EXPECT_EQ(form().tama[4].top(), 840 + 65);
}

TEST_F(StageClear, FurtherHitsInStageClearScoreAndBeepButStageAdvancesByOne) {
    startGame();
    clearStage();
    const int scoreAtClear = vars().score;

    waitUntil(clearTime + 1000);
    hitBoss(3);
    EXPECT_EQ(vars().score, scoreAtClear + 60);
    EXPECT_EQ(form().Label5.caption(), std::to_string(scoreAtClear + 60));
    EXPECT_EQ(beeps(), 4);
    EXPECT_EQ(vars().bossLife, -4);
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_FALSE(form().Timer1.enabled());

    // The further hits leave the clear delay's tick where the clearing hit put it.
    waitUntil(clearTime + delay);
    EXPECT_EQ(vars().stage, 2);
    EXPECT_FALSE(form().Timer4.enabled());
    waitUntil(clearTime + 2 * delay + 1000);
    EXPECT_EQ(vars().stage, 2);
}

} // namespace
} // namespace stages

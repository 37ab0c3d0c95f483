// The stage clear: the clear delay, hits while it runs, and the next stage it starts.
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <string>

namespace stages {
namespace {

using support::delay;
using support::Milliseconds;
using support::TestGame;

TEST(StageClear, ClearDelayTickStartsNextStage) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.showBossAtNextSpawn(3); // a bullet is live when the stage clears
    game.hitBossUntilClear();
    const form::GameState cleared = game.variables();

    game.waitUntil(game.clearTime() + delay - 1);
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_TRUE(form.Image1.visible());
    EXPECT_TRUE(form.tama[3].visible());

    game.waitUntil(game.clearTime() + delay);
    const form::GameState next = game.variables();
    EXPECT_EQ(next.stage, 2);
    EXPECT_EQ(form.Label6.caption(), "2");
    EXPECT_EQ(next.bossLife, 15);
    EXPECT_EQ(next.score, cleared.score);
    EXPECT_EQ(next.lives, 3);
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.boss.visible());
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        EXPECT_EQ(next.tamaLive[slot], form::flagFalse) << "slot " << slot;
        EXPECT_FALSE(form.tama[slot].visible()) << "slot " << slot;
    }
    EXPECT_FALSE(form.Timer4.enabled());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_EQ(form.Timer1.interval(), 100);
    EXPECT_TRUE(form.Timer2.enabled());
    EXPECT_EQ(form.Timer2.interval(), 780);
}

TEST(StageClear, NextStagePlaysWithItsOwnPace) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.playToStage(2);
    const Milliseconds begun = game.now();

    // The first spawner tick of stage 2 comes 780 ms after it began, and its bullet falls 65 a
    // tick.
    game.waitUntil(begun + 779);
    EXPECT_FALSE(form.boss.visible());
    game.showBossAtNextSpawn(4);
    EXPECT_EQ(game.now(), begun + 780);
    EXPECT_TRUE(form.boss.visible());
    EXPECT_EQ(form.tama[4].top(), 840);
    game.waitUntil(begun + 800);
    EXPECT_EQ(form.tama[4].top(), 840 + 65);
}

TEST(StageClear, FurtherHitsInStageClearScoreAndBeepButStageAdvancesByOne) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.clearStage();
    const int scoreAtClear = game.variables().score;

    game.waitUntil(game.clearTime() + 1000);
    game.hitBoss(3);
    EXPECT_EQ(game.variables().score, scoreAtClear + 60);
    EXPECT_EQ(form.Label5.caption(), std::to_string(scoreAtClear + 60));
    EXPECT_EQ(game.beeps(), 4);
    EXPECT_EQ(game.variables().bossLife, -4);
    EXPECT_TRUE(form.Image1.visible());
    EXPECT_FALSE(form.Timer1.enabled());

    // The further hits leave the clear delay's tick where the clearing hit put it.
    game.waitUntil(game.clearTime() + delay);
    EXPECT_EQ(game.variables().stage, 2);
    EXPECT_FALSE(form.Timer4.enabled());
    game.waitUntil(game.clearTime() + 2 * delay + 1000);
    EXPECT_EQ(game.variables().stage, 2);
}

} // namespace
} // namespace stages

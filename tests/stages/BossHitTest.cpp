// Hits on the boss: the count that clears a stage, the points, and where the spark lands.
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <string>

namespace stages {
namespace {

using support::largestDraw;
using support::showBoss;
using support::TestGame;

// The hits that clear each stage. The clearing hit scores and flashes the spark like any other.
struct HitsToClear {
    // The stage whose boss is hit.
    int stage;
    // All hits on that stage's boss, the clearing one included: 11, 16 and 21 for stages 1 to 3.
    int hits;
    // Each hit is worth 20, so 11 hits give 220.
    int points;      // of all those hits
    // 220 before stage 2, and 220 + 320 = 540 before stage 3.
    int scoreBefore; // of the stages cleared before, each with one beep
};

class HitsToClearStage : public ::testing::TestWithParam<HitsToClear> {};

// One hit short of the count leaves bossLife at 0 without a clear; the next hit takes it to -1,
// shows Image1, stops Timer1 and Timer2, starts Timer4 and beeps once.
TEST_P(HitsToClearStage, LastHitButOneLeavesZeroAndTheNextClears) {
    const HitsToClear expected = GetParam();
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.playToStage(expected.stage);
    game.showBossAtNextSpawn();
    ASSERT_EQ(game.variables().score, expected.scoreBefore);
    ASSERT_EQ(game.beeps(), expected.stage - 1);

    game.hitBoss(expected.hits - 1);
    EXPECT_EQ(game.variables().bossLife, 0);
    EXPECT_EQ(game.variables().score, expected.scoreBefore + expected.points - 20);
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_TRUE(form.Timer2.enabled());
    EXPECT_FALSE(form.Timer4.enabled());
    EXPECT_EQ(game.beeps(), expected.stage - 1);

    // Read before the clearing hit, since the spark's place is measured from the boss's top: draws
    // 0.25 and 0.5 give a top 250 below it and a left of 840 + 1500 = 2340.
    const float bossTop = form.boss.top();
    game.hitBoss(0.25F, 0.5F);
    EXPECT_EQ(game.variables().bossLife, -1);
    EXPECT_TRUE(form.Image1.visible());
    EXPECT_FALSE(form.Timer1.enabled());
    EXPECT_FALSE(form.Timer2.enabled());
    EXPECT_TRUE(form.Timer4.enabled());
    EXPECT_EQ(game.beeps(), expected.stage);
    EXPECT_EQ(game.variables().score, expected.scoreBefore + expected.points);
    EXPECT_EQ(form.Label5.caption(), std::to_string(expected.scoreBefore + expected.points));
    EXPECT_TRUE(form.Image3.visible());
    EXPECT_TRUE(form.Timer3.enabled());
    EXPECT_EQ(form.Image3.top(), bossTop + 250);
    EXPECT_EQ(form.Image3.left(), 840 + 1500);
}

// Each case is named stageN from its stage field.
INSTANTIATE_TEST_SUITE_P(Stages, HitsToClearStage,
                         ::testing::Values(HitsToClear{1, 11, 220, 0}, HitsToClear{2, 16, 320, 220},
                                           HitsToClear{3, 21, 420, 540}),
                         [](const ::testing::TestParamInfo<HitsToClear>& info) {
                             return "stage" + std::to_string(info.param.stage);
                         });

// Ten hits leave bossLife at 0, and the lost life's hit delay puts it back to 10, so the next boss
// again needs all 11 hits; the score of 21 × 20 = 420 counts the hits made before and after.
TEST(BossHits, StageStartedOverAfterLostLifeNeedsItsFullCountAgain) {
    TestGame game;
    game.startGame();
    game.loseLife(showBoss);
    game.hitBoss(10); // all but the clearing hit, before the life goes
    EXPECT_EQ(game.variables().bossLife, 0);
    game.waitForHitDelay();
    EXPECT_EQ(game.variables().bossLife, 10);

    game.showBossAtNextSpawn();
    game.hitBoss(10);
    EXPECT_FALSE(game.form().Timer4.enabled());
    game.hitBoss();
    EXPECT_TRUE(game.form().Timer4.enabled());
    EXPECT_EQ(game.variables().score, 21 * 20);
}

struct SparkDraws {
    const char* name;
    float topFirst, leftFirst, topSecond, leftSecond;
};

class SparkOverBoss : public ::testing::TestWithParam<SparkDraws> {};

// Single precision, as a sprite stores its place.
float stored(double position) {
    return static_cast<float>(position);
}

TEST_P(SparkOverBoss, EachHitTakesTopDrawThenLeftDraw) {
    const SparkDraws draws = GetParam();
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.showBossAtNextSpawn();
    const double bossTop = form.boss.top();
    // 120 + 8 × 30 = 360.
    ASSERT_EQ(bossTop, 360); // eight main ticks of 30 from 120

    game.hitBoss(draws.topFirst, draws.leftFirst);
    // The spark's top takes the first draw and its left the second, for each hit in turn.
    EXPECT_EQ(form.Image3.top(), stored(bossTop + double(draws.topFirst) * 1000));
    EXPECT_EQ(form.Image3.left(), stored(840 + double(draws.leftFirst) * 3000));

    game.hitBoss(draws.topSecond, draws.leftSecond);
    EXPECT_EQ(form.Image3.top(), stored(bossTop + double(draws.topSecond) * 1000));
    EXPECT_EQ(form.Image3.left(), stored(840 + double(draws.leftSecond) * 3000));
    EXPECT_TRUE(form.Image3.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SparkOverBoss,
    ::testing::Values(SparkDraws{"quarters", 0.25F, 0.5F, 0.75F, 0.125F},
                      SparkDraws{"zeroes_then_largest", 0.0F, 0.0F, largestDraw, largestDraw},
                      SparkDraws{"fractions_of_a_twip", 0.123456F, 0.654321F, 0.1F, 0.3F}),
    [](const ::testing::TestParamInfo<SparkDraws>& info) { return info.param.name; });

TEST(BossHits, DrawsOfZeroPutSparkOnBossTopAndAt840) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.showBossAtNextSpawn();
    game.hitBoss(0.0F, 0.0F);
    EXPECT_EQ(form.Image3.top(), form.boss.top());
    EXPECT_EQ(form.Image3.left(), 840);
}

TEST(BossHits, ClickOnBossWhereSparkShowsDoesNothingUntilSparkGoes) {
    TestGame game;
    game.startGame();
    game.showBossAtNextSpawn();
    // Draws of 0 put the spark's top-left on the boss's, so x 940 and a point 100 below the boss's
    // top lie on the spark.
    game.hitBoss(0.0F, 0.0F); // spark over the boss's top-left corner, 420 x 405
    const double x = 940;
    const double y = game.form().boss.top() + 100;

    game.click(x, y);
    // The click on the spark leaves the score and bossLife where the first hit put them.
    EXPECT_EQ(game.variables().score, 20);
    EXPECT_EQ(game.variables().bossLife, 9);
    EXPECT_EQ(game.drawsWaiting(), 0U);

    // Timer3 runs for 50 ms and hides the spark when it ticks.
    game.waitUntil(game.now() + 50); // the spark timer hides it; no main tick comes between
    ASSERT_FALSE(game.form().Image3.visible());
    game.click(x, y);
    EXPECT_EQ(game.variables().score, 40);
    EXPECT_EQ(game.variables().bossLife, 8);
}

TEST(BossHits, ClickOnBossWhereClearBannerLiesDoesNothing) {
    TestGame game;
    game.startGame();
    game.showBossAtNextSpawn();
    // The second spawn lets the boss drift down from 360 to 600.
    game.showBossAtNextSpawn(); // the boss has drifted down to 600, under the banner's top at 2280
    ASSERT_EQ(game.form().boss.top(), 600);
    game.hitBossUntilClear();
    const form::GameState before = game.variables();
    const int beepsBefore = game.beeps();

    // The point lies on both the boss and the clear banner, and the banner takes the click, so
    // nothing changes.
    game.click(940, 2400); // boss 600..2460, banner 2280..4260
    EXPECT_EQ(game.variables().score, before.score);
    EXPECT_EQ(game.variables().bossLife, before.bossLife);
    EXPECT_EQ(game.beeps(), beepsBefore);

    // Above 2280 only the boss lies under the click, so it scores 20 and beeps.
    game.click(940, 2200); // the boss, just above the banner
    EXPECT_EQ(game.variables().score, before.score + 20);
    EXPECT_EQ(game.beeps(), beepsBefore + 1);
}

TEST(BossHits, ClickOnBulletInFrontOfBossIsNoBossHit) {
    TestGame game;
    game.startGame();
    game.showBossAtNextSpawn(2); // slot 2 falls in the column 960, over the boss
    const platform::Image& bullet = game.form().tama[2];
    ASSERT_TRUE(bullet.visible());

    // The click aims 150 twips into the bullet; the bullet takes it and scores 10, and bossLife
    // stays 10.
    game.click(bullet.left() + 150, bullet.top() + 150);
    EXPECT_EQ(game.variables().score, 10);
    EXPECT_EQ(game.variables().bossLife, 10);
}

} // namespace
} // namespace stages

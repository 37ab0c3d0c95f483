// Hits on the boss: the count that clears a stage, the points, and where the spark lands.
#include "tests/stages/StageFixture.h"

#include <vector>

namespace stages {
namespace {

using BossHits = StageTest;

TEST_F(BossHits, TenthHitInStageOneClearsNothingAndEleventhClears) {
    startGame();
    showBossAtNextSpawn();
    hitBoss(10);
    EXPECT_EQ(vars().bossLife, 0);
    EXPECT_EQ(vars().score, 200);
    EXPECT_FALSE(form().Image1.visible());
    EXPECT_TRUE(form().Timer1.enabled());
    EXPECT_TRUE(form().Timer2.enabled());
    EXPECT_FALSE(form().Timer4.enabled());
    EXPECT_EQ(beeps(), 0);

    const float bossTop = form().boss.top();
    hitBoss(0.25F, 0.5F);
    EXPECT_EQ(vars().bossLife, -1);
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_FALSE(form().Timer1.enabled());
    EXPECT_FALSE(form().Timer2.enabled());
    EXPECT_TRUE(form().Timer4.enabled());
    EXPECT_EQ(beeps(), 1);
    // The clearing hit scores and flashes the spark like any other.
    EXPECT_EQ(vars().score, 220);
    EXPECT_EQ(form().Label5.caption(), "220");
    EXPECT_TRUE(form().Image3.visible());
    EXPECT_TRUE(form().Timer3.enabled());
    EXPECT_EQ(form().Image3.top(), bossTop + 250);
    EXPECT_EQ(form().Image3.left(), 840 + 1500);
}

struct HitsToClear {
    int stage;
    int hits;
    int points;
};

class HitsToClearStage : public StageTest, public ::testing::WithParamInterface<HitsToClear> {};

TEST_P(HitsToClearStage, LastHitButOneLeavesZeroAndTheNextClears) {
    const HitsToClear expected = GetParam();
    startGame();
    playToStage(expected.stage);
    showBossAtNextSpawn();
    const int scoreBefore = vars().score;

    hitBoss(expected.hits - 1);
    EXPECT_EQ(vars().bossLife, 0);
    EXPECT_FALSE(form().Timer4.enabled());
    EXPECT_FALSE(form().Image1.visible());

    const int beepsBefore = beeps();
    hitBoss();
    EXPECT_TRUE(form().Timer4.enabled());
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_EQ(beeps(), beepsBefore + 1);
    EXPECT_EQ(vars().score - scoreBefore, expected.points);
}

INSTANTIATE_TEST_SUITE_P(Stages, HitsToClearStage,
                         ::testing::Values(HitsToClear{1, 11, 220}, HitsToClear{2, 16, 320},
                                           HitsToClear{3, 21, 420}));

TEST_F(BossHits, StageStartedOverAfterLostLifeNeedsItsFullCountAgain) {
    startGame();
    loseLife(bossShown);
    hitBoss(10); // all but the clearing hit, before the life goes
    EXPECT_EQ(vars().bossLife, 0);
    waitForHitDelay();
    EXPECT_EQ(vars().bossLife, 10);

    showBossAtNextSpawn();
    hitBoss(10);
    EXPECT_FALSE(form().Timer4.enabled());
    hitBoss();
    EXPECT_TRUE(form().Timer4.enabled());
    EXPECT_EQ(vars().score, 21 * 20);
}

struct SparkDraws {
    const char* name;
    float topFirst, leftFirst, topSecond, leftSecond;
};

class SparkOverBoss : public StageTest, public ::testing::WithParamInterface<SparkDraws> {};

// Single precision, as a sprite stores its place.
float stored(double position) {
    return static_cast<float>(position);
}

TEST_P(SparkOverBoss, EachHitTakesTopDrawThenLeftDraw) {
    const SparkDraws draws = GetParam();
    startGame();
    showBossAtNextSpawn();
    const double bossTop = form().boss.top();
    ASSERT_EQ(bossTop, 360); // eight main ticks of 30 from 120

    hitBoss(draws.topFirst, draws.leftFirst);
    EXPECT_EQ(form().Image3.top(), stored(bossTop + double(draws.topFirst) * 1000));
    EXPECT_EQ(form().Image3.left(), stored(840 + double(draws.leftFirst) * 3000));

    hitBoss(draws.topSecond, draws.leftSecond);
    EXPECT_EQ(form().Image3.top(), stored(bossTop + double(draws.topSecond) * 1000));
    EXPECT_EQ(form().Image3.left(), stored(840 + double(draws.leftSecond) * 3000));
    EXPECT_TRUE(form().Image3.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SparkOverBoss,
    ::testing::Values(SparkDraws{"quarters", 0.25F, 0.5F, 0.75F, 0.125F},
                      SparkDraws{"zeroes_then_largest", 0.0F, 0.0F, largestDraw, largestDraw},
                      SparkDraws{"fractions_of_a_twip", 0.123456F, 0.654321F, 0.1F, 0.3F}),
    [](const ::testing::TestParamInfo<SparkDraws>& info) { return info.param.name; });

TEST_F(BossHits, DrawsOfZeroPutSparkOnBossTopAndAt840) {
    startGame();
    showBossAtNextSpawn();
    hitBoss(0.0F, 0.0F);
    EXPECT_EQ(form().Image3.top(), form().boss.top());
    EXPECT_EQ(form().Image3.left(), 840);
}

TEST_F(BossHits, ClickOnBossWhereSparkShowsDoesNothingUntilSparkGoes) {
    startGame();
    showBossAtNextSpawn();
    hitBoss(0.0F, 0.0F); // spark over the boss's top-left corner, 420 x 405
    const double x = 940;
    const double y = form().boss.top() + 100;

    game.click(x, y);
    EXPECT_EQ(vars().score, 20);
    EXPECT_EQ(vars().bossLife, 9);
    EXPECT_EQ(drawsWaiting(), 0U);

    waitUntil(game.now() + 50); // the spark timer hides it; no main tick comes between
    ASSERT_FALSE(form().Image3.visible());
    game.click(x, y);
    EXPECT_EQ(vars().score, 40);
    EXPECT_EQ(vars().bossLife, 8);
}

TEST_F(BossHits, ClickOnBossWhereClearBannerLiesDoesNothing) {
    startGame();
    showBossAtNextSpawn();
    showBossAtNextSpawn(); // the boss has drifted down to 600, under the banner's top at 2280
    ASSERT_EQ(form().boss.top(), 600);
    hitBossUntilClear();
    const form::GameState before = vars();
    const int beepsBefore = beeps();

    game.click(940, 2400); // boss 600..2460, banner 2280..4260
    EXPECT_EQ(vars().score, before.score);
    EXPECT_EQ(vars().bossLife, before.bossLife);
    EXPECT_EQ(beeps(), beepsBefore);

    game.click(940, 2200); // the boss, just above the banner
    EXPECT_EQ(vars().score, before.score + 20);
    EXPECT_EQ(beeps(), beepsBefore + 1);
}

TEST_F(BossHits, ClickOnBulletInFrontOfBossIsNoBossHit) {
    startGame();
    showBossAtNextSpawn(2); // slot 2 falls in the column 960, over the boss
    const platform::Image& bullet = form().tama[2];
    ASSERT_TRUE(bullet.visible());

    game.click(bullet.left() + 150, bullet.top() + 150);
    EXPECT_EQ(vars().score, 10);
    EXPECT_EQ(vars().bossLife, 10);
}

} // namespace
} // namespace stages

// Stage clears that meet a destruction or a game over, and play that goes on after game over.
#include "tests/stages/StageFixture.h"

namespace stages {
namespace {

using ClearAndDestruction = StageTest;

TEST_F(ClearAndDestruction, ClearWithLifeLeftGoesAtHitDelayAndStageStartsOver) {
    startGame();
    loseLife();
    waitUntil(hitTime + 1000);
    hitBossUntilClear();
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(form().Timer4.enabled());

    waitForHitDelay();
    EXPECT_EQ(form().Label4.caption(), "2");
    EXPECT_FALSE(form().Image1.visible());
    EXPECT_FALSE(form().Timer4.enabled());
    EXPECT_EQ(vars().stage, 1);
    EXPECT_EQ(vars().bossLife, 10);
    EXPECT_TRUE(form().Timer1.enabled());

    waitUntil(clearTime + delay + 1000); // no next stage follows
    EXPECT_EQ(vars().stage, 1);
    EXPECT_EQ(form().Label6.caption(), "1");
    expectPlayGoesOnOrStartIsAccepted();
}

TEST_F(ClearAndDestruction, ClearDuringLastDestructionStartsNextStageAfterGameOver) {
    startGame();
    loseLives(2);
    loseLife();
    waitUntil(hitTime + 1000);
    hitBossUntilClear();

    waitForHitDelay();
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_TRUE(form().Image2.visible());
    EXPECT_EQ(vars().idle, form::flagTrue);
    EXPECT_EQ(form().Label4.caption(), "0");
    EXPECT_TRUE(form().Timer4.enabled());
    EXPECT_EQ(form().Picture1.spriteAt(900, 2300), &form().Image2); // GAME OVER lies in front

    waitUntil(clearTime + delay - 1);
    EXPECT_EQ(vars().stage, 1);
    waitForClearDelay();
    EXPECT_EQ(game.now(), hitTime + 1000 + delay);
    EXPECT_EQ(vars().stage, 2);
    EXPECT_EQ(form().Label6.caption(), "2");
    EXPECT_EQ(form().Label4.caption(), "0");
    EXPECT_EQ(vars().idle, form::flagTrue);
    EXPECT_FALSE(form().Image1.visible());
    EXPECT_FALSE(form().Image2.visible());
    EXPECT_TRUE(form().Timer1.enabled());
    EXPECT_TRUE(form().Timer2.enabled());

    game.clickStart(); // accepted while that play goes on
    EXPECT_EQ(vars().idle, form::flagFalse);
    EXPECT_EQ(vars().stage, 1);
    EXPECT_EQ(form().Label4.caption(), "3");
    EXPECT_EQ(vars().score, 0);
}

// A clearing hit in the very millisecond of the fighter's hit: both delays fall due together,
// and the hit delay, switched on first, ticks first.
struct ClearAtHit {
    int livesLostBefore;
    int stageAfter;
    const char* livesShown;
};

class ClearAtMomentOfHit : public StageTest, public ::testing::WithParamInterface<ClearAtHit> {};

TEST_P(ClearAtMomentOfHit, HitDelayDecidesFirst) {
    const ClearAtHit expected = GetParam();
    startGame();
    loseLives(expected.livesLostBefore);
    loseLife();
    hitBossUntilClear();
    ASSERT_EQ(clearTime, hitTime);

    waitUntil(hitTime + delay);
    EXPECT_EQ(vars().stage, expected.stageAfter);
    EXPECT_EQ(form().Label4.caption(), expected.livesShown);
    EXPECT_FALSE(form().Image1.visible());
    EXPECT_FALSE(form().Image2.visible());
    EXPECT_FALSE(form().Timer4.enabled());
    EXPECT_TRUE(form().Timer1.enabled());
    EXPECT_TRUE(form().Timer2.enabled());
}

INSTANTIATE_TEST_SUITE_P(Lives, ClearAtMomentOfHit,
                         ::testing::Values(ClearAtHit{0, 1, "2"}, ClearAtHit{2, 2, "0"}));

// Game over with the boss shown and some of its hit points taken.
class AfterGameOver : public StageTest {
protected:
    void SetUp() override {
        startGame();
        loseLives(2);
        loseLife();
        hitBoss(4);
        waitForHitDelay();
        ASSERT_TRUE(form().Image2.visible());
        ASSERT_EQ(vars().bossLife, 6);
    }
};

TEST_F(AfterGameOver, HitsClearStageAndPlayResumesWithIdleStillTrue) {
    waitUntil(game.now() + 5000);
    hitBoss(6);
    EXPECT_FALSE(form().Timer4.enabled());
    hitBoss();
    EXPECT_TRUE(form().Image1.visible());
    EXPECT_TRUE(form().Image2.visible());
    EXPECT_EQ(beeps(), 1);

    waitForClearDelay();
    EXPECT_EQ(vars().stage, 2);
    EXPECT_EQ(vars().lives, 0);
    EXPECT_EQ(form().Label4.caption(), "0");
    EXPECT_EQ(vars().idle, form::flagTrue);
    EXPECT_FALSE(form().Image2.visible());
    EXPECT_TRUE(form().Timer1.enabled());
    EXPECT_TRUE(form().Timer2.enabled());

    // The next lost life goes below zero and ends the game again.
    loseLife();
    waitForHitDelay();
    EXPECT_EQ(form().Label4.caption(), "-1");
    EXPECT_TRUE(form().Image2.visible());
    EXPECT_EQ(vars().idle, form::flagTrue);
    EXPECT_FALSE(form().Timer1.enabled());
    expectPlayGoesOnOrStartIsAccepted();
}

TEST_F(AfterGameOver, StartDuringDestructionOfResumedPlayLosesALifeOfTheNewGame) {
    hitBoss(7);
    waitForClearDelay();
    loseLife();

    // Off the flicker's 100 ms beat, so that the new game's spawner takes the chosen draws.
    waitUntil(hitTime + 1050);
    startGame();
    EXPECT_EQ(form().Label4.caption(), "3");
    EXPECT_EQ(vars().idle, form::flagFalse);
    EXPECT_TRUE(form().Timer5.enabled()); // the sparks go on over the fighter
    EXPECT_TRUE(form().Timer6.enabled());
    showBossAtNextSpawn();
    hitBoss();
    ASSERT_EQ(vars().score, 20);

    waitForHitDelay();
    EXPECT_EQ(form().Label4.caption(), "2");
    EXPECT_EQ(vars().lives, 2);
    EXPECT_EQ(vars().stage, 1);
    EXPECT_EQ(vars().score, 20);
    EXPECT_EQ(vars().bossLife, 10);
    EXPECT_EQ(vars().idle, form::flagFalse);
    EXPECT_FALSE(form().Image2.visible());
    EXPECT_FALSE(form().Timer5.enabled());
    EXPECT_TRUE(form().Timer1.enabled());
    EXPECT_EQ(form().fighter.left(), 2200);
}

TEST_F(AfterGameOver, StartWhileClearDelayPendingBeginsNewGameAndClearNeverTicks) {
    hitBoss(7);
    ASSERT_TRUE(form().Timer4.enabled());
    waitUntil(clearTime + 1000);

    startGame();
    EXPECT_EQ(vars().stage, 1);
    EXPECT_EQ(vars().lives, 3);
    EXPECT_EQ(vars().score, 0);
    EXPECT_EQ(vars().idle, form::flagFalse);
    EXPECT_FALSE(form().Image1.visible());
    EXPECT_FALSE(form().Image2.visible());
    EXPECT_FALSE(form().Timer4.enabled());

    waitUntil(clearTime + 2 * delay);
    EXPECT_EQ(vars().stage, 1);
    EXPECT_EQ(form().Label6.caption(), "1");
}

} // namespace
} // namespace stages

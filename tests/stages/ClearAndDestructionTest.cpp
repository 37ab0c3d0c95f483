// Stage clears that meet a destruction or a game over, and play that goes on after game over.
#include "tests/support/Expectations.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace stages {
namespace {

using support::delay;
using support::TestGame;

// One life lost, then a clear 1000 ms later: the hit delay ticks first, starts stage 1 over with 2
// lives shown, and stops Timer4, so the clear never moves play to stage 2.
TEST(ClearAndDestruction, ClearWithLifeLeftGoesAtHitDelayAndStageStartsOver) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.loseLife();
    game.waitUntil(game.hitTime() + 1000);
    game.hitBossUntilClear();
    EXPECT_TRUE(form.Image1.visible());
    EXPECT_EQ(game.beeps(), 1);
    EXPECT_TRUE(form.Timer4.enabled());

    game.waitForHitDelay();
    EXPECT_EQ(form.Label4.caption(), "2");
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Timer4.enabled());
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_EQ(game.variables().bossLife, 10);
    EXPECT_TRUE(form.Timer1.enabled());

    // Well past the time the clear delay would have ticked, the stage is still 1.
    game.waitUntil(game.clearTime() + delay + 1000); // no next stage follows
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_EQ(form.Label6.caption(), "1");
    support::expectPlayGoesOnOrStartIsAccepted(game);
}

// The third life goes, and the stage is cleared 1000 ms later: game over comes at the hit delay,
// yet the pending clear still starts stage 2 with idle left true.
TEST(ClearAndDestruction, ClearDuringLastDestructionStartsNextStageAfterGameOver) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.loseLives(2);
    game.loseLife();
    game.waitUntil(game.hitTime() + 1000);
    game.hitBossUntilClear();

    game.waitForHitDelay();
    EXPECT_TRUE(form.Image1.visible());
    EXPECT_TRUE(form.Image2.visible());
    EXPECT_EQ(game.variables().idle, form::flagTrue);
    EXPECT_EQ(form.Label4.caption(), "0");
    EXPECT_TRUE(form.Timer4.enabled());
    // spriteAt finds the sprite in front, and Image2 lies over Image1 at that point.
    EXPECT_EQ(form.Picture1.spriteAt(900, 2300),
              &form.Image2); // GAME OVER lies in front

    game.waitUntil(game.clearTime() + delay - 1);
    EXPECT_EQ(game.variables().stage, 1);
    game.waitForClearDelay();
    // The clear was 1000 ms after the hit, so the clear delay ends at hitTime + 1000 + delay.
    EXPECT_EQ(game.now(), game.hitTime() + 1000 + delay);
    EXPECT_EQ(game.variables().stage, 2);
    EXPECT_EQ(form.Label6.caption(), "2");
    EXPECT_EQ(form.Label4.caption(), "0");
    EXPECT_EQ(game.variables().idle, form::flagTrue);
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_TRUE(form.Timer2.enabled());

    // Start resets stage, lives and score even while that stage 2 play runs.
    game.clickStart(); // accepted while that play goes on
    EXPECT_EQ(game.variables().idle, form::flagFalse);
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_EQ(form.Label4.caption(), "3");
    EXPECT_EQ(game.variables().score, 0);
}

// A clearing hit in the very millisecond of the fighter's hit: both delays fall due together,
// and the hit delay, switched on first, ticks first.
struct ClearAtHit {
    const char* name;
    // Lives lost before the one lost at the moment of the clear: 0, or 2 for the last life.
    int livesLostBefore;
    // For the first life, the hit delay restarts stage 1 and stops Timer4; for the last, game over
    // comes first and then the clear still starts stage 2, hiding both banners.
    int stageAfter;
    const char* livesShown;
};

class ClearAtMomentOfHit : public ::testing::TestWithParam<ClearAtHit> {};

TEST_P(ClearAtMomentOfHit, HitDelayDecidesFirst) {
    const ClearAtHit expected = GetParam();
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.loseLives(expected.livesLostBefore);
    game.loseLife();
    game.hitBossUntilClear();
    // Checks that the clear and the hit fell in the same millisecond, so both delays were started
    // together.
    ASSERT_EQ(game.clearTime(), game.hitTime());

    // Both delays fall due at this time, and each case's result shows which of them ticked first.
    game.waitUntil(game.hitTime() + delay);
    EXPECT_EQ(game.variables().stage, expected.stageAfter);
    EXPECT_EQ(form.Label4.caption(), expected.livesShown);
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_FALSE(form.Timer4.enabled());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_TRUE(form.Timer2.enabled());
}

INSTANTIATE_TEST_SUITE_P(Lives, ClearAtMomentOfHit,
                         ::testing::Values(ClearAtHit{"firstLife", 0, 1, "2"},
                                           ClearAtHit{"lastLife", 2, 2, "0"}),
                         [](const auto& info) { return info.param.name; });

// Game over with the boss shown and some of its hit points taken.
class AfterGameOver : public ::testing::Test {
protected:
    // Three lives are lost, with four boss hits made before the last hit delay, leaving game over
    // with bossLife 6 and the boss shown.
    void SetUp() override {
        game.startGame();
        game.loseLives(2);
        game.loseLife();
        game.hitBoss(4);
        game.waitForHitDelay();
        ASSERT_TRUE(game.form().Image2.visible());
        ASSERT_EQ(game.variables().bossLife, 6);
    }

    TestGame game;
};

TEST_F(AfterGameOver, HitsClearStageAndPlayResumesWithIdleStillTrue) {
    const form::Form1& form = game.form();
    game.waitUntil(game.now() + 5000);
    // Six more hits take bossLife to 0 without a clear, and the seventh clears with the first
    // beep.
    game.hitBoss(6);
    EXPECT_FALSE(form.Timer4.enabled());
    game.hitBoss();
    EXPECT_TRUE(form.Image1.visible());
    EXPECT_TRUE(form.Image2.visible());
    EXPECT_EQ(game.beeps(), 1);

    // The clear delay starts stage 2 even after game over, with lives at 0 and idle still true.
    game.waitForClearDelay();
    EXPECT_EQ(game.variables().stage, 2);
    EXPECT_EQ(game.variables().lives, 0);
    EXPECT_EQ(form.Label4.caption(), "0");
    EXPECT_EQ(game.variables().idle, form::flagTrue);
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_TRUE(form.Timer2.enabled());

    // The next lost life goes below zero and ends the game again.
    game.loseLife();
    // Lives go from 0 to -1, and the lives read-out shows the minus sign.
    game.waitForHitDelay();
    EXPECT_EQ(form.Label4.caption(), "-1");
    EXPECT_TRUE(form.Image2.visible());
    EXPECT_EQ(game.variables().idle, form::flagTrue);
    EXPECT_FALSE(form.Timer1.enabled());
    support::expectPlayGoesOnOrStartIsAccepted(game);
}

TEST_F(AfterGameOver, StartDuringDestructionOfResumedPlayLosesALifeOfTheNewGame) {
    const form::Form1& form = game.form();
    // Seven hits clear the stage, and the clear delay then resumes play, so a life can be lost
    // again.
    game.hitBoss(7);
    game.waitForClearDelay();
    game.loseLife();

    // Off the flicker's 100 ms beat, so that the new game's spawner takes the chosen draws.
    game.waitUntil(game.hitTime() + 1050);
    // The new game resets the lives read-out to 3 while the flicker timers from the old
    // destruction keep running.
    game.startGame();
    EXPECT_EQ(form.Label4.caption(), "3");
    EXPECT_EQ(game.variables().idle, form::flagFalse);
    EXPECT_TRUE(form.Timer5.enabled()); // the sparks go on over the fighter
    EXPECT_TRUE(form.Timer6.enabled());
    game.showBossAtNextSpawn();
    game.hitBoss();
    ASSERT_EQ(game.variables().score, 20);

    // The hit delay pending from the old game ticks inside the new one: it takes a life, putting
    // the lives at 2, and starts stage 1 over, yet it keeps the new game's score of 20 and leaves
    // idle false.
    game.waitForHitDelay();
    EXPECT_EQ(form.Label4.caption(), "2");
    EXPECT_EQ(game.variables().lives, 2);
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_EQ(game.variables().score, 20);
    EXPECT_EQ(game.variables().bossLife, 10);
    EXPECT_EQ(game.variables().idle, form::flagFalse);
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_FALSE(form.Timer5.enabled());
    EXPECT_TRUE(form.Timer1.enabled());
    // The stage restart puts the fighter back at 2200.
    EXPECT_EQ(form.fighter.left(), 2200);
}

// Starting a game stops the pending Timer4, so the clear never moves play on to stage 2, even
// after twice the delay.
TEST_F(AfterGameOver, StartWhileClearDelayPendingBeginsNewGameAndClearNeverTicks) {
    const form::Form1& form = game.form();
    game.hitBoss(7);
    ASSERT_TRUE(form.Timer4.enabled());
    game.waitUntil(game.clearTime() + 1000);

    game.startGame();
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_EQ(game.variables().lives, 3);
    EXPECT_EQ(game.variables().score, 0);
    EXPECT_EQ(game.variables().idle, form::flagFalse);
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_FALSE(form.Timer4.enabled());

    // At twice the delay after the clear, the old clear delay would already have ticked.
    game.waitUntil(game.clearTime() + 2 * delay);
    EXPECT_EQ(game.variables().stage, 1);
    EXPECT_EQ(form.Label6.caption(), "1");
}

} // namespace
} // namespace stages

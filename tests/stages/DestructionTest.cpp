// The fighter's destruction: the flicker over it, the lives, and game over.
#include "tests/support/Expectations.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace stages {
namespace {

using support::delay;
using support::largestDraw;
using support::Phase;
using support::TestGame;

TEST(Destruction, ThreeLostLivesFromStartEndInGameOver) {
    TestGame game;
    const form::Form1& form = game.form();
    struct Loss {
        const char* livesShown;
        bool gameOver;
    };
    const std::vector<Loss> losses{{"2", false}, {"1", false}, {"0", true}};
    game.startGame();
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.livesShown);
        game.loseLife();
        EXPECT_FALSE(form.Timer1.enabled());
        EXPECT_FALSE(form.Timer2.enabled());
        EXPECT_TRUE(form.Timer5.enabled());
        EXPECT_TRUE(form.Timer6.enabled());
        const float fighterLeft = form.fighter.left();
        const float bossTop = form.boss.top();

        game.waitUntil(game.hitTime() + delay - 1); // the lives read-out waits for the hit delay
        EXPECT_NE(form.Label4.caption(), loss.livesShown);
        game.waitForHitDelay();
        EXPECT_EQ(form.Label4.caption(), loss.livesShown);
        EXPECT_FALSE(form.Timer5.enabled());
        EXPECT_FALSE(form.Timer6.enabled());
        EXPECT_EQ(form.Image2.visible(), loss.gameOver);
        EXPECT_EQ(game.variables().idle, loss.gameOver ? form::flagTrue : form::flagFalse);
        EXPECT_EQ(form.Timer1.enabled(), !loss.gameOver);
        EXPECT_EQ(form.Timer2.enabled(), !loss.gameOver);
        EXPECT_EQ(game.variables().stage, 1);
        if (loss.gameOver) {
            // Everything stands where play stopped.
            EXPECT_EQ(form.fighter.left(), fighterLeft);
            EXPECT_EQ(form.boss.top(), bossTop);
            EXPECT_TRUE(form.boss.visible());
            EXPECT_FALSE(form.Timer4.enabled());
        } else {
            EXPECT_EQ(form.fighter.left(), 2200);
            EXPECT_EQ(form.boss.top(), 120);
            EXPECT_EQ(game.variables().bossLife, 10);
        }
    }
    game.waitUntil(game.now() + 10 * delay); // nothing moves on after game over
    EXPECT_TRUE(form.Image2.visible());
    EXPECT_EQ(form.Label4.caption(), "0");
    support::expectPlayGoesOnOrStartIsAccepted(game);
}

struct FlickerDraws {
    float left;
    float top;
    float expectedLeft;
    float expectedTop;
};

TEST(Destruction, FlickerSparkLiesOverFighterHitAt4200) {
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.playToStage(2);
    // Bullets of slot 12 fall harmlessly far left; the 35th spawner tick drops one in the column
    // 4080, which meets the fighter as it steps on to its right turn point.
    game.loseLife([](int tick) { return tick == 35 ? 8 : 12; });
    ASSERT_EQ(form.fighter.left(), 4200);
    ASSERT_EQ(form.fighter.top(), 6120);

    const std::vector<FlickerDraws> chosen{
        {0.0F, 0.0F, 4200, 6120},
        {largestDraw, largestDraw, 4800, 6720}, // the single-precision store rounds up to 600
        {0.5F, 0.25F, 4500, 6270},              // the first draw is for Left
        {0.1F, 0.9F, static_cast<float>(4200 + double(0.1F) * 600),
         static_cast<float>(6120 + double(0.9F) * 600)},
    };
    int tick = 1;
    for (const FlickerDraws& draws : chosen) {
        SCOPED_TRACE(tick);
        game.waitUntil(game.hitTime() + 100 * tick - 1);
        EXPECT_FALSE(form.Image3.visible()); // the spark before went after 50 ms
        game.queueDraw(draws.left);
        game.queueDraw(draws.top);
        game.waitUntil(game.hitTime() + 100 * tick);
        EXPECT_TRUE(form.Image3.visible());
        EXPECT_EQ(form.Image3.left(), draws.expectedLeft);
        EXPECT_EQ(form.Image3.top(), draws.expectedTop);
        ++tick;
    }
    // The game's own draws for the rest of the 3 seconds: always over the fighter. (The 30th
    // spark comes with the hit delay's tick, which starts the stage over and takes it away.)
    for (; tick < 30; ++tick) {
        SCOPED_TRACE(tick);
        game.waitUntil(game.hitTime() + 100 * tick);
        ASSERT_TRUE(form.Image3.visible());
        EXPECT_GE(form.Image3.left(), 4200);
        EXPECT_LE(form.Image3.left(), 4800);
        EXPECT_GE(form.Image3.top(), 6120);
        EXPECT_LE(form.Image3.top(), 6720);
        game.waitUntil(game.hitTime() + 100 * tick + 50);
        EXPECT_FALSE(form.Image3.visible());
    }
}

struct LastSpark {
    const char* name;
    int livesLostBefore;
    bool showsAtHitDelayTick; // the flicker's last spark, due together with the hit delay
};

class SparkAtHitDelay : public ::testing::TestWithParam<LastSpark> {};

TEST_P(SparkAtHitDelay, NoSparkFollowsTheDestruction) {
    const LastSpark expected = GetParam();
    TestGame game;
    const form::Form1& form = game.form();
    game.startGame();
    game.loseLives(expected.livesLostBefore);
    game.loseLife();

    game.waitUntil(game.hitTime() + delay - 1);
    EXPECT_FALSE(form.Image3.visible());
    game.waitUntil(game.hitTime() + delay);
    EXPECT_EQ(form.Image3.visible(), expected.showsAtHitDelayTick);
    EXPECT_EQ(form.Timer3.enabled(), expected.showsAtHitDelayTick);
    game.waitUntil(game.hitTime() + delay + 49);
    EXPECT_EQ(form.Image3.visible(), expected.showsAtHitDelayTick);
    game.waitUntil(game.hitTime() + delay + 50);
    EXPECT_FALSE(form.Image3.visible());
    EXPECT_FALSE(form.Timer3.enabled());
    game.waitUntil(game.hitTime() + 2 * delay); // no flicker tick comes after the hit delay's
    EXPECT_FALSE(form.Image3.visible());
    EXPECT_FALSE(form.Timer5.enabled());
}

INSTANTIATE_TEST_SUITE_P(Lives, SparkAtHitDelay,
                         ::testing::Values(LastSpark{"firstLife", 0, false},
                                           LastSpark{"lastLife", 2, true}),
                         [](const auto& info) { return info.param.name; });

class ClicksAfterHit : public ::testing::TestWithParam<Phase> {};

TEST_P(ClicksAfterHit, BulletsAndBossStillTakeClicksAndScore) {
    const Phase phase = GetParam();
    TestGame game;
    const form::Form1& form = game.form();
    game.reachPhase(phase); // the bullet that hit stays live, one step lower
    if (phase == Phase::gameOver) {
        game.waitUntil(game.now() + 50); // the flicker's last spark has gone
        ASSERT_TRUE(form.Image2.visible());
    }
    int slot = 0;
    while (slot < form::bulletSlots && game.variables().tamaLive[slot] != form::flagTrue) {
        ++slot;
    }
    ASSERT_LT(slot, form::bulletSlots) << "no bullet live";
    const float fighterLeft = form.fighter.left();
    const float bossTop = form.boss.top();
    const int scoreBefore = game.variables().score;

    game.clickOn(form.tama[slot]);
    EXPECT_EQ(game.variables().score, scoreBefore + 10);
    EXPECT_EQ(game.variables().tamaLive[slot], form::flagFalse);
    EXPECT_FALSE(form.tama[slot].visible());
    game.hitBoss();
    EXPECT_EQ(game.variables().score, scoreBefore + 30);
    EXPECT_EQ(form.Label5.caption(), std::to_string(scoreBefore + 30));

    EXPECT_EQ(form.fighter.left(), fighterLeft);
    EXPECT_EQ(form.boss.top(), bossTop);
    EXPECT_EQ(form.Image2.visible(), phase == Phase::gameOver);
}

INSTANTIATE_TEST_SUITE_P(Phases, ClicksAfterHit,
                         ::testing::Values(Phase::destruction, Phase::gameOver),
                         [](const auto& info) { return support::nameOf(info.param); });

} // namespace
} // namespace stages

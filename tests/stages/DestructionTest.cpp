// The fighter's destruction: the flicker over it, the lives, and game over.
#include "tests/stages/StageFixture.h"

#include <vector>

namespace stages {
namespace {

using Destruction = StageTest;

TEST_F(Destruction, ThreeLostLivesFromStartEndInGameOver) {
    struct Loss {
        const char* livesShown;
        bool gameOver;
    };
    const std::vector<Loss> losses{{"2", false}, {"1", false}, {"0", true}};
    startGame();
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.livesShown);
        loseLife();
        EXPECT_FALSE(form().Timer1.enabled());
        EXPECT_FALSE(form().Timer2.enabled());
        EXPECT_TRUE(form().Timer5.enabled());
        EXPECT_TRUE(form().Timer6.enabled());
        const float fighterLeft = form().fighter.left();
        const float bossTop = form().boss.top();

        waitUntil(hitTime + delay - 1); // the lives read-out waits for the hit delay
        EXPECT_NE(form().Label4.caption(), loss.livesShown);
        waitForHitDelay();
        EXPECT_EQ(form().Label4.caption(), loss.livesShown);
        EXPECT_FALSE(form().Timer5.enabled());
        EXPECT_FALSE(form().Timer6.enabled());
        EXPECT_EQ(form().Image2.visible(), loss.gameOver);
        EXPECT_EQ(vars().idle, loss.gameOver ? form::flagTrue : form::flagFalse);
        EXPECT_EQ(form().Timer1.enabled(), !loss.gameOver);
        EXPECT_EQ(form().Timer2.enabled(), !loss.gameOver);
        EXPECT_EQ(vars().stage, 1);
        if (loss.gameOver) {
            // Everything stands where play stopped.
            EXPECT_EQ(form().fighter.left(), fighterLeft);
            EXPECT_EQ(form().boss.top(), bossTop);
            EXPECT_TRUE(form().boss.visible());
            EXPECT_FALSE(form().Timer4.enabled());
        } else {
            EXPECT_EQ(form().fighter.left(), 2200);
            EXPECT_EQ(form().boss.top(), 120);
            EXPECT_EQ(vars().bossLife, 10);
        }
    }
    waitUntil(game.now() + 10 * delay); // nothing moves on after game over
    EXPECT_TRUE(form().Image2.visible());
    EXPECT_EQ(form().Label4.caption(), "0");
    expectPlayGoesOnOrStartIsAccepted();
}

struct FlickerDraws {
    float left;
    float top;
    float expectedLeft;
    float expectedTop;
};

TEST_F(Destruction, FlickerSparkLiesOverFighterHitAt4200) {
    startGame();
    playToStage(2);
    // Bullets of slot 12 fall harmlessly far left; the 35th spawner tick drops one in the column
    // 4080, which meets the fighter as it steps on to its right turn point.
    loseLife([](int tick) { return tick == 35 ? 8 : 12; });
    ASSERT_EQ(form().fighter.left(), 4200);
    ASSERT_EQ(form().fighter.top(), 6120);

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
        waitUntil(hitTime + 100 * tick - 1);
        EXPECT_FALSE(form().Image3.visible()); // the spark before went after 50 ms
        game.queueDraw(draws.left);
        game.queueDraw(draws.top);
        waitUntil(hitTime + 100 * tick);
        EXPECT_TRUE(form().Image3.visible());
        EXPECT_EQ(form().Image3.left(), draws.expectedLeft);
        EXPECT_EQ(form().Image3.top(), draws.expectedTop);
        ++tick;
    }
    // The game's own draws for the rest of the 3 seconds: always over the fighter. (The 30th
    // spark comes with the hit delay's tick, which starts the stage over and takes it away.)
    for (; tick < 30; ++tick) {
        SCOPED_TRACE(tick);
        waitUntil(hitTime + 100 * tick);
        ASSERT_TRUE(form().Image3.visible());
        EXPECT_GE(form().Image3.left(), 4200);
        EXPECT_LE(form().Image3.left(), 4800);
        EXPECT_GE(form().Image3.top(), 6120);
        EXPECT_LE(form().Image3.top(), 6720);
        waitUntil(hitTime + 100 * tick + 50);
        EXPECT_FALSE(form().Image3.visible());
    }
}

struct LastSpark {
    int livesLostBefore;
    bool showsAtHitDelayTick; // the flicker's last spark, due together with the hit delay
};

class SparkAtHitDelay : public StageTest, public ::testing::WithParamInterface<LastSpark> {};

TEST_P(SparkAtHitDelay, NoSparkFollowsTheDestruction) {
    const LastSpark expected = GetParam();
    startGame();
    loseLives(expected.livesLostBefore);
    loseLife();

    waitUntil(hitTime + delay - 1);
    EXPECT_FALSE(form().Image3.visible());
    waitUntil(hitTime + delay);
    EXPECT_EQ(form().Image3.visible(), expected.showsAtHitDelayTick);
    EXPECT_EQ(form().Timer3.enabled(), expected.showsAtHitDelayTick);
    waitUntil(hitTime + delay + 49);
    EXPECT_EQ(form().Image3.visible(), expected.showsAtHitDelayTick);
    waitUntil(hitTime + delay + 50);
    EXPECT_FALSE(form().Image3.visible());
    EXPECT_FALSE(form().Timer3.enabled());
    waitUntil(hitTime + 2 * delay); // no flicker tick comes after the hit delay's
    EXPECT_FALSE(form().Image3.visible());
    EXPECT_FALSE(form().Timer5.enabled());
}

INSTANTIATE_TEST_SUITE_P(Lives, SparkAtHitDelay,
                         ::testing::Values(LastSpark{0, false}, LastSpark{2, true}));

enum class Phase { destruction, gameOver };

class ClicksAfterHit : public StageTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(ClicksAfterHit, BulletsAndBossStillTakeClicksAndScore) {
    const Phase phase = GetParam();
    startGame();
    loseLives(phase == Phase::gameOver ? 2 : 0);
    loseLife(); // the bullet that hit stays live, one step lower
    if (phase == Phase::gameOver) {
        waitForHitDelay();
        waitUntil(game.now() + 50); // the flicker's last spark has gone
        ASSERT_TRUE(form().Image2.visible());
    }
    int slot = 0;
    while (slot < form::bulletSlots && vars().tamaLive[slot] != form::flagTrue) {
        ++slot;
    }
    ASSERT_LT(slot, form::bulletSlots) << "no bullet live";
    const float fighterLeft = form().fighter.left();
    const float bossTop = form().boss.top();
    const int scoreBefore = vars().score;

    clickOn(form().tama[slot]);
    EXPECT_EQ(vars().score, scoreBefore + 10);
    EXPECT_EQ(vars().tamaLive[slot], form::flagFalse);
    EXPECT_FALSE(form().tama[slot].visible());
    hitBoss();
    EXPECT_EQ(vars().score, scoreBefore + 30);
    EXPECT_EQ(form().Label5.caption(), std::to_string(scoreBefore + 30));

    EXPECT_EQ(form().fighter.left(), fighterLeft);
    EXPECT_EQ(form().boss.top(), bossTop);
    EXPECT_EQ(form().Image2.visible(), phase == Phase::gameOver);
}

INSTANTIATE_TEST_SUITE_P(Phases, ClicksAfterHit,
                         ::testing::Values(Phase::destruction, Phase::gameOver),
                         [](const ::testing::TestParamInfo<Phase>& info) {
                             return info.param == Phase::gameOver ? "gameOver" : "destruction";
                         });

} // namespace
} // namespace stages

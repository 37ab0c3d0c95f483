// The main tick: bullets fall, hit the fighter or retire; the boss drifts and the fighter
// patrols. Ticks come every 100 ms from "start" (or from the start of a stage).
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

bool destructionBegan(const form::Form1& form) {
    return form.Timer6.enabled();
}

TEST(MainTick, BulletAtTheFightersRowDoesNotHitButOneStepLowerDoes) {
    support::TestGame game;
    game.startGame();
    game.playToStage(3);
    // Stage 3: step 80, so the bullet of slot 5 (column 1680) stands at 6120 after 66 steps,
    // on the stage's 73rd tick, with the fighter on its way back from the left edge.
    game.lineUpSpawns(12, support::hideBoss, 5);
    const form::Form1& form = game.form();
    game.wait(7300);
    ASSERT_EQ(form.tama[5].top(), 6120);
    ASSERT_EQ(form.fighter.left(), 1100); // centres 280 apart

    game.wait(100);
    EXPECT_FALSE(destructionBegan(form));
    ASSERT_EQ(form.tama[5].top(), 6200);
    ASSERT_EQ(form.fighter.left(), 1200);

    game.wait(100);
    EXPECT_TRUE(destructionBegan(form));
}

// A bullet in column 2400 below the fighter's row, with the fighter's centre exactly 400 from
// the bullet's: no hit; one fighter step further, the hit.
struct EdgeOfTheHitWindow {
    const char* name;
    std::function<void(support::TestGame&)> lineUp;
    int tick; // the fighter stands 400 away after this tick
    float fighterLeft;
};

const EdgeOfTheHitWindow hitWindowEdges[] = {
    {"fighter 100 right of the column, coming left",
     [](support::TestGame& game) { game.lineUpSpawns(15, support::hideBoss, 0); }, 121, 2500},
    {"fighter 700 left of the column, coming right",
     [](support::TestGame& game) {
         game.lineUpSpawns(4, support::hideBoss, 11); // never meets the fighter
         game.lineUpSpawns(17, support::hideBoss, 0);
     },
     163, 1700},
};

TEST(MainTick, CentresExactly400ApartDoNotHit) {
    for (const EdgeOfTheHitWindow& edge : hitWindowEdges) {
        SCOPED_TRACE(edge.name);
        support::TestGame game;
        const form::Form1& form = game.form();
        game.clickStart();
        edge.lineUp(game);
        game.wait(100 * edge.tick);
        ASSERT_FALSE(destructionBegan(form));
        ASSERT_EQ(form.fighter.left(), edge.fighterLeft);
        ASSERT_GT(form.tama[0].top(), 6120);
        ASSERT_TRUE(form.tama[0].visible());

        game.wait(100);
        EXPECT_FALSE(destructionBegan(form));
        game.wait(100);
        EXPECT_TRUE(destructionBegan(form));
    }
}

TEST(MainTick, RetiresABulletByItsLookAheadNotItsStep) {
    support::TestGame game;
    game.startGame();
    game.playToStage(5);
    // Stage 5: step 110, look-ahead 200. Slot 11 (column 4800) meets the fighter only at
    // Left 4200, which it never does while low.
    game.lineUpSpawns(10, support::hideBoss, 11);
    const form::Form1& form = game.form();
    game.wait(6300); // 56 steps from the start row
    ASSERT_EQ(form.tama[11].top(), 7000);
    ASSERT_TRUE(form.tama[11].visible());
    ASSERT_EQ(form.variables().tamaLive[11], -1);

    game.wait(100); // 7000 + 200 reaches 7200, though one more step would not
    EXPECT_FALSE(destructionBegan(form));
    EXPECT_FALSE(form.tama[11].visible());
    EXPECT_EQ(form.variables().tamaLive[11], 0);
    EXPECT_EQ(form.tama[11].top(), 7000);
}

TEST(MainTick, TwoBulletsHitInOneTickAndTheTickCarriesOn) {
    support::TestGame game;
    const form::Form1& form = game.form();
    game.clickStart();
    game.lineUpSpawns(1, support::hideBoss, 0);
    game.lineUpSpawns(1, support::hideBoss, 3);
    game.lineUpSpawns(13, support::hideBoss, 0);
    game.wait(12'200);
    // Slot 0 (column 2400) is low and waits for the fighter; slot 3 (column 2880), over
    // which the fighter already stands, is one step above the row.
    ASSERT_FALSE(destructionBegan(form));
    ASSERT_EQ(form.fighter.left(), 2400);
    ASSERT_EQ(form.tama[0].top(), 6540);
    ASSERT_EQ(form.tama[3].top(), 6140);
    const float bossTop = form.boss.top();

    game.wait(100); // both hit
    EXPECT_TRUE(destructionBegan(form));
    EXPECT_FALSE(form.Timer1.enabled());
    EXPECT_FALSE(form.Timer2.enabled());
    EXPECT_TRUE(form.Timer5.enabled());
    // The hitting bullets stay live and still fell, and the boss and the fighter still moved.
    EXPECT_EQ(form.tama[0].top(), 6590);
    EXPECT_EQ(form.tama[3].top(), 6190);
    EXPECT_TRUE(form.tama[0].visible());
    EXPECT_TRUE(form.tama[3].visible());
    EXPECT_EQ(form.variables().tamaLive[0], -1);
    EXPECT_EQ(form.variables().tamaLive[3], -1);
    EXPECT_EQ(form.fighter.left(), 2300);
    EXPECT_NE(form.boss.top(), bossTop);

    game.wait(3000); // two hits in one tick cost one life
    EXPECT_EQ(form.variables().lives, 2);
    EXPECT_FALSE(destructionBegan(form));
}

// Boss and fighter turn where they stand on a turn point, in the same tick.
float fighterLeft(const form::Form1& form) {
    return form.fighter.left();
}
float bossTop(const form::Form1& form) {
    return form.boss.top();
}

struct TurnPoint {
    const char* place;
    float (*read)(const form::Form1&);
    int tick;
    float position; // after that tick
};

const TurnPoint turnPoints[] = {
    {"fighter Left", fighterLeft, 19, 4100}, {"fighter Left", fighterLeft, 20, 4200},
    {"fighter Left", fighterLeft, 21, 4100}, {"fighter Left", fighterLeft, 62, 0},
    {"fighter Left", fighterLeft, 63, 100},  {"boss Top", bossTop, 96, 3000},
    {"boss Top", bossTop, 97, 2970},         {"boss Top", bossTop, 196, 0},
    {"boss Top", bossTop, 197, 30},
};

TEST(MainTick, BossAndFighterTurnAtTheirLimits) {
    support::TestGame game;
    const form::Form1& form = game.form();
    game.clickStart();
    game.lineUpSpawns(30, support::hideBoss, 11); // no bullet that meets the fighter
    int tick = 0;
    for (const TurnPoint& turn : turnPoints) {
        SCOPED_TRACE(std::string(turn.place) + " after tick " + std::to_string(turn.tick));
        game.wait(100 * (turn.tick - tick));
        tick = turn.tick;
        ASSERT_FALSE(destructionBegan(form));
        EXPECT_EQ(turn.read(form), turn.position);
    }
}

TEST(MainTick, HiddenBossKeepsDrifting) {
    support::TestGame game;
    const form::Form1& form = game.form();
    game.clickStart();
    game.lineUpSpawns(3, support::hideBoss, 11);
    game.lineUpSpawns(1, support::showBoss, 11);
    game.wait(2400);
    ASSERT_FALSE(form.boss.visible());
    EXPECT_EQ(form.boss.top(), 120 + 24 * 30);
    game.wait(800);
    ASSERT_TRUE(form.boss.visible());
    EXPECT_EQ(form.boss.top(), 120 + 32 * 30);
}

} // namespace

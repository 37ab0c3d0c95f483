// Clicks on falling bullets and the spark that answers them.
#include "tests/support/TestGame.h"
#include "tools/sim/StateJson.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using support::TestGame;

// "start", and the spawner's first tick (at 800 ms) launches `slot` at the start row.
void launchOne(TestGame& game, int slot, float bossDraw = support::hideBoss) {
    game.startGame();
    game.lineUpSpawns(1, bossDraw, slot);
    game.wait(800);
    ASSERT_TRUE(game.form().tama[slot].visible());
}

TEST(BulletClick, FreesTheSlotScoresAndShowsTheSparkFor50Ms) {
    TestGame game;
    ASSERT_NO_FATAL_FAILURE(launchOne(game, 12));
    const form::Form1& form = game.form();

    game.clickAt(support::centreOf(form.tama[12]));
    EXPECT_EQ(form.variables().tamaLive[12], 0);
    EXPECT_FALSE(form.tama[12].visible());
    EXPECT_EQ(form.variables().score, 10);
    EXPECT_EQ(form.Label5.caption(), "10");
    EXPECT_TRUE(form.Image3.visible());
    EXPECT_EQ(form.Image3.left(), 120);
    EXPECT_EQ(form.Image3.top(), 840);
    EXPECT_TRUE(form.Timer3.enabled());

    game.wait(49);
    EXPECT_TRUE(form.Image3.visible());
    game.wait(1);
    EXPECT_FALSE(form.Image3.visible());
    EXPECT_FALSE(form.Timer3.enabled());
    EXPECT_EQ(form.Image3.left(), 120); // hiding leaves the spark where it was
    EXPECT_EQ(form.Image3.top(), 840);
}

TEST(BulletClick, SparkAtAFallenBulletsPlace) {
    TestGame game;
    game.clickStart();
    game.lineUpSpawns(3, support::hideBoss, 8);
    game.wait(2350); // 15 steps and half a tick
    const form::Form1& form = game.form();
    ASSERT_EQ(form.tama[8].top(), 1590);
    game.clickAt(support::centreOf(form.tama[8]));
    EXPECT_EQ(form.Image3.left(), 4080);
    EXPECT_EQ(form.Image3.top(), 1590);
}

TEST(BulletClick, TwoBulletsWithin50MsLeaveOneSparkAtTheSecond) {
    TestGame game;
    game.clickStart();
    game.lineUpSpawns(1, support::hideBoss, 12);
    game.lineUpSpawns(1, support::hideBoss, 4);
    game.wait(1600);
    const form::Form1& form = game.form();

    game.clickAt(support::centreOf(form.tama[12]));
    game.wait(20);
    game.clickAt(support::centreOf(form.tama[4]));
    EXPECT_EQ(form.variables().score, 20);
    EXPECT_FALSE(form.tama[12].visible());
    EXPECT_FALSE(form.tama[4].visible());
    EXPECT_TRUE(form.Image3.visible());
    EXPECT_EQ(form.Image3.left(), 480);
    EXPECT_EQ(form.Image3.top(), 840);

    // Switching the spark timer on again does not restart it: it ticks 50 ms after the first.
    game.wait(29);
    EXPECT_TRUE(form.Image3.visible());
    game.wait(1);
    EXPECT_FALSE(form.Image3.visible());
    EXPECT_FALSE(form.Timer3.enabled());
}

TEST(BulletClick, BulletInFrontOfTheBossTakesTheClick) {
    TestGame game;
    ASSERT_NO_FATAL_FAILURE(launchOne(game, 0, support::showBoss));
    const form::Form1& form = game.form();
    ASSERT_TRUE(form.boss.visible()); // its Top is 360: the bullet at (2400, 840) lies over it

    game.clickAt(support::centreOf(form.tama[0]));
    EXPECT_EQ(form.variables().score, 10);
    EXPECT_EQ(form.variables().bossLife, 10);
    EXPECT_EQ(game.system().beepCount(), 0);
    EXPECT_FALSE(form.tama[0].visible());
    EXPECT_EQ(form.Image3.left(), 2400);
    EXPECT_EQ(form.Image3.top(), 840);
}

TEST(BulletClick, DrawsNoRandomNumber) {
    TestGame game;
    ASSERT_NO_FATAL_FAILURE(launchOne(game, 12));
    // The spawner's next tick shows the boss and launches slot 3, unless the click takes a draw.
    game.lineUpSpawns(1, support::showBoss, 3);
    game.clickAt(support::centreOf(game.form().tama[12]));
    game.wait(800);
    EXPECT_TRUE(game.form().boss.visible());
    EXPECT_EQ(game.form().variables().tamaLive[3], -1);
    EXPECT_EQ(game.form().variables().pick, 3);
}

// Clicks that reach no bullet and change nothing at all.
struct IdleClick {
    const char* name;
    // Plays into the situation and gives the point to click.
    std::function<support::Point(TestGame&)> setUp;
};

// Launches slot 12, clicks its bullet and waits; gives the place of the click.
support::Point clickBulletOfSlot12(TestGame& game, int millisecondsAfter) {
    launchOne(game, 12);
    const support::Point bullet = support::centreOf(game.form().tama[12]);
    game.clickAt(bullet);
    game.wait(millisecondsAfter);
    return bullet;
}

const IdleClick idleClicks[] = {
    {"the spark over a clicked bullet, within 50 ms",
     [](TestGame& game) { return clickBulletOfSlot12(game, 20); }},
    {"a clicked bullet's place after the spark has gone",
     [](TestGame& game) { return clickBulletOfSlot12(game, 50); }},
    {"a free slot's bullet, never launched",
     [](TestGame& game) {
         launchOne(game, 12);
         return support::centreOf(game.form().tama[7]);
     }},
    {"a retired bullet's place",
     [](TestGame& game) {
         game.clickStart();
         game.lineUpSpawns(17, support::hideBoss, 11); // never meets the fighter
         game.wait(13'500);
         EXPECT_FALSE(game.form().tama[11].visible());
         EXPECT_GT(game.form().tama[11].top(), 7000);
         return support::centreOf(game.form().tama[11]);
     }},
    {"the fighter",
     [](TestGame& game) {
         launchOne(game, 12);
         const form::Form1& form = game.form();
         return support::Point{form.fighter.left() + 450.0, form.fighter.top() + 450.0};
     }},
    {"the starfield",
     [](TestGame& game) {
         launchOne(game, 12);
         return support::Point{60, 5000};
     }},
};

TEST(BulletClick, ClicksBesideALiveBulletChangeNothing) {
    for (const IdleClick& idle : idleClicks) {
        SCOPED_TRACE(idle.name);
        TestGame game;
        const support::Point point = idle.setUp(game);
        game.focusOn("Picture1");
        const std::string before = sim::stateJson(game);
        game.clickAt(point);
        EXPECT_EQ(sim::stateJson(game), before);
    }
}

} // namespace

// Clicks on falling bullets and the spark that answers them.
#include "Play.h"

#include "tools/sim/StateJson.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "start", and the spawner's first tick (at 800 ms) launches `slot` at the start row.
void launchOne(sim::Simulation& game, int slot, float bossDraw = play::hideBoss) {
    game.clickStart();
    play::lineUpSpawns(game, 1, bossDraw, slot);
    game.wait(800);
    ASSERT_TRUE(game.form().tama[slot].visible());
}

TEST(BulletClick, FreesTheSlotScoresAndShowsTheSparkFor50Ms) {
    sim::Simulation game;
    ASSERT_NO_FATAL_FAILURE(launchOne(game, 12));
    const form::Form1& form = game.form();

    play::clickAt(game, play::bulletCentre(form, 12));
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
    sim::Simulation game;
    game.clickStart();
    play::lineUpSpawns(game, 3, play::hideBoss, 8);
    game.wait(2350); // 15 steps and half a tick
    const form::Form1& form = game.form();
    ASSERT_EQ(form.tama[8].top(), 1590);
    play::clickAt(game, play::bulletCentre(form, 8));
    EXPECT_EQ(form.Image3.left(), 4080);
    EXPECT_EQ(form.Image3.top(), 1590);
}

TEST(BulletClick, TwoBulletsWithin50MsLeaveOneSparkAtTheSecond) {
    sim::Simulation game;
    game.clickStart();
    play::lineUpSpawns(game, 1, play::hideBoss, 12);
    play::lineUpSpawns(game, 1, play::hideBoss, 4);
    game.wait(1600);
    const form::Form1& form = game.form();

    play::clickAt(game, play::bulletCentre(form, 12));
    game.wait(20);
    play::clickAt(game, play::bulletCentre(form, 4));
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
    sim::Simulation game;
    ASSERT_NO_FATAL_FAILURE(launchOne(game, 0, play::showBoss));
    const form::Form1& form = game.form();
    ASSERT_TRUE(form.boss.visible()); // its Top is 360: the bullet at (2400, 840) lies over it

    play::clickAt(game, play::bulletCentre(form, 0));
    EXPECT_EQ(form.variables().score, 10);
    EXPECT_EQ(form.variables().bossLife, 10);
    EXPECT_EQ(game.system().beepCount(), 0);
    EXPECT_FALSE(form.tama[0].visible());
    EXPECT_EQ(form.Image3.left(), 2400);
    EXPECT_EQ(form.Image3.top(), 840);
}

TEST(BulletClick, DrawsNoRandomNumber) {
    sim::Simulation game;
    ASSERT_NO_FATAL_FAILURE(launchOne(game, 12));
    // The spawner's next tick shows the boss and launches slot 3, unless the click takes a draw.
    play::lineUpSpawns(game, 1, play::showBoss, 3);
    play::clickAt(game, play::bulletCentre(game.form(), 12));
    game.wait(800);
    EXPECT_TRUE(game.form().boss.visible());
    EXPECT_EQ(game.form().variables().tamaLive[3], -1);
    EXPECT_EQ(game.form().variables().pick, 3);
}

// Clicks that reach no bullet and change nothing at all.
struct IdleClick {
    const char* name;
    // Plays into the situation and gives the point to click.
    std::function<play::Point(sim::Simulation&)> setUp;
};

// Launches slot 12, clicks its bullet and waits; gives the place of the click.
play::Point clickBulletOfSlot12(sim::Simulation& game, int millisecondsAfter) {
    launchOne(game, 12);
    const play::Point bullet = play::bulletCentre(game.form(), 12);
    play::clickAt(game, bullet);
    game.wait(millisecondsAfter);
    return bullet;
}

const IdleClick idleClicks[] = {
    {"the spark over a clicked bullet, within 50 ms",
     [](sim::Simulation& game) { return clickBulletOfSlot12(game, 20); }},
    {"a clicked bullet's place after the spark has gone",
     [](sim::Simulation& game) { return clickBulletOfSlot12(game, 50); }},
    {"a free slot's bullet, never launched",
     [](sim::Simulation& game) {
         launchOne(game, 12);
         return play::bulletCentre(game.form(), 7);
     }},
    {"a retired bullet's place",
     [](sim::Simulation& game) {
         game.clickStart();
         play::lineUpSpawns(game, 17, play::hideBoss, 11); // never meets the fighter
         game.wait(13'500);
         EXPECT_FALSE(game.form().tama[11].visible());
         EXPECT_GT(game.form().tama[11].top(), 7000);
         return play::bulletCentre(game.form(), 11);
     }},
    {"the fighter",
     [](sim::Simulation& game) {
         launchOne(game, 12);
         const form::Form1& form = game.form();
         return play::Point{form.fighter.left() + 450.0, form.fighter.top() + 450.0};
     }},
    {"the starfield",
     [](sim::Simulation& game) {
         launchOne(game, 12);
         return play::Point{60, 5000};
     }},
};

TEST(BulletClick, ClicksBesideALiveBulletChangeNothing) {
    for (const IdleClick& idle : idleClicks) {
        SCOPED_TRACE(idle.name);
        sim::Simulation game;
        const play::Point point = idle.setUp(game);
        ASSERT_NO_FATAL_FAILURE(play::focusOn(game, "Picture1"));
        const std::string before = sim::stateJson(game);
        play::clickAt(game, point);
        EXPECT_EQ(sim::stateJson(game), before);
    }
}

} // namespace

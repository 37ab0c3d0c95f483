// The spawner: on each tick the boss shows or hides and a drawn slot is launched if it is free.
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counts every slot whose tamaLive flag is nonzero; a launched slot holds -1, as the slot-draw
// test checks.
int liveSlots(const form::Form1& form) {
    int live = 0;
    for (const form::Integer flag : form.variables().tamaLive) {
        live += flag != 0 ? 1 : 0;
    }
    return live;
}

// A boss draw and whether the spawner should then show the boss.
struct BossDraw {
    float draw;
    bool shows;
};

// A draw of one half rounds to the even 0 and hides the boss.
const BossDraw bossDraws[] = {
    {0.0f, false},
    {0.5f, false},
    {std::nextafter(0.5f, 1.0f), true},
    {std::nextafter(1.0f, 0.0f), true},
};

// The first tick shows the opposite of what the tested draw should give, so the second tick must
// really change the boss's visibility. A draw of 0.5 must hide the boss, while the next float
// above it must show it.
TEST(Spawner, BossDrawShowsOrHidesTheBossWhateverItShowedBefore) {
    for (const BossDraw& boss : bossDraws) {
        SCOPED_TRACE(boss.draw);
        support::TestGame game;
        game.clickStart();
        game.lineUpSpawns(1, boss.shows ? support::hideBoss : support::showBoss, 0);
        game.lineUpSpawns(1, boss.draw, 0);
        // 800 ms reaches only the first tick; the next 800 ms reaches the second tick, which uses
        // the tested draw.
        game.wait(800);
        ASSERT_EQ(game.form().boss.visible(), !boss.shows);
        EXPECT_EQ(game.form().variables().pick, 0);
        game.wait(800);
        EXPECT_EQ(game.form().boss.visible(), boss.shows);
    }
}

// A slot draw and the slot it must launch.
struct SlotDraw {
    float draw;
    int slot;
};

// Products 1.5, 4.5, 7.5 and 10.5 round to the even neighbour.
const SlotDraw slotDraws[] = {
    {0.0f, 0},   {0.125f, 2},  {0.375f, 4},
    {0.625f, 8}, {0.875f, 10}, {std::nextafter(1.0f, 0.0f), 12},
};

TEST(Spawner, SlotDrawLaunchesThatSlotFromTheStartRow) {
    for (const SlotDraw& drawn : slotDraws) {
        SCOPED_TRACE(drawn.draw);
        support::TestGame game;
        game.clickStart();
        game.queueDraw(support::hideBoss);
        game.queueDraw(drawn.draw);
        game.wait(800);
        const form::Form1& form = game.form();
        EXPECT_EQ(form.variables().pick, drawn.slot);
        EXPECT_EQ(form.variables().tamaLive[drawn.slot], -1);
        EXPECT_EQ(liveSlots(form), 1);
        EXPECT_TRUE(form.tama[drawn.slot].visible());
        EXPECT_EQ(form.tama[drawn.slot].left(), support::bulletColumns[drawn.slot]);
        // Every launch starts at Top 840 in its slot's column.
        EXPECT_EQ(form.tama[drawn.slot].top(), 840);
    }
}

// Both ticks draw slot 0. The second tick finds it live and leaves it, so it has only fallen 50
// per main tick over the 8 main ticks between 800 and 1600.
TEST(Spawner, LeavesADrawnLiveSlotAlone) {
    support::TestGame game;
    game.clickStart();
    game.lineUpSpawns(1, support::hideBoss, 0);
    game.lineUpSpawns(1, support::showBoss, 0);
    game.wait(1600);
    const form::Form1& form = game.form();
    EXPECT_TRUE(form.boss.visible());
    EXPECT_EQ(form.variables().pick, 0);
    EXPECT_EQ(liveSlots(form), 1);
    EXPECT_EQ(form.tama[0].top(), 840 + 8 * 50); // only the main tick moved it
}

// Thirteen ticks launch every slot once, at 800 ms steps. The fourteenth tick shows the boss and
// draws slot 7 at 11 200 ms.
TEST(Spawner, WithAllThirteenSlotsLiveOnlyTheBossAndPickChange) {
    support::TestGame game;
    game.clickStart();
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        game.lineUpSpawns(1, support::hideBoss, slot);
    }
    game.lineUpSpawns(1, support::showBoss, 7);
    // 11 100 ms is 100 ms before the fourteenth tick, so the boss is still hidden from the
    // thirteenth tick's draw.
    game.wait(11'100);
    const form::Form1& form = game.form();
    ASSERT_EQ(liveSlots(form), 13);
    ASSERT_FALSE(form.boss.visible());
    std::array<float, form::bulletSlots> tops{};
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        tops[slot] = form.tama[slot].top();
    }

    game.wait(100); // the main tick, then the spawner
    EXPECT_TRUE(form.boss.visible());
    EXPECT_EQ(form.variables().pick, 7);
    EXPECT_EQ(liveSlots(form), 13);
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        EXPECT_EQ(form.tama[slot].top(), tops[slot] + 50) << "slot " << slot;
        EXPECT_TRUE(form.tama[slot].visible()) << "slot " << slot;
    }
}

// Slot 6 is launched at 800 ms and left alone at 1600 ms, by which time it has fallen 8 × 50 to
// 1240. The click hides it, and the third tick at 2400 ms launches it again from the start row in
// column 3360.
TEST(Spawner, LaunchesAFreedSlotFromTheStartRowAgain) {
    support::TestGame game;
    game.clickStart();
    game.lineUpSpawns(2, support::hideBoss, 6);
    game.wait(1600);
    const form::Form1& form = game.form();
    game.clickAt(support::centreOf(form.tama[6])); // hidden at 1240
    ASSERT_FALSE(form.tama[6].visible());
    game.lineUpSpawns(1, support::hideBoss, 6);
    game.wait(800);
    EXPECT_TRUE(form.tama[6].visible());
    EXPECT_EQ(form.tama[6].top(), 840);
    EXPECT_EQ(form.tama[6].left(), 3360);
}

// The first tick comes one full interval after "start", after the main tick due with it.
TEST(Spawner, FirstTickComes800MsAfterStart) {
    // Starting at 0 and at 1234 ms shows that the first tick is timed from the start click, not
    // from the clock's zero.
    for (const int startTime : {0, 1234}) {
        SCOPED_TRACE(startTime);
        support::TestGame game;
        game.wait(startTime);
        game.clickStart();
        game.lineUpSpawns(1, support::showBoss, 9);
        const form::Form1& form = game.form();

        // At 799 ms seven main ticks have moved the boss 30 each; at 800 ms the eighth main tick
        // runs, then the spawner.
        game.wait(799);
        EXPECT_FALSE(form.boss.visible());
        EXPECT_EQ(liveSlots(form), 0);
        EXPECT_EQ(form.boss.top(), 120 + 7 * 30);

        game.wait(1);
        EXPECT_TRUE(form.boss.visible());
        EXPECT_EQ(form.boss.top(), 120 + 8 * 30);
        EXPECT_EQ(form.variables().tamaLive[9], -1);
        EXPECT_EQ(form.tama[9].top(), 840); // launched after the main tick moved everything
    }
}

} // namespace

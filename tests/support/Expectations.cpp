/*
 * Shared checks that scenario tests call. One gives the exact state a freshly begun stage must
 * show, and the other shows that after any sequence the game can go on or restart. Both use
 * non-fatal gtest expectations, so one call reports every mismatch.
 */
#include "tests/support/Expectations.h"

#include <gtest/gtest.h>

#include <string>

namespace support {

// spawnerInterval is a parameter because it varies by stage (780 ms at stage 2), while the main
// tick's 100 ms and the spark timer's 50 ms stay fixed. The fighter at 2200 with both directions 1
// is the start that forecastHit assumes.
void expectStageJustBegun(const form::Form1& form, int stage, int bossLife, int spawnerInterval) {
    const form::GameState state = form.variables();
    EXPECT_EQ(state.stage, stage);
    EXPECT_EQ(form.Label6.caption(), std::to_string(stage));
    EXPECT_EQ(state.bossLife, bossLife);
    EXPECT_EQ(form.Timer2.interval(), spawnerInterval);
    EXPECT_EQ(form.Timer1.interval(), 100);
    EXPECT_EQ(form.Timer3.interval(), 50);
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_TRUE(form.Timer2.enabled());
    EXPECT_FALSE(form.Timer3.enabled());
    EXPECT_FALSE(form.Timer4.enabled());
    EXPECT_EQ(state.bossDir, 1);
    EXPECT_EQ(state.fighterDir, 1);
    EXPECT_EQ(form.fighter.left(), 2200);
    EXPECT_EQ(form.boss.top(), 120);
    EXPECT_FALSE(form.boss.visible());
    EXPECT_FALSE(form.Image1.visible());
    EXPECT_FALSE(form.Image2.visible());
    EXPECT_FALSE(form.Image3.visible());
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        EXPECT_EQ(state.tamaLive[slot], 0) << "slot " << slot;
        EXPECT_FALSE(form.tama[slot].visible()) << "slot " << slot;
    }
}

void expectPlayGoesOnOrStartIsAccepted(TestGame& game) {
    const form::Form1& form = game.form();
    // A pending delay decides what follows; the hit delay always falls due first.
    if (form.Timer6.enabled()) {
        game.waitForHitDelay();
    }
    if (form.Timer4.enabled()) {
        game.waitForClearDelay();
    }
    if (form.Timer1.enabled() && form.Timer2.enabled()) {
        return; // playing
    }
    EXPECT_TRUE(form.Image1.visible() || form.Image2.visible()) << "no banner shows";
    // Reached only when play is not running once the pending delays have ticked.
    game.clickStart();
    EXPECT_EQ(game.variables().idle, form::flagFalse) << "\"start\" was not accepted";
    EXPECT_TRUE(form.Timer1.enabled() && form.Timer2.enabled());
}

} // namespace support

/*
 * Implements the StageTest fixture's moves on a simulated game: each helper drives the virtual
 * clock, clicks and queued random draws, and throws through giveUp when the game does not reach
 * what it promised. The fixture notes three moments that later helpers count from. startGame and
 * the delay waits set playStart, the clearing hit sets clearTime, and loseLife sets hitTime.
 * Spawner timing is worked out from playStart, so delays must be waited out through
 * waitForHitDelay or waitForClearDelay for later spawns to be found.
 */
#include "tests/stages/StageFixture.h"

#include <stdexcept>

namespace stages {
namespace {

// Throwing ends the helper at once and reaches the test, which gtest then reports as failed.
[[noreturn]] void giveUp(const std::string& why) {
    throw std::runtime_error(why);
}

} // namespace

void StageTest::startGame() {
    game.clickStart();
    playStart = game.now();
}

void StageTest::waitUntil(Milliseconds time) {
    // The clock only moves forward, so a past time is a scenario error; the present time waits
    // zero ms.
    if (time < game.now()) {
        giveUp("cannot wait back to " + std::to_string(time));
    }
    game.wait(time - game.now());
}

void StageTest::showBossAtNextSpawn(int slot) {
    if (!form().Timer2.enabled()) {
        giveUp("the spawner is off");
    }
    const Milliseconds interval = form().Timer2.interval();
    // Spawner ticks fall at whole intervals after playStart. With playStart 1000, now 2500 and
    // interval 780, 1500/780 = 1, so the tick is at 1000 + 2·780 = 2560. With now exactly on a
    // tick, the following tick is chosen.
    const Milliseconds spawn = playStart + ((game.now() - playStart) / interval + 1) * interval;
    waitUntil(spawn - 1);
    game.queueDraw(bossShown);
    game.queueDraw(slotDraw(slot));
    waitUntil(spawn);
}

void StageTest::clickOn(const platform::Image& sprite) {
    const platform::PictureBox& area = form().Picture1;
    // Probes a grid starting 7 twips inside the corner, stepping 30 across and 15 down, and clicks
    // the first point where this sprite is on top. A sprite at Left 100 and Width 60 is probed at
    // x 107 and 137.
    for (double y = sprite.top() + 7; y < sprite.top() + sprite.height(); y += 15) {
        for (double x = sprite.left() + 7; x < sprite.left() + sprite.width(); x += 30) {
            if (area.spriteAt(x, y) == &sprite) {
                game.click(x, y);
                return;
            }
        }
    }
    giveUp(sprite.name() + " shows nowhere a click can reach it");
}

void StageTest::hitBoss(int times) {
    for (int hit = 0; hit < times; ++hit) {
        // clearTime moves only on the hit that switches the clear delay on, so later hits during
        // stage clear leave it unchanged.
        const bool clearing = !form().Timer4.enabled();
        clickOn(form().boss);
        if (clearing && form().Timer4.enabled()) {
            clearTime = game.now();
        }
    }
}

void StageTest::hitBoss(float topDraw, float leftDraw) {
    game.queueDraw(topDraw);
    game.queueDraw(leftDraw);
    hitBoss();
}

void StageTest::hitBossUntilClear() {
    // The stage clears once hit points go below zero, so from 15 it takes sixteen hits to reach
    // -1.
    hitBoss(vars().bossLife + 1);
}

void StageTest::clearStage() {
    showBossAtNextSpawn();
    hitBossUntilClear();
}

void StageTest::playToStage(int stage) {
    while (vars().stage < stage) {
        clearStage();
        waitForClearDelay();
    }
}

void StageTest::loseLife(float bossDraw) {
    std::optional<HitForecast> soonest;
    int soonestSlot = 0;
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        const auto forecast =
            forecastHit(vars().stage, form().Timer2.interval(), [slot](int) { return slot; });
        // Each slot is forecast as the only slot launched, and the earliest hit is kept; the
        // strict < keeps the lower slot on a tie.
        if (forecast && (!soonest || forecast->afterPlayStart < soonest->afterPlayStart)) {
            soonest = forecast;
            soonestSlot = slot;
        }
    }
    if (!soonest) {
        giveUp("no slot brings a bullet down on the fighter");
    }
    loseLife([soonestSlot](int) { return soonestSlot; }, bossDraw);
}

void StageTest::loseLife(const SlotPlan& plan, float bossDraw) {
    const form::GameState state = vars();
    for (const form::Integer live : state.tamaLive) {
        if (live != 0) {
            giveUp("a bullet is already live");
        }
    }
    // These checks match the fresh stage that forecastHit assumes; otherwise its times and draw
    // count would not apply.
    if (game.now() != playStart || form().fighter.left() != 2200 || !form().Timer2.enabled()) {
        giveUp("the stage has not just begun");
    }
    const auto forecast = forecastHit(state.stage, form().Timer2.interval(), plan);
    if (!forecast) {
        giveUp("the plan brings no bullet down on the fighter");
    }
    // Queues two draws per spawner tick, boss then slot, for every tick before the hit, so the
    // spawner takes the plan in order.
    for (int tick = 1; tick <= forecast->spawnerTicksBefore; ++tick) {
        game.queueDraw(bossDraw);
        game.queueDraw(slotDraw(plan(tick)));
    }
    waitUntil(playStart + forecast->afterPlayStart - 1);
    if (form().Timer5.enabled()) {
        giveUp("the fighter was hit sooner than forecast");
    }
    waitUntil(playStart + forecast->afterPlayStart);
    // Timer5 running is taken as the hit. It must be off one ms earlier and on at the forecast
    // moment, with every queued draw used.
    if (!form().Timer5.enabled() || drawsWaiting() != 0) {
        giveUp("the fighter was not hit when forecast");
    }
    hitTime = game.now();
}

void StageTest::loseLives(int count) {
    for (int lost = 0; lost < count; ++lost) {
        loseLife();
        waitForHitDelay();
    }
}

void StageTest::waitForHitDelay() {
    waitUntil(hitTime + delay);
    // playStart resets only if the main tick runs again after the delay, meaning play resumed.
    if (form().Timer1.enabled()) {
        playStart = game.now();
    }
}

void StageTest::waitForClearDelay() {
    const form::Integer stageBefore = vars().stage;
    waitUntil(clearTime + delay);
    // A changed stage means play began again at this tick, so spawner timing counts from here.
    if (vars().stage != stageBefore) {
        playStart = game.now();
    }
}

void StageTest::expectPlayGoesOnOrStartIsAccepted() {
    // A pending delay decides what follows; the hit delay always falls due first.
    if (form().Timer6.enabled()) {
        waitForHitDelay();
    }
    if (form().Timer4.enabled()) {
        waitForClearDelay();
    }
    if (form().Timer1.enabled() && form().Timer2.enabled()) {
        return; // playing
    }
    // Otherwise a CLEAR or game-over banner must show, and "start" must leave idle false with both
    // timers on.
    EXPECT_TRUE(form().Image1.visible() || form().Image2.visible()) << "no banner shows";
    game.clickStart();
    EXPECT_EQ(vars().idle, form::flagFalse) << "\"start\" was not accepted";
    EXPECT_TRUE(form().Timer1.enabled() && form().Timer2.enabled());
}

} // namespace stages

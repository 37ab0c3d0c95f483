/*
 * Implements TestGame's moves. Each move checks its preconditions, drives the simulation's clock,
 * clicks and queued random draws, and throws with the current time when the game does not do as
 * promised. Queued draws go to whichever handler asks first, so moves that queue draws require
 * that none already wait. playStart_, hitTime_ and clearTime_ are noted by startGame, loseLife and
 * the clearing hit, and the delay waits move playStart_ on.
 */
#include "tests/support/TestGame.h"

#include <optional>
#include <stdexcept>

namespace support {

Point centreOf(const platform::Image& sprite) {
    return {sprite.left() + sprite.width() / 2.0, sprite.top() + sprite.height() / 2.0};
}

// The simulated time in the message shows when in the scenario the move gave up.
void TestGame::giveUp(const std::string& why) const {
    throw std::runtime_error("at " + std::to_string(now()) + " ms: " + why);
}

void TestGame::startGame() {
    // A refused "start" would leave playStart_ noted at a moment when no game began.
    if (variables().idle != form::flagTrue) {
        giveUp("a game is going on, so \"start\" would be refused");
    }
    clickStart();
    playStart_ = now();
}

void TestGame::waitUntil(Milliseconds time) {
    if (time < now()) {
        giveUp("cannot wait back to " + std::to_string(time) + " ms");
    }
    wait(time - now());
}

void TestGame::lineUpSpawns(int ticks, float bossDraw, int slot) {
    for (int tick = 0; tick < ticks; ++tick) {
        queueDraw(bossDraw);
        queueDraw(slotDraw(slot));
    }
}

void TestGame::showBossAtNextSpawn(int slot) {
    if (!form().Timer2.enabled()) {
        giveUp("the spawner is off");
    }
    if (drawsWaiting() != 0) {
        giveUp("chosen draws already wait, and the spawner would take those");
    }
    const Milliseconds interval = form().Timer2.interval();
    // Whole intervals from playStart_: with playStart_ 1000, now 2500 and interval 780, the tick
    // is at 2560. When now falls exactly on a tick, the next tick is chosen.
    const Milliseconds spawn = playStart_ + ((now() - playStart_) / interval + 1) * interval;
    waitUntil(spawn - 1);
    lineUpSpawns(1, showBoss, slot);
    waitUntil(spawn);
    // Both draws used and the boss showing confirm the tick came when computed, which depends on
    // playStart_.
    if (drawsWaiting() != 0 || !form().boss.visible()) {
        giveUp("the spawner did not tick when due: play began at another time than noted");
    }
}

void TestGame::clickAt(Point point) {
    click(point.x, point.y);
}

void TestGame::clickOn(const platform::Image& sprite) {
    const platform::PictureBox& area = form().Picture1;
    // Probes a grid starting 7 twips in, stepping 30 across and 15 down, and clicks the first
    // point where this sprite lies on top of whatever else is there.
    for (double y = sprite.top() + 7; y < sprite.top() + sprite.height(); y += 15) {
        for (double x = sprite.left() + 7; x < sprite.left() + sprite.width(); x += 30) {
            if (area.spriteAt(x, y) == &sprite) {
                click(x, y);
                return;
            }
        }
    }
    giveUp(sprite.name() + " shows nowhere a click can reach it");
}

void TestGame::focusOn(const std::string& control) {
    // Three Tab presses at most; a control still unfocused after that is taken as one Tab cannot
    // reach.
    for (int presses = 0; presses < 3 && form().focusName() != control; ++presses) {
        press(platform::Key::tab);
    }
    if (form().focusName() != control) {
        giveUp("Tab never gives " + control + " the focus");
    }
}

void TestGame::hitBossOnce() {
    // Only the hit that turns the clear delay on sets clearTime_, so extra hits during stage clear
    // leave the moment waitForClearDelay counts from.
    const bool clearing = !form().Timer4.enabled();
    clickOn(form().boss);
    if (clearing && form().Timer4.enabled()) {
        clearTime_ = now();
    }
}

void TestGame::hitBoss(int times) {
    if (drawsWaiting() != 0) {
        giveUp("chosen draws wait for another handler, and the hit's spark would take them");
    }
    for (int hit = 0; hit < times; ++hit) {
        hitBossOnce();
    }
}

void TestGame::hitBoss(float topDraw, float leftDraw) {
    if (drawsWaiting() != 0) {
        giveUp("chosen draws wait for another handler, and the hit's spark would take them");
    }
    queueDraw(topDraw);
    queueDraw(leftDraw);
    hitBossOnce();
}

void TestGame::hitBossUntilClear() {
    // bossLife + 1 hits take the boss from bossLife to -1, for example sixteen hits from 15.
    hitBoss(variables().bossLife + 1);
    if (!form().Timer4.enabled()) {
        giveUp("stage " + std::to_string(variables().stage) + " did not clear");
    }
}

void TestGame::clearStage() {
    showBossAtNextSpawn();
    hitBossUntilClear();
}

void TestGame::playToStage(int stage) {
    while (variables().stage < stage) {
        const int stageBefore = variables().stage;
        clearStage();
        waitForClearDelay();
        if (variables().stage != stageBefore + 1) {
            giveUp("clearing stage " + std::to_string(stageBefore) + " led to stage " +
                   std::to_string(variables().stage));
        }
    }
}

void TestGame::loseLife(float bossDraw) {
    std::optional<HitForecast> soonest;
    int soonestSlot = 0;
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        const auto forecast =
            forecastHit(variables().stage, form().Timer2.interval(), [slot](int) { return slot; });
        // Each slot is forecast as the only one launched. The earliest hit wins, and ties keep the
        // lower slot.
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

void TestGame::loseLife(const SlotPlan& plan, float bossDraw) {
    const form::GameState state = variables();
    for (const form::Integer live : state.tamaLive) {
        if (live != form::flagFalse) {
            giveUp("a bullet is already live");
        }
    }
    // These checks match the fresh-stage start forecastHit assumes; otherwise its time and draw
    // count would not fit.
    if (now() != playStart_ || form().fighter.left() != 2200 || !form().Timer2.enabled()) {
        giveUp("the stage has not just begun");
    }
    if (drawsWaiting() != 0) {
        giveUp("chosen draws already wait, and the spawner would take those");
    }
    const auto forecast = forecastHit(state.stage, form().Timer2.interval(), plan);
    if (!forecast) {
        giveUp("the plan brings no bullet down on the fighter");
    }
    // Queues exactly the spawner ticks before the hit, two draws each, so none are left for later
    // handlers.
    for (int tick = 1; tick <= forecast->spawnerTicksBefore; ++tick) {
        lineUpSpawns(1, bossDraw, plan(tick));
    }
    // Checking Timer5 one ms before and at the forecast time pins the hit to that exact moment.
    waitUntil(playStart_ + forecast->afterPlayStart - 1);
    if (form().Timer5.enabled()) {
        giveUp("the fighter was hit sooner than forecast");
    }
    waitUntil(playStart_ + forecast->afterPlayStart);
    if (!form().Timer5.enabled() || drawsWaiting() != 0) {
        giveUp("the fighter was not hit when forecast");
    }
    hitTime_ = now();
}

void TestGame::loseLives(int count) {
    for (int lost = 0; lost < count; ++lost) {
        loseLife();
        waitForHitDelay();
    }
}

void TestGame::waitForHitDelay() {
    waitUntil(hitTime_ + delay);
    // playStart_ moves only if the main tick runs after the delay, meaning play resumed.
    if (form().Timer1.enabled()) {
        playStart_ = now();
    }
}

void TestGame::waitForClearDelay() {
    const form::Integer stageBefore = variables().stage;
    waitUntil(clearTime_ + delay);
    // A changed stage means the delay's tick began the next stage.
    if (variables().stage != stageBefore) {
        playStart_ = now();
    }
}

void TestGame::reachPhase(Phase phase) {
    switch (phase) {
    case Phase::waiting:
        return;
    case Phase::playing:
        startGame();
        showBossAtNextSpawn();
        // Runs two main ticks past the spawn, so play has moved on from the spawner's tick.
        wait(200);
        return;
    case Phase::stageClear:
        startGame();
        clearStage();
        return;
    case Phase::destruction:
        startGame();
        loseLife();
        return;
    case Phase::gameOver:
        startGame();
        // Image2 showing after three lost lives is taken as the game being over.
        loseLives(3);
        if (!form().Image2.visible()) {
            giveUp("three lost lives did not end the game");
        }
        return;
    }
}

} // namespace support

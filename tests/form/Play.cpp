/*
 * Drives the simulated game into chosen situations by queuing random draws ahead of the spawner,
 * then clicking or waiting, and checks the form with GoogleTest assertions along the way. Small
 * helpers such as lineUpSpawns, spawnerInterval and bossPoint feed the stage-level steps. hitBoss
 * is repeated by beatBoss, which clearStage and playToStage build on, and bringBulletDown
 * underlies loseLife and playToGameOver. reachPhase picks one of these chains per phase. A failed
 * assertion returns from the step at once, so each caller wraps the next step in
 * ASSERT_NO_FATAL_FAILURE and relies on the previous step having left the game where the next one
 * expects it.
 */
#include "Play.h"

#include "tools/sim/StateJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace play {

// Each spawner tick takes two draws in order, the boss draw and then the slot draw, so the pairs
// are queued that way; with ticks 2 the queue gets boss, slot, boss, slot.
void lineUpSpawns(sim::Simulation& game, int ticks, float bossDraw, int slot) {
    for (int tick = 0; tick < ticks; ++tick) {
        game.queueDraw(bossDraw);
        game.queueDraw(slotDraw(slot));
    }
}

int spawnerInterval(int stage) {
    // 820 - 20 × stage, floored at 20: stage 1 gives 800, stage 39 gives 40, stage 40 gives 20,
    // and stage 41 gives max(20, 0) = 20.
    return std::max(20, 820 - 20 * stage);
}

Point bulletCentre(const form::Form1& form, int slot) {
    // Offsets 150 twips from the bullet image's left and top edges.
    return {form.tama[slot].left() + 150.0, form.tama[slot].top() + 150.0};
}

Point bossPoint(const form::Form1& form) {
    // 3400 twips right of the boss's left edge and 10 below its top.
    return {form.boss.left() + 3400.0, form.boss.top() + 10.0};
}

void clickAt(sim::Simulation& game, Point point) {
    game.click(point.x, point.y);
}

void focusOn(sim::Simulation& game, const std::string& control) {
    // At most three Tab presses, stopping as soon as the control holds focus; a control that
    // already has focus gets no key press, so the state is left untouched.
    for (int press = 0; press < 3 && game.form().focusName() != control; ++press) {
        game.press(platform::Key::tab);
    }
    // Fails fatally when three presses did not reach the control.
    ASSERT_EQ(game.form().focusName(), control);
}

std::string stateWithoutTime(const sim::Simulation& game) {
    const std::string json = sim::stateJson(game);
    // Drops everything before the first comma, so the kept text starts with that comma; if the
    // JSON held no comma, find would return npos and substr would throw std::out_of_range.
    return json.substr(json.find(','));
}

void hitBoss(sim::Simulation& game) {
    ASSERT_TRUE(game.form().boss.visible());
    // The two draws must be queued before the click, because the hit's spark consumes them.
    game.queueDraw(0.0f);
    game.queueDraw(0.0f);
    clickAt(game, bossPoint(game.form()));
}

void beatBoss(sim::Simulation& game) {
    const int stage = game.form().variables().stage;
    // One tick showing the boss and launching slot 0, then one full interval of waiting so that
    // this first tick fires.
    lineUpSpawns(game, 1, showBoss, 0);
    game.wait(spawnerInterval(stage));
    ASSERT_TRUE(game.form().boss.visible()) << "stage " << stage;
    // The boss takes bossLife + 1 clicks, so at stage 1 with life 10 it is clicked 11 times before
    // Timer4, the stage-clear timer, must be on.
    const int hits = game.form().variables().bossLife + 1;
    for (int hit = 0; hit < hits; ++hit) {
        ASSERT_NO_FATAL_FAILURE(hitBoss(game));
    }
    ASSERT_TRUE(game.form().Timer4.enabled()) << "stage " << stage << " did not clear";
}

void clearStage(sim::Simulation& game) {
    const int stage = game.form().variables().stage;
    ASSERT_NO_FATAL_FAILURE(beatBoss(game));
    // Waits out the 3000 ms clear delay, after which the stage number must have gone up by exactly
    // one.
    game.wait(3000);
    ASSERT_EQ(game.form().variables().stage, stage + 1);
}

void playToStage(sim::Simulation& game, int stage) {
    game.clickStart();
    // Does nothing if the game is already at or past `stage`; each pass asserts a one-stage
    // advance, so the loop either ends or fails.
    while (game.form().variables().stage < stage) {
        ASSERT_NO_FATAL_FAILURE(clearStage(game));
    }
}

void bringBulletDown(sim::Simulation& game, float bossDraw) {
    ASSERT_EQ(game.form().variables().stage, 1);
    // Slot 11 is drawn on ticks 1 to 4, but the later ticks find it live and leave it alone. Slot
    // 0 is drawn on the next 16 ticks, is launched on the first of them and is then likewise left
    // alone.
    lineUpSpawns(game, 4, bossDraw, 11);
    lineUpSpawns(game, 16, bossDraw, 0);
    // 16 400 ms is 100 ms before the hit at 16.5 s, so Timer6, the destruction timer, must still
    // be off here and on after the next 100 ms.
    game.wait(16400);
    ASSERT_FALSE(game.form().Timer6.enabled()) << "the fighter was hit early";
    game.wait(100);
    ASSERT_TRUE(game.form().Timer6.enabled()) << "slot 0 missed the fighter";
}

void loseLife(sim::Simulation& game, float bossDraw) {
    ASSERT_NO_FATAL_FAILURE(bringBulletDown(game, bossDraw));
    // After the 3000 ms hit delay, Timer6 must be off again.
    game.wait(3000);
    ASSERT_FALSE(game.form().Timer6.enabled());
}

void playToGameOver(sim::Simulation& game, float bossDraw) {
    game.clickStart();
    // bringBulletDown asserts stage 1, so each life is lost from stage 1; after the third loss,
    // Image2 must be showing.
    for (int life = 0; life < 3; ++life) {
        ASSERT_NO_FATAL_FAILURE(loseLife(game, bossDraw));
    }
    ASSERT_TRUE(game.form().Image2.visible());
}

void expectStageJustBegun(const form::Form1& form, int stage, int bossLife, int spawnerInterval) {
    // EXPECT rather than ASSERT, so every mismatching field of the fresh stage is reported in one
    // run.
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

// Returns "?" for a value outside the five enumerators, for example one cast from an int.
const char* nameOf(Phase phase) {
    switch (phase) {
    case Phase::waiting:
        return "waiting";
    case Phase::playing:
        return "playing";
    case Phase::stageClear:
        return "stage clear";
    case Phase::destruction:
        return "destruction";
    case Phase::gameOver:
        return "game over";
    }
    return "?";
}

std::string testNameOf(Phase phase) {
    std::string name = nameOf(phase);
    // Removes every blank: "stage clear" becomes "stageclear" and "game over" becomes "gameover",
    // because GoogleTest parameter names may hold only letters, digits and underscores.
    std::erase(name, ' ');
    return name;
}

void reachPhase(sim::Simulation& game, Phase phase) {
    switch (phase) {
    case Phase::waiting:
        return;
    case Phase::playing:
        game.clickStart();
        // One tick showing the boss with slot 0, then 1000 ms, which passes the first tick at 800
        // ms.
        lineUpSpawns(game, 1, showBoss, 0);
        game.wait(1000);
        return;
    case Phase::stageClear:
        game.clickStart();
        ASSERT_NO_FATAL_FAILURE(beatBoss(game));
        return;
    case Phase::destruction:
        game.clickStart();
        ASSERT_NO_FATAL_FAILURE(bringBulletDown(game, showBoss));
        return;
    case Phase::gameOver:
        // No clickStart here, because playToGameOver clicks start itself.
        ASSERT_NO_FATAL_FAILURE(playToGameOver(game, showBoss));
        return;
    }
}

} // namespace play

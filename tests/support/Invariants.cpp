/*
 * Checks the form against rules meant to hold between any two events, and returns the first broken
 * rule as text or an empty string. The order of checks decides which message a test sees when
 * several rules break.
 */
#include "tests/support/Invariants.h"

#include "form/Form1.h"

#include <cmath>

namespace support {
namespace {

bool wholeMultipleIn(float value, int step, int lowest, int highest) {
    // fmod by step is zero only for exact multiples: 2200 passes for step 100, while 2250 fails.
    return value >= lowest && value <= highest && std::fmod(value, float(step)) == 0.0f;
}

} // namespace

std::string brokenInvariant(const form::Form1& form) {
    if (form.ended()) {
        return {}; // the window has unloaded: its timers are off whatever it shows
    }
    const form::GameState state = form.variables();
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        const bool live = state.tamaLive[slot] == form::flagTrue;
        // Any flag other than flagTrue or flagFalse fails here, before its visibility is compared.
        if (state.tamaLive[slot] != form::flagTrue && state.tamaLive[slot] != form::flagFalse) {
            return "slot " + std::to_string(slot) + " holds a flag that is neither -1 nor 0";
        }
        if (live != form.tama[slot].visible()) {
            return "slot " + std::to_string(slot) +
                   " is live while its bullet is hidden, or free "
                   "while it shows";
        }
    }
    if (form.Image3.visible() != form.Timer3.enabled()) {
        return "the spark shows without its timer, or its timer runs with no spark";
    }
    if (state.score < 0) {
        return "score below zero: it passed its limit and wrapped";
    }
    if (!wholeMultipleIn(form.boss.top(), 30, 0, 3000)) {
        return "boss Top off its 30-twip steps in 0..3000";
    }
    if (!wholeMultipleIn(form.fighter.left(), 100, 0, 4200)) {
        return "fighter Left off its 100-twip steps in 0..4200";
    }
    // The main tick and the spawner must be switched on and off together.
    if (form.Timer1.enabled() != form.Timer2.enabled()) {
        return "the main tick and the spawner do not run together";
    }
    if (form.Timer4.enabled() && !form.Image1.visible()) {
        return "the clear delay runs while CLEAR does not show";
    }
    return {};
}

} // namespace support

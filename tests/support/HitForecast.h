#pragma once

#include "platform/Clock.h"

#include <functional>
#include <optional>

namespace support {

// The bullet slot that the spawner's n-th tick of a stage draws (n from 1).
using SlotPlan = std::function<int(int spawnerTick)>;

// When a bullet first reaches the fighter, counted from the moment play began.
struct HitForecast {
    platform::Milliseconds afterPlayStart = 0;
    int spawnerTicksBefore = 0; // spawner ticks that run before the hit, each taking two draws
};

// Follows the fighter's patrol and the bullets that a plan launches from a fresh stage (fighter
// at 2200 moving right, no bullet live), main tick before spawner when both fall due, so that a
// test can line up exactly the draws the spawner will take before the fighter is hit.
std::optional<HitForecast> forecastHit(int stage, int spawnerInterval, const SlotPlan& plan);

} // namespace support

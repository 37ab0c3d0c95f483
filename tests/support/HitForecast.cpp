/*
 * Replays a stage's motion in plain integers, one 100 ms main tick at a time, to find when a
 * bullet from a slot plan first meets the fighter. Fighter patrol, bullet fall and spawner
 * launches are modelled here apart from the form, so a mismatch with the game makes loseLife give
 * up.
 */
#include "tests/support/HitForecast.h"

#include "tests/support/Spawner.h"

#include <array>
#include <cstdlib>

namespace support {
namespace {

constexpr int noBullet = -1;
constexpr int mainTicksToTry = 2000; // 200 s of play: far more than any plan here needs

} // namespace

std::optional<HitForecast> forecastHit(int stage, int spawnerInterval, const SlotPlan& plan) {
    // Stage 1 gives a fall of 50 and a lookAhead of 120; stage 2 gives 65 and 140.
    const int fall = 50 + 15 * (stage - 1);
    const int lookAhead = 100 + 20 * stage;
    std::array<int, form::bulletSlots> bulletTop{};
    bulletTop.fill(noBullet);
    int fighterLeft = 2200;
    int fighterDir = 1;
    int spawnerTicks = 0;

    for (int mainTick = 1; mainTick <= mainTicksToTry; ++mainTick) {
        const int now = 100 * mainTick;
        // Spawner ticks that fall due before this main tick (at the same moment it comes after).
        while ((spawnerTicks + 1) * spawnerInterval < now) {
            ++spawnerTicks;
            const int slot = plan(spawnerTicks);
            if (bulletTop[slot] == noBullet) {
                bulletTop[slot] = 840;
            }
        }
        bool hit = false;
        for (int slot = 0; slot < form::bulletSlots; ++slot) {
            int& top = bulletTop[slot];
            if (top == noBullet) {
                continue;
            }
            hit = hit || (top > 6120 && std::abs(fighterLeft + 300 - bulletColumns[slot]) < 400);
            // A bullet is tested for a hit before it moves, then dropped once top + lookAhead
            // reaches 7200.
            top = top + lookAhead < 7200 ? top + fall : noBullet;
        }
        if (hit) {
            return HitForecast{now, spawnerTicks};
        }
        if (fighterLeft >= 4200) {
            fighterDir = -1;
        }
        if (fighterLeft <= 0) {
            fighterDir = 1;
        }
        fighterLeft += 100 * fighterDir;
    }
    return std::nullopt;
}

} // namespace support

#pragma once

#include "form/Form1.h"

#include <array>
#include <cmath>

namespace support {

// The spawner's two draws of a tick: above one half shows the boss, one half or below hides it.
inline constexpr float showBoss = 0.9f;
inline constexpr float hideBoss = 0.0f;

// The largest draw there is, just below 1.
inline const float largestDraw = std::nextafter(1.0f, 0.0f);

// A slot draw that the spawner, multiplying by 12 and rounding, turns into `slot`; slot 12
// needs the largest draw.
inline float slotDraw(int slot) {
    return slot == 12 ? largestDraw : float(slot) / 12.0f;
}

// The Left of each slot's column, where the spawner launches its bullet.
inline constexpr std::array<int, form::bulletSlots> bulletColumns{
    2400, 2040, 960, 2880, 480, 1680, 3360, 3720, 4080, 4440, 1320, 4800, 120};

} // namespace support

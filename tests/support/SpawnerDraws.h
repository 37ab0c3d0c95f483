#pragma once

#include <cmath>

namespace support {

// A slot draw that the spawner, multiplying by 12 and rounding, turns into `slot`; slot 12
// needs the largest draw there is, just below 1.
inline float slotDraw(int slot) {
    return slot == 12 ? std::nextafter(1.0f, 0.0f) : float(slot) / 12.0f;
}

} // namespace support

#pragma once

#include <cstdint>
#include <vector>

namespace front {

inline constexpr int beepFrequency = 880; // Hz
inline constexpr int beepMilliseconds = 100;

// The system beep as mono signed 16-bit samples: a short sine tone whose ends fade in and
// out, so that it starts and stops without a click.
std::vector<std::int16_t> beepTone(int sampleRate);

} // namespace front

/*
 * Builds the beep as a sine at beepFrequency, sampled at the rate asked for. Its first and last
 * five milliseconds ramp linearly from and to silence.
 */
#include "front/BeepTone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace front {

namespace {
constexpr double amplitude = 0.4 * 32767;
constexpr int fadeMilliseconds = 5;
} // namespace

std::vector<std::int16_t> beepTone(int sampleRate) {
    const int length = sampleRate * beepMilliseconds / 1000;
    const int fadeLength = sampleRate * fadeMilliseconds / 1000;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(length));
    for (int index = 0; index < length; ++index) {
        const int distanceToEdge = std::min(index, length - 1 - index);
        // At 44100 Hz the tone has 4410 samples and the fade spans 220. Sample 110 plays at half
        // loudness, and samples 220 to 4189 play at full.
        const double envelope = std::min(1.0, double(distanceToEdge) / fadeLength);
        const double phase = 2 * std::numbers::pi * beepFrequency * index / sampleRate;
        samples[static_cast<std::size_t>(index)] =
            static_cast<std::int16_t>(std::lround(amplitude * envelope * std::sin(phase)));
    }
    return samples;
}

} // namespace front

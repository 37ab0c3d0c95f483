// The beep as heard through SDL's disk audio driver, which writes what it plays to a file.
#include "front/AudioBeep.h"
#include "front/BeepTone.h"
#include "front/MonotonicClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace front {
namespace {

constexpr int sampleRate = 44100;

std::vector<std::int16_t> readSamples(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const auto low = static_cast<std::uint8_t>(bytes[2 * index]);
        const auto high = static_cast<std::uint8_t>(bytes[2 * index + 1]);
        samples[index] = static_cast<std::int16_t>(low | (high << 8));
    }
    return samples;
}

std::optional<std::size_t> firstSound(const std::vector<std::int16_t>& samples) {
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (samples[index] != 0) {
            return index;
        }
    }
    return std::nullopt;
}

// What the device played once the tone and some silence after it have reached the file. A beep
// before the device opens sounds nothing; the device is paused before the beeps, plays while
// they sound, and once the tone has played out, is paused again.
std::vector<std::int16_t> recordBeeps(const std::string& path, int beeps,
                                      std::chrono::milliseconds& longestBeepCall) {
    const auto enough = static_cast<std::size_t>(sampleRate) / 4; // past the tone's end
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    const MonotonicClock clock;
    AudioBeep sound(clock);
    sound.beep();
    sound.open();
    EXPECT_TRUE(sound.hasDevice());
    EXPECT_TRUE(sound.paused()) << "before the beeps";
    longestBeepCall = std::chrono::milliseconds(0);
    for (int beep = 0; beep < beeps; ++beep) {
        const auto start = std::chrono::steady_clock::now();
        sound.beep();
        longestBeepCall =
            std::max(longestBeepCall, std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now() - start));
    }
    EXPECT_FALSE(sound.paused()) << "while the tone sounds";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<std::int16_t> samples = readSamples(path);
        const std::optional<std::size_t> start = firstSound(samples);
        if (start && samples.size() > *start + enough) {
            break;
        }
    }
    const std::optional<platform::Milliseconds> quietDue = sound.quietDue();
    EXPECT_TRUE(quietDue) << "nothing asks for the device to be paused";
    if (quietDue) {
        std::this_thread::sleep_until(clock.momentOf(*quietDue));
        sound.pauseIfPlayedOut();
    }
    EXPECT_TRUE(sound.paused()) << "after the tone has played out";
    EXPECT_FALSE(sound.quietDue());
    return readSamples(path);
}

class BeepTest : public ::testing::Test {
protected:
    BeepTest() { setenv("SDL_AUDIODRIVER", "disk", 1); }
};

// A beep sounds at once as a tone of 880 Hz for about a tenth of a second, and a beep that
// comes while one still sounds starts the tone afresh rather than queuing behind it. The
// device is paused again after it.
TEST_F(BeepTest, BeepPlaysOneShortToneWithoutWaiting) {
    for (const int beeps : {1, 3}) {
        SCOPED_TRACE(std::to_string(beeps) + " beeps");
        const std::string path = ::testing::TempDir() + "blipfront-beep-" +
                                 std::to_string(getpid()) + "-" + std::to_string(beeps) + ".raw";
        std::remove(path.c_str());
        std::chrono::milliseconds longestBeepCall{};
        const std::vector<std::int16_t> samples = recordBeeps(path, beeps, longestBeepCall);
        std::remove(path.c_str());

        EXPECT_LT(longestBeepCall.count(), 50);
        const std::optional<std::size_t> start = firstSound(samples);
        ASSERT_TRUE(start) << "only silence in " << samples.size() << " samples";
        std::size_t end = *start;
        std::int16_t peak = 0;
        for (std::size_t index = *start; index < samples.size(); ++index) {
            if (samples[index] != 0) {
                end = index + 1;
                peak = std::max<std::int16_t>(peak,
                                              static_cast<std::int16_t>(std::abs(samples[index])));
            }
        }
        ASSERT_LT(end + sampleRate / 20, samples.size()) << "the tone's end was not recorded";
        const double seconds = double(end - *start) / sampleRate;
        EXPECT_GT(seconds, 0.09);
        EXPECT_LT(seconds, 0.13);
        EXPECT_GT(peak, 8000);

        // Past the fade-in, count the zero crossings of 80 ms of tone.
        const std::size_t from = *start + sampleRate / 100;
        const std::size_t to = from + sampleRate * 8 / 100;
        int crossings = 0;
        for (std::size_t index = from + 1; index < to; ++index) {
            crossings += (samples[index - 1] < 0) != (samples[index] < 0) ? 1 : 0;
        }
        EXPECT_NEAR(crossings / 2.0 / 0.08, beepFrequency, beepFrequency * 0.02);
    }
}

} // namespace
} // namespace front

// Replays the fuzzer's seed corpus, and a long generated stream, in the ordinary build.
#include "tests/fuzz/EventStream.h"
#include "tests/support/Invariants.h"
#include "tools/sim/Simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

// Plays the bytes into a fresh simulation and checks the invariants at each callback. The callback
// reports whether they still hold. Returns the simulated time reached.
platform::Milliseconds expectInvariantsThroughout(const std::vector<std::uint8_t>& bytes,
                                                  const std::string& what) {
    sim::Simulation simulation;
    std::string broken;
    fuzz::playEventStream(simulation, bytes, [&] {
        broken = support::brokenInvariant(simulation.form());
        return broken.empty();
    });
    // broken holds the last check's description, and is empty if every check passed.
    EXPECT_EQ(broken, "") << what << " at t=" << simulation.now();
    return simulation.now();
}

TEST(EventStream, SeedCorpusKeepsEveryInvariant) {
    const std::filesystem::path corpus = BLIPFRONT_FUZZ_CORPUS;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                              std::istreambuf_iterator<char>());
        expectInvariantsThroughout(bytes, entry.path().filename().string());
        ++files;
    }
    // Guards against an empty or misplaced corpus passing without testing anything.
    EXPECT_GT(files, 0);
}

TEST(EventStream, LongRandomStreamsKeepEveryInvariant) {
    // Many games, since a key can press "End" when it holds the focus.
    std::mt19937 generator(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    platform::Milliseconds played = 0;
    for (int game = 0; game < 200; ++game) {
        std::vector<std::uint8_t> bytes(2000);
        for (auto& value : bytes) {
            value = static_cast<std::uint8_t>(byte(generator));
        }
        played += expectInvariantsThroughout(bytes, "random stream " + std::to_string(game));
    }
    // 60 * 60 * 1000 ms is one hour, summed over all 200 streams.
    EXPECT_GT(played, 60 * 60 * 1000) << "the streams should add up to hours of play";
}

} // namespace

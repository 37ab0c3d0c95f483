/*
 * Checks `RandomSource`. Queued chosen draws come out first in the order they were queued and use
 * none of the generator's sequence. The generator itself gives the same draws on every run, all
 * within [0, 1) and spread about evenly.
 */
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

std::vector<float> drawsOf(platform::RandomSource& source, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(source.draw());
    }
    return draws;
}

TEST(RandomSource, ChosenDrawsComeFirstInOrderThenTheGeneratorGoesOn) {
    // A fresh source serves as the reference, because every source draws the same sequence.
    platform::RandomSource plain;
    const std::vector<float> generated = drawsOf(plain, 3);

    platform::RandomSource source;
    EXPECT_EQ(source.draw(), generated[0]);
    source.queueChosenDraw(0.5f);
    source.queueChosenDraw(0.0f);
    source.queueChosenDraw(0.99999994f);
    EXPECT_EQ(source.chosenDrawsWaiting(), 3u);
    EXPECT_EQ(drawsOf(source, 3), (std::vector<float>{0.5f, 0.0f, 0.99999994f}));
    EXPECT_EQ(source.chosenDrawsWaiting(), 0u);
    EXPECT_EQ(drawsOf(source, 2), (std::vector<float>{generated[1], generated[2]}))
        << "chosen draws take nothing from the generator";
}

TEST(RandomSource, GeneratorDrawsTheSameSequenceInZeroToOneOnEveryRun) {
    constexpr int count = 100000;
    platform::RandomSource first;
    platform::RandomSource second;
    const std::vector<float> draws = drawsOf(first, count);
    EXPECT_EQ(drawsOf(second, count), draws);

    // Each tenth of [0, 1) gets its share: a stuck or lopsided generator fails here.
    std::array<int, 10> perTenth{};
    for (const float draw : draws) {
        ASSERT_GE(draw, 0.0f);
        ASSERT_LT(draw, 1.0f);
        // A draw is below 1, so the index is 0..9.
        ++perTenth[static_cast<std::size_t>(draw * 10)];
    }
    for (const int share : perTenth) {
        // 100000 draws give 10000 per tenth, allowed to stray by 1000.
        EXPECT_NEAR(share, count / 10, count / 100);
    }
}

} // namespace

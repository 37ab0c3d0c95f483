// What the game itself costs, apart from drawing: one main tick with every bullet falling,
// and how fast the headless driver plays.
#include "tools/bench/BulletsInFlight.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {

using WallClock = std::chrono::steady_clock;

// Seven main ticks after every bullet is live: the spawner's next tick is still 800 ms away,
// and the lowest bullet has not yet reached the fighter's row, so each tick moves all 13.
constexpr int ticksPerGame = 7;

void MainTickWithThirteenBullets(benchmark::State& state) {
    for (auto _ : state) {
        sim::Simulation simulation;
        bench::launchEveryBullet(simulation);

        const auto start = WallClock::now();
        simulation.wait(ticksPerGame * 100);
        const auto elapsed = WallClock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count() / ticksPerGame);

        if (bench::liveBullets(simulation) != form::bulletSlots) {
            state.SkipWithError("a bullet retired during the measured ticks");
            break;
        }
    }
}
// Only the ticks count towards the minimum time, not the 117 ticks that set up each game.
BENCHMARK(MainTickWithThirteenBullets)
    ->UseManualTime()
    ->MinTime(0.02)
    ->Unit(benchmark::kNanosecond);

// An hour of play with clicks at random places, "start" again after every game over. The
// counter is how many milliseconds of game time pass in one millisecond of real time.
void HourOfRandomPlay(benchmark::State& state) {
    constexpr platform::Milliseconds hour = 60 * 60 * 1000;
    WallClock::duration wall{};
    for (auto _ : state) {
        const auto start = WallClock::now();
        sim::Simulation simulation;
        std::mt19937 generator(2026);
        std::uniform_real_distribution<double> x(0, 5235);
        std::uniform_real_distribution<double> y(0, 7035);
        std::uniform_int_distribution<int> pause(1, 120);
        while (simulation.now() < hour) {
            if (simulation.form().variables().idle != 0) {
                simulation.clickStart();
            }
            simulation.click(x(generator), y(generator));
            simulation.wait(pause(generator));
        }
        benchmark::DoNotOptimize(simulation.form().variables().score);
        wall += WallClock::now() - start;
    }
    const double wallMilliseconds = std::chrono::duration<double, std::milli>(wall).count();
    state.counters["virtual_ms_per_wall_ms"] =
        double(hour) * double(state.iterations()) / wallMilliseconds;
}
BENCHMARK(HourOfRandomPlay)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

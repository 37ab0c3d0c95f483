// What the game itself costs, apart from drawing: one main tick with every bullet falling,
// and how fast the headless driver plays.
#include "tools/sim/Simulation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {

// Thirteen spawner ticks, each launching the next free slot: after 10.4 s every slot is live
// and the first bullet has not yet reached the fighter's row.
void launchEveryBullet(sim::Simulation& simulation) {
    simulation.clickStart();
    for (int slot = 0; slot < 13; ++slot) {
        simulation.queueDraw(0.25f);
        simulation.queueDraw(float(slot) / 12.0f);
    }
    simulation.wait(13 * 800);
}

void MainTickWithThirteenBullets(benchmark::State& state) {
    for (auto _ : state) {
        sim::Simulation simulation;
        launchEveryBullet(simulation);
        const auto start = std::chrono::steady_clock::now();
        simulation.wait(100);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
}
BENCHMARK(MainTickWithThirteenBullets)->UseManualTime()->Unit(benchmark::kNanosecond);

// An hour of play with clicks at random places, "start" again after every game over.
void HourOfRandomPlay(benchmark::State& state) {
    constexpr platform::Milliseconds hour = 60 * 60 * 1000;
    for (auto _ : state) {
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
    }
    state.counters["virtual_ms_per_wall_ms"] = benchmark::Counter(
        double(hour) * double(state.iterations()) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(HourOfRandomPlay)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

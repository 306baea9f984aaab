// The sprocket solver ranks all 528 pairs for every solve; the planner window re-ranks on each
// change of an input, so a full ranking should stay well under a frame. Measures the ranking of
// every pair (count 528) and of the default ten, after a session and under a speed cap.
#include <benchmark/benchmark.h>

#include "calc/plan/Solver.h"

namespace {

using calc::Length;
using calc::LengthUnit;
using calc::Speed;
using calc::SpeedUnit;

void RankAfterSession(benchmark::State& state)
{
    const auto required = calc::plan::RequiredRatioForRpm(15, 60, 6000, 6300);
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::plan::RankSprocketPairs(
            required, 6300, Length{33, LengthUnit::Inch}, std::nullopt, count));
    }
}
BENCHMARK(RankAfterSession)->Arg(10)->Arg(528);

void RankUnderSpeedCap(benchmark::State& state)
{
    const Speed cap{45, SpeedUnit::MilePerHour};
    const auto required =
        calc::plan::RequiredRatioForSpeedCap(6000, Length{880, LengthUnit::Millimetre}, cap);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::plan::RankSprocketPairs(
            required, 6000, Length{880, LengthUnit::Millimetre}, cap, 10));
    }
}
BENCHMARK(RankUnderSpeedCap);

}  // namespace

BENCHMARK_MAIN();

// The chart is built once per window; the search runs on every Chart click and the gear
// recalculation on every change of a gear input, so these are the calls a user waits for.
#include <benchmark/benchmark.h>

#include "calc/Chart.h"
#include "calc/GearRatio.h"

namespace {

void BM_BuildGearChart(benchmark::State& state)
{
    for (auto _ : state) {
        calc::GearChart chart = calc::BuildGearChart();
        benchmark::DoNotOptimize(chart);
    }
}
BENCHMARK(BM_BuildGearChart);

const calc::GearChart& BuiltChart()
{
    static const calc::GearChart chart = calc::BuildGearChart();
    return chart;
}

// From 19 teeth to the shown 11.10: the walk crosses ten columns, then every row is read.
void BM_FindNearestRatio_Worst(benchmark::State& state)
{
    const calc::GearChart& chart = BuiltChart();
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::FindNearestRatio(chart, 11.10L, 19));
    }
}
BENCHMARK(BM_FindNearestRatio_Worst);

// The start-up inputs: 4.000 from 15 teeth, found in the starting column.
void BM_FindNearestRatio_Typical(benchmark::State& state)
{
    const calc::GearChart& chart = BuiltChart();
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::FindNearestRatio(chart, 4.0L, 15));
    }
}
BENCHMARK(BM_FindNearestRatio_Typical);

void BM_GearRecalculate(benchmark::State& state)
{
    const calc::TireCircumference tire{"33 1/16", 1};
    const calc::TireCircumference newTire{"34  ", 0};
    const calc::GearSink sink = [](calc::GearText, const std::string&) {};
    for (auto _ : state) {
        calc::GearRecalculate(15, 60, 5500, tire, newTire, sink);
    }
}
BENCHMARK(BM_GearRecalculate);

}  // namespace

BENCHMARK_MAIN();

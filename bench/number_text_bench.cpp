// FormatFixed and ParseReal beside the C library and <charconv> on the values the program shows:
// gear ratios (5, 3), speeds (7, 3), chart cells (3, 2) and percentages (7, 0). The C library
// rounds differently, so only the speed is compared here, never the texts.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/NumberText.h"
#include "calc/detail/FloatEnvironment.h"

namespace {

struct Workload {
    std::vector<long double> values;
    int precision;
    int decimals;
};

std::vector<long double> Ratios()
{
    std::vector<long double> values;
    for (int engine = 9; engine <= 19; ++engine) {
        for (int axle = 53; axle <= 100; ++axle)
            values.push_back(static_cast<long double>(axle) / engine);
    }
    return values;
}

// Road speeds for 3000 to 16000 RPM on a few tire circumferences, in miles per hour.
std::vector<long double> Speeds()
{
    std::vector<long double> values;
    for (int rpm = 3000; rpm <= 16000; rpm += 500) {
        for (float tire : {31.0f, 32.5625f, 33.0625f, 34.75f}) {
            const long double ratio = 87.0L / 11;
            values.push_back(rpm / ratio * tire / 1056.0f);
        }
    }
    return values;
}

std::vector<long double> Percentages()
{
    std::vector<long double> values;
    for (int left = 90; left <= 130; left += 3) {
        for (int right = 95; right <= 125; right += 4) {
            values.push_back(static_cast<long double>(left) * 100 / (left + right));
        }
    }
    return values;
}

const Workload& Kind(int kind)
{
    static const Workload workloads[] = {
        {Ratios(), 5, 3},
        {Speeds(), 7, 3},
        {Ratios(), 3, 2},
        {Percentages(), 7, 0},
    };
    return workloads[kind];
}

const char* const kKindNames[] = {"ratio_5_3", "speed_7_3", "chart_cell_3_2", "percent_7_0"};

void BM_FormatFixed(benchmark::State& state)
{
    const Workload& w = Kind(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    for (auto _ : state) {
        for (long double value : w.values) {
            std::string text = calc::FormatFixed(value, w.precision, w.decimals);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(w.values.size()));
}

void BM_Snprintf(benchmark::State& state)
{
    const Workload& w = Kind(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    char buffer[64];
    for (auto _ : state) {
        for (long double value : w.values) {
            const int length = std::snprintf(buffer, sizeof buffer, "%.*Lf", w.decimals, value);
            std::string text(buffer, static_cast<std::size_t>(length));
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(w.values.size()));
}

void BM_ToChars(benchmark::State& state)
{
    const Workload& w = Kind(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    char buffer[64];
    for (auto _ : state) {
        for (long double value : w.values) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                              std::chars_format::fixed, w.decimals);
            std::string text(buffer, result.ptr);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(w.values.size()));
}

BENCHMARK(BM_FormatFixed)->DenseRange(0, 3);
BENCHMARK(BM_Snprintf)->DenseRange(0, 3);
BENCHMARK(BM_ToChars)->DenseRange(0, 3);

// As the gear page does it: the ratio is divided out just before it is written, so the division
// leaves the inexact flag set and FormatFixed has to clear it.
void BM_FormatFixedAfterDivision(benchmark::State& state)
{
    std::int64_t items = 0;
    for (auto _ : state) {
        for (int engine = 9; engine <= 19; ++engine) {
            for (int axle = 53; axle <= 100; ++axle) {
                volatile long double dividend = axle;
                std::string text = calc::FormatFixed(dividend / engine, 5, 3);
                benchmark::DoNotOptimize(text);
                ++items;
            }
        }
    }
    state.SetItemsProcessed(items);
}

void BM_SnprintfAfterDivision(benchmark::State& state)
{
    std::int64_t items = 0;
    char buffer[64];
    for (auto _ : state) {
        for (int engine = 9; engine <= 19; ++engine) {
            for (int axle = 53; axle <= 100; ++axle) {
                volatile long double dividend = axle;
                const int length =
                    std::snprintf(buffer, sizeof buffer, "%.*Lf", 3, dividend / engine);
                std::string text(buffer, static_cast<std::size_t>(length));
                benchmark::DoNotOptimize(text);
                ++items;
            }
        }
    }
    state.SetItemsProcessed(items);
}

// The least FormatFixed can do after such a division: clear the flags it left, as it must before
// returning, and hand back a text of the same length without working it out. Clearing a raised
// x87 flag waits for everything before it, so this bounds the row above.
[[gnu::noinline]] std::string OnlyClearFlags(long double value)
{
    calc::detail::ClearExceptionFlags();
    benchmark::DoNotOptimize(value);
    return std::string("2.789");
}

void BM_OnlyClearFlagsAfterDivision(benchmark::State& state)
{
    std::int64_t items = 0;
    for (auto _ : state) {
        for (int engine = 9; engine <= 19; ++engine) {
            for (int axle = 53; axle <= 100; ++axle) {
                volatile long double dividend = axle;
                std::string text = OnlyClearFlags(dividend / engine);
                benchmark::DoNotOptimize(text);
                ++items;
            }
        }
    }
    state.SetItemsProcessed(items);
}

BENCHMARK(BM_FormatFixedAfterDivision);
BENCHMARK(BM_SnprintfAfterDivision);
BENCHMARK(BM_OnlyClearFlagsAfterDivision);

// The texts the nearest-ratio search reads back: the new ratio and every chart cell.
const std::vector<std::string>& RatioTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (long double value : Ratios()) {
            result.push_back(calc::FormatFixed(value, 3, 2));
            result.push_back(calc::FormatFixed(value, 5, 3));
        }
        return result;
    }();
    return texts;
}

void BM_ParseReal(benchmark::State& state)
{
    const auto& texts = RatioTexts();
    for (auto _ : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(calc::ParseReal(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_Strtold(benchmark::State& state)
{
    const auto& texts = RatioTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

BENCHMARK(BM_ParseReal);
BENCHMARK(BM_Strtold);

}  // namespace

BENCHMARK_MAIN();

// Cost of the number formats shown on buttons, counters and prices.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Constants/CommonUtils.h"

namespace {

// Each benchmark walks a small table of values through one formatter, so the result averages
// short, long and, in some tables, negative inputs. The divisor after i++ must equal the table's
// length: a larger one reads past the end, a smaller one skips values.
void BM_NumToTextInt(benchmark::State& state) {
    const int values[] = {999, 1500, 123456, 2500000, 2147483647, -1500};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num_to_text<int>(values[i++ % 6]));
    }
}
BENCHMARK(BM_NumToTextInt);

void BM_NumToTextFloat(benchmark::State& state) {
    // 3.0e9f lies above 2147483647, the largest 32-bit int, so this table reaches a range the int
    // one cannot.
    const float values[] = {12.5f, 999.5f, 1234.5f, 2500000.0f, 3.0e9f};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num_to_text<float>(values[i++ % 5]));
    }
}
BENCHMARK(BM_NumToTextFloat);

void BM_NumToEnglishText(benchmark::State& state) {
    // The last value is the largest int64_t, the longest positive input.
    const int64_t values[] = {999, 1234, 1234567, -123456, 9223372036854775807LL};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num_to_english_text(values[i++ % 5]));
    }
}
BENCHMARK(BM_NumToEnglishText);

void BM_NumToEnglishBriefText(benchmark::State& state) {
    const int64_t values[] = {999, 12345, 123456, 1234567, 2500000000LL};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num_to_english_brief_text(values[i++ % 5]));
    }
}
BENCHMARK(BM_NumToEnglishBriefText);

void BM_MoneyToText(benchmark::State& state) {
    // 999.999 sits just below a thousand and becomes 1000.00 if rounded to two decimals.
    const double values[] = {4.25, 999.999, 12345.67, 123456.7, 2000000.0, 2500000000.0};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(money_to_text(values[i++ % 6]));
    }
}
BENCHMARK(BM_MoneyToText);

}  // namespace

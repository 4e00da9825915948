// Judging one answer of "ps" on a connection where 20 receipts and their
// sends await: the answer placed by its alternating path among the answers
// before it, then what every reading proves (the sends some reading leaves
// unanswered, and each receipt all of whose sends every reading answers).
// Args: sends per receipt (1: each sent once; 9: an hour of holds), and when
// the answers already placed came, all naming nothing (the densest: each may
// be any send made before it): 0 each after its send, 1 all after every send
// (a burst, the worst: every answer may be every send's). All sends but one
// are answered once the answer judged is placed. Each turn judges a fresh
// copy of the book as it stood.
// Goal: under a millisecond per answer in the release preset.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Logic/User/ReceiptReadings.h"
#include "Smoke.h"

namespace {

constexpr int kReceipts = 20;

using Candidates = ReceiptReadings::Candidates;

Candidates namingNothing(std::size_t sentBefore) {
    Candidates answer;
    answer.kind = Candidates::Kind::Any;
    answer.sentBefore = sentBefore;
    return answer;
}

// The receipts' sends in rounds (each receipt once a round), an answer
// naming nothing after each send but the last `open` (or, in a burst, as
// many after them all).
ReceiptReadings bookOf(int sendsEach, int open, bool burst) {
    ReceiptReadings readings;
    uint64_t order = 0;
    for (int round = 0; round < sendsEach; ++round) {
        for (int receipt = 0; receipt < kReceipts; ++receipt) {
            ++order;
            readings.addSend(order, receipt, static_cast<int64_t>(order));
        }
    }
    const std::size_t sends = readings.sendCount();
    for (std::size_t n = 0; n + static_cast<std::size_t>(open) < sends; ++n) {
        readings.place(namingNothing(burst ? sends : n + 1));
    }
    return readings;
}

void BM_ReceiptAnswerJudgedWithTwentyAwaiting(benchmark::State& state) {
    const int sendsEach = static_cast<int>(state.range(0));
    const ReceiptReadings before = bookOf(sendsEach, 2, state.range(1) != 0);
    std::size_t proven = 0;
    for (auto _ : state) {
        ReceiptReadings readings = before;
        const bool placed = readings.place(namingNothing(readings.sendCount()));
        const std::vector<bool> open = readings.unansweredInSomeReading();
        std::vector<bool> answered(kReceipts, true);
        for (std::size_t send = 0; send < readings.sendCount(); ++send) {
            if (open[send]) answered[static_cast<std::size_t>(readings.receiptOf(send))] = false;
        }
        proven = 0;
        for (const bool all : answered) proven += all ? 1 : 0;
        benchmark::DoNotOptimize(placed);
        benchmark::DoNotOptimize(proven);
    }
    state.counters["sends"] = static_cast<double>(before.sendCount());
    state.counters["proven"] = static_cast<double>(proven);
}
BENCHMARK(BM_ReceiptAnswerJudgedWithTwentyAwaiting)
    ->Args({1, 0})
    ->Args({9, 0})
    ->Args({1, 1})
    ->Args({9, 1})
    ->Iterations(bench_smoke::size(2000, 1))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The inbox over the sample session's main scene, on a box of 1,000 player
// mails, against the 1 ms frame budget.
//
// BM_MailInboxScrolledFrame: one director frame while the list scrolls by 60
// points a frame from the top to the bottom and round again, its rows
// reused. Counters: median_ms and worst_ms of the frames, budget_ms (1),
// of_budget (the worst frame's share), rows_made (row widgets the table
// made; the rest reused).
// BM_MailInboxMorePage: a "more" page of 20 mails merged into the box and
// shown in place (the table rebuilt keeping its position).
// BM_MailInboxSearch: a search of the box by a part of the senders' names.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "SampleSession.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "ui/TableView.h"
#include "Smoke.h"

namespace {

// Measures the inbox table under three loads: scrolling, adding a page and searching. Each
// benchmark opens a fresh session and calls openInbox, which empties and refills the mail store,
// shows the layer and hands back null unless its table exists. The loops then drive the table
// directly, time the step of interest with their own steady clock and turn the sums into counters.
// The mail store is a singleton shared by all three, so each run starts from that refill.
constexpr double kBudgetMs = 1.0;
constexpr int kMails = 1000;
constexpr float kStepPerFrame = 60;

// The fields follow from the id alone, so every run gets the same box. Senders repeat every 37 ids
// (1, 38 and 75 are all "Rider 1"), and datatime falls by 60 per id, making mail 1 the newest.
engine::ValueMap mailOf(int id) {
    return {{"id", id},
            {"type", 1},
            {"subtype", 1},
            {"reply_id", id},
            {"datatime", 1717000000 - id * 60},
            {"owner", "lord-" + std::to_string(id % 37)},
            {"ownername", "Rider " + std::to_string(id % 37)},
            {"owner_a_shortname", id % 3 == 0 ? "WLF" : ""},
            {"topic", "Caravan " + std::to_string(id)},
            {"message", "The caravan leaves at dawn with wood and iron for the east gate."},
            {"viewed", id % 4 == 0 ? 1 : 0}};
}

void fillInbox(int first, int count, int total) {
    engine::ValueVector list;
    for (int id = first; id < first + count; ++id) list.emplace_back(mailOf(id));
    MailDataManager::getInstance()->addMailListData(kMailTypeInbox, list, total);
}

MailOverviewLayer* openInbox(MainScene* scene) {
    MailDataManager::getInstance()->resetAllData();
    // The total passed is 1,020 against 1,000 mails filled in, so the box counts 20 more than it
    // holds.
    fillInbox(1, kMails, kMails + 20);
    if (auto list = MailDataManager::getInstance()->getMailListData(kMailTypeInbox)) list->setFirstRequestData(false);
    MailOverviewLayer* inbox = scene->getMailOverviewLayer();
    if (inbox == nullptr) return nullptr;
    inbox->setMailType(kMailTypeInbox);
    inbox->updateMails();
    scene->showMailOverviewLayer();
    sample_session::step(2);
    // The table is looked for only after two frames have run. A non-null result lets callers use
    // getTableViewLayer() unchecked.
    return inbox->getTableViewLayer() != nullptr ? inbox : nullptr;
}

void BM_MailInboxScrolledFrame(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    MailOverviewLayer* inbox = scene != nullptr ? openInbox(scene) : nullptr;
    if (inbox == nullptr) {
        state.SkipWithError("the inbox was not built");
        sample_session::closeSession();
        return;
    }
    engine::TableView* view = inbox->getTableViewLayer()->getTableView();
    const float top = view->minContainerOffset().y;
    // Live and recycled cells are summed, so a row moving between the two doesn't count as made.
    // Rows built while opening are left out.
    const std::size_t madeBefore = view->getLiveCellCount() + view->getRecycledCellCount();
    std::vector<double> frames;
    float y = top;
    for (auto _ : state) {
        y += kStepPerFrame;
        // Wraps to the top once past 0: with a top of -150 the offsets run -90, -30, then -150
        // again.
        if (y > 0) y = top;
        view->setContentOffset(engine::Vec2(0, y), false);
        // The clock starts after the offset is set, so frames holds the director step alone.
        const auto start = std::chrono::steady_clock::now();
        sample_session::step(1);
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    // Takes the upper middle for an even count: of 600 sorted frames, index 300.
    const double median = frames.empty() ? 0 : frames[frames.size() / 2];
    const double worst = frames.empty() ? 0 : frames.back();
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = worst;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["of_budget"] = worst / kBudgetMs;
    // Both counts become double before the subtraction, so a drop would show as negative instead
    // of wrapping round.
    state.counters["rows_made"] =
        static_cast<double>(view->getLiveCellCount() + view->getRecycledCellCount()) - static_cast<double>(madeBefore);
    sample_session::closeSession();
}

void BM_MailInboxMorePage(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    MailOverviewLayer* inbox = scene != nullptr ? openInbox(scene) : nullptr;
    if (inbox == nullptr) {
        state.SkipWithError("the inbox was not built");
        sample_session::closeSession();
        return;
    }
    MailOverviewTableViewBaseLayer* table = inbox->getTableViewLayer();
    int next = kMails + 1;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The first pass adds ids 1001 to 1020 with a total of 1,041, which stays ahead of the
        // last id on every pass. The box keeps growing: 20 passes end at 1,400 mails.
        fillInbox(next, 20, next + 40);
        table->keepStable();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        next += 20;
    }
    const double ms = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
    state.counters["ms"] = ms;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["of_budget"] = ms / kBudgetMs;
    sample_session::closeSession();
}

void BM_MailInboxSearch(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    MailOverviewLayer* inbox = scene != nullptr ? openInbox(scene) : nullptr;
    if (inbox == nullptr) {
        state.SkipWithError("the inbox was not built");
        sample_session::closeSession();
        return;
    }
    MailOverviewTableViewBaseLayer* table = inbox->getTableViewLayer();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The text is also part of "Rider 10" to "Rider 19", so 298 of the 1,000 mails have a
        // matching sender name. Later passes repeat the search on an already searched table.
        table->searchMail("Rider 1");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
    state.counters["ms"] = ms;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["of_budget"] = ms / kBudgetMs;
    state.counters["rows"] = static_cast<double>(table->getRowIds().size());
    sample_session::closeSession();
}

BENCHMARK(BM_MailInboxScrolledFrame)->Iterations(bench_smoke::size(600, 10))->Unit(benchmark::kMicrosecond);
// A fixed count bounds how far the box grows, since each pass leaves its 20 mails behind.
BENCHMARK(BM_MailInboxMorePage)->Iterations(bench_smoke::size(20, 2))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MailInboxSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

// Pages far larger than the server sends, merged on the GL thread: a page of
// mails into a box (empty, then holding every mail of the page already), and
// a quest-list answer whose accepted quests hold the page. Each turn is one
// merge, the frame it would cost.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Mail/MailDataManager.h"
#include "Data/Quest/QuestDataManager.h"
#include "base/Value.h"
#include "Smoke.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueVector mailPage(int count) {
    ValueVector mails;
    mails.reserve(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) {
        mails.push_back(Value(ValueMap{{"id", id},
                                       {"type", 1},
                                       {"subtype", 1},
                                       {"datatime", 1700000000 - id},
                                       {"reply_id", id},
                                       {"owner", "lord-" + std::to_string(id % 50)},
                                       {"topic", "Topic " + std::to_string(id)}}));
    }
    return mails;
}

// Into an empty box: every mail is new.
void BM_MailPageMergedIntoAnEmptyBox(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ValueVector page = mailPage(count);
    MailDataManager& store = *MailDataManager::getInstance();
    for (auto _ : state) {
        state.PauseTiming();
        store.resetAllData();
        state.ResumeTiming();
        store.addMailListData(kMailTypeInbox, page, count);
        benchmark::DoNotOptimize(store.getMailListData(kMailTypeInbox)->size());
    }
    store.resetAllData();
    state.counters["mails"] = count;
}
BENCHMARK(BM_MailPageMergedIntoAnEmptyBox)->Arg(2000)->Arg(bench_smoke::size(100000, 5000))->Unit(benchmark::kMillisecond);

// The same page again: every mail is held and updated in place.
void BM_MailPageMergedIntoTheBoxHoldingIt(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const ValueVector page = mailPage(count);
    MailDataManager& store = *MailDataManager::getInstance();
    store.resetAllData();
    store.addMailListData(kMailTypeInbox, page, count);
    for (auto _ : state) {
        store.addMailListData(kMailTypeInbox, page, count);
        benchmark::DoNotOptimize(store.getMailListData(kMailTypeInbox)->size());
    }
    store.resetAllData();
    state.counters["mails"] = count;
}
BENCHMARK(BM_MailPageMergedIntoTheBoxHoldingIt)->Arg(2000)->Arg(bench_smoke::size(100000, 5000))->Unit(benchmark::kMillisecond);

// A quest-list answer of `count` accepted quests in one category.
void BM_QuestListAnswerOfManyQuests(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ValueVector quests;
    quests.reserve(static_cast<std::size_t>(count));
    for (int id = 1; id <= count; ++id) {
        quests.push_back(Value(ValueMap{{"id", id}, {"st", id % 2}, {"claim", 0}, {"p", id % 7}, {"p_max", 7}}));
    }
    const ValueMap answer{{"accepted", ValueMap{{"building", quests}}}};
    QuestDataManager* store = QuestDataManager::getInstance();
    for (auto _ : state) {
        store->fromValueMap(answer);
        benchmark::DoNotOptimize(store->hasQuestData(count));
    }
    store->resetAllData();
    state.counters["quests"] = count;
}
BENCHMARK(BM_QuestListAnswerOfManyQuests)->Arg(2000)->Arg(bench_smoke::size(100000, 5000))->Unit(benchmark::kMillisecond);

}  // namespace

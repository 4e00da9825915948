// A quest-list answer of 300 main quests, and three lists of 100 timed
// quests, read into the quest store.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Quest/QuestDataManager.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Feeds prepared answers into the quest store and times only the reading in. The answers are built
// once before each loop and go into the same singleton every pass, so after the first pass the
// store is being refilled with quests it has already been given. The lookup after each fill gives
// the compiler a result it must keep.
ValueVector quests(int first, int count) {
    ValueVector list;
    for (int id = first; id < first + count; ++id) {
        list.push_back(Value(ValueMap{{"id", id}, {"st", id % 2}, {"claim", 0}, {"p", id % 7}, {"p_max", 7},
                                      {"reward_content", ValueMap{{"gold", 100 + id}}}}));
    }
    return list;
}

void BM_QuestListAnswerOf300IntoTheStore(benchmark::State& state) {
    ValueMap accepted;
    const char* const keys[] = {"building", "research", "training", "resource", "battle", "others", "equipment"};
    // Category k takes the 40 ids from 1000 + k * 100, so the last one holds 1600 to 1639 and no
    // ranges overlap. The total is 7 * 40 + 19 + 1 = 300.
    for (int k = 0; k < 7; ++k) accepted[keys[k]] = quests(1000 + k * 100, 40);
    const ValueMap answer{{"recommend", quests(1, 1)}, {"completed", quests(2, 19)}, {"accepted", accepted}};
    QuestDataManager* store = QuestDataManager::getInstance();
    for (auto _ : state) {
        store->fromValueMap(answer);
        benchmark::DoNotOptimize(store->hasQuestData(1000));
    }
}
BENCHMARK(BM_QuestListAnswerOf300IntoTheStore)->Unit(benchmark::kMicrosecond);

void BM_TimedQuestsOf300IntoTheStore(benchmark::State& state) {
    ValueVector tasks;
    for (int id = 1; id <= 100; ++id) {
        // Task 50 gets quest_id 250 and status 50 % 3 = 2.
        tasks.push_back(Value(ValueMap{{"id", id}, {"quest_id", 200 + id}, {"status", id % 3}, {"starttime", 1700000000},
                                       {"endtime", 1700003600}, {"total_time", 3600},
                                       {"reward", "{\"gold\":500,\"itemid\":1000070}"}}));
    }
    QuestDataManager* store = QuestDataManager::getInstance();
    for (auto _ : state) {
        store->addDailyQuests(tasks);
        store->addAllianceQuests(tasks);
        store->addVIPQuests(tasks);
        benchmark::DoNotOptimize(store->getDailyQuest(50));
    }
}
BENCHMARK(BM_TimedQuestsOf300IntoTheStore)->Unit(benchmark::kMicrosecond);
}  // namespace

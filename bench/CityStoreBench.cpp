// The city data store on a large city: the login answer of 60 buildings, 10
// builder and 10 research queues, troops, traps, 50 heroes and 500 items read
// into the stores; the idle-builder lookup with only the last of 10 builders
// idle; a building found by its lot; the capacity sums over 60 buildings with
// their level rows.
#include <benchmark/benchmark.h>

#include <string>

#include "Config/Building/BuildingConfig.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "SampleSession.h"
#include "TableReset.h"
#include "base/Log.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Buildings get the ids 1 to 60 and stand on the lots of the same numbers; BM_BuildingByLot relies
// on this when it cycles through the lots.
constexpr int kBuildings = 60;
constexpr int kQueues = 10;
constexpr const char* kUser = "7000001";
const int kTypes[] = {100000, 100400, 101100, 101700, 101800, 101900, 102000, 102500};

ValueMap buildingRecord(int id) {
    // Only building 1 is of type 100000. The others cycle through entries 1 to 7 of kTypes: id 2
    // takes entry 3 (101700), id 7 takes entry 1 (100400).
    const int type = id == 1 ? 100000 : kTypes[1 + id % 7];
    // The level stays within 1 to 3, the levels loadLevelRows() writes rows for.
    return {{"id", id},   {"uid", kUser},  {"pos", id},     {"itemid", type},
            {"level", 1 + id % 3}, {"status", 0}, {"param1", 0}, {"updatetime", "1717200000"}, {"queueid", 0}};
}

// The queue of id i: busy but for the last one.
ValueMap builderRecord(int id, bool idle) {
    // An idle queue differs from a busy one in two fields that must agree: status 0 with an end
    // time of "1", against status 1 with an end time far after the start.
    return {{"id", id},        {"uid", kUser},     {"type", 0},         {"building_id", id},
            {"process", 0},    {"status", idle ? 0 : 1}, {"starttime", "1717200000"},
            {"endtime", idle ? "1" : "4102444800"}, {"expire_time", "0"}, {"help_id", 0}};
}

ValueMap largeLoginAnswer() {
    ValueVector buildings, builders, research, training, barracks, traps;
    for (int i = 1; i <= kBuildings; ++i) buildings.push_back(Value(buildingRecord(i)));
    for (int i = 1; i <= kQueues; ++i) {
        builders.push_back(Value(builderRecord(i, i == kQueues)));
        // The offsets keep queue ids apart across the three kinds: builders 1-10, research
        // 101-110, training 201-210.
        research.push_back(Value(ValueMap{{"id", 100 + i}, {"uid", kUser}, {"type", 0}, {"techid", 5000 + i},
                                          {"status", 1}, {"starttime", "1717200000"}, {"endtime", "4102444800"}}));
        training.push_back(Value(ValueMap{{"id", 200 + i}, {"uid", kUser}, {"soldier_id", 1001}, {"soldier_nums", 50},
                                          {"process", 0}, {"status", 1}, {"starttime", "1"}, {"endtime", "2"}}));
        barracks.push_back(Value(ValueMap{{"soldier_id", 1000 + i}, {"soldier_nums", 500}, {"military_nums", 20}}));
        traps.push_back(Value(ValueMap{{"trap_id", 5000 + i}, {"trap_nums", 40}}));
    }
    // The user, the general and the records with a uid all carry the same account id, kUser.
    return {{"user", ValueMap{{"id", kUser}, {"sid", 1}, {"free_time", 300}}},
            {"general", ValueMap{{"target_id", kUser}, {"level", 10}}},
            {"village", ValueMap{{"id", 1}, {"x", 1}, {"y", 2}, {"wood", 1000}, {"food", 1000}}},
            {"buildings", buildings},
            {"queue", ValueMap{{"march_queue", ValueVector{}}, {"building_queue", builders},
                               {"research_queue", research}, {"training_queue", training}}},
            {"barracks", barracks},
            {"traps", traps}};
}

ValueVector itemRecords() {
    ValueVector items;
    for (int i = 0; i < 500; ++i) {
        // Each record has its own id and item_id (200000 to 200499), so no two of the 500 are for
        // the same item.
        items.push_back(Value(ValueMap{{"id", i}, {"uid", kUser}, {"item_id", 200000 + i}, {"item_nums", 3}}));
    }
    return items;
}

ValueVector heroRecords() {
    ValueVector heroes;
    for (int i = 0; i < 50; ++i) {
        // The ids 8000000 to 8000049 differ from kUser, the target_id of the general in the login
        // answer. Levels run from 1 to 30 and start over: i = 29 gives 30, i = 30 gives 1.
        heroes.push_back(Value(ValueMap{{"target_id", std::to_string(8000000 + i)}, {"level", 1 + i % 30},
                                        {"hero_name", "hero " + std::to_string(i)}}));
    }
    return heroes;
}

// Level rows 1-3 of each type; the stronghold's para2 names effect 5000.
void loadLevelRows() {
    std::string xml = "<database><table name=\"building\">";
    for (int type : kTypes) {
        for (int level = 1; level <= 3; ++level) {
            // Type 101800 at level 3 gives row id 101802, para1 150 and para2 "5000;3". The types
            // lie at least 100 apart, so three consecutive ids per type never collide. Every type
            // gets para2 in this form.
            xml += "<row id=\"" + std::to_string(type + level - 1) + "\" type=\"" + std::to_string(type) +
                   "\" level=\"" + std::to_string(level) + "\" para1=\"" + std::to_string(50 * level) +
                   "\" para2=\"5000;" + std::to_string(level) + "\"/>";
        }
    }
    // The load below takes no argument, so the rows have to be read before it runs.
    sample_session::readTables(xml + "</table></database>");
    BuildingConfig::loadBuildingConfig();
}

void quietLog() {
    // Drops log lines, whose writing would otherwise count in the timings. The sink is not put
    // back afterwards.
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
}

// The answer, items and heroes are built once before the loop, so the time covers only clearing
// and filling the stores.
void BM_LoginAnswerIntoStores(benchmark::State& state) {
    quietLog();
    const ValueMap answer = largeLoginAnswer();
    const ValueVector items = itemRecords();
    const ValueVector heroes = heroRecords();
    GameUser* user = GameUser::getInstance();
    for (auto _ : state) {
        // Part of the timed work: each pass clears what the one before it stored, so that records
        // are added afresh and not on top of held ones.
        user->resetAllData();
        JoinZoneHandler::getInstance()->onSuccess(answer);
        user->addItems(items);
        for (const Value& hero : heroes) user->addGeneral(hero.asValueMap());
        benchmark::DoNotOptimize(BuildingDataManager::getInstance()->getBuildings().size());
    }
    // Read after the last pass, to be compared with kBuildings: 60 means the whole list was
    // stored.
    state.counters["buildings"] = static_cast<double>(BuildingDataManager::getInstance()->getBuildings().size());
}
BENCHMARK(BM_LoginAnswerIntoStores)->Unit(benchmark::kMicrosecond);

// Sets up the same city for each benchmark below, before its timed loop, so that any of them can
// run alone or in any order. The level rows come before the login answer, and the effects last,
// since the answer holds none.
void fillCity() {
    // Tables read before are dropped, so the level rows are read.
    resetTablesWithTheEngine();
    quietLog();
    GameUser::getInstance()->resetAllData();
    loadLevelRows();
    JoinZoneHandler::getInstance()->onSuccess(largeLoginAnswer());
    EffectDataManager* effects = EffectDataManager::getInstance();
    // Effect 5000 is the one para2 of the level rows names, and it has a plain value; the two
    // after it have a percentage instead.
    effects->addEffectData({{"id", 1}, {"uid", kUser}, {"effect_id", 5000}, {"effect_value", 1000}});
    effects->addEffectData({{"id", 2}, {"uid", kUser}, {"effect_id", 2041}, {"effect_percent", 10.0}});
    effects->addEffectData({{"id", 3}, {"uid", kUser}, {"effect_id", 2110}, {"effect_percent", 25.0}});
}

void BM_IdleBuilderLookup(benchmark::State& state) {
    fillCity();
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // Nothing changes the queues between calls, so each iteration repeats the same lookup; queue
    // 10 is the one with status 0.
    for (auto _ : state) benchmark::DoNotOptimize(city->getIdleBuildingQueue());
}
BENCHMARK(BM_IdleBuilderLookup);

void BM_BuildingByLot(benchmark::State& state) {
    fillCity();
    BuildingDataManager* city = BuildingDataManager::getInstance();
    int lot = 0;
    for (auto _ : state) {
        // Steps through lots 1 to 60 and never gives 0: 59 goes to 60, and 60 % 60 + 1 goes back
        // to 1. Each of these lots has a building, so no miss is timed.
        lot = lot % kBuildings + 1;
        benchmark::DoNotOptimize(city->getBuildingByPos(lot));
    }
}
BENCHMARK(BM_BuildingByLot);

// One iteration makes all four sums, so the time reported is for the four together.
void BM_CapacitySums(benchmark::State& state) {
    fillCity();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Building::getTrapTrainingMax());
        benchmark::DoNotOptimize(Building::getReinforceMax());
        benchmark::DoNotOptimize(Building::getMarchingMax());
        // Nine of the 60 buildings have this type: those with id % 7 == 3, from 3 and 10 up to 59.
        benchmark::DoNotOptimize(Building::getTotalPara2(101800));
    }
}
BENCHMARK(BM_CapacitySums);

}  // namespace

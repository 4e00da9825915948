// Reading a large player's equipment pieces and heroes into their stores,
// and the lookups the screens make on them.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The kinds run from 1000 to 1039 and repeat every 40 pieces, so 200 pieces give five of each.
// Qualities cycle through 0 to 5 and the first gem through 0 to 2, so the records are not all
// alike.
ValueVector equipmentList(int count) {
    ValueVector list;
    for (int i = 1; i <= count; ++i) {
        list.push_back(Value(ValueMap{{"id", i}, {"uid", "u" + std::to_string(i)}, {"equipment_id", 1000 + i % 40},
                                      {"equipment_quality", i % 6}, {"equipment_status", 0}, {"gem1", i % 3},
                                      {"gem2", 0}, {"gem3", 0}}));
    }
    return list;
}

// Builds one hero with seven filled slots, pos1 to pos7, and 30 skills. The owner number makes the
// target_id unique; its base needs the LL suffix because the sum does not fit in 32 bits.
ValueMap heroRecord(int owner) {
    ValueMap slots;
    for (int pos = 1; pos <= 7; ++pos) {
        slots["pos" + std::to_string(pos)] = ValueMap{{"id", pos}, {"equipment_id", 1000 + pos}, {"equipment_quality", 2},
                                                      {"gem1", 0}, {"gem2", 0}, {"gem3", 0}};
    }
    ValueMap skills;
    // Skill ids run from 101 to 130 with levels 0 to 4; every fifth one, such as 105, has level 0.
    for (int s = 1; s <= 30; ++s) skills[std::to_string(100 + s)] = s % 5;
    return {{"target_id", std::to_string(900000000000LL + owner)}, {"level", 30}, {"hero_name", "Hero"},
            {"physical", 80}, {"capture_time", 0}, {"power", Value(123456789LL)}, {"equipment", slots},
            {"skill_tree", skills}};
}

void BM_EquipmentListIntoTheStore(benchmark::State& state) {
    const ValueVector list = equipmentList(200);
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    for (auto _ : state) {
        // The store is shared and not emptied between turns, so from the second turn on it is
        // given ids it has already received.
        store->addEquipmentDatas(list);
        benchmark::DoNotOptimize(store->getEquipmentDatas().size());
    }
}
BENCHMARK(BM_EquipmentListIntoTheStore);

void BM_EquipmentLookupByKind(benchmark::State& state) {
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    store->addEquipmentDatas(equipmentList(200));
    int kind = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getEquipmentDatasByType(1000 + kind));
        // Cycles through all 40 kinds that equipmentList produces, so each lookup asks for a kind
        // that was loaded and the result is not tied to a single key.
        kind = (kind + 1) % 40;
    }
}
BENCHMARK(BM_EquipmentLookupByKind);

void BM_FiftyHeroesIntoThePlayerState(benchmark::State& state) {
    std::vector<ValueMap> heroes;
    // The records are built ahead of the loop so that only addGeneral is timed. One iteration adds
    // all 50 heroes, so divide the reported time by 50 for one hero.
    for (int i = 0; i < 50; ++i) heroes.push_back(heroRecord(i));
    GameUser* user = GameUser::getInstance();
    for (auto _ : state) {
        for (const ValueMap& hero : heroes) user->addGeneral(hero);
    }
}
BENCHMARK(BM_FiftyHeroesIntoThePlayerState);

}  // namespace

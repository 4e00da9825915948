/*
 * Reads the city's reinforcement counts with its soldiers by kind, and the paged reinforcement
 * marches with the same two counts.
 */
#include "Data/Alliance/AllianceReinforceData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Battle/BarrackData.h"

AllianceReinforceData::~AllianceReinforceData() = default;

void AllianceReinforceData::fromValueMap(const engine::ValueMap& map) {
    setReinforcement(try_get_int_value(map, "reinforcement", 0));
    setReinforcementMax(try_get_int_value(map, "reinforcement_max", 0));
    // Emptied before the check below, so an answer without soldiers leaves none from the earlier
    // reading.
    soldiers_.clear();
    // A "soldiers" value that is no map brings no soldiers.
    if (!isValueMap(map, "soldiers")) return;
    for (const auto& entry : map.at("soldiers").asValueMap()) {
        const int count = entry.second.asInt();
        if (count <= 0) continue;
        auto soldier = std::make_shared<BarrackData>();
        // The map key is text, and Value turns it into a number: "12" gives id 12.
        soldier->setSoldierId(engine::Value(entry.first).asInt());
        soldier->setSoldierNums(count);
        soldier->setUnlock(1);
        // emplace keeps the record already there if two key texts give the same number, such as
        // "7" and "07".
        soldiers_.emplace(soldier->getSoldierId(), soldier);
    }
}

AllianceReinforcePageData::AllianceReinforcePageData() : PageScrollData<MarchQueue>("reinforcement_list") {}

AllianceReinforcePageData::~AllianceReinforcePageData() = default;

void AllianceReinforcePageData::fromValueMap(const engine::ValueMap& answer) {
    PageScrollData<MarchQueue>::fromValueMap(answer);
    setReinforcement(try_get_int_value(answer, "reinforcement", 0));
    setReinforcementMax(try_get_int_value(answer, "reinforcement_max", 0));
}

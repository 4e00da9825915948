/*
 * Answers questions about the player's army: counts, upkeep, carrying load, march numbers and
 * whether a soldier or trap may be trained. It keeps no state; each answer is worked out from the
 * user's records and the unit rules at the time of the call. The training checks for soldiers and
 * traps share one path: the record gives a unit id, readNeed parses the rule's "id;level" text,
 * and the result is compared with the player's buildings or research. Totals are summed in 64 bits
 * and clamped to int at the end.
 */
#include "Controller/BattleController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "core/ProcessInstance.h"
#include "Constants/CommonUtils.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/TrapData.h"
#include "Data/Building/Building.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "base/Log.h"

namespace {

const ArmConfig* ruleOf(int unitId) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmConfig(unitId) : nullptr;
}

// A whole number and nothing else.
bool readInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long read = std::strtol(text.c_str(), &end, 10);
    // The end pointer must reach the terminator, so "12" passes and "12x" does not. The range test
    // refuses values such as 3000000000 where long has 64 bits, before the cast could change them.
    if (end == nullptr || *end != '\0' || read < INT32_MIN || read > INT32_MAX) return false;
    value = static_cast<int>(read);
    return true;
}

enum class Need { None, Named, Broken };

// The prerequisite of a unit's rule: none, "id;level", or broken (a rule
// missing or a text of another form, logged).
Need readNeed(int unitId, std::string (ArmConfig::*field)() const, const char* name, int& id, int& level) {
    const ArmConfig* rule = ruleOf(unitId);
    if (rule == nullptr) {
        engine::Log::error("BattleController: no rule for unit %d", unitId);
        return Need::Broken;
    }
    const std::string text = (rule->*field)();
    if (text.empty()) return Need::None;
    const std::vector<std::string> fields = string_split(text, ";");
    if (fields.size() != 2 || !readInt(fields[0], id) || !readInt(fields[1], level)) {
        engine::Log::error("BattleController: bad %s \"%s\" of unit %d", name, text.c_str(), unitId);
        return Need::Broken;
    }
    return Need::Named;
}

int playerResearchLevel(int techId) {
    const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(techId);
    // -1 marks a technology without a record, which keeps it apart from one at level 0.
    return tech != nullptr ? tech->getLevel() : -1;
}

// Pins a total to the int range instead of letting it wrap: 3000000000 becomes 2147483647.
int clampToInt(int64_t total) { return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, total))); }

}  // namespace

BattleController* BattleController::getInstance() {
    return engine::process_instance::once<BattleController>([] { return new (std::nothrow) BattleController(); });
}

int BattleController::getAllCount() const { return BarrackData::getAllCount(); }

int BattleController::getAvailableCount() const { return BarrackData::getAvailableCount(); }

int BattleController::getAllUpkeepWithEffects() const {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (village == nullptr) return 0;
    const ResourceConsumption* upkeep = village->getFoodConsumption();
    // The fraction is dropped downwards before clamping, so 1234.9 is reported as 1234. No village
    // or no consumption record gives 0.
    return upkeep != nullptr ? clampToInt(static_cast<int64_t>(std::floor(upkeep->totalValue))) : 0;
}

int BattleController::getAllLoad() const {
    int64_t total = 0;
    for (const auto& entry : GameUser::getInstance()->getBarrackDatas()) {
        if (entry.second == nullptr) continue;
        const ArmConfig* rule = ruleOf(entry.second->getSoldierId());
        // A unit without a rule is logged and left out, so the sum still covers the rest.
        if (rule == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        // Widening the load first makes each product 64-bit; 50 times 60000000 would not fit an
        // int. A load of 20 with 100 soldiers and 50 military adds 2000 + 1000 = 3000.
        total += int64_t{rule->getLoad()} * entry.second->getSoldierNums() +
                 int64_t{rule->getLoad()} * entry.second->getMilitaryNums();
    }
    return clampToInt(total);
}

int BattleController::getMarchingMax() const { return Building::getMarchingMax(); }

int BattleController::getMarchingQueueCount() const {
    int count = 0;
    for (const auto& entry : GameUser::getInstance()->getMarchQueues()) {
        // Queues with identity 2 are not counted, nor are empty entries.
        if (entry.second != nullptr && entry.second->getIdentity() != 2) ++count;
    }
    return count;
}

int BattleController::getTrapAllCount() const { return TrapData::getAllCount(); }

int BattleController::getTrapMax() const { return Building::getMaxPara1(101700); }

int BattleController::getInjuredCount() const {
    const std::shared_ptr<HospitalData> hospital = GameUser::getInstance()->getHospitalData();
    return hospital != nullptr ? hospital->getInjuredCount() : 0;
}

// A unit without a need passes and a broken rule fails, and in both cases requiredLevel keeps the
// caller's value. It is written only for a readable need, and then even when the check passes.
bool BattleController::isTrainingBuildingOK(int unitId, int& requiredLevel) const {
    int type = 0;
    int level = 0;
    switch (readNeed(unitId, &ArmConfig::getNeedBuilding, "need_building", type, level)) {
        case Need::None: return true;
        case Need::Broken: return false;
        case Need::Named: break;
    }
    requiredLevel = level;
    const std::shared_ptr<Building> highest = Building::getHighestLevelBuilding(type);
    // Only the highest building of the type matters. For a need of level 10, a best building of
    // level 9 gives false with requiredLevel set to 10.
    return highest != nullptr && highest->getLevel() >= level;
}

bool BattleController::isTrainingResearchOK(int unitId, int& techId) const {
    int tech = 0;
    int level = 0;
    switch (readNeed(unitId, &ArmConfig::getNeedScience, "need_science", tech, level)) {
        case Need::None: return true;
        case Need::Broken: return false;
        case Need::Named: break;
    }
    // Set before the comparison, so a caller that gets false for a readable need also learns which
    // technology it concerns.
    techId = tech;
    const int researched = playerResearchLevel(tech);
    // The first test refuses a technology without a record even if the rule's level were negative,
    // where -1 could otherwise pass.
    return researched >= 0 && researched >= level;
}

bool BattleController::isSoldierTrainingBuildingOK(const BarrackData& record, int& requiredLevel) const {
    return isTrainingBuildingOK(record.getSoldierId(), requiredLevel);
}

bool BattleController::isTrapTrainingBuildingOK(const TrapData& record, int& requiredLevel) const {
    return isTrainingBuildingOK(record.getTrapId(), requiredLevel);
}

bool BattleController::isSoldierTrainingResearchOK(const BarrackData& record, int& techId) const {
    return isTrainingResearchOK(record.getSoldierId(), techId);
}

bool BattleController::isTrapTrainingResearchOK(const TrapData& record, int& techId) const {
    return isTrainingResearchOK(record.getTrapId(), techId);
}

bool BattleController::isSoldierUnlock(const BarrackData& record) const {
    // The record's own flag comes first, so a locked unit is refused without reading its rule or
    // logging a bad one.
    if (record.getUnlock() <= 0) return false;
    int level = 0;
    int tech = 0;
    // level and tech exist only because the checks need somewhere to write; their values are
    // dropped. Research is looked at only once the building check has passed.
    return isSoldierTrainingBuildingOK(record, level) && isSoldierTrainingResearchOK(record, tech);
}

bool BattleController::isTrapUnlock(const TrapData& record) const {
    // Same order as for soldiers: the flag, then the building, then research, and the first
    // failure decides.
    if (record.getUnlock() <= 0) return false;
    int level = 0;
    int tech = 0;
    return isTrapTrainingBuildingOK(record, level) && isTrapTrainingResearchOK(record, tech);
}

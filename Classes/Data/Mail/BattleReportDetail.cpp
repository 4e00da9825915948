/*
 * Fills one participant's record, and the page data that holds such records, from a server answer,
 * using the unit configuration to split the "t" entries into troops and traps.
 */
#include "Data/Mail/BattleReportDetail.h"

#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Constants/ValueMapUtils.h"

void BattleReportDetail::fromValueMap(const engine::ValueMap& map) {
    setType(try_get_int_value(map, "r", 0));
    setUserId(try_get_string_value(map, "uid", ""));
    setNickname(try_get_string_value(map, "n", ""));
    setAllianceShortName(try_get_string_value(map, "asn", ""));
    // Static, so the fallback outlives the loop even if the loop runs over a reference to it.
    static const engine::ValueVector kNone;
    ConfigManager* config = ConfigManager::getInstance();
    for (const engine::Value& entry : try_get_value_vector(map, "t", kNone)) {
        if (entry.getType() != engine::Value::Type::VECTOR) continue;
        const engine::ValueVector& units = entry.asValueVector();
        // The empty check must come before front(), which is undefined on an empty vector.
        if (units.empty() || config == nullptr) continue;
        const ArmConfig* arm = config->getArmConfig(units.front().asInt());
        // The whole entry is kept, not just its unit id.
        if (arm == nullptr) continue;
        (arm->isSoldier() ? troops_ : traps_).push_back(entry);
    }
    setKillSoldier(try_get_int_value(map, "kill_soldier", 0));
    setKillTrap(try_get_int_value(map, "kill_trap", 0));
}

void BattleReportDetailPageData::fromValueMap(const engine::ValueMap& answer) {
    setMailId(try_get_int_value(answer, "mail_id", 0));
    PageScrollData<BattleReportDetail>::fromValueMap(answer);
}

/*
 * Compares the player's pending applications with a configured limit and sets the text to show
 * when it is exceeded.
 */
#include "Logic/Alliance/Validator/ApplyJoinAllianceValidator.h"

#include <memory>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"

bool ApplyJoinAllianceValidator::validate() {
    ConfigManager* config = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> limits = config != nullptr ? config->getDataConfig("max_num") : nullptr;
    // The limit is the third value, read at index 2, so the row must hold at least 3.
    if (!limits || limits->getValues().size() <= 2) {
        fail("max_num config error");
        return false;
    }
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    // Without the data manager the count is taken as 0.
    const std::size_t pending = alliance != nullptr ? alliance->getMyApplicants().size() : 0;
    if (!withinLimit(*limits, pending)) {
        fail(ui_get_string_with_arg_1("W100014", toThousandSeparatorString(limits->getValue(2))));
        return false;
    }
    return true;
}

bool ApplyJoinAllianceValidator::withinLimit(const DataConfig& maxNum, std::size_t pending) {
    // The bound is inclusive: with a limit of 5, 5 pending pass and 6 are refused.
    return static_cast<double>(pending) <= maxNum.getValue(2);
}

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
    if (!limits || limits->getValues().size() <= 2) {
        fail("max_num config error");
        return false;
    }
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const double pending = alliance != nullptr ? static_cast<double>(alliance->getMyApplicants().size()) : 0.0;
    const double limit = limits->getValue(2);
    if (pending > limit) {
        fail(ui_get_string_with_arg_1("W100014", toThousandSeparatorString(limit)));
        return false;
    }
    return true;
}

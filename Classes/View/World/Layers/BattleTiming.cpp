/*
 * Reads a battle's length from the "base_battle" row on each call, giving 0 when the config
 * manager or the row is missing.
 */
#include "View/World/Layers/BattleTiming.h"

#include <memory>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"

namespace world_battle {

double battleSeconds(int position) {
    ConfigManager* configs = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> row = configs != nullptr ? configs->getDataConfig("base_battle") : nullptr;
    return row ? row->getValue(position) : 0.0;
}

}  // namespace world_battle

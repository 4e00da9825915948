#include "Config/World/WorldConfigManager.h"

WorldConfigManager* WorldConfigManager::getInstance() {
    static WorldConfigManager instance;
    return &instance;
}

std::shared_ptr<KingdomWarTitleDesc> WorldConfigManager::getKingdomWarTitleDesc(int id) const {
    return KingdomWarTitleDesc::getKingdomWarTitleDesc(id);
}

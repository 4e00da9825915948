#include "Data/World/TileData.h"

#include <memory>

#include "Config/World/TileDesc.h"

int32_t TileData::generateOldId(int32_t x, int32_t y) {
    // Wraps instead of overflowing for coordinates far off any map.
    return static_cast<int32_t>(static_cast<int64_t>(x) + 2000LL * static_cast<int64_t>(y));
}

bool TileData::isResource() const {
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(resourceId_);
    return desc && (desc->getType() == 0 || desc->getType() == 2);
}

bool TileData::isMonsterResource() const {
    const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(resourceId_);
    return desc && desc->getType() == 1;
}

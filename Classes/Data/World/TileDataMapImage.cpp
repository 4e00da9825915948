// The tile's image on the world map and whether a dead monster's tile is free
// again: both depend on the world controller's state for the tile.
#include <memory>
#include <string>

#include "Config/World/MonsterDesc.h"
#include "Config/World/TileDesc.h"
#include "Controller/WorldController.h"
#include "Data/World/TileData.h"

namespace {
constexpr const char* kNoImage = "map_resource_0000.png";
}  // namespace

std::string TileData::getIconPath() const {
    const int32_t type = getType();
    if (type == City) return WorldController::getStrongholdImage(*this);
    if (type == Camp) return "map_encamp.png";
    // A resource or monster resource shows its description's icon, before a monster's image.
    if (isResource() || isMonsterResource()) {
        if (const std::shared_ptr<TileDesc> desc = TileDesc::getTileDesc(getResourceId())) return desc->getIcon() + ".png";
    }
    if (type == Monster) {
        const std::shared_ptr<MonsterDesc> monster = getMonsterDesc();
        return monster ? monster->getImage() + ".png" : kNoImage;
    }
    return kNoImage;
}

bool TileData::isEmptyTile() const {
    if (getType() != Monster || getMonsterHealth() > 0) return false;
    const WorldController* controller = WorldController::getInstance();
    const int32_t status = controller != nullptr ? controller->getTileAnimationStatus(getId()) : NoAnimation;
    return status == NoAnimation;
}

// The terrain under a drawn tile: the tile-map configuration may swap its
// picture while the tile's content stands on it.
#include <string>

#include "Config/ConfigManager.h"
#include "Config/World/TMXConfig.h"
#include "Data/World/TileData.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"

void WorldMapDataAreaLayer::showReplaceTerrain(TileData& data) {
    ConfigManager* config = ConfigManager::getInstance();
    TMXConfig* tmx = config != nullptr ? config->getTMXConfig() : nullptr;
    if (tmx == nullptr || backgroundLayer == nullptr) return;
    const std::string replacement = tmx->getTMXReplace(data.getServerId(), data.getX(), data.getY());
    if (replacement.empty()) return;
    // Waits for the background layer's terrain layer (see docs/seams.md).
}

void WorldMapDataAreaLayer::showNormalTerrain(const WorldPoint&) {
    if (backgroundLayer == nullptr) return;
    // Waits for the background layer's terrain layer (see docs/seams.md).
}

// The terrain under a drawn tile: the tile-map configuration may swap its
// picture while the tile's content stands on it, and an emptied tile shows
// its own picture again.
#include <string>

#include "Config/ConfigManager.h"
#include "Config/World/TMXConfig.h"
#include "Data/World/TileData.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"

void WorldMapDataAreaLayer::showReplaceTerrain(TileData& data) {
    ConfigManager* config = ConfigManager::getInstance();
    TMXConfig* tmx = config != nullptr ? config->getTMXConfig() : nullptr;
    if (tmx == nullptr || backgroundLayer == nullptr) return;
    WorldMapCarmackLayer* terrain = backgroundLayer->getCarmackLayer();
    if (terrain == nullptr) return;
    const std::string replacement = tmx->getTMXReplace(data.getServerId(), data.getX(), data.getY());
    if (replacement.empty()) return;
    terrain->showReplaceTile(data.getVec3(), replacement + ".png");
}

void WorldMapDataAreaLayer::showNormalTerrain(const WorldPoint& tile) {
    if (backgroundLayer == nullptr) return;
    WorldMapCarmackLayer* terrain = backgroundLayer->getCarmackLayer();
    if (terrain != nullptr) terrain->showNormalTile(tile);
}

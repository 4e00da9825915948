// The main scene's getters and openers of the world screens: bookmarks, marches, battles, the kingdom's city and
// titles and the go-to dialog.

#include <cstdint>

#include "View/Dialog/WorldMapGoDialog.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/ViewConstants.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

// Finds or creates the world screens and opens them. A getter asks findOrCreateScreen for its
// screen type under that type's own tag, and passes its own name along as text. The openers hand
// the screen to openScreen, and those whose content must be filled in add a callable that receives
// the screen by reference.
WorldBookmarkLayer* MainScene::getWorldBookmarkLayer() {
    return findOrCreateScreen<WorldBookmarkLayer>(screen_tag::kWorldBookmarkLayer, "getWorldBookmarkLayer");
}

MarchQueueLayer* MainScene::getMarchQueueLayer() {
    return findOrCreateScreen<MarchQueueLayer>(screen_tag::kMarchQueueLayer, "getMarchQueueLayer");
}

WorldBattleLayer* MainScene::getBattleLayer() {
    return findOrCreateScreen<WorldBattleLayer>(screen_tag::kWorldBattleLayer, "getBattleLayer");
}

WorldKingdomTitleLayer* MainScene::getWorldKingdomTitleLayer() {
    return findOrCreateScreen<WorldKingdomTitleLayer>(screen_tag::kWorldKingdomTitleLayer, "getWorldKingdomTitleLayer");
}

WorldMapGoDialog* MainScene::getWorldMapGoDialog() {
    return findOrCreateScreen<WorldMapGoDialog>(screen_tag::kWorldMapGoDialog, "getWorldMapGoDialog");
}

// ---- Openers.

void MainScene::showMarchQueueLayer() {
    // The second argument refreshes the march list on the very screen being opened, so the opener
    // needs no pointer of its own to it.
    openScreen(getMarchQueueLayer(), [](MarchQueueLayer& screen) { screen.updateMarchQueues(); });
}

// This screen has no getter above, so the lookup is written out here and carries the opener's name
// instead. The server id is captured by value, so the callable does not depend on this call's
// parameter staying alive.
void MainScene::showWorldKingdomCityLayer(int32_t serverId) {
    openScreen(
        findOrCreateScreen<WorldKingdomCityLayer>(screen_tag::kWorldKingdomCityLayer, "showWorldKingdomCityLayer"),
        [serverId](WorldKingdomCityLayer& screen) { screen.updateInfo(serverId); });
}

void MainScene::showBattleLayer() { openScreen(getBattleLayer()); }

void MainScene::showWorldBookmarkLayer() { openScreen(getWorldBookmarkLayer()); }

void MainScene::showWorldKingdomTitleLayer() { openScreen(getWorldKingdomTitleLayer()); }

void MainScene::showWorldMapGoDialog() { openScreen(getWorldMapGoDialog()); }

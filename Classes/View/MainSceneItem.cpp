// The main scene's getters and openers of the item screens: the bag, the item shops, gem removal, resources, gifts,
// the rename and the speed-up chooser.

#include <string>
#include <vector>

#include "Controller/ItemController.h"
#include "View/Common/BoostLayer.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Item/ResourceShopLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/ViewConstants.h"

// Gives the item screens the same two steps: a getter finds or creates the screen under its tag,
// and an opener passes it to openScreen. Openers that take arguments forward them through a setup
// lambda, and the bag is refreshed in the same way; the plain ones leave the content to the
// caller. The use-all result window goes another way, as ItemController shows it and no screen is
// fetched here.
ItemLayer* MainScene::getItemLayer() { return findOrCreateScreen<ItemLayer>(screen_tag::kItemLayer, "getItemLayer"); }

ResourceShopLayer* MainScene::getResourceShopLayer() {
    return findOrCreateScreen<ResourceShopLayer>(screen_tag::kResourceShopLayer, "getResourceShopLayer");
}

ItemPurchaseLayer* MainScene::getItemPurchaseLayer() {
    return findOrCreateScreen<ItemPurchaseLayer>(screen_tag::kItemPurchaseLayer, "getItemPurchaseLayer");
}

UpgradeBuildingShopLayer* MainScene::getUpgradeBuildingShopLayer() {
    return findOrCreateScreen<UpgradeBuildingShopLayer>(screen_tag::kUpgradeBuildingShopLayer,
                                                        "getUpgradeBuildingShopLayer");
}

RemoveGemLayer* MainScene::getRemoveGemLayer() {
    return findOrCreateScreen<RemoveGemLayer>(screen_tag::kRemoveGemLayer, "getRemoveGemLayer");
}

ItemResourceLayer* MainScene::getItemResourceLayer() {
    return findOrCreateScreen<ItemResourceLayer>(screen_tag::kItemResourceLayer, "getItemResourceLayer");
}

ChangeNameLayer* MainScene::getChangeNameLayer() {
    return findOrCreateScreen<ChangeNameLayer>(screen_tag::kChangeNameLayer, "getChangeNameLayer");
}

BoostLayer* MainScene::getBoostLayer() {
    return findOrCreateScreen<BoostLayer>(screen_tag::kBoostLayer, "getBoostLayer");
}

// ---- Openers.

void MainScene::showItemLayer() {
    openScreen(getItemLayer(), [](ItemLayer& screen) { screen.updateItems(); });
}

// Fills the shop for one item and a count. Both numbers are captured by copy and reach updateItems
// unchecked, so zero or negative values are left to the screen.
void MainScene::showUpgradeBuildingShopLayer(int itemId, int count) {
    openScreen(getUpgradeBuildingShopLayer(),
               [itemId, count](UpgradeBuildingShopLayer& screen) { screen.updateItems(itemId, count); });
}

// The list is borrowed, not copied, so the lambda has to run while the caller's vector is still
// alive. An empty list is passed on like any other.
void MainScene::showResourceShopLayer(const std::vector<ResourceType>& types) {
    openScreen(getResourceShopLayer(), [&types](ResourceShopLayer& screen) { screen.updateItems(types); });
}

void MainScene::showUseAllSuccessWindow(const engine::ValueMap& data) {
    // Without an ItemController the call does nothing, and the caller gets no sign of it.
    if (ItemController* items = ItemController::getInstance()) items->showUseAllSuccessWindow(data);
}

void MainScene::showGiftModeLayer(const std::string& receiverId, const std::string& receiverName) {
    // This screen has no getter beside the others, so the opener fetches it by tag and passes its
    // own name as the text. The lambda holds references to both strings and must run before they
    // go away.
    openScreen(findOrCreateScreen<GiftModeLayer>(screen_tag::kGiftModeLayer, "showGiftModeLayer"),
               [&](GiftModeLayer& screen) { screen.updateGiftMode(receiverId, receiverName); });
}

void MainScene::showItemPurchaseLayer() { openScreen(getItemPurchaseLayer()); }

// Opens the same screen as the overload with a list, but does not call updateItems, so the choice
// of resource types is not set here.
void MainScene::showResourceShopLayer() { openScreen(getResourceShopLayer()); }

void MainScene::showUpgradeBuildingShopLayer() { openScreen(getUpgradeBuildingShopLayer()); }

void MainScene::showRemoveGemLayer() { openScreen(getRemoveGemLayer()); }

void MainScene::showItemResourceLayer() { openScreen(getItemResourceLayer()); }

void MainScene::showChangeNameLayer() { openScreen(getChangeNameLayer()); }

void MainScene::showBoostLayer() { openScreen(getBoostLayer()); }

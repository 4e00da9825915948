/*
 * Offers the items that supply a chosen set of resources. updateItems() stores the set and starts
 * the load of the image sheet; the end of that load and each pushed item list both lead to
 * doUpdateItems(), which rebuilds the offers from the item descriptions, the player's holdings and
 * the stronghold's level. The list widget is made on the first rebuild that finds a stronghold and
 * is reused afterwards.
 */
#include "View/Item/ResourceShopLayer.h"

#include <algorithm>
#include <new>

#include "Config/Item/ItemDesc.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
constexpr const char* kSheetList = "plist/item-citybuff-0.plist";
}  // namespace

ResourceShopLayer* ResourceShopLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ResourceShopLayer());
}

ResourceShopLayer::~ResourceShopLayer() {
    // The observer captures this, so it has to go with the layer. The check avoids calling a
    // notification center that is already gone at shutdown.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool ResourceShopLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onItemListUpdated(object); }, PushItemListHandler::kPushed);
    addUIMenu("200600");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool ResourceShopLayer::onClick(engine::Touch* /*touch*/) { return false; }

void ResourceShopLayer::updateItems(const std::vector<ResourceType>& types) {
    // The loader is made only once, so a later call just replaces the set.
    if (!sheetLoader) {
        sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                         [this](engine::Texture*) { loadingResourceFinished(); });
    }
    resourceTypes = types;
}

void ResourceShopLayer::loadingResourceFinished() { doUpdateItems(); }

void ResourceShopLayer::onItemListUpdated(const engine::Notice&) { doUpdateItems(); }

void ResourceShopLayer::doUpdateItems() {
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(Building::TYPE_STRONGHOLD);
    // Without a stronghold there is no level to compare with, and the present list stays as it is.
    if (stronghold == nullptr) return;
    if (itemList == nullptr) {
        itemList = ItemTableViewLayer::create();
        if (itemList == nullptr) return;
        screen_parts::addList(this, itemList, visibleSize);
        itemList->setFavoriteEnabled(false);
    }
    std::vector<int> viewTypes;
    for (ResourceType type : resourceTypes) viewTypes.push_back(ItemResourceLayer::viewTypeOf(type));
    std::vector<ItemTableViewLayer::ShopItem> entries;
    const ItemDescMap all = ItemDesc::getItemDescs();
    for (const auto& [id, desc] : all) {
        if (desc == nullptr) continue;
        const int viewType = static_cast<int>(desc->getViewType());
        // View type 0 never matches, even if a chosen resource maps to it. An empty set gives an
        // empty list.
        if (viewType == 0 || std::find(viewTypes.begin(), viewTypes.end(), viewType) == viewTypes.end()) continue;
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(id);
        const bool held = owned != nullptr && owned->getCount() > 0;
        // Held items skip the level test. At stronghold level 10, an item not held is offered with
        // sale level 9 but not with 10.
        if (!held && desc->getSaleLevel() >= stronghold->getLevel()) continue;
        entries.push_back({desc, held ? ItemWidget::ButtonMode::Use : ItemWidget::ButtonMode::BuyAndUse});
    }
    itemList->updateShopItems(entries, static_cast<int>(getUIResourceMenuHeight()), false);
}

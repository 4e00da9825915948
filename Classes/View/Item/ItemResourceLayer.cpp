/*
 * Shows the items that add the selected city resource under a row of resource tabs, with the
 * village's current amounts on the tabs. updateResource stores the resource and requests the item
 * list; the first answer starts loading the icon sheet, and the finished sheet reveals the tabs
 * and fills the table. Later answers refill the table directly. Tab clicks, the sheet and list
 * answers all go through changeResourceTab, so currentResource and the highlighted tab stay in
 * step. Amounts are repainted on a resource notice and from the frame update.
 */
#include "View/Item/ItemResourceLayer.h"

#include <cstdint>
#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Constants/ui/ui.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "Constants/ResponseConstants.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemListWait.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Ties a tab's panel name to its resource and to the view type its items carry. With IRON
// selected, for example, Panel_4 is highlighted and items of view type 12 are listed.
struct Tab {
    const char* panel;
    ResourceType type;
    int viewType;
};
constexpr Tab kTabs[] = {
    {"Panel_2", STONE, 10}, {"Panel_3", WOOD, 11}, {"Panel_4", IRON, 12}, {"Panel_5", FOOD, 13}, {"Panel_6", GOLD, 14},
};
constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
constexpr const char* kSheetList = "plist/item-citybuff-0.plist";

}  // namespace

ItemResourceLayer* ItemResourceLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemResourceLayer());
}

ItemResourceLayer::~ItemResourceLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// A type without a tab gives 0, which getShopItems takes as nothing to list.
int ItemResourceLayer::viewTypeOf(ResourceType type) {
    for (const Tab& tab : kTabs) {
        if (tab.type == type) return tab.viewType;
    }
    return 0;
}

bool ItemResourceLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    item_list_wait::observeItemList(this, [this](const engine::Notice& object) { onItemListUpdated(object); });
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onResourceUpdated(object); }, UI_RESOURCE_UPDATED);
    item_list_wait::endWithDimming(wait, maskLayer);
    addUIMenu("200600");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    addPoolWidget(this, &pool, tabBar, kTabLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kTabsHeight));
    if (tabBar != nullptr) {
        tabBar->setVisible(false);
        tabBar->setLocalZOrder(500);
        // A panel missing from the layout is left out of the map, so the loops over resourceTabs
        // simply pass over that resource.
        for (const Tab& tab : kTabs) {
            if (engine::Widget* panel = ui_get_child_widget(tabBar, tab.panel)) resourceTabs[tab.type] = panel;
        }
    }
    updateResourceButtons();
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    scheduleUpdate();
    return true;
}

engine::Widget* ItemResourceLayer::getResourceTab(ResourceType type) const {
    const auto found = resourceTabs.find(type);
    return found != resourceTabs.end() ? found->second : nullptr;
}

void ItemResourceLayer::updateResource(ResourceType type) {
    if (wait.isWaiting()) return;
    // Stored before the request goes, because the answer and the sheet callback both read
    // currentResource to choose the tab.
    currentResource = type;
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    wait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
}

void ItemResourceLayer::onItemListUpdated(const engine::Notice&) {
    wait.answered();
    // The loader is made once, on the first answer. Until its sheet is in, resourceLoaded stays
    // false and further answers do not fill the table.
    if (!sheetLoader) {
        sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                         [this](engine::Texture*) { loadingResourceFinished(); });
    }
    if (resourceLoaded) changeResourceTab(currentResource, true);
}

void ItemResourceLayer::onResourceUpdated(const engine::Notice&) { updateResourceButtons(); }

void ItemResourceLayer::loadingResourceFinished() {
    resourceLoaded = true;
    if (tabBar != nullptr) tabBar->setVisible(true);
    changeResourceTab(currentResource, false);
}

void ItemResourceLayer::changeResourceTab(ResourceType type, bool keepPosition) {
    currentResource = type;
    for (const auto& [resource, tab] : resourceTabs) game::ui::setVisible(tab, "Image_4", resource == type);
    // The table is made on the first tab change, so it does not exist before the sheet has loaded.
    // If creation fails, the next change tries again.
    if (tableLayer == nullptr) {
        tableLayer = ItemTableViewLayer::create();
        if (tableLayer == nullptr) return;
        screen_parts::addList(
            this, tableLayer,
            engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kTabsHeight));
        tableLayer->setFavoriteEnabled(false);
    }
    // The top border covers the resource menu and the tab row, so the rows begin below both.
    tableLayer->updateShopItems(getShopItems(), static_cast<int>(getUIResourceMenuHeight() + kTabsHeight),
                                keepPosition);
}

std::vector<ItemTableViewLayer::ShopItem> ItemResourceLayer::getShopItems() const {
    std::vector<ItemTableViewLayer::ShopItem> entries;
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(Building::TYPE_STRONGHOLD);
    if (stronghold == nullptr) return entries;
    const int viewType = viewTypeOf(currentResource);
    if (viewType == 0) return entries;
    const ItemDescMap all = ItemDesc::getItemDescs();
    for (const auto& [id, desc] : all) {
        if (desc == nullptr || static_cast<int>(desc->getViewType()) != viewType) continue;
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(id);
        // Owned items are listed whatever their sale level. An unowned item with sale level 10 is
        // left out at stronghold level 9 and offered as buy-and-use from level 10.
        const bool held = owned != nullptr && owned->getCount() > 0;
        if (!held && desc->getSaleLevel() > stronghold->getLevel()) continue;
        entries.push_back({desc, held ? ItemWidget::ButtonMode::Use : ItemWidget::ButtonMode::BuyAndUse});
    }
    return entries;
}

void ItemResourceLayer::updateResourceButtons() {
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    if (city == nullptr) return;
    for (const auto& [resource, tab] : resourceTabs) {
        engine::Text* label = ui_get_child_text(tab, "Label_6");
        if (label == nullptr) continue;
        const std::string text = num_to_text<long long>(static_cast<long long>(city->getResource(resource)));
        // The label is set only when its text differs, as this runs often and the amount is
        // usually unchanged.
        if (label->getString() != text) label->setString(text);
    }
}

bool ItemResourceLayer::onClick(engine::Touch* touch) {
    for (const auto& [resource, tab] : resourceTabs) {
        // The bar is hidden until the sheet has loaded, so its tabs take no clicks before then.
        if (tab != nullptr && tab->isVisible() && tabBar != nullptr && tabBar->isVisible() && ui_is_clicked(tab, touch)) {
            changeResourceTab(resource, false);
            return true;
        }
    }
    return false;
}

void ItemResourceLayer::update(float) {
    // Runs on calls 0, 10, 20 and so on, so the amounts follow changes that come without a notice.
    if (frameCounter++ % 10 == 0) updateResourceButtons();
}

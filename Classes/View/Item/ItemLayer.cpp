/*
 * Runs the item screen from its list request to the filled table. updateItems() dims the screen
 * and asks for the list; the first awaited answer starts loading the icon sheet, and only then are
 * banner, tabs and table built. Tab taps end in changeCategory(), which hands the table the
 * current category and mode. The random city move has its own wait but shares the dim layer, and
 * its answer closes the screens and continues on the world map.
 */
#include "View/Item/ItemLayer.h"

#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/ResponseConstants.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemTableViewLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/World/WorldMapLayer.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/Widget.h"

namespace {

// The index is the category number, so panels and titles must keep the same order: category 2 is
// "Panel_25" with title "200705".
constexpr const char* kCategoryPanels[ItemLayer::kCategoryCount] = {"Panel_23", "Panel_24", "Panel_25", "Panel_26",
                                                                    "Panel_27"};
constexpr const char* kCategoryTitles[ItemLayer::kCategoryCount] = {"200703", "200704", "200705", "200706",
                                                                    "200707"};
// The rows start this far under the resource bar and the shop banner.
constexpr float kTabsHeight = 115;

// A tab carries two pictures and two labels, one pair for each state; exactly one pair is shown.
void showPair(engine::Widget* tab, bool selected) {
    game::ui::setVisible(tab, "Image_a1", selected);
    game::ui::setVisible(tab, "Label_a2", selected);
    game::ui::setVisible(tab, "Image_a3", !selected);
    game::ui::setVisible(tab, "Label_a4", !selected);
}

}  // namespace

ItemLayer* ItemLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemLayer());
}

ItemLayer::~ItemLayer() {
    // The observers capture this layer, so they must be removed before it dies. The check covers
    // shutdown, when the centre may have been destroyed first.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool ItemLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("item");
    addUIMenu("200700");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    auto& center = engine::NotificationCenter::getInstance();
    // The pushed list and the answered list share one handler, which tells by the wait whether the
    // screen still needs them.
    center.addObserver(
        this, [this](const engine::Notice& object) { onRandomMoveCityUpdated(object); }, notice::kWorldMoveCityOk);
    center.addObserver(
        this, [this](const engine::Notice& object) { onItemListUpdated(object); }, notice::kUiItemListUpdated);
    center.addObserver(
        this, [this](const engine::Notice& object) { onItemListUpdated(object); }, PushItemListHandler::kPushed);
    center.addObserver(
        this, [this](const engine::Notice& object) { onWorldCityMoveCanceled(object); }, UI_WORLD_MOVE_CITY_CANCEL);
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    // Both waits use the same dim layer. If the list answer comes while a move is still waiting,
    // the screen must stay dark until the move ends too.
    const auto undim = [this](RequestWait::End) {
        if (dimLayer != nullptr && !wait.isWaiting() && !moveWait.isWaiting()) dimLayer->setVisible(false);
    };
    wait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    wait.setOnEnd(undim);
    // The move item's use: its refusal ends the move; its answer is the move.
    moveWait.keepWhenNothingSent(true);
    // Beyond the errors that end the list wait, a refused item use ends this one.
    moveWait.endOn({}, {notice::kUiUseItemError, USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    moveWait.setOnEnd(undim);
    return true;
}

MainScene* ItemLayer::getMainScene() const {
    // Valid only while the layer is a direct child of the main scene; with another parent, or
    // none, the result is null.
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) ENGINE_ASSERT_LOG();
    return scene;
}

engine::Widget* ItemLayer::getCategoryTab(ItemCategory which) const {
    const auto found = categoryTabs.find(which);
    return found != categoryTabs.end() ? found->second : nullptr;
}

void ItemLayer::updateItems() {
    // A second opening during a running request joins it instead of sending another.
    if (wait.isWaiting()) return;
    // Nothing here takes the dimming off again: the end handler set in init() does.
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    wait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
}

void ItemLayer::onItemListUpdated(const engine::Notice&) {
    // The observers also hear lists this screen did not ask for; those, and lists arriving while
    // it is hidden, are dropped.
    if (!isVisible() || !wait.isWaiting()) return;
    wait.answered();
    // The sheet is loaded once per layer. On later openings the answer merely ends the wait, as
    // the tabs and table already exist or are on their way.
    if (sheetLoader) return;
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture*) { loadingResourceFinished(); });
}

void ItemLayer::loadingResourceFinished() {
    sheetLoaded = true;
    // The banner is made at most once, and only when there is one to show.
    if (banner == nullptr && RechargeBannerWidget::canShowBanner()) banner = RechargeBannerWidget::addBanner(this);
    // Tabs come before the mode change, which highlights them and then creates and fills the
    // table.
    initTabWidget();
    changeShopMode(mode);
}

void ItemLayer::initTabWidget() {
    if (tabWidget != nullptr) return;
    // Measured from the bottom: with a height of 1000, a resource bar of 100 and a banner of 80, y
    // is 1000 - 100 - 80 - 115 = 705. initShopLayer() gives the list the same figure as its
    // height, so change both together.
    addWidget(this, tabWidget, kTabLayout,
              engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - RechargeBannerWidget::getBannerHeight() -
                                  kTabsHeight));
    if (tabWidget == nullptr) return;
    tabWidget->setLocalZOrder(500);
    guideWidgets["item_tab"] = tabWidget;
    shopTab = ui_get_child_widget(tabWidget, "Panel_3");
    myItemsTab = ui_get_child_widget(tabWidget, "Panel_4");
    // Both labels of a tab get the same words, because showPair() later shows one or the other.
    for (auto [tab, key] : {std::make_pair(shopTab, "200701"), std::make_pair(myItemsTab, "200702")}) {
        for (const char* label : {"Label_a2", "Label_a4"}) {
            game::ui::setVisible(tab, label, true);
            game::ui::setText(tab, label, key);
        }
    }
    for (int i = 0; i < kCategoryCount; ++i) {
        engine::Widget* tab = ui_get_child_widget(tabWidget, kCategoryPanels[i]);
        // A panel missing from the layout gets no entry, so the map holds no null tabs and its
        // users need not check for them.
        if (tab == nullptr) continue;
        categoryTabs[i] = tab;
        game::ui::setVisible(tab, "Label_21", true);
        game::ui::setText(tab, "Label_21", kCategoryTitles[i]);
    }
}

// The chosen category survives the switch; going through changeCategory() refills the table for
// the new mode.
void ItemLayer::changeShopMode(int newMode) {
    mode = newMode;
    showPair(shopTab, mode == Shop);
    showPair(myItemsTab, mode == MyItems);
    changeCategory(category);
}

void ItemLayer::changeCategory(ItemCategory newCategory) {
    category = newCategory;
    // Marks the tab of the chosen category and clears the mark on the others.
    for (const auto& [which, tab] : categoryTabs) game::ui::setVisible(tab, "Image_18", which == category);
    // Creates the table at the first call and does nothing at later ones.
    initShopLayer();
    if (itemTable != nullptr) itemTable->updateShopItems(category, mode == MyItems);
}

void ItemLayer::initShopLayer() {
    if (itemTable != nullptr) return;
    itemTable = ItemTableViewLayer::create();
    if (itemTable == nullptr) return;
    screen_parts::addList(this, itemTable,
                          engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() -
                                                              RechargeBannerWidget::getBannerHeight() - kTabsHeight));
    itemTable->setFavoriteEnabled(true);
}

bool ItemLayer::onClick(engine::Touch* touch) {
    // While a move is pending the tap is swallowed, so tabs and banner cannot change under it.
    if (moveWait.isWaiting()) return true;
    if (shopTab != nullptr && ui_is_clicked(shopTab, touch)) {
        changeShopMode(Shop);
        return true;
    }
    if (myItemsTab != nullptr && ui_is_clicked(myItemsTab, touch)) {
        changeShopMode(MyItems);
        return true;
    }
    for (const auto& [which, tab] : categoryTabs) {
        if (ui_is_clicked(tab, touch)) {
            // Returns at once after the change, since one tap picks one category.
            changeCategory(which);
            return true;
        }
    }
    // The banner takes its taps, and a tap beside its button never falls through.
    return banner != nullptr && (banner->onClick(touch) || ui_is_clicked(banner, touch));
}

void ItemLayer::startRandomMoveCity() {
    // A repeated start would restart the wait, so it is ignored until the first has ended.
    if (moveWait.isWaiting()) return;
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    // The use of the move item goes out once the player confirms; the
    // overlay awaits that use and no other, and the time-out runs from its start.
    moveWait.start(dimLayer, nullptr);
    // The item id narrows the awaited request: using a different item does not count as the move.
    moveWait.await("ui", {{"item_id", engine::Value(ItemTableViewLayer::kRandomMoveItem)}});
}

void ItemLayer::onRandomMoveCityUpdated(const engine::Notice& object) {
    if (!isVisible() || !moveWait.isWaiting()) return;
    // The wait ends before the data is checked, so an answer without coordinates still brings the
    // screen back to life.
    moveWait.answered();
    const auto* map = object.map();
    if (map == nullptr || map->count("x") == 0 || map->count("y") == 0) return;
    GameUser* user = GameUser::getInstance();
    // The server id is optional in the answer; without it the player's current world is taken.
    const WorldPoint to{static_cast<float>(map->at("x").asInt()), static_cast<float>(map->at("y").asInt()),
                        static_cast<float>(map->count("server_id") > 0 ? map->at("server_id").asInt()
                                                                       : user->getWorldServerId())};
    // Checked before anything closes, because the move cannot be shown without the village's
    // position.
    if (user->getVillage() == nullptr) return;
    MainScene* scene = getMainScene();
    if (scene == nullptr) return;
    // This screen is gone after closeUILayers: nothing of it is used below.
    scene->closeUILayers();
    // The world map is looked up after the switch, and moved to the target before the move is
    // shown.
    scene->switchToWorldMode();
    if (WorldMapLayer* world = scene->getWorldMapLayer()) world->goTo(to, false);
    // Put off to a later run on the GL thread. The callback captures the scene and the target by
    // value, not this layer, which no longer exists by then.
    engine::Director::getInstance().getScheduler().runOnGlThread([scene, to] {
        GameUser* player = GameUser::getInstance();
        const std::shared_ptr<Village> village = player->getVillage();
        // User data may have changed while the callback waited, so the village is fetched and
        // checked again.
        if (village == nullptr) return;
        // The start point is the position the village data holds when the callback runs.
        const WorldPoint from{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                              static_cast<float>(player->getWorldServerId())};
        if (WorldMapLayer* world = scene->getWorldMapLayer()) world->showMoveCity(from, to);
    });
}

// Ending the wait also clears the dimming, unless the list is still being awaited.
void ItemLayer::onWorldCityMoveCanceled(const engine::Notice&) { moveWait.cancel(); }

void ItemLayer::onExit() {
    // The bottom menu's highlight is cleared whenever this screen leaves the stage, whichever way
    // it was closed.
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

/*
 * Shows item rows in a scrolling table and carries out buy, use and buy-and-use from them. Callers
 * give a category, a predicate or ready entries; these become sorted ItemInfo records, from which
 * the table builds its rows. A tap passes guard(), then special checks, a route to another screen
 * or a confirmation, and ends in a request held by replyWait. The answer or failure clears the
 * loading marks, refreshes the rows and releases the list. The busy flag covers a whole action,
 * while awaitingBuyReply and awaitingUseReply tell the answer handler which kind of request to
 * finish.
 */
#include "View/Item/ItemTableViewLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "2d/Call.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Controller/ItemController.h"
#include "Controller/VipController.h"
#include "Controller/WorldController.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/User/ItemBoxData.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/PushItemListHandler.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Lord/Hero/HeroHeadsLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

namespace {

constexpr const char* kTutorialRow = "item_widget";
constexpr int kChestType = 4;
constexpr int kXpPara = 105;
constexpr int kEnergyPara = 107;
constexpr int kVipPointViewType = 4;

}  // namespace

ItemTableViewLayer* ItemTableViewLayer::create() {
    auto* layer = new (std::nothrow) ItemTableViewLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The observers capture this layer, so they are removed before it goes, unless the notification
// centre itself is already gone.
ItemTableViewLayer::~ItemTableViewLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    itemInfos.clear();
    buyHandler = nullptr;
    useHandler = nullptr;
    buyAndUseHandler = nullptr;
}

bool ItemTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // Borders and cell size are set before initTableView builds the table. The height of 176 is
    // only the fallback, as each row reports its own.
    topBorder = getUIResourceMenuHeight() + RechargeBannerWidget::getBannerHeight() + 115;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = 176;
    initTableView();

    auto& center = engine::NotificationCenter::getInstance();
    auto on = [&](const char* name, void (ItemTableViewLayer::*handler)(const engine::Notice&)) {
        center.addObserver(
            this, [this, handler](const engine::Notice& object) { (this->*handler)(object); }, name);
    };
    // These observers take the notice from any sender, unlike the onOwn ones below, which are
    // bound to this list as sender.
    on(notice::kUiItemListUpdated, &ItemTableViewLayer::onItemUpdated);
    on(UI_WORLD_MOVE_CITY_CANCEL, &ItemTableViewLayer::onItemUpdated);
    for (const char* name : {notice::kUiModifyHeroHeadOk, notice::kUiModifyHeroNameOk, notice::kUiModityUsernameOk,
                             notice::kUiModifyHeadOk})
        on(name, &ItemTableViewLayer::onNameOrHeadModified);
    on(PushItemListHandler::kPushed, &ItemTableViewLayer::onItemPushed);
    for (const char* name : {user_answer::kUseItemOk, BuyItemHandler::kBought, notice::kUiUseItemError})
        on(name, &ItemTableViewLayer::onItemBuyOrUseUpdated);
    // The use flows' notices this list started, and no other list's.
    const engine::RefCounted* self = this;
    auto onOwn = [&](const char* name, void (ItemTableViewLayer::*handler)(const engine::Notice&)) {
        center.addObserver(
            this, [this, handler](const engine::Notice& object) { (this->*handler)(object); }, name, self);
    };
    onOwn(ItemController::kUseAllConfirm, &ItemTableViewLayer::onUseAllItemConfirmUseAll);
    onOwn(ItemController::kUseAllUseOne, &ItemTableViewLayer::onUseAllItemConfirmUseOne);
    onOwn(ItemController::kUseAllCancel, &ItemTableViewLayer::onUseAllItemCancel);
    onOwn("ui_use_all_item_do_use_all", &ItemTableViewLayer::onUseAllItemDoUseAll);
    onOwn("ui_use_all_item_do_use_one", &ItemTableViewLayer::onUseAllItemDoUseOne);
    on(notice::kUiItemMultipleChoiceOk, &ItemTableViewLayer::onItemMultipleChoiceOK);
    // Only the two error notices end the wait by themselves. A successful answer ends it through
    // the handlers, which call answered().
    replyWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    replyWait.setOnEnd([this](RequestWait::End end) {
        // An answered wait needs nothing here, because the handler that called answered() does the
        // refresh itself.
        if (end == RequestWait::End::Answered) return;
        // Refused (also before it went), lost or given up: the list is freed as an answer frees it.
        onItemBuyOrUseUpdated(nullptr);
    });

    initHandlers();
    scheduleUpdate();
    return true;
}

void ItemTableViewLayer::update(float) {
    // Scrolling is locked while an enforced tutorial runs, and checked each frame so that it comes
    // back as soon as the tutorial ends.
    if (tableView != nullptr) tableView->setTouchEnabled(!NewTutorialConfig::isInEnforcedTutorial());
}

// ---- table

ssize_t ItemTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(itemInfos.size());
}

engine::Size ItemTableViewLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    // An index outside the records is logged and given the default size, so a stale index never
    // reads past the end of itemInfos.
    if (idx < 0 || static_cast<std::size_t>(idx) >= itemInfos.size()) {
        ENGINE_ASSERT_LOG();
        return engine::Size(cellWidth, cellHeight);
    }
    return engine::Size(cellWidth, ItemWidget::getItemHeight(*itemInfos[idx]));
}

engine::Widget* ItemTableViewLayer::createItem(int32_t) { return ItemWidget::create(); }

engine::TableCell* ItemTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    ItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, itemInfos.size(), &row);
    // The record is read only when rowCell hands back a row.
    if (row != nullptr) {
        row->setVisible(true);
        updateItem(row, itemInfos[idx]);
    }
    return cell;
}

// Binds a row to its record and hands it the shared handlers on every fill. The first chest row
// that can be used also becomes the tutorial's target; later ones leave it alone until updateItems
// clears the entry for a new fill.
void ItemTableViewLayer::updateItem(ItemWidget* row, const std::shared_ptr<ItemWidget::ItemInfo>& info) {
    if (row == nullptr) return;
    row->setFavoriteEnabled(favoriteEnabled);
    row->updateItem(info, isButtonsEnabled());
    row->onBuyClicked = buyHandler;
    row->onUseClicked = useHandler;
    row->onBuyAndUseClicked = buyAndUseHandler;
    const std::shared_ptr<ItemConfig> config = info ? ItemConfig::getItemConfig(info->itemId) : nullptr;
    if (config != nullptr && config->getType() == kChestType && info->mode == ItemWidget::ButtonMode::Use &&
        guideWidgets.find(kTutorialRow) == guideWidgets.end())
        guideWidgets[kTutorialRow] = row;
}

// True while a record waits for its request. The mark sits in the record rather than the row, so
// it survives the row being scrolled away.
bool ItemTableViewLayer::hasLoadingRecord() const {
    return std::any_of(itemInfos.begin(), itemInfos.end(),
                       [](const auto& info) { return info != nullptr && info->loadingAnimation; });
}

// A single loading record disables the buttons of all rows, so a second action cannot start from
// another row.
bool ItemTableViewLayer::isButtonsEnabled() const { return !hasLoadingRecord() && buttonsEnabled; }

// Repaints the visible rows only. The others pick up the current button state in updateItem(row,
// info) when the table asks for them.
void ItemTableViewLayer::updateItems() {
    const bool enabled = isButtonsEnabled();
    for (const auto& [index, widget] : visibleItems) {
        if (auto* row = dynamic_cast<ItemWidget*>(widget)) row->updateItem(enabled);
    }
}

// Gives null when the item's row is not among the visible ones. buyItem does nothing with a null
// row.
ItemWidget* ItemTableViewLayer::rowOf(int itemId) const {
    for (const auto& [index, widget] : visibleItems) {
        auto* row = dynamic_cast<ItemWidget*>(widget);
        if (row != nullptr && row->getDataIndex() == itemId) return row;
    }
    return nullptr;
}

bool ItemTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<ItemWidget>(touch);
}

// Extends the base answer with the chest row's own vertical offset, and reports no button when no
// usable chest row has been bound since the last fill.
bool ItemTableViewLayer::getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) {
    if (!TableViewLayer::getUIButtonInfo(position, size, align)) return false;
    const auto found = guideWidgets.find(kTutorialRow);
    auto* row = found != guideWidgets.end() ? dynamic_cast<ItemWidget*>(found->second) : nullptr;
    if (row == nullptr) return false;
    position->y += row->getItemOffsetHeight();
    return true;
}

// ---- filling

void ItemTableViewLayer::updateShopItems(int newCategory, bool myItems) {
    // The category and mode are kept because doRefreshOnItemUsed needs them to rebuild the owned
    // items after a use.
    category = newCategory;
    myItemsMode = myItems;
    if (myItemsMode) {
        updateMyItems();
        return;
    }
    // The shop view takes items that are on sale, belong to this first tab and have a config; all
    // of them get the buy button.
    updateItemsIf([newCategory](const std::shared_ptr<ItemDesc>& desc) {
        const bool include = desc != nullptr && UserDataManager::getInstance()->isOnSaleItem(desc->getId()) &&
                             desc->getFirstTab() == newCategory && ItemConfig::getItemConfig(desc->getId()) != nullptr;
        return std::make_pair(include, ItemWidget::ButtonMode::Buy);
    });
}

// The caller picks the items and their buttons. The view area changes first, so that the table is
// filled at its new size.
void ItemTableViewLayer::updateShopItems(const std::vector<ShopItem>& entries, int top, bool keepPosition) {
    changeViewArea(top);
    updateItems(entries, keepPosition);
}

void ItemTableViewLayer::updatePredicateItems(const Predicate& predicate, int top) {
    changeViewArea(top);
    updateItemsIf(predicate);
}

void ItemTableViewLayer::updateMyItems() {
    const int shown = category;
    updateItemsIf([shown](const std::shared_ptr<ItemDesc>& desc) {
        const auto leftOut = std::make_pair(false, ItemWidget::ButtonMode::None);
        if (desc == nullptr || desc->getFirstTab() != shown) return leftOut;
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(desc->getId());
        if (config == nullptr) return leftOut;
        // Tested before ownership, so the chest for the next stronghold upgrade is listed as
        // locked even when the player holds none.
        if (isLevelUpChest(config)) return std::make_pair(true, ItemWidget::ButtonMode::Locked);
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(desc->getId());
        if (owned == nullptr || owned->getCount() <= 0) return leftOut;
        // An owned item that cannot be used is still listed, but without a button.
        return std::make_pair(true, desc->getUse() != 0 ? ItemWidget::ButtonMode::Use : ItemWidget::ButtonMode::None);
    });
}

// Offers the predicate only items that have both a description and a config, so predicates given
// by callers need no null check for either.
void ItemTableViewLayer::updateItemsIf(const Predicate& predicate) {
    std::vector<ShopItem> entries;
    const ItemDescMap all = ItemDesc::getItemDescs();
    for (const auto& [id, desc] : all) {
        if (desc == nullptr || ItemConfig::getItemConfig(id) == nullptr) continue;
        const auto [include, mode] = predicate(desc);
        if (include) entries.push_back(ShopItem{desc, mode});
    }
    updateItems(entries, false);
}

// The common end of all filling paths. It drops entries without a description, since the sort
// reads it, and orders the rest by bag order; the stable sort keeps equal orders as they came. New
// records start without loading marks, and the awaited-reply flags are reset with them.
void ItemTableViewLayer::updateItems(const std::vector<ShopItem>& entries, bool keepPosition) {
    awaitingBuyReply = false;
    awaitingUseReply = false;
    std::vector<ShopItem> sorted;
    for (const ShopItem& entry : entries) {
        if (entry.desc != nullptr) sorted.push_back(entry);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const ShopItem& a, const ShopItem& b) {
        return a.desc->getOrderBag() < b.desc->getOrderBag();
    });
    itemInfos.clear();
    for (const ShopItem& entry : sorted)
        itemInfos.push_back(std::make_shared<ItemWidget::ItemInfo>(entry.desc->getId(), entry.mode));
    // Cleared before the table is rebuilt, so that updateItem can choose a chest row from the new
    // content.
    guideWidgets.erase(kTutorialRow);
    if (keepPosition) {
        reloadHoldingPosition(nullptr);
    } else {
        resetTableView();
    }
    updateItems();
}

// Rebuilds the table and keeps the same rows at the top of the view. The offset counts from the
// bottom of the content, so a change in height has to be added to it. With an old height of 1760,
// a new one of 1584 and an offset of -880, the new offset is -880 + 176 = -704; the part hidden
// above stays in step, as 1760 - 880 and 1584 - 704 are both 880. Without a rebuild function the
// table is just reset.
void ItemTableViewLayer::reloadHoldingPosition(const std::function<void()>& rebuild) {
    if (tableView == nullptr) {
        if (rebuild) rebuild();
        return;
    }
    const engine::Vec2 offset = tableView->getContentOffset();
    const float oldHeight = tableView->getContentSize().height;
    if (rebuild) {
        rebuild();
    } else {
        resetTableView();
    }
    const float newHeight = tableView->getContentSize().height;
    tableView->setContentOffset(engine::Vec2(offset.x, offset.y + (oldHeight - newHeight)), false);
}

// A switch for the owner of the list, kept apart from the loading marks. Buttons work only when
// both allow it.
void ItemTableViewLayer::setButtonsEnabled(bool enabled) {
    buttonsEnabled = enabled;
    updateItems();
}

void ItemTableViewLayer::setBordersAndReset(float top, float bottom) {
    topBorder = top;
    bottomBorder = bottom;
    initTableView();
}

// Recomputes the view size from the new top and the standing bottom border. With a view height of
// 1000, a top of 200 and a bottom of 150, the table gets 650.
void ItemTableViewLayer::changeViewArea(int top) {
    topBorder = static_cast<float>(top);
    const engine::Size size(viewWidth, viewHeight - topBorder - bottomBorder);
    setContentSize(size);
    if (tableView != nullptr) tableView->setViewSize(size);
}

// ---- classification

bool ItemTableViewLayer::isLevelUpChest(const std::shared_ptr<ItemConfig>& config) {
    if (config == nullptr || config->getType() != kChestType) return false;
    BuildingConfigManager* buildings = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc = buildings != nullptr ? buildings->getBuildingDesc(kStrongholdType) : nullptr;
    if (desc == nullptr) return false;
    const std::vector<std::string>& rewards = desc->getUpgradeRewards();
    if (rewards.empty()) return false;
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(kStrongholdType);
    if (stronghold == nullptr) return false;
    const int level = stronghold->getLevel();
    // The current level is the index of the next upgrade's reward: level 5 reads rewards[5]. At
    // the maximum level, or past the end of the list, there is no such reward and no chest
    // matches.
    if (level < 0 || level >= desc->getMaxLevel() || static_cast<std::size_t>(level) >= rewards.size()) return false;
    return std::atoi(rewards[level].c_str()) == config->getId();
}

bool ItemTableViewLayer::isXpItem(const std::shared_ptr<ItemConfig>& config) {
    return config != nullptr && config->getPara1() == kXpPara;
}

bool ItemTableViewLayer::isEnergyItem(const std::shared_ptr<ItemConfig>& config) {
    return config != nullptr && config->getPara1() == kEnergyPara;
}

bool ItemTableViewLayer::isVipPointItem(const std::shared_ptr<ItemDesc>& desc) {
    return desc != nullptr && static_cast<int>(desc->getViewType()) == kVipPointViewType;
}

// ---- flows

bool ItemTableViewLayer::isTimeValid() const { return std::llabs(client_timestamp() - lastActionTime) >= kActionGapMs; }

// Drops a tap while an action runs or shortly after one began or ended. The time difference is
// taken as an absolute value, so a clock that was set far back does not lock the list.
bool ItemTableViewLayer::guard() const { return !busy && isTimeValid(); }

void ItemTableViewLayer::clearLoading() {
    for (const auto& info : itemInfos) {
        if (info != nullptr) info->loadingAnimation = false;
    }
}

// Releases the list and restarts the gap, so a tap made just as the answer arrives is dropped.
void ItemTableViewLayer::endAction() {
    busy = false;
    lastActionTime = client_timestamp();
}

// Pairs this list, the sender that the onOwn observers are bound to, with a weak token that tells
// whether the layer still lives.
ItemController::FlowOwner ItemTableViewLayer::flowOwner() { return {this, life.weak()}; }

void ItemTableViewLayer::markLoading(int itemId) {
    for (const auto& info : itemInfos) {
        if (info != nullptr && info->itemId == itemId) info->loadingAnimation = true;
    }
}

// Sends a request for a route and lets this list await its answer as a use. If another reply is
// already awaited, the request still goes, but without a wait or a loading mark of its own.
void ItemTableViewLayer::awaitRoute(int itemId, const std::function<void()>& send) {
    if (awaitingUseReply || replyWait.isWaiting()) {
        if (send) send();
        return;
    }
    // The flag and the mark are set before the wait starts, because a request refused at once ends
    // the wait inside start(), and the end handler relies on both to refresh the list.
    awaitingUseReply = true;
    markLoading(itemId);
    updateItems();
    replyWait.start(nullptr, send);
}

// Handles items whose use opens another screen or a city move instead of the plain use request.
// True means the item was routed, even if the screen was not available, and the caller must stop.
// False leaves busy as the caller set it.
bool ItemTableViewLayer::runRoute(int itemId) {
    MainScene* scene = mainScene();
    // A portrait screen sends its change right after it runs the callback:
    // the wait awaits that request, and ends when none went.
    auto portrait = [this, itemId](const char* command) {
        return life.guard([this, itemId, command] {
            awaitRoute(itemId, [this, command] { replyWait.awaitNext(command); });
        });
    };
    // The portrait and rename routes come back through awaitRoute once the player has chosen. The
    // move routes are handed over entirely and set no wait here.
    switch (itemId) {
        case kLordHeadItem:
            if (scene != nullptr) {
                if (LordHeadsLayer* heads = scene->getLordHeadsLayer()) {
                    heads->updateHeads();
                    heads->onChangeLordHead = portrait("muh");
                }
                scene->showLordHeadsLayer();
            }
            break;
        case kLordNameItem:
        case kHeroNameItem:
            if (scene != nullptr) {
                if (ChangeNameLayer* rename = scene->getChangeNameLayer()) {
                    rename->setMode(itemId == kLordNameItem ? ChangeNameLayer::LORD : ChangeNameLayer::HERO);
                    // The rename goes whether or not this list is still there.
                    rename->onChangeName = [this, alive = life.weak(), itemId](const std::function<void()>& send) {
                        // The token is checked before any member is touched, since the callback
                        // can outlive this list.
                        if (alive.expired()) {
                            send();
                        } else {
                            awaitRoute(itemId, send);
                        }
                    };
                }
                scene->showChangeNameLayer();
            }
            break;
        case kHeroHeadItem:
            if (HeroController* heroes = HeroController::getInstance())
                heroes->openHeroHeadsLayer(HeroHeadsLayer::CHANGE, portrait("mhh"));
            break;
        case kRandomMoveItem:
            // When the list sits in the item screen, that screen is told first, before the move is
            // confirmed.
            if (auto* screen = dynamic_cast<ItemLayer*>(getParent())) screen->startRandomMoveCity();
            if (WorldController* world = WorldController::getInstance()) world->confirmMoveCity(itemId);
            break;
        case kNewbieMoveItem:
        case kEpicMoveItem:
            if (WorldController* world = WorldController::getInstance()) world->offerRelocation(itemId);
            break;
        default:
            return false;
    }
    // The other screen has taken over, so the list takes taps again while the player decides
    // there.
    busy = false;
    return true;
}

// Builds the three row callbacks once. updateItem hands the same ones to every row, so they take
// the row and item as arguments and keep no state of their own beyond this layer.
void ItemTableViewLayer::initHandlers() {
    buyHandler = [this](ItemWidget* row, int itemId) {
        if (!guard()) return;
        buyItem(row, itemId, false);
    };

    useHandler = [this](ItemWidget* row, int itemId) {
        if (!guard()) return;
        if (row == nullptr || row->hasLoadingAnimation()) return;
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
        if (desc == nullptr || desc->getUse() == 0 || config == nullptr) return;
        // Set before the checks, because the ok notice leads to onUseAllItemDoUseOne, which reads
        // usingItemId and may come from the energy check below.
        usingItemId = itemId;
        useAllCount = 1;
        engine::Call* ok = postCall("ui_use_all_item_do_use_one");
        engine::Call* cancel = postCall(ItemController::kUseAllCancel);
        HeroController* heroes = HeroController::getInstance();
        // These checks run before busy is set, so returning from them leaves the list free for the
        // next tap.
        if (isXpItem(config) && heroes != nullptr && heroes->checkHasMaxLevel()) return;
        // A true result ends the handler here; ok and cancel are handed over, so the use can still
        // go on from there.
        if (isEnergyItem(config) && heroes != nullptr && heroes->checkCanAddEnergy(config->getPara2(), ok, cancel))
            return;
        VipController* vip = VipController::getInstance();
        if (isVipPointItem(desc) && vip != nullptr && vip->checkCanAddVipPoints()) return;
        ItemController* items = ItemController::getInstance();
        // A chest with a choice of rewards does not go through doUseItem. Its result comes back as
        // a notice to onItemMultipleChoiceOK.
        if (items != nullptr && items->canShowMultipleChoiceWindow(config)) {
            const std::shared_ptr<ItemBoxData> box = UserDataManager::getInstance()->getItemBox(itemId);
            if (box != nullptr && box->rewardContent != nullptr)
                items->showMultipleChoiceWindow(desc, config, box->rewardContent);
            return;
        }
        busy = true;
        lastActionTime = client_timestamp();
        if (runRoute(itemId)) return;
        if (desc->getUseAll() > 0 && items != nullptr) {
            usingItemId = itemId;
            useAllCount = items->getUseAllCount(itemId);
            // With more than one to use, the flow asks first whether to use all or one, and its
            // notices come back to the onUseAll handlers. A count of 5 can so end in doUseItem(id,
            // 5) or doUseItem(id, 1). With a count of one or less the plain use below follows.
            if (useAllCount > 1) {
                items->useAllItem(config, useAllCount, flowOwner());
                return;
            }
        }
        // The ok notice reaches onUseAllItemDoUseOne and sends the request; the cancel notice only
        // clears busy.
        if (items != nullptr) items->useItem(config, ok, cancel);
    };

    buyAndUseHandler = [this](ItemWidget* row, int itemId) {
        if (!guard()) return;
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
        if (config == nullptr || desc == nullptr) return;
        // The row is looked up again: the confirmation may outlast it.
        engine::Call* ok = engine::Call::create(life.guard([this, itemId] { buyItem(rowOf(itemId), itemId, true); }));
        engine::Call* cancel = engine::Call::create(life.guard([this] { busy = false; }));
        HeroController* heroes = HeroController::getInstance();
        // The same checks as for a plain use, made before the purchase so that no coins go into an
        // item that cannot be applied.
        if (isXpItem(config) && heroes != nullptr && heroes->checkHasMaxLevel()) return;
        if (isEnergyItem(config) && heroes != nullptr && heroes->checkCanAddEnergy(config->getPara2(), ok, cancel))
            return;
        VipController* vip = VipController::getInstance();
        if (isVipPointItem(desc) && vip != nullptr && vip->checkCanAddVipPoints()) return;
        busy = true;
        lastActionTime = client_timestamp();
        if (runRoute(itemId)) return;
        // The purchase starts its own action.
        busy = false;
        // buyItem may return before it sets busy, for example when the row is loading, so the flag
        // must already be clear at this point.
        buyItem(row, itemId, true);
    };
}

// Checks the price, asks the player and then sends the request for one item. busy holds through
// the confirmation and is released on cancel, on too few coins or by the answer. With useFlag the
// server request also covers the use.
void ItemTableViewLayer::buyItem(ItemWidget* row, int itemId, bool useFlag) {
    if (row == nullptr || row->hasLoadingAnimation()) return;
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (ItemDesc::getItemDesc(itemId) == nullptr || config == nullptr) return;
    busy = true;
    lastActionTime = client_timestamp();
    // The fraction of the price is cut off, so 99.9 is checked and shown as 99.
    const int price = static_cast<int>(std::trunc(config->getPrice()));
    if (!hasEnoughCoins(price)) {
        busy = false;
        return;
    }
    UIManager::getInstance()->showConfirm(
        getBuyItemConfirmString(itemId), static_cast<double>(price),
        life.guard([this, itemId, useFlag] {
            // Checked again at this point, since another request may have started while the
            // confirmation was open.
            if (awaitingBuyReply || replyWait.isWaiting()) return;
            awaitingBuyReply = true;
            markLoading(itemId);
            // Refused before it went, the check has told the player and the wait frees the list.
            replyWait.start(nullptr, [itemId, useFlag] { UserManager::getInstance()->doBuyItem(itemId, 1, useFlag); });
            updateItems();
            if (itemId == kPurchaseCloseItem && useFlag) {
                // Closing comes last, after the request has gone and the rows are repainted, since
                // it can take away the screen that holds this list.
                if (MainScene* scene = mainScene()) scene->closeItemPurchaseLayer();
            }
        }),
        life.guard([this] { busy = false; }));
}

// Sends the use request. The callers pass usingItemId, so the marked record is the one being used.
// If the request is refused at once, the wait's end handler has already refreshed the list and
// nothing more is done here.
void ItemTableViewLayer::doUseItem(int itemId, int count) {
    if (awaitingUseReply || replyWait.isWaiting()) return;
    awaitingUseReply = true;
    markLoading(usingItemId);
    if (!replyWait.start(nullptr, [itemId, count] { UserManager::getInstance()->doUseItem(itemId, count, true); }))
        return;
    updateItems();
}

void ItemTableViewLayer::doRefreshOnItemUsed() {
    awaitingUseReply = false;
    // Owned items are rebuilt, because the last one of a kind may have been used up and its row
    // must go. Other lists keep their rows and are only repainted.
    if (myItemsMode) {
        reloadHoldingPosition([this] { updateMyItems(); });
    } else {
        updateItems();
    }
    endAction();
}

// ---- answers

void ItemTableViewLayer::onItemUpdated(const engine::Notice&) {
    // New item data replaces whatever the rows were waiting to show, so the marks go before the
    // repaint; otherwise the buttons would stay disabled.
    clearLoading();
    updateItems();
}

// A push that arrives during an awaited reply is left alone, because onItemUpdated would clear the
// loading mark and enable the buttons too early.
void ItemTableViewLayer::onItemPushed(const engine::Notice& object) {
    if (!awaitingBuyReply && !awaitingUseReply) onItemUpdated(object);
}

// The common end of buying and using, for success and failure alike. The flags choose the refresh:
// a purchase reloads the table in place, a use goes through doRefreshOnItemUsed, and an answer
// nobody here awaits only frees the list and repaints it.
void ItemTableViewLayer::onItemBuyOrUseUpdated(const engine::Notice& object) {
    // A use refused for another screen's request (the move overlay's) leaves this list's wait standing.
    if (replyWait.isWaiting() && object.name() == notice::kUiUseItemError && !replyWait.isOwn(object)) return;
    replyWait.answered();
    clearLoading();
    if (awaitingBuyReply) {
        // Cleared before the reload, so that a later push is accepted again.
        awaitingBuyReply = false;
        reloadHoldingPosition(nullptr);
        updateItems();
        endAction();
    } else if (awaitingUseReply) {
        doRefreshOnItemUsed();
    } else {
        endAction();
        updateItems();
    }
}

// A change of name or portrait refreshes the rows in any case, but finishes an action only if this
// list was awaiting a use. The change may also have been made without one of its items.
void ItemTableViewLayer::onNameOrHeadModified(const engine::Notice& object) {
    onItemUpdated(object);
    if (!awaitingUseReply) return;
    replyWait.answered();
    doRefreshOnItemUsed();
}

// The player chose to use all. useItem runs its own checks first, and the request is sent only
// when its ok notice reaches onUseAllItemDoUseAll.
void ItemTableViewLayer::onUseAllItemConfirmUseAll(const engine::Notice&) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(usingItemId);
    ItemController* items = ItemController::getInstance();
    if (config == nullptr || items == nullptr) return;
    items->useItem(config, postCall("ui_use_all_item_do_use_all"), postCall(ItemController::kUseAllCancel));
}

// The same path for a single item, ending in onUseAllItemDoUseOne.
void ItemTableViewLayer::onUseAllItemConfirmUseOne(const engine::Notice&) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(usingItemId);
    ItemController* items = ItemController::getInstance();
    if (config == nullptr || items == nullptr) return;
    items->useItem(config, postCall("ui_use_all_item_do_use_one"), postCall(ItemController::kUseAllCancel));
}

// Nothing was sent, so there is no reply flag or loading mark to undo. The gap is not restarted
// either.
void ItemTableViewLayer::onUseAllItemCancel(const engine::Notice&) { busy = false; }

// useAllCount was stored when the row was tapped, so the request uses the number the player was
// asked about.
void ItemTableViewLayer::onUseAllItemDoUseAll(const engine::Notice&) { doUseItem(usingItemId, useAllCount); }

void ItemTableViewLayer::onUseAllItemDoUseOne(const engine::Notice&) { doUseItem(usingItemId, 1); }

// The choice window reports its success by its own notice, so the list refreshes here without
// ending a wait.
void ItemTableViewLayer::onItemMultipleChoiceOK(const engine::Notice&) {
    clearLoading();
    doRefreshOnItemUsed();
}

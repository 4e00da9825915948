/*
 * Lists the items of one kind that the player can use or buy, for some kinds under a panel with
 * hero or forge details. updatePurchaseItems sets the kind and asks for the item list; the answer
 * loads the sprite sheet once, and doUpdatePurchaseItems runs when both have arrived. That builds
 * the panel first, as the list's top border depends on its height, then fills the list. For hero
 * energy the panel also projects the recovery second by second, and a hero notice starts that
 * projection afresh.
 */
#include "View/Item/ItemPurchaseLayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>

#include "2d/ColorLayer.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Constants/ui/ui.h"
#include "Controller/HeroController.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/User/Item.h"
#include "Constants/ResponseConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemListWait.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSheetImage = "plist/item-citybuff-0.pvr.ccz";
constexpr const char* kSheetList = "plist/item-citybuff-0.plist";
constexpr const char* kRecoverKey = "recover_energy";

// One purchase screen: its title and how its items are chosen. The ids are read only when viewType
// is 0.
struct Kind {
    const char* title;
    int viewType;          // 0: the listed ids
    std::vector<int> ids;  // in this order
};

const std::map<int, Kind>& kinds() {
    static const std::map<int, Kind> table{
        {0, {"160502", 3, {}}},
        {1, {"160503", 5, {}}},
        {2, {"142307", 8, {}}},
        {3, {"161009", 7, {}}},
        {4, {"141905", 0, {1000100}}},
        {5, {"160401", 0, {1000043}}},
        {6, {"301104", 0, {1030100, 1030101, 1030200, 1030201, 1030300, 1030301, 1031600, 1031601}}},
        {7, {"203400", 15, {}}},
        {8, {"205600", 16, {}}},
        {9, {"200602", 0, {1035000, 1035001, 1035002, 1035003, 1035004}}},
        {10, {"200603", 0, {1035100, 1035101, 1035102, 1035103, 1035104}}},
    };
    return table;
}

engine::Widget* required(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

void setBar(engine::Widget* root, float percent) {
    auto* bar = dynamic_cast<engine::LoadingBar*>(required(root, "ProgressBar_5"));
    if (bar == nullptr) return;
    bar->setVisible(true);
    bar->setPercent(percent);
}

}  // namespace

ItemPurchaseLayer* ItemPurchaseLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemPurchaseLayer());
}

ItemPurchaseLayer::~ItemPurchaseLayer() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool ItemPurchaseLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    item_list_wait::observeItemList(this, [this](const engine::Notice& object) { onItemListUpdated(object); });
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onHeroInfoUpdated(object); }, notice::kUiHeroInfoUpdated);
    // dimLayer is still null here; the wait keeps a reference to the field and so sees the mask
    // made below.
    item_list_wait::endWithDimming(wait, dimLayer);
    addUIMenu("");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

bool ItemPurchaseLayer::onClick(engine::Touch* /*touch*/) { return false; }

std::string ItemPurchaseLayer::titleOf(int kind) {
    const auto found = kinds().find(kind);
    return found != kinds().end() ? found->second.title : "";
}

std::string ItemPurchaseLayer::getTitle() const { return titleOf(purchaseKind); }

void ItemPurchaseLayer::updatePurchaseItems(int kind) {
    // The check comes before the kind is stored, so a call during a wait leaves both the kind and
    // the title of the running ask.
    if (wait.isWaiting()) return;
    purchaseKind = kind;
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    setUIMenu(getTitle());
    wait.start(this, [] { UserManager::getInstance()->doGetItemList(-1); });
}

// Runs for the answer and for a push. The loader is made once; until the sheet is there its
// callback draws the list, and afterwards each notice draws it directly.
void ItemPurchaseLayer::onItemListUpdated(const engine::Notice&) {
    wait.answered();
    if (!sheetLoader) {
        sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                         [this](engine::Texture*) { loadingResourceFinished(); });
    }
    if (sheetLoaded) doUpdatePurchaseItems();
}

void ItemPurchaseLayer::loadingResourceFinished() {
    sheetLoaded = true;
    doUpdatePurchaseItems();
}

std::vector<ItemTableViewLayer::ShopItem> ItemPurchaseLayer::getShopItems() const {
    std::vector<ItemTableViewLayer::ShopItem> offers;
    const auto found = kinds().find(purchaseKind);
    if (found == kinds().end()) return offers;
    std::vector<std::shared_ptr<ItemDesc>> taken;
    if (found->second.viewType != 0) {
        const ItemDescMap all = ItemDesc::getItemDescs();
        for (const auto& [id, desc] : all) {
            if (desc != nullptr && static_cast<int>(desc->getViewType()) == found->second.viewType) taken.push_back(desc);
        }
    } else {
        for (int id : found->second.ids) taken.push_back(ItemDesc::getItemDesc(id));
    }
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(Building::TYPE_STRONGHOLD);
    for (const std::shared_ptr<ItemDesc>& desc : taken) {
        if (desc == nullptr) continue;
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(desc->getId());
        // An owned item is offered for use whatever its sale level. One not owned needs a
        // stronghold of that level: a sale level of 10 is left out at level 9 and offered at level
        // 10. Without a stronghold only owned items remain.
        if (owned != nullptr && owned->getCount() > 0) {
            offers.push_back({desc, ItemWidget::ButtonMode::Use});
        } else if (stronghold != nullptr && desc->getSaleLevel() <= stronghold->getLevel()) {
            offers.push_back({desc, ItemWidget::ButtonMode::BuyAndUse});
        }
    }
    return offers;
}

void ItemPurchaseLayer::doUpdatePurchaseItems() {
    initTopWidget();
    updateTopWidget();
    // Must follow initTopWidget, because the list begins below both the menu and the panel: a menu
    // of 100 and a panel of 60 give 160.
    float top = getUIResourceMenuHeight();
    if (topWidget != nullptr) top += topWidget->getContentSize().height;
    // The list layer is built once and joins the touch chain then; later calls only give it new
    // offers.
    if (itemList == nullptr) {
        itemList = ItemTableViewLayer::create();
        if (itemList == nullptr) {
            ENGINE_ASSERT_LOG();
            return;
        }
        itemList->setAnchorPoint(engine::Vec2(0, 0));
        itemList->setBordersAndReset(top, 150);
        itemList->setLocalZOrder(420);
        itemList->setTouchChainPriority(420);
        itemList->setFavoriteEnabled(false);
        addChild(itemList);
        addTouchChainNode(itemList);
        screen_parts::showList(itemList, true);
    }
    itemList->updateShopItems(getShopItems(), static_cast<int>(top), true);
}

void ItemPurchaseLayer::initTopWidget() {
    if (topWidget != nullptr) return;
    const float menu = getUIResourceMenuHeight();
    // For a kind outside these four no panel is built, and the list can start right below the
    // menu. Both hero kinds share a layout, and updateTopWidget picks the panel.
    if (purchaseKind == ForgeMaterials || purchaseKind == ForgeEquipment) {
        addPoolWidget(this, &pool, topWidget, kForgeLayout, engine::Vec2(0, visibleSize.height - menu - 60));
    } else if (purchaseKind == HeroExp || purchaseKind == HeroEnergy) {
        addPoolWidget(this, &pool, topWidget, kHeroLayout, engine::Vec2(0, visibleSize.height - menu - 63));
    }
    if (topWidget != nullptr) topWidget->setLocalZOrder(500);
}

void ItemPurchaseLayer::updateTopWidget() {
    if (topWidget == nullptr) return;
    switch (purchaseKind) {
        case HeroExp: {
            const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
            if (hero == nullptr) return;
            engine::Widget* panel = required(topWidget, "Panel_1");
            game::ui::setVisible(topWidget, "Panel_1", true);
            game::ui::setVisible(topWidget, "Panel_2", false);
            if (panel == nullptr) return;
            game::ui::setRawText(panel, "Label_7", game::ui::getText("160501", std::vector<std::string>{num_to_english_text(hero->getEXP()),
                                                                    num_to_english_text(hero->getExpMax())}));
            // A maximum of 0 would divide by zero, so the bar stays empty then; 50 of 200 gives
            // 25.
            setBar(panel, hero->getExpMax() != 0
                              ? static_cast<float>(hero->getEXP()) * 100.0f / static_cast<float>(hero->getExpMax())
                              : 0.0f);
            game::ui::setRawText(panel, "Label_6", std::to_string(hero->getLevel()));
            break;
        }
        case HeroEnergy:
            game::ui::setVisible(topWidget, "Panel_2", true);
            game::ui::setVisible(topWidget, "Panel_1", false);
            updateHeroEnergy();
            break;
        case ForgeMaterials:
            game::ui::setRawText(topWidget, "Label_text", game::ui::getText("142308"));
            break;
        case ForgeEquipment:
            game::ui::setRawText(topWidget, "Label_text", game::ui::getText("161010"));
            break;
        default:
            break;
    }
}

// The schedule itself is the state, so no separate flag has to be kept in step.
bool ItemPurchaseLayer::isCountingDown() const { return isScheduled(kRecoverKey); }

// Starts the projection over from the hero's present energy, so the elapsed time goes back to 0
// and a running schedule is dropped first.
void ItemPurchaseLayer::updateHeroEnergy() {
    if (purchaseKind != HeroEnergy) return;
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (hero == nullptr) return;
    const double speed = HeroController::getActualEnergySpeed();
    unschedule(kRecoverKey);
    recoverElapsed = 0;
    // The total below divides by the speed; near zero there is no recovery to count, so the panel
    // is drawn once without a schedule.
    if (std::fabs(speed) < 0.000001) {
        recoverTotal = 0;
        recoverEnergy(0);
        return;
    }
    // Seconds until full, cut to whole ones: from 40 to 100 at 0.5 a second gives 120.
    recoverTotal = std::trunc(static_cast<float>((hero->getPhysicalMax() - hero->getPhysical()) / speed));
    schedule([this](float dt) { recoverEnergy(dt); }, 1.0f, kRecoverKey);
    // Draws at once rather than after the first second. It comes after schedule, because with full
    // energy recoverEnergy removes that schedule again.
    recoverEnergy(0);
}

void ItemPurchaseLayer::recoverEnergy(float seconds) {
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    if (purchaseKind != HeroEnergy || hero == nullptr || topWidget == nullptr) return;
    const double speed = HeroController::getActualEnergySpeed();
    // Time stops at the total, so a late tick does not carry the projection further.
    recoverElapsed = std::min(recoverElapsed + seconds, recoverTotal);
    const int maximum = hero->getPhysicalMax();
    // Projected for display and not written to the hero: from 40, after 30 seconds at 0.5, it
    // shows 55. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    const int shown = std::clamp(static_cast<int>(hero->getPhysical() + recoverElapsed * speed), 0, std::max(0, maximum));
    engine::Widget* panel = required(topWidget, "Panel_2");
    if (panel == nullptr) return;
    game::ui::setRawText(panel, "Label_7",
             game::ui::getText("160501", std::vector<std::string>{num_to_english_text(shown), num_to_english_text(maximum)}));
    setBar(panel, maximum != 0 ? static_cast<float>(shown) * 100.0f / static_cast<float>(maximum) : 0.0f);
    const int64_t remaining =
        std::clamp(static_cast<int64_t>(recoverTotal - recoverElapsed), int64_t{0}, static_cast<int64_t>(recoverTotal));
    // The hero's stored value decides here, not the projection, so a projection that reaches the
    // maximum does not end the schedule.
    if (hero->getPhysical() < maximum) {
        game::ui::setRawText(panel, "Label_8", getTimeDiffDeviationString(remaining));
    } else {
        game::ui::setRawText(panel, "Label_8", game::ui::getText("160504"));
        unschedule(kRecoverKey);
    }
}

// With hero energy this also restarts the countdown; before the panel exists it does nothing.
void ItemPurchaseLayer::onHeroInfoUpdated(const engine::Notice&) { updateTopWidget(); }

void ItemPurchaseLayer::onExit() {
    // The close callback, if one is set, runs before the base class does its own exit work.
    if (layerCloseCallback) layerCloseCallback();
    TouchChainMiddleLayer::onExit();
}

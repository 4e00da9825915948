/*
 * Shows the items of one city buff and lets one use or purchase run at a time. updateCityBuff
 * fills and measures the header panel, then passes the height it takes up to updateItems, which
 * builds the rows below it. A row's button goes through send, which gives the item controller a
 * callback; once that runs, it raises buying or usingItem and starts replyWait. The bought and
 * used notices close the layer if the matching flag is up, while any other end of the wait leads
 * to endRequest, which frees the buttons.
 */
#include "View/Item/Buff/CityBuffItemListLayer.h"

#include <algorithm>
#include <new>
#include <string>

#include "2d/Call.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Constants/ResponseConstants.h"
#include "Logic/User/Handler/BuyItemHandler.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

CityBuffItemListLayer* CityBuffItemListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) CityBuffItemListLayer());
}

CityBuffItemListLayer::~CityBuffItemListLayer() {
    // The observers added in init capture this, so they must go before the layer does; at shutdown
    // the center may already be gone, and then there is nothing to remove them from.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool CityBuffItemListLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onItemBought(object); }, BuyItemHandler::kBought);
    center.addObserver(
        this, [this](const engine::Notice& object) { onItemUsed(object); }, user_answer::kUseItemOk);
    replyWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    replyWait.setOnEnd([this](RequestWait::End end) {
        // An answered wait needs nothing here, because the notice handler has cleared its flag and
        // closes the layer itself.
        if (end != RequestWait::End::Answered) endRequest();
    });
    addUIMenu("200000");
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool CityBuffItemListLayer::isShowAllianceShopButton(int cityBuffId) {
    const std::shared_ptr<CityBuffDesc> desc = CityBuffDesc::getCityBuffDesc(cityBuffId);
    // A buff with no description, or a player outside an alliance, gets the plain panel.
    return desc != nullptr && AllianceDataManager::isMember() && desc->getAllianceShop() != 0;
}

void CityBuffItemListLayer::updateCityBuff(const std::shared_ptr<CityBuffDesc>& desc) {
    if (desc == nullptr) return;
    setUIMenu(desc->getName());
    cityBuffDesc = desc;
    const bool shop = isShowAllianceShopButton(desc->getId());
    addPoolWidget(this, &pool, infoPanel, shop ? kShopPanelLayout : kPanelLayout, engine::Vec2(0, 0));
    if (infoPanel == nullptr) return;
    infoPanel->setLocalZOrder(500);
    if (shop) {
        if (auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(infoPanel, "Button_14"))) {
            button->setVisible(true);
            const std::string title = game::ui::getText("B100203");
            if (button->getTitleText() != title) button->setTitleText(title);
        }
    }
    // The child names follow the layout chosen above, so a change to shop must reach the layout,
    // the panel and the label together.
    engine::Widget* panel = ui_get_child_widget(infoPanel, shop ? "Panel_2" : "Panel_1");
    engine::Text* label = ui_get_child_text(panel, shop ? "Label_12" : "Label_11");
    if (panel != nullptr && label != nullptr) {
        const float before = label->getContentSize().height;
        game::ui::setMultiLineText(label, desc->getTips(), false, false);
        // Both panels grow by what the wrapped text adds: a label going from 30 to 75 high adds 45
        // to each. A shorter text gives 0, so the panels do not shrink below their layout.
        const float growth = std::max(0.0f, label->getContentSize().height - before);
        panel->setContentSize(engine::Size(panel->getContentSize().width, panel->getContentSize().height + growth));
        infoPanel->setContentSize(
            engine::Size(infoPanel->getContentSize().width, infoPanel->getContentSize().height + growth));
    }
    const float height = infoPanel->getContentSize().height;
    // The position is counted from the bottom of the view: with a view 1000 high, a menu of 100
    // and a panel of 200, the panel sits at 700 and the list gets a top border of 300.
    infoPanel->setPosition(engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - height));
    updateItems(static_cast<int>(getUIResourceMenuHeight() + height));
}

void CityBuffItemListLayer::updateItems(int topBorder) {
    const std::shared_ptr<Building> stronghold = Building::getHighestLevelBuilding(Building::TYPE_STRONGHOLD);
    // Without a stronghold or a buff the list stays as it was.
    if (stronghold == nullptr || cityBuffDesc == nullptr) return;
    const int level = stronghold->getLevel();
    std::vector<ItemTableViewLayer::ShopItem> entries;
    for (int id : cityBuffDesc->getItemIds()) {
        const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(id);
        const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
        if (desc == nullptr || config == nullptr) continue;
        const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(config->getId());
        // Owning the item comes first, so an owned one can be used whatever its sale level. One
        // not owned with sale level 10 is left out at stronghold level 9 and offered at 10.
        if (owned != nullptr && owned->getCount() > 0) {
            entries.push_back({desc, ItemWidget::ButtonMode::Use});
        } else if (desc->getSaleLevel() <= level) {
            entries.push_back({desc, ItemWidget::ButtonMode::BuyAndUse});
        }
    }
    if (entries.empty()) addEmptyTipWidget(this, &pool, emptyTip, "200003");
    // The table and its handlers are set up once; later calls only hand it new entries, even an
    // empty list.
    if (itemTable == nullptr) {
        itemTable = ItemTableViewLayer::create();
        if (itemTable == nullptr) return;
        screen_parts::addList(this, itemTable,
                              engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
        itemTable->useHandler = [this](ItemWidget* row, int itemId) { onUseClicked(row, itemId); };
        itemTable->buyAndUseHandler = [this](ItemWidget* row, int itemId) { onBuyAndUseClicked(row, itemId); };
        itemTable->setFavoriteEnabled(false);
    }
    itemTable->updateShopItems(entries, topBorder, false);
}

void CityBuffItemListLayer::send(ItemWidget* row, int itemId, bool buy) {
    // This stops a second tap early, but the callback below asks again, because it may run only
    // after a confirmation, when another request could be under way.
    if (buying || usingItem) return;
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    ItemController* items = ItemController::getInstance();
    if (config == nullptr || items == nullptr) return;
    engine::Call* action = engine::Call::create(life.guard([this, row, itemId, buy] {
        if (buying || usingItem || replyWait.isWaiting()) return;
        (buy ? buying : usingItem) = true;
        // The flag and the animation go on before the start, so that an end arriving during it
        // finds them and clears them; set afterwards, they would stay on.
        if (row != nullptr) row->setHasLoadingAnimation(true);
        // Refused before it went, the wait's end frees the row at once.
        const bool sent = replyWait.start(nullptr, [itemId, buy] {
            if (buy) {
                UserManager::getInstance()->doBuyItem(itemId, 1, true);
            } else {
                UserManager::getInstance()->doUseItem(itemId, 1, true);
            }
        });
        // Only a request that really went locks the buttons; after a refused start, endRequest has
        // just enabled them, and locking them now would leave nothing to free them.
        if (sent && itemTable != nullptr) itemTable->setButtonsEnabled(false);
    }));
    items->useCityBuff(config, action, nullptr);
}

void CityBuffItemListLayer::onUseClicked(ItemWidget* row, int itemId) { send(row, itemId, false); }

void CityBuffItemListLayer::onBuyAndUseClicked(ItemWidget* row, int itemId) { send(row, itemId, true); }

void CityBuffItemListLayer::onItemBought(const engine::Notice&) {
    // The notice does not say which screen asked, so the flag decides whether the purchase is this
    // layer's own.
    if (!buying) return;
    buying = false;
    replyWait.answered();
    UIManager::getInstance()->closeLayer(this);
}

void CityBuffItemListLayer::onItemUsed(const engine::Notice&) {
    // As with a purchase, a use started elsewhere must not close this layer.
    if (!usingItem) return;
    usingItem = false;
    // The wait is ended as answered before the layer closes, so that it cannot run out later and
    // call endRequest.
    replyWait.answered();
    UIManager::getInstance()->closeLayer(this);
}

void CityBuffItemListLayer::endRequest() {
    buying = false;
    usingItem = false;
    if (itemTable == nullptr) return;
    // The loading mark is cleared in every row's record, so there is no need to remember which row
    // was tapped.
    for (const auto& info : itemTable->getItemInfos()) info->loadingAnimation = false;
    itemTable->setButtonsEnabled(true);
}

bool CityBuffItemListLayer::onClick(engine::Touch* touch) {
    engine::Widget* panel = ui_get_child_widget(infoPanel, "Panel_2");
    // The panel without a shop is looked up under another name, so this lookup also turns away
    // taps when no shop is offered.
    if (panel == nullptr || !panel->isVisible()) return false;
    if (!ui_child_button_is_clicked(panel, "Button_14", touch) &&
        !ui_child_button_is_clicked(infoPanel, "Button_14", touch))
        return false;
    MainScene* scene = mainScene();
    // The tap did hit the button, so it counts as handled even with no scene to open the shop in.
    if (scene == nullptr) return true;
    if (NewAllianceRackLayer* rack = scene->getNewAllianceRackLayer()) rack->updateRack(ALLIANCE_SHOP_MODE_PURCHASE);
    scene->showNewAllianceRackLayer();
    return true;
}

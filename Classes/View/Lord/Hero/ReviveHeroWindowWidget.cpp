/*
 * Offers two ways to pay for a revival and requests the chosen one. showWindow() fills the window
 * directly or first asks for the alliance stock, whose answer or failure comes back as a notice
 * leading to doUpdateWindow(); that writes the prices and reveals the layout which init() hid. The
 * member selection, 0 for diamonds on the left and 1 for loyalty on the right, ties the taps, the
 * highlight and the request together. The notice that confirms a revival closes the window.
 */
#include "View/Lord/Hero/ReviveHeroWindowWidget.h"

#include <memory>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceInventory.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Village.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Notices.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kInventoryOk = "ui_get_alliance_inventory_ok";
// Posted by the stock request's spinner when it ends without the stock (its
// refusal or its time-out): the window shows the diamond way alone.
constexpr const char* kStockUnknown = "ui_revive_hero_stock_unknown";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

// Gives 0 while there is no user or village, so a price above 0 then shows as not affordable.
double diamonds() {
    GameUser* user = GameUser::getInstance();
    const auto village = user != nullptr ? user->getVillage() : nullptr;
    return village != nullptr ? village->getDiamond() : 0;
}

int loyalty() {
    GameUser* user = GameUser::getInstance();
    const auto lord = user != nullptr ? user->getLordInfo() : nullptr;
    return lord != nullptr ? lord->getLoyalty() : 0;
}

// Sets the colour on every call, white included, because the same label is filled again on later
// updates and would otherwise stay red after the balance has grown.
void showPrice(engine::Widget* panel, int price, bool enough) {
    game::ui::setRawText(panel, "Label_text1", num_to_english_text(price));
    if (engine::Text* label = ui_get_child_text(panel, "Label_text1")) label->setColor(enough ? kWhite : kRed);
}

}  // namespace

ReviveHeroWindowWidget* ReviveHeroWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) ReviveHeroWindowWidget());
}

// The observers added in init() capture this, so they must be gone before the object is; a later
// notice would otherwise call into a destroyed window.
ReviveHeroWindowWidget::~ReviveHeroWindowWidget() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool ReviveHeroWindowWidget::init() {
    if (!AbstractWindowWidget::init()) return false;
    layout = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (layout != nullptr) {
        setContentSize(layout->getContentSize());
        game::ui::setText(layout, "Label_top", "161500");
        game::ui::setMultiLineText(layout, "Label_1", "161501", false, false);
        game::ui::setMultiLineText(layout, "Label_3", "161503", false, false);
        game::ui::setText(layout, "Label_2", "161502");
        game::ui::setButtonText(layout, "Button_select", "B100181");
        selectButton = dynamic_cast<engine::Button*>(ui_get_child_widget(layout, "Button_select"));
        leftPanel = ui_get_child_widget(layout, "Panel_left");
        rightPanel = ui_get_child_widget(layout, "Panel_right");
        // Hidden until doUpdateWindow() has written the prices, so the unfilled labels are not
        // seen while the stock request runs.
        layout->setVisible(false);
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // This notice and the next share one handler, since doUpdateWindow() reads the stock from the
    // data manager and needs nothing from the notice itself.
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceInventoryUpdated(object); }, kInventoryOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceInventoryUpdated(object); }, kStockUnknown);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onHeroReviveUpdated(object); }, notice::kUiReviveHeroConfirmOk);
    return true;
}

// The price is cut to a whole number, and a missing item record counts as 0.
int ReviveHeroWindowWidget::getCoinPrice() {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kReviveItem);
    return config != nullptr ? static_cast<int>(config->getPrice()) : 0;
}

int ReviveHeroWindowWidget::getLoyaltyPrice() {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kReviveItem);
    return config != nullptr ? static_cast<int>(config->getPriceAlliance()) : 0;
}

// Tells only whether the loyalty way is open: membership and at least one revive item in stock.
// Whether the player's loyalty covers the price is compared separately, in doUpdateWindow() and
// updateSelection().
bool ReviveHeroWindowWidget::canBuyWithLoyalty() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (!AllianceDataManager::isMember()) return false;
    const std::shared_ptr<AllianceInventory> stock = alliance->getInventoryByItemId(kReviveItem);
    return stock != nullptr && stock->getItemNums() > 0;
}

void ReviveHeroWindowWidget::showWindow() {
    if (!AllianceDataManager::isMember()) {
        doUpdateWindow();
        return;
    }
    // A refused or unanswered stock request still shows the window, which
    // the player can pay by diamonds or close.
    RequestingSprite::addRequestingSprite(this, notice::kUiAllianceShopInventoryUpdated, kInventoryOk,
                                          LOGIC_ERROR_MESSAGE, kStockUnknown, kStockUnknown, nullptr, [] {
                                              if (AllianceManager* manager = AllianceManager::getInstance())
                                                  manager->doGetShopInventory();
                                          });
}

void ReviveHeroWindowWidget::doUpdateWindow() {
    const int coinPrice = getCoinPrice();
    // An exact balance is enough: with a price of 500, 500 diamonds show it in white and 499 in
    // red.
    showPrice(leftPanel, coinPrice, diamonds() >= coinPrice);
    if (canBuyWithLoyalty()) {
        const int loyaltyPrice = getLoyaltyPrice();
        showPrice(rightPanel, loyaltyPrice, loyalty() >= loyaltyPrice);
    } else {
        game::ui::setText(rightPanel, "Label_text1", "900309");
    }
    updateSelection();
    if (layout != nullptr) layout->setVisible(true);
}

void ReviveHeroWindowWidget::updateSelection() {
    game::ui::setVisible(leftPanel, "Image_14", selection == 0);
    game::ui::setVisible(rightPanel, "Image_14", selection == 1);
    // With diamonds selected the button stays bright even when they fall short, because the tap
    // itself deals with that. With loyalty selected it depends on the balance: at a price of 300,
    // 299 dims it and 300 keeps it bright.
    if (selectButton != nullptr) selectButton->setBright(selection == 0 || loyalty() >= getLoyaltyPrice());
}

bool ReviveHeroWindowWidget::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(layout, "Button_close", touch);
}

bool ReviveHeroWindowWidget::onClickAndStay(engine::Touch* touch) {
    // While a revival request is waiting, taps reaching this method are swallowed, so neither a
    // second request nor a change of selection can happen here.
    if (selectButton != nullptr && RequestingSprite::hasRequestingSprite(selectButton)) return true;
    if (selectButton != nullptr && ui_button_is_clicked(selectButton, touch)) {
        if (selection == 0) {
            WindowController* windows = WindowController::getInstance();
            // Diamonds are checked before anything is sent. When they fall short, the window
            // closes and no revival is requested.
            if (windows == nullptr || !windows->isGoldEnoughOrShowRecharge(getCoinPrice())) {
                doCloseWindow();
                return true;
            }
        }
        // A refused revival ends the wait as its answer would (the button is
        // bright again); no answer ends it by the spinner's time-out.
        const int way = selection;
        // The lambda captures way, a copy made at the tap, and not the window, so the request
        // matches what was selected at that moment.
        RequestingSprite::addRequestingSprite(selectButton, notice::kUiReviveHeroOk, notice::kUiReviveHeroConfirmOk,
                                              LOGIC_ERROR_MESSAGE, "", "", nullptr, [way] {
                                                  UserManager* users = UserManager::getInstance();
                                                  if (users == nullptr) return;
                                                  if (way == 0) {
                                                      users->doReviveHeroByCoin();
                                                  } else {
                                                      users->doReviveHeroByLoyalty();
                                                  }
                                              });
        return true;
    }
    if (leftPanel != nullptr && ui_is_clicked(leftPanel, touch)) {
        if (selection != 0) {
            selection = 0;
            updateSelection();
        }
        return true;
    }
    if (rightPanel != nullptr && ui_is_clicked(rightPanel, touch)) {
        // Without stock the tap is still consumed but the selection stays as it is. Too little
        // loyalty does not prevent selecting this way; it only dims the button.
        if (canBuyWithLoyalty() && selection != 1) {
            selection = 1;
            updateSelection();
        }
        return true;
    }
    // A tap elsewhere on the layout counts as handled, though it changes nothing.
    return layout != nullptr && ui_is_clicked(layout, touch);
}

// Can run repeatedly while the window is open, as doUpdateWindow() merely rewrites labels,
// highlight and visibility and keeps the selection.
void ReviveHeroWindowWidget::onAllianceInventoryUpdated(const engine::Notice& /*object*/) { doUpdateWindow(); }

void ReviveHeroWindowWidget::onHeroReviveUpdated(const engine::Notice& /*object*/) { doCloseWindow(); }

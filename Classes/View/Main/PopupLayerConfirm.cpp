// The popup layer's confirm window: confirming an action with an optional gem
// price, and the out-of-gems window whose button opens the recharge screen.

#include <cmath>
#include <limits>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "View/Main/PopupLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "ui/Widget.h"

namespace {

// Where the recharge screen was opened from, for the analytics logger.
constexpr auto kRechargeFromOutOfGems = static_cast<LogController::RechargeSource>(3);

// The diamond-confirmation setting.
enum DiamondCostAlert : int {
    // Skips the question only: showConfirm checks the gems held before it reads this setting, so a
    // price the player can't pay still opens the out-of-gems window.
    kNeverConfirm = 0,
    kConfirmLargePrices = 1,
    // 2 and any other value: always confirm.
};

// Without a village the player counts as holding 0 gems, so a price above zero then leads to the
// out-of-gems window.
double gemsHeld() {
    std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    return village != nullptr ? village->getDiamond() : 0.0;
}

// The price a player must hold: whole gems, a fraction counting as one more.
int gemsNeeded(double price) {
    // A price of 4.2 needs 5 gems and a price of 4 needs 4. The limit is applied before the cast
    // because converting a double beyond int's range is undefined.
    const double needed = std::ceil(price);
    if (needed >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(needed);
}

}  // namespace

// Only builds the action; the logging and the screen change happen when the confirm button, or
// showConfirm itself, starts it.
engine::Call* PopupLayer::newRechargeAction() {
    return engine::Call::create([] {
        LogController::getInstance()->logRecharge(kRechargeFromOutOfGems);
        UIManager::getInstance()->showRechargeLayer();
    });
}

// Builds the window once and reuses it, so whatever differs between two uses (texts, visible
// panel, actions) must be set again by showConfirm and showOutOfCoins. Both return without showing
// anything when the window could not be built.
void PopupLayer::initConfirmWindow() {
    if (confirmWindow != nullptr) return;
    confirmWindow = addBuiltInWindow(kDialogLayout, layerCentre(), kDialogZOrder);
    if (confirmWindow == nullptr) return;
    for (const char* name : {kTwoButtonPanel, kOneButtonPanel}) {
        if (engine::Widget* panel = requiredChild(confirmWindow, name, __func__)) panel->setVisible(false);
    }
    requiredChild(confirmWindow, kTitleText, __func__);
    game::ui::setText(confirmWindow, kTitleText, "A200036");
    storeAction(confirmAction, nullptr);
}

// Ends in one of three ways, tested in this order: too few gems opens the out-of-gems window and
// neither given action is stored or started; a setting that needs no question starts confirm at
// once; otherwise the window is filled and both actions wait for routeConfirmTap or
// dismissConfirm. With 4 gems and a price of 4.2, gemsNeeded gives 5 and the first way is taken.
void PopupLayer::showConfirm(const std::string& textKey, double price, engine::Call* confirm, engine::Call* cancel) {
    initConfirmWindow();
    const bool priced = price > 0;
    if (priced && gemsHeld() < static_cast<double>(gemsNeeded(price))) {
        showOutOfCoins(gemsNeeded(price));
        return;
    }
    const int setting = LocalDataManager::getInstance()->getDiamondCostAlert();
    // Under kConfirmLargePrices a price equal to kConfirmThreshold still asks, and so does an
    // action without a price. The latter skips the window only under kNeverConfirm.
    if (setting == kNeverConfirm || (setting == kConfirmLargePrices && priced && price < kConfirmThreshold)) {
        startAction(confirm);
        return;
    }
    if (confirmWindow == nullptr) return;

    engine::Widget* costPanel = requiredChild(confirmWindow, kCostPanel, __func__);
    engine::Widget* onePanel = requiredChild(confirmWindow, kOneButtonPanel, __func__);
    // The window serves both forms: the cost panel for a priced action, the one-button panel for a
    // free one. Both are set each time, since the previous use may have left the other one
    // showing.
    if (costPanel != nullptr) costPanel->setVisible(priced);
    if (onePanel != nullptr) onePanel->setVisible(!priced);
    requiredChild(confirmWindow, kBodyText, __func__);
    game::ui::setText(confirmWindow, kBodyText, textKey);
    game::ui::setText(confirmWindow, kTitleText, "A200122");
    if (priced) {
        if (costPanel != nullptr) {
            game::ui::show(costPanel, kCostGemsPanel);
            game::ui::hide(costPanel, kCostItemPanel);
            game::ui::setRawText(costPanel, kCostText, toThousandSeparatorString(price));
            game::ui::setButtonText(costPanel, kConfirmButton, "B100033");
        }
    } else if (onePanel != nullptr) {
        game::ui::setButtonText(onePanel, kConfirmButton, "B100033");
    }
    // A refill answers for the window as now shown: both actions are replaced.
    storeAction(confirmAction, confirm);
    storeAction(cancelAction, cancel);

    showConfirmWindow();
}

// Checks the gems itself, so it can be called directly: an amount below 1, or one the player
// already holds, shows nothing. It fills the same window as showConfirm and so replaces a
// confirmation still open there.
void PopupLayer::showOutOfCoins(int amount) {
    if (amount < 1 || gemsHeld() >= static_cast<double>(amount)) return;
    initConfirmWindow();
    if (confirmWindow == nullptr) return;
    engine::Widget* costPanel = requiredChild(confirmWindow, kCostPanel, __func__);
    if (costPanel != nullptr) costPanel->setVisible(true);
    if (engine::Widget* onePanel = requiredChild(confirmWindow, kOneButtonPanel, __func__)) onePanel->setVisible(false);
    if (costPanel != nullptr) {
        game::ui::show(costPanel, kCostGemsPanel);
        game::ui::hide(costPanel, kCostItemPanel);
    }
    game::ui::setText(confirmWindow, kTitleText, "A200036");
    game::ui::setText(confirmWindow, kBodyText, "W203005");
    if (costPanel != nullptr) {
        game::ui::setRawText(costPanel, kCostText, toThousandSeparatorString(amount));
        game::ui::setButtonText(costPanel, kConfirmButton, "B100189");
    }
    storeAction(confirmAction, newRechargeAction());
    // The cancel of a confirmation this window replaces no longer applies.
    storeAction(cancelAction, nullptr);

    showConfirmWindow();
}

// Needs a window that exists: it uses confirmWindow unchecked, and both callers return early when
// it is null.
void PopupLayer::showConfirmWindow() {
    confirmWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    confirmWindow->setPosition(layerCentre());
    confirmWindow->setVisible(true);
    if (maskLayer != nullptr) maskLayer->setVisible(true);
}

void PopupLayer::hideConfirmWindow() {
    if (confirmWindow != nullptr) confirmWindow->setVisible(false);
    hideMask();
}

// Counts as a "no": the confirm action is dropped unstarted and the cancel action is started. A
// hidden window is left alone, so calling this when nothing is open starts no action.
void PopupLayer::dismissConfirm() {
    if (confirmWindow == nullptr || !confirmWindow->isVisible()) return;
    storeAction(confirmAction, nullptr);
    startAndDrop(cancelAction);
    hideConfirmWindow();
}

// Returns true on every path, so a tap that hits no button is taken as well and the window stays
// open.
bool PopupLayer::routeConfirmTap(engine::Touch* touch) {
    if (isDismissTap(confirmWindow, nullptr, touch)) {
        dismissConfirm();
        return true;
    }
    engine::Widget* onePanel = ui_get_child_widget(confirmWindow, kOneButtonPanel);
    engine::Widget* costPanel = ui_get_child_widget(confirmWindow, kCostPanel);
    // The two panels name their button alike, so the visible panel decides which button can
    // answer.
    const bool confirmed =
        (onePanel != nullptr && onePanel->isVisible() &&
         ui_button_is_clicked(ui_get_child_widget(onePanel, kConfirmButton), touch)) ||
        (costPanel != nullptr && costPanel->isVisible() &&
         ui_button_is_clicked(ui_get_child_widget(costPanel, kConfirmButton), touch));
    if (confirmed) {
        // The mirror of dismissConfirm: confirm is started and cancel is dropped without running.
        startAndDrop(confirmAction);
        storeAction(cancelAction, nullptr);
        hideConfirmWindow();
    }
    return true;
}

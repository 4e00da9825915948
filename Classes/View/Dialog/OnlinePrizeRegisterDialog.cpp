/*
 * Shows one window whose single action button, Button_jux, either starts the account choice or
 * claims the prize. showRewardWindow picks the mode from the account's state, and onWindowClick
 * acts on that stored mode rather than asking the account again. A claim runs through a requesting
 * sprite on the button and comes back as a notice, which init subscribes to and
 * onOnlinePrizeUpdated answers by closing the dialog.
 */
#include <new>

#include "Logic/User/Handler/UserAnswerKeys.h"
#include "View/Dialog/OnlinePrizeRegisterDialog.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AccountController.h"
#include "Logic/User/UserManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

OnlinePrizeRegisterDialog* OnlinePrizeRegisterDialog::create() {
    return engine::initAutoreleased(new (std::nothrow) OnlinePrizeRegisterDialog());
}

OnlinePrizeRegisterDialog::~OnlinePrizeRegisterDialog() {
    // The observer's lambda holds a raw this, so it must be removed before the dialog's memory
    // goes. The check avoids asking for the center once it has been torn down.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiMenuOnlinePrizeUpdated);
    }
}

OnlinePrizeRegisterDialog* OnlinePrizeRegisterDialog::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    scene->showOnlinePrizeRegisterDialog();
    return scene->getOnlinePrizeRegisterDialog();
}

void OnlinePrizeRegisterDialog::showReward() {
    if (OnlinePrizeRegisterDialog* dialog = getPopupLayer()) dialog->showRewardWindow();
}

bool OnlinePrizeRegisterDialog::init() {
    // The base must succeed before the observer is added, so a dialog that fails there returns
    // without subscribing.
    if (!PopupDialogLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { onOnlinePrizeUpdated(); }, notice::kUiMenuOnlinePrizeUpdated);
    return true;
}

void OnlinePrizeRegisterDialog::showRewardWindow() {
    initWindow();
    if (rootWidget == nullptr) return;
    const char* texts[][2] = {
        {"Label_table", "202900"}, {"Label_9", "202901"}, {"Label_9_0", "202902"}, {"Label_9_1", "202903"}};
    for (const auto& text : texts) {
        game::ui::show(rootWidget, text[0]);
        game::ui::setText(rootWidget, text[0], text[1]);
    }
    game::ui::setImage(rootWidget, "Image_gold", "recharge_pic_008");
    game::ui::show(rootWidget, "Button_close");
    game::ui::setButtonText(rootWidget, "Button_close", "B100220");
    showFilledWindow();
    AccountController* account = AccountController::getInstance();
    // No account controller is treated like a guest, so the claim is offered only when an account
    // is known to be bound.
    if (account == nullptr || account->isGuestAccount()) {
        mode = REGISTER;
        updateForUnregisted();
    } else {
        mode = CLAIM;
        updateForUnclaim();
    }
}

void OnlinePrizeRegisterDialog::updateForUnregisted() {
    game::ui::show(rootWidget, "Button_jux");
    game::ui::setButtonText(rootWidget, "Button_jux", "B100227");
}

void OnlinePrizeRegisterDialog::updateForUnclaim() {
    game::ui::show(rootWidget, "Button_jux");
    game::ui::setButtonText(rootWidget, "Button_jux", "B100058");
    // Set only in this mode. While it is null doClaimReward returns at once, so a window that has
    // only offered registration can't send a claim.
    claimButton = game::ui::getWidget(rootWidget, "Button_jux");
}

void OnlinePrizeRegisterDialog::doRegister() { CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode::CreateAccount); }

void OnlinePrizeRegisterDialog::doClaimReward() {
    // The sprite on the button marks a claim still under way, so a second tap before the answer
    // sends nothing.
    if (claimButton == nullptr || RequestingSprite::hasRequestingSprite(claimButton)) return;
    claimButton->setBright(false);
    // Success and refusal name the same notice, so the one observer from init handles both. The
    // lambda sends the request itself and captures nothing from the dialog.
    RequestingSprite::addRequestingSprite(claimButton, kOnlinePrizeRewardOk, notice::kUiMenuOnlinePrizeUpdated,
                                          kOnlinePrizeRewardError, notice::kUiMenuOnlinePrizeUpdated, "", nullptr,
                                          [] { UserManager::getInstance()->doGetOnlinePrizeReward(); });
}

void OnlinePrizeRegisterDialog::onOnlinePrizeUpdated() {
    // The button is dimmed only by a claim, but the notice can arrive without one, when there may
    // be no button to light.
    if (claimButton != nullptr) claimButton->setBright(true);
    closeLayer();
}

bool OnlinePrizeRegisterDialog::onWindowClick(engine::Touch* touch) {
    if (ui_button_is_clicked(game::ui::getWidget(rootWidget, "Button_close"), touch)) {
        closeLayer();
        return true;
    }
    // False reports that no button was hit. Past this point the tap counts as taken, whatever the
    // mode.
    if (!ui_button_is_clicked(game::ui::getWidget(rootWidget, "Button_jux"), touch)) return false;
    if (mode == REGISTER) {
        doRegister();
        closeLayer();
    } else if (mode == CLAIM) {
        doClaimReward();
    }
    return true;
}

void OnlinePrizeRegisterDialog::closeLayer() {
    if (MainScene* scene = mainScene()) scene->closeOnlinePrizeRegisterDialog();
}

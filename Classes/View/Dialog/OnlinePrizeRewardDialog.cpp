/*
 * Drives one window with two faces, a countdown and a claim, which share the layout and its
 * Button_17. windowMode records the face last filled and decides what a tap and the per-second
 * refresh do. The countdown is fed by update and closes the dialog when the corrected clock
 * reaches endTime. The claim goes out through a requesting sprite and returns as a notice, which
 * also closes the dialog.
 */
#include "View/Dialog/OnlinePrizeRewardDialog.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "Data/GameUser.h"
#include "Data/User/OnlinePrizeData.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kPlaceholder = "icon_material_0000";

// Null both when there is no data manager and when it holds no prize, so callers check only the
// result.
std::shared_ptr<OnlinePrizeData> storedPrize() {
    UserDataManager* users = UserDataManager::getInstance();
    return users != nullptr ? users->getOnlinePrizeData() : nullptr;
}

int64_t serverNow() {
    return GameUser::correctedNow();
}
}  // namespace

OnlinePrizeRewardDialog* OnlinePrizeRewardDialog::create() {
    return engine::initAutoreleased(new (std::nothrow) OnlinePrizeRewardDialog());
}

OnlinePrizeRewardDialog::~OnlinePrizeRewardDialog() {
    // The observer captured this, so it has to go before the dialog does; at shutdown the center
    // may already be gone and must not be asked for.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiMenuOnlinePrizeUpdated);
    }
}

OnlinePrizeRewardDialog* OnlinePrizeRewardDialog::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    scene->showOnlinePrizeRewardDialog();
    return scene->getOnlinePrizeRewardDialog();
}

void OnlinePrizeRewardDialog::showWaiting(int64_t end) {
    if (OnlinePrizeRewardDialog* dialog = getPopupLayer()) dialog->showWaitingWindow(end);
}

void OnlinePrizeRewardDialog::showReward() {
    if (OnlinePrizeRewardDialog* dialog = getPopupLayer()) dialog->showRewardWindow();
}

bool OnlinePrizeRewardDialog::init() {
    if (!PopupDialogLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { onOnlinePrizeUpdated(); }, notice::kUiMenuOnlinePrizeUpdated);
    return true;
}

void OnlinePrizeRewardDialog::showWaitingWindow() {
    const std::shared_ptr<OnlinePrizeData> prize = storedPrize();
    // Without a stored prize the end is 0, a time long past, so the first per-second refresh
    // closes the window.
    showWaitingWindow(prize != nullptr ? prize->getEndTime() : 0);
}

void OnlinePrizeRewardDialog::showWaitingWindow(int64_t end) {
    // Mode and end are stored before the layout is loaded, so they hold even if the window can't
    // be built.
    windowMode = WAITING;
    endTime = end;
    initWindow();
    if (rootWidget == nullptr) return;
    // Both panels belong to the same kept layout, so each face must hide the other's panel as well
    // as show its own.
    game::ui::hide(rootWidget, "Panel_30");
    game::ui::show(rootWidget, "Panel_31");
    game::ui::setText(rootWidget, "Label_13", "202101");
    game::ui::setMultiLineText(rootWidget, "Label_13_0", "202103", false, false);
    game::ui::show(rootWidget, "Button_17");
    game::ui::setButtonText(rootWidget, "Button_17", "B100033");
    waitingPanel = game::ui::getWidget(rootWidget, "Panel_31");
    // Written here once so that the window doesn't open with the layout's own text before the
    // first refresh.
    game::ui::setRawText(waitingPanel, "Label_18", getTimestampDeviationString(endTime, true));
    showFilledWindow();
}

void OnlinePrizeRewardDialog::showRewardWindow() {
    windowMode = REWARD;
    initWindow();
    if (rootWidget == nullptr) return;
    game::ui::show(rootWidget, "Panel_30");
    game::ui::hide(rootWidget, "Panel_31");
    game::ui::setText(rootWidget, "Label_13", "202100");
    game::ui::setMultiLineText(rootWidget, "Label_13_0", "202102", false, false);
    game::ui::show(rootWidget, "Button_17");
    game::ui::setButtonText(rootWidget, "Button_17", "B100058");
    // The same button closes the countdown in the other mode; it is remembered here because only a
    // claim dims it.
    claimButton = game::ui::getWidget(rootWidget, "Button_17");
    engine::Widget* panel = game::ui::getWidget(rootWidget, "Panel_30");
    const std::shared_ptr<OnlinePrizeData> prize = storedPrize();
    const ItemController* items = ItemController::getInstance();
    // If the prize, the panel or the item controller is absent, the item picture and name are
    // skipped but the window still opens with its claim button.
    if (prize != nullptr && panel != nullptr && items != nullptr) {
        const int id = prize->getItemId();
        ImageDownloaderNode::setImage(panel, "Image_21_0", items->getItemIcon(id), kPlaceholder, false);
        // The text takes two values in this order: the amount with separators, then the item's
        // translated name.
        const std::string line = game::ui::getText(
            "900303", std::vector<std::string>{toThousandSeparatorString(prize->getItemNum()),
                                               game::ui::getText(items->getItemName(id))});
        LanguageDownloaderNode::setText(panel, "Label_13_0_1", line, "", false);
        game::ui::hide(panel, "Image_lv");
    }
    showFilledWindow();
}

void OnlinePrizeRewardDialog::update(float dt) {
    // Called with each frame's time; the ticker collects it and lets the refresh through about
    // once a second instead of on every frame.
    if (perSecond.add(dt)) updatePerSecond();
}

void OnlinePrizeRewardDialog::updatePerSecond() {
    // waitingPanel stays set after a switch to the reward face, so the mode has to be checked too,
    // or the old end time could close the claim window.
    if (windowMode != WAITING || waitingPanel == nullptr) return;
    game::ui::setRawText(waitingPanel, "Label_18", getTimestampDeviationString(endTime, true));
    // Reaching the end counts as over: with endTime 5000 the dialog stays at 4999 and closes at
    // 5000. The text is refreshed first.
    if (serverNow() >= endTime) closeLayer();
}

void OnlinePrizeRewardDialog::doClaimReward() {
    // A tap during a running claim is dropped here, because the button still carries its sprite.
    // The button is null until the reward face has been filled.
    if (claimButton == nullptr || RequestingSprite::hasRequestingSprite(claimButton)) return;
    claimButton->setBright(false);
    // Both answer keys lead to the same notice, so onOnlinePrizeUpdated runs for a refusal as well
    // as for a success.
    RequestingSprite::addRequestingSprite(claimButton, kOnlinePrizeRewardOk, notice::kUiMenuOnlinePrizeUpdated,
                                          kOnlinePrizeRewardError, notice::kUiMenuOnlinePrizeUpdated, "", nullptr,
                                          [] { UserManager::getInstance()->doGetOnlinePrizeReward(); });
}

void OnlinePrizeRewardDialog::onOnlinePrizeUpdated() {
    if (claimButton != nullptr) claimButton->setBright(true);
    closeLayer();
}

bool OnlinePrizeRewardDialog::onWindowClick(engine::Touch* touch) {
    engine::Widget* button = game::ui::getWidget(rootWidget, "Button_17");
    if (button == nullptr || !ui_button_is_clicked(button, touch)) return false;
    // Here the tap only dismisses the countdown; nothing is requested and the stored prize is left
    // alone.
    if (windowMode == WAITING) {
        closeLayer();
        return true;
    }
    if (windowMode == REWARD) {
        doClaimReward();
        return true;
    }
    return false;
}

void OnlinePrizeRewardDialog::closeLayer() {
    if (MainScene* scene = mainScene()) scene->closeOnlinePrizeRewardDialog();
}

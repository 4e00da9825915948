/*
 * Offers one action button that blocks or unblocks the player whose id the window was created
 * with. The button's title is taken from the blacklist in init, but a tap asks the blacklist
 * again, so the action follows the state at the tap. Unblocking sends its request at once, while
 * blocking opens a confirmation whose accepting callback first checks for a full list. Both
 * requests leave through one helper, which hands the sending function to the request spinner.
 */
#include "View/Window/LordManageWindowWidget.h"

#include <new>
#include <utility>

#include "Constants/ResponseConstants.h"
#include "Constants/ui/shown_name.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/User/UserManager.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/General/LayoutChildren.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "2d/Call.h"
#include "ui/Button.h"

using layout_children::setShown;

LordManageWindowWidget* LordManageWindowWidget::create(std::string targetId) {
    return engine::initAutoreleased(new (std::nothrow) LordManageWindowWidget(), std::move(targetId));
}

LordManageWindowWidget::~LordManageWindowWidget() = default;

bool LordManageWindowWidget::init(std::string targetId) {
    if (!AbstractWindowWidget::init()) return false;
    targetId_ = std::move(targetId);
    layout_ = addWindowLayout(Names::kLayout, true);
    if (layout_ == nullptr) {
        ENGINE_ASSERT_LOG();
        return false;
    }

    engine::Widget* actions = LAYOUT_CHILD(layout_, Names::kActions);
    setShown(actions, true);
    setShown(LAYOUT_CHILD(layout_, Names::kSecondPanel), false);
    setShown(LAYOUT_CHILD(layout_, Names::kThirdPanel), false);
    if (actions != nullptr) {
        layout_children::showText(LAYOUT_TEXT(actions, Names::kLabel), kLabelKey);
        // The cast gives null for a child that is absent or no button, hence the test before
        // setBright.
        auto* spare = dynamic_cast<engine::Button*>(LAYOUT_CHILD(actions, Names::kSpareButton));
        layout_children::showButtonTitle(spare, kSpareButtonKey);
        if (spare != nullptr) spare->setBright(false);
        blockButton_ = LAYOUT_CHILD(actions, Names::kBlockButton);
        const bool blocked = GameUser::getInstance()->isInBlacklist(targetId_);
        // Kept as a plain widget for the hit test and cast to a button only here, for its title.
        layout_children::showButtonTitle(dynamic_cast<engine::Button*>(blockButton_),
                                         blocked ? kUnblockKey : kBlockKey);
    }
    close_ = LAYOUT_CHILD(layout_, Names::kClose);
    return true;
}

bool LordManageWindowWidget::onClickAndClose(engine::Touch* touch) {
    // True closes this window after the action, so whatever onBlockButton opens or sends must not
    // rely on this window staying alive.
    if (layout_children::buttonHit(layout_, blockButton_, touch)) {
        onBlockButton();
        return true;
    }
    return layout_children::childHit(layout_, close_, touch);
}

bool LordManageWindowWidget::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(layout_, touch); }

std::string LordManageWindowWidget::shownName(const std::string& allianceShortName, const std::string& nickname) {
    return withShortName(allianceShortName, nickname);
}

void LordManageWindowWidget::onBlockButton() {
    GameUser* user = GameUser::getInstance();
    WindowController* windows = WindowController::getInstance();
    const std::shared_ptr<LordInfo> lord = user->getLordInfo(targetId_);
    // Tested ahead of both branches, so unblocking needs the cached profile too, although only the
    // blocking question reads names from it.
    if (!lord) {
        if (windows != nullptr)
            windows->showAlertWindow(kNoProfileTitleKey, kNoProfileMessageKey, nullptr, kConfirmKey);
        return;
    }
    if (user->isInBlacklist(targetId_)) {
        // The delete request takes the id of the blacklist entry, not the player's id, so it is
        // looked up now and captured by value.
        const auto blacklistId = user->getBlacklistId(targetId_);
        waitForBlacklistAnswer([blacklistId] {
            if (UserManager* manager = UserManager::getInstance()) manager->doDeleteBlacklistInfo({blacklistId});
        });
        return;
    }
    const std::string message =
        ui_get_string_with_arg_1(kConfirmMessageKey, shownName(lord->getAllianceShortName(), lord->getNickname()));
    // The callback gets its own copy of the id, because the confirmation stays up after this
    // window, and its targetId_, may be gone.
    const std::string target = targetId_;
    engine::Call* confirm = engine::Call::create([target] { confirmBlock(target); });
    // Made empty, then given the message as it is: the name is the player's
    // own text, never looked up (nor is the window sized by a lookup of it).
    CommonConfirmWindowWidget* confirmation =
        CommonConfirmWindowWidget::create(kConfirmTitleKey, "", confirm, nullptr, kConfirmKey, kCancelKey, nullptr);
    if (confirmation == nullptr) return;
    confirmation->doUpdateContent(message, true);
    if (windows != nullptr) windows->showWindow(confirmation);
}

// Static, since it runs from the confirmation when this window may no longer exist. The full check
// sits here and not before the question, so it judges the list as it is when the player accepts.
void LordManageWindowWidget::confirmBlock(const std::string& targetId) {
    if (GameUser::getInstance()->isBlacklistFull()) {
        if (WindowController* windows = WindowController::getInstance())
            windows->showAlertWindow(kFullTitleKey, kFullMessageKey, nullptr, kConfirmKey);
        return;
    }
    waitForBlacklistAnswer([targetId] {
        if (UserManager* manager = UserManager::getInstance()) manager->doAddBlacklist(targetId);
    });
}

// Shared by the add and the delete request, since the same blacklist notification answers both.
// The send function is passed on to the spinner and not called here.
void LordManageWindowWidget::waitForBlacklistAnswer(const std::function<void()>& send) {
    MainScene* scene = mainScene();
    PopupLayer* host = scene != nullptr ? scene->getPopupLayer() : nullptr;
    RequestingSprite::addRequestingSprite(host, UserManager::kBlacklistUpdated, chat_command::kBlacklistUpdated,
                                          LOGIC_ERROR_MESSAGE, "", "", nullptr, send);
}

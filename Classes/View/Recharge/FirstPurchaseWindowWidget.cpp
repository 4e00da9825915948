/*
 * Shows the first-purchase offer and handles its button. init() turns the reward into lines and
 * starts loading the sheet; the loader's callback runs doUpdate(), which builds the layout the
 * first time, fills it and starts the frame updates for the countdown. Until then rootWidget_ is
 * null and the click handlers ignore taps. A tap on "Button_buy" is shared between the two click
 * handlers by whether the reward can be claimed.
 */
#include "View/Recharge/FirstPurchaseWindowWidget.h"

#include <algorithm>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Data/GameUser.h"
#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Notices.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Fetched anew for each use, not kept in the window, so each caller sees the current record and
// has to handle null even if an earlier call found one.
std::shared_ptr<FirstPurchaseGiftData> offer() {
    UserDataManager* users = UserDataManager::getInstance();
    return users != nullptr ? users->getFirstPurchaseGiftData() : nullptr;
}

// A widget the layout must hold: a missing one is logged with its place.
engine::Widget* required(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    // The null is still returned. The callers pass it through dynamic_cast, which keeps it null,
    // and skip that widget.
    return widget;
}

}  // namespace

// ---- The reward list.

FirstRechargeBagItemsWidget* FirstRechargeBagItemsWidget::create(const engine::Size& size) {
    return engine::initAutoreleased(new (std::nothrow) FirstRechargeBagItemsWidget(), size);
}

// The height must agree with the 50 per line that createWindow() reserves, or the visible part of
// the list would no longer hold whole lines.
engine::Size FirstRechargeBagItemsWidget::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(engine::Director::getInstance().getVisibleSize().width, kLineHeight);
}

// Only the layout differs from the base class, whose updateItem() fills it. The layout therefore
// needs the same child names: "Panel_eq", "Image_icon", "Label_name" and "Label_number".
engine::Widget* FirstRechargeBagItemsWidget::createItem() {
    return readWidget(kLineLayout);
}

// ---- The window.

FirstPurchaseWindowWidget* FirstPurchaseWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) FirstPurchaseWindowWidget());
}

int64_t FirstPurchaseWindowWidget::serverNow() {
    return GameUser::correctedNow();
}

bool FirstPurchaseWindowWidget::init() {
    if (!AbstractWindowWidget::init()) return false;
    const std::shared_ptr<FirstPurchaseGiftData> record = offer();
    // Filled before the loading starts, because createWindow() takes the window's height from the
    // number of lines. Without a record the list is empty.
    rewardItems_ = RechargeBagItemsWidget::getItemInfosByReward(record != nullptr ? record->getRewardContent() : nullptr);
    loadResource();
    return true;
}

void FirstPurchaseWindowWidget::loadResource() {
    // A second call keeps the loader already made, so the sheet is not asked for twice.
    if (imageLoader_ != nullptr) return;
    imageLoader_ = std::make_shared<AsyncImageLoader>(
        RechargeRichBagWidget::kSheetImage, RechargeRichBagWidget::kSheet,
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void FirstPurchaseWindowWidget::loadingResourceFinished(engine::Texture* /*texture*/) { doUpdate(); }

engine::Widget* FirstPurchaseWindowWidget::createWindow() {
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    if (rootWidget_ == nullptr) return nullptr;
    // At most seven lines set the height: 3 lines give 505 + 150 = 655, and 10 lines give 505 +
    // 350 = 855, with the other three reached by scrolling.
    const int shown = std::min(static_cast<int>(rewardItems_.size()), kMaxShownLines);
    const engine::Size size(rootWidget_->getContentSize().width, 505 + 50.0f * shown);
    // The texts above the list rise with the window's growth.
    const float growth = size.height - rootWidget_->getContentSize().height;
    // Must run while the growth is still measured against the layout's own height, before the new
    // size is set. In a layout 555 high that becomes 655, a child at 300 moves to 400, while one
    // at 140 or below stays beside the lower edge.
    for (engine::Node* child : rootWidget_->getChildren()) {
        if (child->getPositionY() > 140) child->setPositionY(child->getPositionY() + growth);
    }
    rootWidget_->setContentSize(size);
    setContentSize(size);
    const float width = engine::Director::getInstance().getVisibleSize().width;
    rewardItemsWidget_ = FirstRechargeBagItemsWidget::create(engine::Size(width, 50.0f * shown));
    if (rewardItemsWidget_ != nullptr) {
        // The list's lower edge sits at the height that divides the moved children from the fixed
        // ones, so it fills the room gained above it.
        rewardItemsWidget_->setPosition(engine::Vec2(0, 140));
        rootWidget_->addChild(rewardItemsWidget_);
        rewardItemsWidget_->setScrollEnabled(true);
    }
    return rootWidget_;
}

void FirstPurchaseWindowWidget::doUpdate() {
    // Builds the window on the first call only; later calls refresh the widgets already there. If
    // the layout can't be read, nothing else is done.
    if (rootWidget_ == nullptr && createWindow() == nullptr) return;
    if (!rewardItems_.empty() && rewardItemsWidget_ != nullptr) rewardItemsWidget_->updateBagItems(rewardItems_);
    game::ui::setText(rootWidget_, "Label_top", "205000");
    if (auto* text = dynamic_cast<engine::Text*>(required(rootWidget_, "Label_ms"))) {
        game::ui::setMultiLineText(text, "205001", false, false);
    }
    game::ui::setText(rootWidget_, "Label_time1", "205002");
    const std::shared_ptr<FirstPurchaseGiftData> record = offer();
    // Without a record the fixed texts above are still set, but the amounts, the button text and
    // the countdown are left alone and no frame updates are started.
    if (record == nullptr) return;
    game::ui::setText(rootWidget_, "Label_nm", "205003",
                      {std::to_string(record->getDiamond()), std::to_string(record->getDiamondMax())});
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(required(rootWidget_, "ProgressBar_1"))) {
        bar->setVisible(true);
        // A goal of 0 draws an empty bar rather than dividing by it.
        const double percent =
            record->getDiamondMax() != 0 ? record->getDiamond() * 100.0 / record->getDiamondMax() : 0.0;
        bar->setPercent(static_cast<float>(percent));
    }
    game::ui::setText(rootWidget_, "Label_text1", "205004", {std::to_string(record->getDiamondMax())});
    game::ui::setText(rootWidget_, "Label_buy", record->isClaimable() ? "B100058" : "B100265");
    showTimeLeft();
    scheduleUpdate();
}

void FirstPurchaseWindowWidget::showTimeLeft() {
    const std::shared_ptr<FirstPurchaseGiftData> record = offer();
    // Once the expiry time has passed nothing is written, so the label keeps its last text.
    if (record == nullptr || record->getExpireTime() < serverNow()) return;
    game::ui::setRawText(rootWidget_, "Label_time2", getTimestampDeviationString(record->getExpireTime(), true));
}

void FirstPurchaseWindowWidget::update(float /*seconds*/) {
    // The counter is tested before it is raised, so the time is refreshed on the first frame and
    // then on each tenth one after it.
    if (frameCounter_++ % 10 != 0) return;
    showTimeLeft();
}

bool FirstPurchaseWindowWidget::onClickAndClose(engine::Touch* touch) {
    if (rootWidget_ == nullptr) return false;
    if (ui_child_button_is_clicked(rootWidget_, "Button_close", touch)) return true;
    if (!ui_child_button_is_clicked(rootWidget_, "Button_buy", touch)) return false;
    const std::shared_ptr<FirstPurchaseGiftData> record = offer();
    if (record == nullptr) return true;
    // A claimable reward is left to onClickAndStay(), which tests the same flag the other way
    // round, so one tap never both opens the shop and sends a claim.
    if (record->isClaimable()) return false;
    if (UIManager* ui = UIManager::getInstance()) ui->showRechargeLayer();
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSource));
        log->logOperation(LogController::kOperationFirstPurchase, "", "");
    }
    return true;
}

bool FirstPurchaseWindowWidget::onClickAndStay(engine::Touch* touch) {
    if (rootWidget_ == nullptr || !ui_child_button_is_clicked(rootWidget_, "Button_buy", touch)) return false;
    const std::shared_ptr<FirstPurchaseGiftData> record = offer();
    if (record == nullptr || !record->isClaimable()) return false;
    engine::Widget* button = ui_get_child_widget(rootWidget_, "Button_buy");
    // The refusal of the claim ends the wait too, so the button works again.
    RequestingSprite::addRequestingSprite(button, notice::kUiFirstPurchaseRewardClaimed, notice::kUiCloseAllWindow,
                                          LOGIC_ERROR_MESSAGE, "", "", nullptr, [] {
                                              if (UserManager* users = UserManager::getInstance())
                                                  users->doGetFirstPurchaseReward();
                                          });
    return true;
}

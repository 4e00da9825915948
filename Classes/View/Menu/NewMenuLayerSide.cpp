// The HUD's side widgets: when each is made, where it stands, how it starts,
// and how the HUD hands taps to them.

#include <memory>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/UserDataManager.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Side/FirstPurchaseGiftWidget.h"
#include "View/Menu/Side/HudSideWidgets.h"
#include "View/Menu/Side/MenuGiftBagWidget.h"
#include "View/Menu/Side/OnlinePrizeGiftWidget.h"
#include "View/Menu/Side/SideSources.h"
#include "View/Menu/Side/SystemNoticeWidget.h"
#include "ui/Widget.h"

namespace {

// The top edge of a node in its parent: its y plus its content height.
float topOf(const engine::Node* node) { return node->getPositionY() + node->getContentSize().height; }

// Hands a tap to a side widget only while it exists and is visible; the tests run in that order,
// so a hidden widget never sees the touch. The cast is unchecked: T has to be the type that the
// matching init method created.
template <typename T>
bool visibleAndTaken(engine::Node* node, engine::Touch* touch) {
    return node != nullptr && node->isVisible() && static_cast<T*>(node)->onClick(touch);
}

}  // namespace

// The widget must not be null. With the anchor at its lower left corner, x and y name that corner.
// The widget's own touch handling is switched off because the HUD passes taps on through
// visibleAndTaken.
void NewMenuLayer::addLeftSideWidget(engine::Widget* widget, float x, float y) {
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setEnabled(false);
    widget->setTouchEnabled(false);
    widget->setLocalZOrder(kSideZOrder);
    widget->setPosition(engine::Vec2(x, y));
    widget->setVisible(canShowAllTips());
    addChild(widget);
}

// A second call does nothing once the widget stands. The member is set last, after a successful
// create, so a failed attempt can be repeated.
void NewMenuLayer::initGiftBagWidget() {
    if (giftBagWidget != nullptr) return;
    MenuGiftBagWidget* widget = MenuGiftBagWidget::create();
    if (widget == nullptr) return;
    const engine::Size& layer = getContentSize();
    const engine::Size& own = widget->getContentSize();
    widget->setLocalZOrder(kSideZOrder);
    // Against the right edge: in a layer 640 wide, a widget 100 wide gets x = 540. The drop keeps
    // it below the layer's top.
    widget->setPosition(engine::Vec2(layer.width - own.width, layer.height - own.height - kGiftBagDrop));
    widget->setVisible(false);
    addChild(widget);
    giftBagWidget = widget;
}

void NewMenuLayer::initSystemNoticeWidget() {
    if (systemNoticeWidget != nullptr) return;
    SystemNoticeWidget* widget = SystemNoticeWidget::create();
    if (widget == nullptr) return;
    const engine::Size& layer = getContentSize();
    const engine::Size& own = widget->getContentSize();
    widget->setLocalZOrder(kSystemNoticeZOrder);
    // Centred across the layer: 640 wide with a widget of 400 gives x = 120.
    widget->setPosition(engine::Vec2((layer.width - own.width) / 2, layer.height - kSystemNoticeDrop));
    addChild(widget);
    systemNoticeWidget = widget;
}

// Needs the task panel, since the chest stands on its top edge. Called before that panel exists,
// it makes nothing and can be called again later.
void NewMenuLayer::initOnlinePrizeGift() {
    if (onlinePrizeWidget != nullptr || taskPanel == nullptr) return;
    side::registerPackagedAnimation(OnlinePrizeGiftWidget::kAnimation);
    OnlinePrizeGiftWidget* widget = OnlinePrizeGiftWidget::create();
    if (widget == nullptr) return;
    addLeftSideWidget(widget, 0, topOf(taskPanel));
    onlinePrizeWidget = widget;
}

// Both makes and removes the widget, depending on the record, so the two notices below can simply
// call it again. During the new user tutorial it does neither.
void NewMenuLayer::initFirstPurchaseGift() {
    if (NewTutorialConfig::isInNewUserTutorial()) return;
    UserDataManager* users = UserDataManager::getInstance();
    const std::shared_ptr<FirstPurchaseGiftData> record =
        users != nullptr ? users->getFirstPurchaseGiftData() : nullptr;
    if (record && record->canShowAnimation()) {
        if (firstPurchaseWidget != nullptr) return;
        side::registerPackagedAnimation(FirstPurchaseGiftWidget::kAnimation);
        FirstPurchaseGiftWidget* widget = FirstPurchaseGiftWidget::create();
        if (widget == nullptr) return;
        // Above the online prize chest; without it, above the task panel.
        const engine::Node* below = onlinePrizeWidget != nullptr ? onlinePrizeWidget : taskPanel;
        // The place is worked out once, here. A chest that is made later does not move this widget
        // up, so initOnlinePrizeGift has to run first for the two to stack.
        addLeftSideWidget(widget, 0, below != nullptr ? topOf(below) : 0);
        firstPurchaseWidget = widget;
        return;
    }
    // A missing record is treated like one that has nothing to show: a widget already standing is
    // taken down.
    if (firstPurchaseWidget == nullptr) return;
    firstPurchaseWidget->removeFromParent();
    // Cleared so that onFirstPurchaseGiftClicked does not reach the removed widget and a later
    // call can make a new one.
    firstPurchaseWidget = nullptr;
}

void NewMenuLayer::initCasinoWidget() {
    if (casinoWidget != nullptr) return;
    side::registerPackagedAnimation(CasinoMenuWidget::kAnimation);
    CasinoMenuWidget* widget = CasinoMenuWidget::create();
    if (widget == nullptr) return;
    addLeftSideWidget(widget, 350, 230);
    casinoWidget = widget;
}

void NewMenuLayer::initBlogWidget() {
    if (blogWidget != nullptr) return;
    BlogMenuWidget* widget = BlogMenuWidget::create();
    if (widget == nullptr) return;
    addLeftSideWidget(widget, 0, 450);
    blogWidget = widget;
}

void NewMenuLayer::initFacebookLikeWidget() {
    if (likeWidget != nullptr) return;
    FacebookLikeMenuWidget* widget = FacebookLikeMenuWidget::create();
    if (widget == nullptr) return;
    // A fixed place 75 above the blog widget's, kept whether or not that widget was made.
    addLeftSideWidget(widget, 0, 525);
    likeWidget = widget;
}

void NewMenuLayer::initRateWidget() {
    if (rateWidget != nullptr) return;
    MenuRateWidget* widget = MenuRateWidget::create();
    if (widget == nullptr) return;
    // Without the task panel the prompt stands at the rise alone.
    const float base = taskPanel != nullptr ? taskPanel->getContentSize().height : 0;
    widget->setLocalZOrder(kSideZOrder);
    // A widget 100 wide gets x = 80. It starts hidden, and visibleAndTaken gives it no taps until
    // it is shown.
    widget->setPosition(engine::Vec2(widget->getContentSize().width - 20, base + kPromptRise));
    widget->setVisible(false);
    addChild(widget);
    rateWidget = widget;
}

void NewMenuLayer::initJoinAllianceWidget() {
    if (joinAllianceWidget != nullptr || taskPanel == nullptr) return;
    MenuJoinAllianceWidget* widget = MenuJoinAllianceWidget::create();
    if (widget == nullptr) return;
    widget->setLocalZOrder(kSideZOrder);
    // With a width of 100 this is x = 180, one width to the right of where the rate prompt of the
    // same size stands. Unlike that prompt, this one is not made at all without the task panel.
    widget->setPosition(engine::Vec2(2 * widget->getContentSize().width - 20,
                                     taskPanel->getContentSize().height + kPromptRise));
    widget->setVisible(false);
    addChild(widget);
    joinAllianceWidget = widget;
}

void NewMenuLayer::onFirstPurchaseStatusUpdated(const engine::Notice&) { initFirstPurchaseGift(); }

void NewMenuLayer::onFirstPurchaseRewardClaimed(const engine::Notice&) { initFirstPurchaseGift(); }

void NewMenuLayer::updateGiftBagWidget(int giftBagId) {
    // The member is kept as a plain node; the cast holds because initGiftBagWidget stores a
    // MenuGiftBagWidget there.
    if (giftBagWidget != nullptr) static_cast<MenuGiftBagWidget*>(giftBagWidget)->updateGiftBag(giftBagId);
}

bool NewMenuLayer::onOnlinePrizeGiftClicked(engine::Touch* touch) {
    return visibleAndTaken<OnlinePrizeGiftWidget>(onlinePrizeWidget, touch);
}

bool NewMenuLayer::onCasinoWidgetClicked(engine::Touch* touch) {
    return visibleAndTaken<CasinoMenuWidget>(casinoWidget, touch);
}

bool NewMenuLayer::onBlogWidgetClicked(engine::Touch* touch) {
    return visibleAndTaken<BlogMenuWidget>(blogWidget, touch);
}

bool NewMenuLayer::onFacebookLikeWidgetClicked(engine::Touch* touch) {
    return visibleAndTaken<FacebookLikeMenuWidget>(likeWidget, touch);
}

bool NewMenuLayer::onFirstPurchaseGiftClicked(engine::Touch* touch) {
    return visibleAndTaken<FirstPurchaseGiftWidget>(firstPurchaseWidget, touch);
}

// Stops at the first widget that takes the touch, so one tap never reaches two of them.
bool NewMenuLayer::onVisibleSideWidgetsClicked(engine::Touch* touch) {
    return visibleAndTaken<MenuGiftBagWidget>(giftBagWidget, touch) ||
           visibleAndTaken<MenuRateWidget>(rateWidget, touch) ||
           visibleAndTaken<MenuJoinAllianceWidget>(joinAllianceWidget, touch);
}

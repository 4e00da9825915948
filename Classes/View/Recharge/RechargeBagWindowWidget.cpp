/*
 * Fills and refreshes the popup of a single gift pack. init builds the layout and the contents
 * list once; updateBag then looks the pack up by id and fills in price, time and list, or empties
 * the window when there is no such pack. Between calls only the id is kept, so updateTime looks
 * the pack up anew at each refresh, and one that vanishes meanwhile leaves the last time text
 * standing.
 */
#include "View/Recharge/RechargeBagWindowWidget.h"

#include <new>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"
#include "core/Director.h"

RechargeBagWindowWidget* RechargeBagWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeBagWindowWidget());
}

bool RechargeBagWindowWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    game::ui::setText(rootWidget_, "Label_1", "B100019");
    const auto visible = engine::Director::getInstance().getVisibleSize();
    if (rootWidget_ != nullptr) {
        // With 1136 points visible the layout becomes 936 high (less 200) and the list 756 (less
        // another 180).
        rootWidget_->setContentSize(engine::Size(rootWidget_->getContentSize().width, visible.height - kTopMargin));
        setContentSize(rootWidget_->getContentSize());
        packItems_ = RechargeBagItemsWidget::create(
            engine::Size(visible.width, visible.height - kTopMargin - kListMargin));
        if (packItems_ != nullptr) {
            packItems_->setPosition(engine::Vec2(0, 107));
            rootWidget_->addChild(packItems_);
        }
    }
    scheduleUpdate();
    return true;
}

void RechargeBagWindowWidget::updateBag(int giftBagId, std::function<void()> callback) {
    RechargeDataManager* data = RechargeDataManager::getInstance();
    const std::shared_ptr<GiftBagData> pack = data != nullptr ? data->getGiftBagData(giftBagId) : nullptr;
    giftBagId_ = giftBagId;
    if (pack == nullptr) {
        // A pack no longer held is not sold, nor is the one shown before.
        onConfirm = [] {};
        if (packItems_ != nullptr) packItems_->updateBagItems({});
        game::ui::hide(rootWidget_, "Label_top");
        game::ui::hide(rootWidget_, "Label_2");
        game::ui::hide(rootWidget_, "Button_buy");
        return;
    }
    // An empty callback is replaced by one that does nothing, because onClick calls the action
    // unchecked and an empty std::function would throw.
    onConfirm = callback ? std::move(callback) : [] {};
    game::ui::show(rootWidget_, "Button_buy");
    updateTime();
    if (packItems_ != nullptr) packItems_->updateBagItems(RechargeBagItemsWidget::getItemInfos(giftBagId));
    game::ui::setRawText(rootWidget_, "Label_2", recharge_shared::localPrice(*pack));
}

void RechargeBagWindowWidget::updateTime() {
    RechargeDataManager* data = RechargeDataManager::getInstance();
    const std::shared_ptr<GiftBagData> pack = data != nullptr ? data->getGiftBagData(giftBagId_) : nullptr;
    if (pack == nullptr) return;
    game::ui::setRawText(rootWidget_, "Label_top", recharge_shared::timeLeft(*pack));
}

void RechargeBagWindowWidget::update(float /*seconds*/) {
    // The counter is tested before it grows, so the very first frame refreshes the time, then
    // frames 10, 20 and so on.
    if (frameCounter_++ % 10 == 0) updateTime();
}

bool RechargeBagWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool RechargeBagWindowWidget::onClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_buy", touch)) return false;
    // A copy is run, so the action may call updateBag, which replaces onConfirm, without
    // destroying the function being executed.
    std::function<void()> action = onConfirm;
    action();
    return true;
}

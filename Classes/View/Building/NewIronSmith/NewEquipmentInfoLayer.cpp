/*
 * Stacks the gem panel and the effects panel from the top of the scroll area and sums their
 * heights into the scrollable height. Both panels are made on the first updateEquipment and reused
 * afterwards, so a later call only refreshes and restacks them. Touch scrolling is switched off
 * through setScrollEnabled and comes back with the kInfoShow notice that init subscribes to.
 */
#include "View/Building/NewIronSmith/NewEquipmentInfoLayer.h"

#include <new>

#include "Constants/ui/widget_util.h"
#include "View/Building/NewIronSmith/EquipmentEffectWidget.h"
#include "View/Building/NewIronSmith/GemCommandWidget.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"

NewEquipmentInfoLayer* NewEquipmentInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEquipmentInfoLayer());
}

// The observer added in init captures a raw this, so it has to be gone before the object is.
NewEquipmentInfoLayer::~NewEquipmentInfoLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool NewEquipmentInfoLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onEquipmentInfoShow(o); }, kInfoShow);
    return true;
}

// With viewHeight 1136, borders of 100 and 240, a gem panel of 300 and effects of 400, y runs 796,
// 496, 96 and actualHeight ends at 1040.
void NewEquipmentInfoLayer::updateEquipment(int id) {
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    if (gemCommand == nullptr) {
        gemCommand = GemCommandWidget::create();
        if (gemCommand == nullptr) return;
        // The callbacks are handed over only here, so the owner has to set them before the first
        // updateEquipment.
        gemCommand->onInlayClicked = onInlayClicked;
        gemCommand->onRemoveClicked = onRemoveClicked;
        gemCommand->onGemClicked = onGemClicked;
        container->addChild(gemCommand);
    }
    gemCommand->updateCommand(id);
    y -= gemCommand->getContentSize().height;
    actualHeight += gemCommand->getContentSize().height;
    gemCommand->setPositionY(y);
    if (effectWidget == nullptr) {
        effectWidget = EquipmentInfoEffectWidget::create();
        if (effectWidget != nullptr) container->addChild(effectWidget);
    }
    if (effectWidget != nullptr) {
        effectWidget->updateEffects(id);
        y -= effectWidget->getContentSize().height;
        actualHeight += effectWidget->getContentSize().height;
        effectWidget->setPositionY(y);
    }
    // Has to follow the stacking, once actualHeight is complete.
    resize();
    if (scrollView != nullptr) {
        scrollView->setInertiaScrollEnabled(true);
        scrollView->setBounceEnabled(true);
    }
}

void NewEquipmentInfoLayer::setScrollEnabled(bool enabled) {
    if (scrollView != nullptr) scrollView->setTouchEnabled(enabled);
}

bool NewEquipmentInfoLayer::isScrollEnabled() const { return scrollView != nullptr && scrollView->isTouchEnabled(); }

void NewEquipmentInfoLayer::onEquipmentInfoShow(const engine::Notice& /*object*/) { setScrollEnabled(true); }

bool NewEquipmentInfoLayer::onClick(engine::Touch* touch) { return gemCommand != nullptr && gemCommand->onClick(touch); }

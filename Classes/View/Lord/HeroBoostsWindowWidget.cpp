#include "View/Lord/HeroBoostsWindowWidget.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

HeroBoostsWindowWidget* HeroBoostsWindowWidget::create() {
    return engine::createAutoreleased<HeroBoostsWindowWidget>();
}

bool HeroBoostsWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void HeroBoostsWindowWidget::updateBoosts() {
    // The hero's boost rows come with the hero screens.
    infos_.clear();
    rowSizes_.clear();
    if (tableView_ != nullptr) tableView_->reloadData();
}

bool HeroBoostsWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

engine::Size HeroBoostsWindowWidget::tableCellSizeForIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= rowSizes_.size()) return engine::Size();
    return rowSizes_[static_cast<size_t>(idx)];
}

engine::TableCell* HeroBoostsWindowWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    return cell != nullptr ? cell : engine::TableCell::create();
}

ssize_t HeroBoostsWindowWidget::numberOfCellsInTableView(engine::TableView* table) {
    return static_cast<ssize_t>(infos_.size());
}

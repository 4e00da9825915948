/*
 * Turns the hero's effects into rows and serves them to a table as its data source. init loads the
 * layout and makes the table; the rows come only with updateBoosts, which fills infos_ and
 * rowSizes_ index for index and then reloads. During the reload and later scrolling the table
 * calls back for the row count, a size and a cell, and those callbacks read nothing but the two
 * vectors. So the vectors must change together, with a reload after them.
 */
#include "View/Lord/HeroBoostsWindowWidget.h"

#include <algorithm>
#include <map>
#include <new>

#include "Config/Effect/EffectDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "View/Lord/LordBoostsLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

constexpr float kWindowMargin = 60;
constexpr float kTableMargin = 90;
constexpr float kTableY = 20;
constexpr int kRowOrder = 500;

}  // namespace

HeroBoostsWindowWidget* HeroBoostsWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) HeroBoostsWindowWidget());
}

HeroBoostsWindowWidget::~HeroBoostsWindowWidget() {
    // The table was given this object as its data source and sits under the root widget, so it can
    // still exist after this body has run. Cutting the link keeps it from asking a destroyed
    // object for rows.
    if (tableView_ != nullptr) tableView_->setDataSource(nullptr);
}

bool HeroBoostsWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    // Without the layout the window is still created, only empty: tableView_ stays null, which is
    // why updateBoosts and the destructor check it.
    if (rootWidget_ == nullptr) return true;
    game::ui::setText(rootWidget_, "Label_text", "160306");
    // With a visible height of 1136 the window is 1076 high and the table 986. The table starts at
    // 20, so it ends at 1006 and leaves 70 above it for the header.
    const float height = engine::Director::getInstance().getVisibleSize().height - kWindowMargin;
    const engine::Size size(rootWidget_->getContentSize().width, height);
    rootWidget_->setContentSize(size);
    setContentSize(size);
    tableView_ = engine::TableView::create(this, engine::Size(size.width, height - kTableMargin));
    // A 640 wide layout puts the table at x = (640 - 556) / 2 = 42, although the table itself is
    // as wide as the window.
    if (tableView_ != nullptr) {
        // The cells are narrower than the window: they stand in its middle.
        tableView_->setPosition(engine::Vec2((size.width - kCellWidth) / 2, kTableY));
        tableView_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        tableView_->setAnchorPoint(engine::Vec2(0, 0));
        rootWidget_->addChild(tableView_);
    }
    return true;
}

std::vector<std::shared_ptr<EffectDesc>> HeroBoostsWindowWidget::getHeroEffects() const {
    return lord_boosts::heroEffects();
}

// No user and no hero both count as power 0, so the tip line is shown in either case.
int64_t HeroBoostsWindowWidget::getHeroPower() const {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> hero = user != nullptr ? user->getGeneral() : nullptr;
    return hero != nullptr ? hero->getPower() : 0;
}

void HeroBoostsWindowWidget::updateBoosts() {
    // Rebuilt, not appended: a second call shows every row once.
    infos_.clear();
    rowSizes_.clear();
    std::map<int, std::vector<std::shared_ptr<EffectDesc>>> groups;
    // heroEffects leaves out null descriptions, so desc is read here without a check. The map also
    // fixes the order of the groups: ascending view number.
    for (const auto& desc : getHeroEffects()) groups[desc->getView()].push_back(desc);
    infos_.push_back(
        BoostItemWidget::makeTip(ui_get_string_with_arg_1("161100", num_to_english_text(getHeroPower()))));
    EffectDataManager* effects = EffectDataManager::getInstance();
    for (auto& [view, descs] : groups) {
        // Effects with an equal hero order have no fixed order among themselves, since std::sort
        // is not stable.
        std::sort(descs.begin(), descs.end(),
                  [](const auto& a, const auto& b) { return a->getOrderHero() < b->getOrderHero(); });
        infos_.push_back(BoostItemWidget::makeTitle(getEffectViewName(view), "Panel_1"));
        // Shading starts anew under each title: the flag flips before use, so rows one, two and
        // three are shaded, plain, shaded.
        bool shaded = false;
        for (const auto& desc : descs) {
            const std::shared_ptr<EffectData> record =
                effects != nullptr ? effects->getEffectData(desc->getEffect()) : nullptr;
            shaded = !shaded;
            infos_.push_back(BoostItemWidget::makeItem(desc->getName(), desc->getEffectText(record), "Panel_4", shaded));
        }
    }
    // Sizes are derived from the finished rows, one per entry, so an index means the same row in
    // both vectors. This has to come before reloadData, which makes the table ask for them.
    for (const auto& info : infos_) rowSizes_.emplace_back(kCellWidth, BoostItemWidget::getHeight(info.type));
    if (tableView_ != nullptr) tableView_->reloadData();
}

bool HeroBoostsWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

void HeroBoostsWindowWidget::updateItem(engine::Widget* item, ssize_t index) {
    // The sign is tested first because a negative index cast to size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= infos_.size()) {
        ENGINE_ASSERT_LOG();
        return;
    }
    if (auto* row = dynamic_cast<BoostItemWidget*>(item)) row->updateInfo(infos_[static_cast<size_t>(index)]);
}

engine::Size HeroBoostsWindowWidget::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= rowSizes_.size()) {
        ENGINE_ASSERT_LOG();
        return engine::Size();
    }
    return rowSizes_[static_cast<size_t>(idx)];
}

engine::TableCell* HeroBoostsWindowWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A cell that scrolled out is reused: its row is found by tag 100, the tag given below when
    // the row is first added, and refilled for the new index. The row width is not set again,
    // since the row keeps it from its creation.
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    if (cell != nullptr) {
        if (auto* row = dynamic_cast<BoostItemWidget*>(cell->getChildByTag(100))) {
            row->setAnchorPoint(engine::Vec2(0, 0));
            row->setPosition(engine::Vec2(0, 0));
            row->setLocalZOrder(kRowOrder);
            updateItem(row, idx);
        }
        return cell;
    }
    cell = engine::TableCell::create();
    if (cell == nullptr) return nullptr;
    cell->setLocalZOrder(kRowOrder);
    if (BoostItemWidget* row = BoostItemWidget::create()) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        // The row layouts are a full screen wide; this window's cells are narrower.
        row->setRowWidth(kCellWidth);
        cell->addChild(row, kRowOrder, 100);
        updateItem(row, idx);
    }
    return cell;
}

ssize_t HeroBoostsWindowWidget::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(infos_.size());
}

/*
 * Draws one row of the news list, either a time header or a news entry, in a cell that can change
 * from one to the other. updateWidget picks the branch by the row's kind; the init methods create
 * the needed part on first use, and the update methods fill it, set the cell's size and hide the
 * other part.
 */
#include "View/NewAlliance/News/AllianceNewsWidget.h"

#include <new>

#include "Config/Alliance/AllianceNewsDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceNewsData.h"
#include "base/RefCounted.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {
using N = AllianceNewsWidget::Names;
}  // namespace

AllianceNewsWidget* AllianceNewsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceNewsWidget());
}

AllianceNewsWidget::~AllianceNewsWidget() = default;

bool AllianceNewsWidget::init() { return UIWidget::init(); }

bool AllianceNewsWidget::onClick(engine::Touch* /*touch*/) { return false; }

// Answers from the row's kind alone, so a height is known without building a widget.
float AllianceNewsWidget::getWidgetHeight(const AllianceNewsInfo& row) {
    return row.kind == AllianceNewsInfo::kHeader ? kHeaderHeight : kNewsHeight;
}

void AllianceNewsWidget::updateWidget(const AllianceNewsInfo& row) {
    if (row.kind == AllianceNewsInfo::kHeader) {
        // The row holds milliseconds and the formatter gets seconds; the division drops the rest,
        // so 90500 becomes 90.
        const std::string text = getTimeDateString_minutes(row.time / 1000);
        initTime(text);
        updateTime(text);
        return;
    }
    initItem();
    updateItem(row);
}

void AllianceNewsWidget::initItem() {
    if (itemWidget == nullptr) itemWidget = game::ui::createWidget(this, kItemLayout, engine::Vec2(0, 0));
}

void AllianceNewsWidget::updateItem(const AllianceNewsInfo& row) {
    // With no layout, entry or description the cell is left untouched. buildRows has already
    // dropped entries that lack a description.
    if (itemWidget == nullptr || row.news == nullptr) return;
    const std::shared_ptr<AllianceNewsDesc> desc = AllianceNewsDesc::getAllianceNewsDesc(row.news->getNewsId());
    if (desc == nullptr) return;
    // A colour other than 0 or 1 hides both backgrounds.
    game::ui::setVisible(itemWidget, N::kBackground0, desc->getColor() == 0);
    game::ui::setVisible(itemWidget, N::kBackground1, desc->getColor() == 1);
    game::ui::setImage(itemWidget, N::kIcon, desc->getIcon(row.news));
    game::ui::setMultiLineText(itemWidget, N::kText, desc->getDescription(row.news), false, false);
    itemWidget->setVisible(true);
    setContentSize(itemWidget->getContentSize());
    if (timeLabel != nullptr) timeLabel->setVisible(false);
}

void AllianceNewsWidget::initTime(const std::string& text) {
    // A reused cell keeps its first label, so the text given here counts only at creation;
    // updateTime sets it for later rows.
    if (timeLabel != nullptr) return;
    timeLabel = engine::Text::create(text, "Arial", kHeaderFontSize);
    if (timeLabel == nullptr) return;
    timeLabel->setColor(engine::Color3B(255, 255, 255));
    timeLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
    timeLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The label is anchored at its centre, and 15 is half the header height of 30.
    timeLabel->setPosition(engine::Vec2(320, 15));
    timeLabel->setContentSize(engine::Size(kHeaderWidth, kHeaderHeight));
    addChild(timeLabel);
}

void AllianceNewsWidget::updateTime(const std::string& text) {
    if (timeLabel != nullptr) {
        timeLabel->setString(text);
        timeLabel->setVisible(true);
    }
    setContentSize(engine::Size(kHeaderWidth, kHeaderHeight));
    if (itemWidget != nullptr) itemWidget->setVisible(false);
}

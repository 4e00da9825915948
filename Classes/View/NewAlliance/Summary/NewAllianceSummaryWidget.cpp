/*
 * Shows one row of the summary table in one of two shapes, a section title or a label with its
 * value. updateSummary takes the row data and picks the shape; the init step sets the height,
 * gives the other shape's layout back and fetches its own if the slot is empty, and the update
 * step then fills in the texts. At most one of the two layouts is meant to be held at a time, so a
 * reused row can change shape freely.
 */
#include <new>

#include "View/NewAlliance/Summary/NewAllianceSummaryWidget.h"

#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

NewAllianceSummaryWidget* NewAllianceSummaryWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceSummaryWidget());
}

NewAllianceSummaryWidget::~NewAllianceSummaryWidget() = default;

bool NewAllianceSummaryWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kTitleHeight));
    return true;
}

void NewAllianceSummaryWidget::onExit() {
    release(titleWidget);
    release(lineWidget);
    UIWidget::onExit();
}

// Takes the slot by reference and hands on its address, because initTop and initItem read a null
// slot as the sign that a layout has to be fetched.
void NewAllianceSummaryWidget::release(engine::Widget*& slot) {
    recycleWidget(&slot);
}

void NewAllianceSummaryWidget::updateSummary(const AllianceSummaryTableInfo& row) {
    // The row is copied, so the widget does not depend on the caller's list staying as it is.
    info = row;
    if (info.type == AllianceSummaryTableInfo::Title) updateTop();
    else if (info.type == AllianceSummaryTableInfo::Info) updateItem();
}

void NewAllianceSummaryWidget::initTop() {
    setContentSize(engine::Size(kWidth, kTitleHeight));
    if (titleWidget != nullptr) titleWidget->setVisible(true);
    release(lineWidget);
    if (titleWidget == nullptr) {
        addCacheWidget(this, titleWidget, kTitleLayout, engine::Vec2(0, 0));
        if (titleWidget != nullptr) poolWidgets.push_back(titleWidget);
    }
}

void NewAllianceSummaryWidget::initItem() {
    setContentSize(engine::Size(kWidth, kLineHeight));
    if (lineWidget != nullptr) lineWidget->setVisible(true);
    release(titleWidget);
    if (lineWidget == nullptr) {
        addCacheWidget(this, lineWidget, kLineLayout, engine::Vec2(0, 0));
        if (lineWidget != nullptr) poolWidgets.push_back(lineWidget);
    }
}

void NewAllianceSummaryWidget::updateTop() {
    initTop();
    if (titleWidget == nullptr) return;
    game::ui::show(titleWidget, "Label_5");
    game::ui::setText(titleWidget, "Label_5", info.titleKey);
}

void NewAllianceSummaryWidget::updateItem() {
    initItem();
    if (lineWidget == nullptr) return;
    // Index 0, 2, 4 show the stripe and 1, 3, 5 hide it; the default index of -1 gives a remainder
    // of -1, so it has no stripe either.
    game::ui::setVisible(lineWidget, "Image_6", info.index % 2 == 0);
    game::ui::show(lineWidget, "Label_7");
    // A member's nickname shows as it is, even one that reads like a key.
    game::ui::setRawText(lineWidget, "Label_7", info.rawLabel ? info.label : LanguageConfig::getInstance()->getString(info.label));
    game::ui::show(lineWidget, "Label_8");
    game::ui::setRawText(lineWidget, "Label_8", info.value);
}

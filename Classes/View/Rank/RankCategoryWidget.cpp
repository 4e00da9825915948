/*
 * Fills one category row from a CategoryInfo and keeps a copy, from which a tap reports the type
 * and name key.
 */
#include <new>

#include "View/Rank/RankCategoryWidget.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

RankCategoryWidget* RankCategoryWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RankCategoryWidget());
}

bool RankCategoryWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layoutWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (layoutWidget != nullptr) setContentSize(layoutWidget->getContentSize());
    return true;
}

void RankCategoryWidget::updateCategory(const CategoryInfo& info) {
    categoryInfo = info;
    game::ui::setText(layoutWidget, "Label_table", info.nameKey);
    // The first place's name is shown as written, never looked up.
    game::ui::setRawText(layoutWidget, "Label_name", info.firstName);
    // Already formatted by the table view, so it is set without a text lookup.
    game::ui::setRawText(layoutWidget, "Label_s", info.value);
}

bool RankCategoryWidget::onClick(engine::Touch* touch) {
    if (layoutWidget == nullptr || !ui_is_clicked(layoutWidget, touch)) return false;
    // Calls a copy, so the function stays alive if the handler leads to onItemClicked being
    // assigned again, as updateItem() does. The default is an empty lambda, so no check is needed,
    // but an empty std::function must not be assigned.
    auto clicked = onItemClicked;
    clicked(categoryInfo.type, categoryInfo.nameKey);
    return true;
}

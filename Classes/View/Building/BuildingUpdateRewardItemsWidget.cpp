/*
 * Shows reward lines as rows of a recycled list whose storage and reloading belong to the base
 * class. updateItems hands over a reward's lines, createItem builds a blank row from the layout,
 * and updateItem later fills such a row for whichever index it is given.
 */
#include <new>

#include "View/Building/BuildingUpdateRewardItemsWidget.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"
#include "View/Widget/LineTable.h"
#include "ui/TableCell.h"

BuildingUpdateRewardItemsWidget* BuildingUpdateRewardItemsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingUpdateRewardItemsWidget());
}

bool BuildingUpdateRewardItemsWidget::init() { return initLines(engine::Size(kWidth, kHeight), kRowHeight); }

void BuildingUpdateRewardItemsWidget::updateItems(const std::shared_ptr<RewardContent>& reward) {
    if (reward == nullptr) return;
    setLines(reward->getRewardInfos());
}

engine::Widget* BuildingUpdateRewardItemsWidget::createItem() {
    return readWidget(kRowLayout);
}

// A row may have shown another line before, so each field is set anew. An index without a line
// leaves the row untouched.
void BuildingUpdateRewardItemsWidget::updateItem(engine::Widget* row, ssize_t idx) {
    const RewardContent::RewardInfo* found = lineAt(idx);
    if (row == nullptr || found == nullptr) return;
    const RewardContent::RewardInfo& line = *found;
    engine::Widget* panel = ui_get_child_widget(row, "Panel_font1");
    if (panel != nullptr) panel->setVisible(true);
    for (const char* name : {"Panel_font2", "Panel_font3", "Panel_font4"}) game::ui::hide(row, name);
    game::ui::setImage(panel, "Image_31", line.icon);
    game::ui::setText(panel, "Label_32", line.name);
    // The amount is already formatted text, so it goes in raw.
    game::ui::setRawText(panel, "Label_33", toThousandSeparatorString(line.count));
}

#include "View/Building/BuildingUpdateRewardItemsWidget.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/LayoutReader.h"
#include "View/Widget/LineTable.h"
#include "ui/TableCell.h"

BuildingUpdateRewardItemsWidget* BuildingUpdateRewardItemsWidget::create() {
    return engine::initAutoreleased(new BuildingUpdateRewardItemsWidget());
}

BuildingUpdateRewardItemsWidget::~BuildingUpdateRewardItemsWidget() = default;

bool BuildingUpdateRewardItemsWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0, 0));
    tableView = line_table::addTable(this, this, engine::Size(kWidth, kHeight));
    if (tableView == nullptr) return false;
    return true;
}

void BuildingUpdateRewardItemsWidget::updateItems(const std::shared_ptr<RewardContent>& reward) {
    if (reward == nullptr) return;
    std::vector<RewardContent::RewardInfo>().swap(items);
    for (RewardContent::RewardInfo& line : reward->getRewardInfos()) items.push_back(std::move(line));
    if (tableView != nullptr) tableView->reloadData();
}

engine::Size BuildingUpdateRewardItemsWidget::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(kWidth, kRowHeight);
}

ssize_t BuildingUpdateRewardItemsWidget::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(items.size());
}

engine::TableCell* BuildingUpdateRewardItemsWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    return line_table::lineCell(table, 0, [this] { return createItem(); }, [this, idx](engine::Widget* row) {
        updateItem(row, idx);
    });
}

engine::Widget* BuildingUpdateRewardItemsWidget::createItem() {
    engine::Widget* row = engine::LayoutReader::load(kRowLayout);
    if (row == nullptr) ENGINE_ASSERT_LOG();
    return row;
}

void BuildingUpdateRewardItemsWidget::updateItem(engine::Widget* row, ssize_t idx) {
    if (row == nullptr || idx < 0 || idx >= static_cast<ssize_t>(items.size())) return;
    const RewardContent::RewardInfo& line = items[static_cast<std::size_t>(idx)];
    engine::Widget* panel = ui_get_child_widget(row, "Panel_font1");
    if (panel != nullptr) panel->setVisible(true);
    for (const char* name : {"Panel_font2", "Panel_font3", "Panel_font4"}) game::ui::hide(row, name);
    game::ui::setImage(panel, "Image_31", line.icon);
    game::ui::setText(panel, "Label_32", line.name);
    game::ui::setRawText(panel, "Label_33", toThousandSeparatorString(line.count));
}

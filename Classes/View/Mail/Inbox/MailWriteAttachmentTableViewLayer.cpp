/*
 * Lists the player's map bookmarks as rows that can be ticked. init takes a snapshot of tile ids
 * and creation times, sorts it and sets the table up; the name, icon and position are looked up in
 * the world data each time a row is drawn. The tick is kept in the row data and not in the widget,
 * because table cells are reused. A widget's data index links it to its row, both for drawing and
 * for taps.
 */
#include "View/Mail/Inbox/MailWriteAttachmentTableViewLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "ui/Widget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {
using N = MailWriteAttachmentTableViewLayer::Names;
}  // namespace

MailWriteAttachmentTableViewLayer* MailWriteAttachmentTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailWriteAttachmentTableViewLayer());
}

MailWriteAttachmentTableViewLayer::~MailWriteAttachmentTableViewLayer() = default;

bool MailWriteAttachmentTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    rows.clear();
    for (const auto& [tileId, bookmark] : WorldDataManager::getInstance()->getTileMapBookmarks()) {
        // Empty entries and those of type None get no row, so a row's index is not its position in
        // the bookmark store.
        if (bookmark == nullptr || bookmark->getType() == TileMapBookmark::None) continue;
        rows.push_back({false, tileId, bookmark->getCreatedAt()});
    }
    // Oldest first; the tile id orders equal times, so the list does not shuffle.
    std::sort(rows.begin(), rows.end(), [](const SMWATVLShowInfo& a, const SMWATVLShowInfo& b) {
        // Tiles 7 and 3 created at 10 and tile 9 created at 5 come out as 9, 3, 7.
        return a.createdAt != b.createdAt ? a.createdAt < b.createdAt : a.tileId < b.tileId;
    });
    createWidget(itemTemplate, kRowLayout, engine::Vec2(0, 0));
    if (itemTemplate != nullptr) {
        itemTemplate->setEnabled(true);
        itemTemplate->setTouchEnabled(true);
        addChild(itemTemplate);
        // The template stays a hidden child of this layer; tableCellAtIndex makes each row's item
        // visible itself.
        itemTemplate->setVisible(false);
    }
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kCellHeight;
    // Comes last, once the rows, borders and cell size that the table works from are set.
    initTableView();
    return true;
}

ssize_t MailWriteAttachmentTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::TableCell* MailWriteAttachmentTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) ENGINE_ASSERT_LOG();
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    if (item != nullptr) {
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setPosition(engine::Vec2(0, 0));
        item->setLocalZOrder(500);
        item->setVisible(true);
        // onClick finds the item inside a cell by this tag; without it the row would not react to
        // taps.
        item->setTag(kItemTag);
        updateShowCellInfo(item, static_cast<int32_t>(idx));
    }
    return cell != nullptr ? cell : engine::TableCell::create();
}

void MailWriteAttachmentTableViewLayer::updateShowCellInfo(engine::Widget* widget, int32_t index) {
    if (widget == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    const SMWATVLShowInfo& row = rows[static_cast<std::size_t>(index)];
    // Set before the bookmark is looked up, so a reused widget points to its new row even when
    // that bookmark is gone.
    widget->setDataIndex(index);
    game::ui::setVisible(widget, N::kTick, row.selected);
    const std::shared_ptr<TileMapBookmark> bookmark = WorldDataManager::getInstance()->getTileMapBookmark(row.tileId);
    if (bookmark == nullptr) {
        // A bookmark removed since: a reused row shows nothing of another one.
        game::ui::hide(widget, N::kIcon);
        game::ui::setRawText(widget, N::kName, "");
        game::ui::setRawText(widget, N::kCoordinates, "");
        return;
    }
    game::ui::show(widget, N::kIcon);
    game::ui::setImage(widget, N::kIcon, bookmark->getBookmarkIcon());
    // A bookmark's name is the player's own text.
    game::ui::setRawText(widget, N::kName, bookmark->getName());
    ui_set_coordinates(widget, N::kCoordinates, bookmark->getServerId(), bookmark->getX(), bookmark->getY());
}

bool MailWriteAttachmentTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    // Goes through the cells now in the table's container, not through all rows, and takes the
    // first whose tick area is hit. The stored tick is flipped and the visible one set to match,
    // so no table reset is needed.
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* widget = dynamic_cast<engine::Widget*>(cell->getChildByTag(kItemTag));
        if (widget == nullptr || !ui_is_clicked(ui_get_child_widget(widget, N::kTickArea), touch)) continue;
        const int64_t index = widget->getDataIndex();
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return false;
        SMWATVLShowInfo& row = rows[static_cast<std::size_t>(index)];
        row.selected = !row.selected;
        game::ui::setVisible(widget, N::kTick, row.selected);
        return true;
    }
    return false;
}

// Adds ticks and never clears one, so a second call joins its ids to those already ticked. Ids
// without a row are passed over. The table is reset afterwards to show the new ticks; an empty
// list changes nothing and skips that.
void MailWriteAttachmentTableViewLayer::updateBookmark(const std::vector<int64_t>& tileIds) {
    for (int64_t tileId : tileIds) {
        const SMWATVLShowInfo wanted{false, tileId, 0};
        const auto found = std::find_if(rows.begin(), rows.end(), [&wanted](const SMWATVLShowInfo& row) {
            return FindMapBookmarkFunc()(row, wanted);
        });
        if (found != rows.end()) found->selected = true;
    }
    if (!tileIds.empty()) resetTableView();
}

// The ids come in row order, oldest bookmark first, not in the order of ticking: with rows 9, 3,
// 7, ticking 7 and then 9 gives 9, 7.
std::vector<int64_t> MailWriteAttachmentTableViewLayer::getSelectInfoVector() const {
    std::vector<int64_t> out;
    for (const SMWATVLShowInfo& row : rows) {
        if (row.selected) out.push_back(row.tileId);
    }
    return out;
}

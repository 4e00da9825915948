/*
 * Shows the names of the members who starred an item in a table view, and wraps that list in a
 * window with the item's details. updateStaredMembers() copies the names into members and builds a
 * new table view, which then calls back for the row count, the sizes and the cells. The container
 * value chosen there steers the view size, the cell size, the row layout and the extra mark, so it
 * has to be set before the table loads. The window passes its item id on to the list with the
 * window container.
 */
#include "View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget.h"

#include <new>

#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/FavoriteAllianceItem.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kListSource = "Classes/View/NewAlliance/Shop/NewAllianceShopStaredMembersWidget";
constexpr const char* kWindowSource = "Classes/View/NewAlliance/Shop/NewAllianceShopStaredMembersWindowWidget";
// Marks the row inside a cell, so that tableCellAtIndex() finds it again when the cell is reused.
constexpr int kRowTag = 100;

}  // namespace

NewAllianceShopStaredMembersWidget* NewAllianceShopStaredMembersWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopStaredMembersWidget());
}

NewAllianceShopStaredMembersWidget::~NewAllianceShopStaredMembersWidget() {
    // The table view is our child and holds us as its data source.
    if (tableView != nullptr) tableView->setDataSource(nullptr);
}

bool NewAllianceShopStaredMembersWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// The view is a little over three rows high in the command widget (110 / 32) and about four in the
// window (130 / 32); longer lists scroll.
engine::Size NewAllianceShopStaredMembersWidget::viewSizeOf(Container where) {
    if (where == CONTAINER_COMMAND_WIDGET) return engine::Size(590, 110);
    if (where == CONTAINER_WINDOW_WIDGET) return engine::Size(520, 130);
    return engine::Size(0, 0);
}

engine::Size NewAllianceShopStaredMembersWidget::cellSizeOf(Container where) {
    if (where == CONTAINER_COMMAND_WIDGET) return engine::Size(600, 32);
    if (where == CONTAINER_WINDOW_WIDGET) return engine::Size(520, 32);
    return engine::Size(0, 0);
}

// Replaces the whole list on each call. A missing manager or an item without a favourite record
// counts as an empty list of names.
void NewAllianceShopStaredMembersWidget::updateStaredMembers(int itemId, Container where) {
    container = where;
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<FavoriteAllianceItem> favorite = data != nullptr ? data->getFavoriteItem(itemId) : nullptr;
    const std::vector<std::string> names = favorite ? favorite->getSubscribeMembers() : std::vector<std::string>();
    // Swapping with an empty temporary also gives back the old capacity, which clear() would keep.
    std::vector<Member>().swap(members);
    for (std::size_t i = 0; i < names.size(); ++i) members.push_back({static_cast<int>(i), names[i]});
    // An empty list still gets one row. Its index -1 cannot clash with the members, who count from
    // 0, and its name is a text key instead of a name.
    if (members.empty()) members.push_back({-1, kNobodyKey});
    const engine::Size size = viewSizeOf(container);
    // The old view is cut off from this data source before it is removed. The pointer is nulled as
    // well, so a failed create() below leaves no stale pointer for the destructor.
    if (tableView != nullptr) {
        tableView->setDataSource(nullptr);
        tableView->removeFromParent();
        tableView = nullptr;
    }
    tableView = engine::TableView::create(this, size);
    if (tableView == nullptr) {
        engine::Log::assertion(kListSource, __func__, __LINE__);
        return;
    }
    tableView->setDirection(engine::ZoomScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView->setAnchorPoint(engine::Vec2(0, 0));
    addChild(tableView);
    // Comes after members and container are set, because the data source methods below answer from
    // both.
    tableView->reloadData();
    setContentSize(tableView->getContentSize());
}

engine::Size NewAllianceShopStaredMembersWidget::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return cellSizeOf(container);
}

ssize_t NewAllianceShopStaredMembersWidget::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(members.size());
}

// Null for an unknown container or when the layout gives no widget; tableCellAtIndex() then
// returns a cell without a row.
engine::Widget* NewAllianceShopStaredMembersWidget::createItem() {
    const char* layout = container == CONTAINER_COMMAND_WIDGET  ? kCommandRowLayout
                         : container == CONTAINER_WINDOW_WIDGET ? kWindowRowLayout
                                                                : nullptr;
    if (layout == nullptr) return nullptr;
    return readWidget(layout);
}

// Takes a used cell from the table when there is one and creates a cell otherwise. Either way
// updateItem() rewrites the row, since a reused cell still shows the member it had before.
engine::TableCell* NewAllianceShopStaredMembersWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    engine::Widget* row = nullptr;
    if (cell != nullptr) {
        row = dynamic_cast<engine::Widget*>(cell->getChildByTag(kRowTag));
    } else {
        cell = engine::TableCell::create();
        if (cell == nullptr) return nullptr;
        cell->setLocalZOrder(500);
    }
    // True for a new cell, and also for a reused one whose row could not be created earlier, so
    // creation is tried again.
    if (row == nullptr) {
        row = createItem();
        if (row == nullptr) return cell;
        cell->addChild(row, 500, kRowTag);
    }
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(engine::Vec2(0, 0));
    row->setLocalZOrder(500);
    row->setTag(kRowTag);
    updateItem(row, idx);
    return cell;
}

void NewAllianceShopStaredMembersWidget::updateItem(engine::Widget* row, ssize_t idx) {
    if (row == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= members.size()) return;
    const Member& member = members[static_cast<std::size_t>(idx)];
    // The row layout is expected to hold both labels: Label_37 for a name and Label_38 for the
    // nobody line. One is filled and shown while the other is hidden.
    const bool nobody = member.index == -1;
    engine::Text* nameLabel = ui_get_child_text(row, "Label_37");
    engine::Text* nobodyLabel = ui_get_child_text(row, "Label_38");
    // A missing label is logged, but the one that exists is still updated.
    if (nameLabel == nullptr || nobodyLabel == nullptr) engine::Log::assertion(kListSource, __func__, __LINE__);
    // A member's name is his own text: it is shown as he wrote it.
    if (nobody && nobodyLabel != nullptr) game::ui::setText(row, "Label_38", member.name);
    if (!nobody && nameLabel != nullptr) game::ui::setRawText(row, "Label_37", member.name);
    if (nobodyLabel != nullptr) nobodyLabel->setVisible(nobody);
    if (nameLabel != nullptr) nameLabel->setVisible(!nobody);
    // The mark is looked up in the window's rows alone and is hidden on the nobody line.
    if (container == CONTAINER_WINDOW_WIDGET) {
        if (engine::Widget* mark = ui_get_child_widget(row, "Image_13")) mark->setVisible(!nobody);
    }
}

NewAllianceShopStaredMembersWindowWidget* NewAllianceShopStaredMembersWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopStaredMembersWindowWidget());
}

NewAllianceShopStaredMembersWindowWidget::~NewAllianceShopStaredMembersWindowWidget() = default;

bool NewAllianceShopStaredMembersWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &pool, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    // A window without its layout still counts as created; updateStaredMembers() then does nothing
    // and isCanBeClosed() lets any tap close it.
    if (rootWidget == nullptr) return true;
    setContentSize(rootWidget->getContentSize());
    // The layout carries several panels; Panel_t6 is the one updateStaredMembers() fills, so the
    // other five are hidden.
    for (const char* name : {"Panel_t1", "Panel_t2", "Panel_t3", "Panel_t4", "Panel_t5"}) {
        game::ui::setVisible(rootWidget, name, false);
    }
    game::ui::setVisible(rootWidget, "Panel_t6", true);
    staredMembersWidget = NewAllianceShopStaredMembersWidget::create();
    if (engine::Widget* place = ui_get_child_widget(rootWidget, "Image_104"); place != nullptr && staredMembersWidget) {
        staredMembersWidget->setAnchorPoint(engine::Vec2(0, 0));
        staredMembersWidget->setPosition(engine::Vec2(0, 0));
        place->addChild(staredMembersWidget);
    }
    return true;
}

void NewAllianceShopStaredMembersWindowWidget::updateStaredMembers(int itemId) {
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    // An unknown item leaves the window showing what it had before.
    if (!desc || rootWidget == nullptr) return;
    if (ui_get_child_text(rootWidget, "Label_3") == nullptr) engine::Log::assertion(kWindowSource, __func__, __LINE__);
    else game::ui::setText(rootWidget, "Label_3", "135140");
    engine::Widget* panel = ui_get_child_widget(rootWidget, "Panel_t6");
    if (panel != nullptr) {
        if (ui_get_child_text(panel, "Label_22") == nullptr) engine::Log::assertion(kWindowSource, __func__, __LINE__);
        else game::ui::setText(panel, "Label_22", "135141");
        game::ui::setImage(panel, "Image_502", desc->getIcon());
        LanguageDownloaderNode::setText(panel, "Label_32", desc->getName(), "", false);
        LanguageDownloaderNode::setText(panel, "Label_42", desc->getDescription(), "", false);
    }
    if (staredMembersWidget != nullptr) {
        staredMembersWidget->updateStaredMembers(itemId, NewAllianceShopStaredMembersWidget::CONTAINER_WINDOW_WIDGET);
    }
}

bool NewAllianceShopStaredMembersWindowWidget::isCanBeClosed(engine::Touch* touch) {
    // The outside test comes first: a tap beyond the root closes the window, while a tap inside it
    // closes it through Button_4 alone.
    if (rootWidget == nullptr || !ui_is_clicked(rootWidget, touch)) return true;
    return ui_child_button_is_clicked(rootWidget, "Button_4", touch);
}

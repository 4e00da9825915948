/*
 * Turns the stored bookmarks and the chosen kinds into a sorted list of ids, and serves the
 * table's rows from it. Only ids are kept: each fill and each tap fetches the bookmark from the
 * store again, so both cope with one that has been removed meanwhile. Taps are resolved by walking
 * the table's cells and testing the three buttons of the row that was hit. Delete rebuilds the
 * list here, while edit goes to the parent layer and go-to to the main scene.
 */
#include "View/World/Bookmark/WorldBookmarkTableViewLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/World/WorldDataManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Bookmark/WorldBookmarkItemWidget.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/WorldMapLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "2d/Call.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

WorldBookmarkTableViewLayer* WorldBookmarkTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldBookmarkTableViewLayer());
}

WorldBookmarkTableViewLayer::~WorldBookmarkTableViewLayer() = default;

bool WorldBookmarkTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    // The 60 matches the height of the filter band in WorldBookmarkLayer; change the two together.
    topBorder = getUIResourceMenuHeight() + 60;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = kRowHeight;
    initTableView();
    addEmptyTipWidget(this, &tipPool, emptyTip, "300005");
    if (emptyTip != nullptr) emptyTip->setVisible(false);
    return true;
}

void WorldBookmarkTableViewLayer::updateBookmark(const std::vector<TileMapBookmark::Type>& kinds) {
    // After a delete this is called with filterKinds itself; assigning a vector to itself leaves
    // it as it is.
    filterKinds = kinds;
    bookmarkIds.clear();
    WorldDataManager* store = WorldDataManager::getInstance();
    // A local copy, so the loop and the sort below work on the same set of entries.
    const WorldDataManager::TileMapBookmarks bookmarks =
        store != nullptr ? store->getTileMapBookmarks() : WorldDataManager::TileMapBookmarks();
    for (const auto& [id, bookmark] : bookmarks) {
        if (!bookmark) continue;
        for (TileMapBookmark::Type kind : filterKinds) {
            // A kind given twice would list its bookmarks twice; the layer passes each kind at
            // most once.
            if (bookmark->getType() == kind) bookmarkIds.push_back(id);
        }
    }
    // The ids carry no time, so the comparison looks up both bookmarks by id. Each id came from a
    // non-null entry of this same map, so the lookups succeed. Bookmarks with equal creation times
    // end up in no particular order.
    std::sort(bookmarkIds.begin(), bookmarkIds.end(), [&bookmarks](int64_t a, int64_t b) {
        const auto first = bookmarks.find(a);
        const auto second = bookmarks.find(b);
        if (first == bookmarks.end() || second == bookmarks.end() || !first->second || !second->second) return false;
        return first->second->getCreatedAt() < second->second->getCreatedAt();
    });
    // With 10 bookmarks and a menu height of 100 this gives 10 * 145 + 160 + 150 = 1760.
    actualHeight = static_cast<float>(bookmarkIds.size()) * kReportedRowHeight + topBorder + bottomBorder;
    // Comes after bookmarkIds is final, since the row count and the row contents are both read
    // from it.
    resetTableView();
    if (emptyTip != nullptr) emptyTip->setVisible(bookmarkIds.empty());
}

WorldBookmarkLayer* WorldBookmarkTableViewLayer::getBookmarkLayer() {
    return dynamic_cast<WorldBookmarkLayer*>(getParent());
}

ssize_t WorldBookmarkTableViewLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(bookmarkIds.size());
}

engine::Widget* WorldBookmarkTableViewLayer::createItem(int32_t) { return WorldBookmarkItemWidget::create(); }

engine::TableCell* WorldBookmarkTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* widget = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &widget);
    auto* row = dynamic_cast<WorldBookmarkItemWidget*>(widget);
    WorldDataManager* store = WorldDataManager::getInstance();
    std::shared_ptr<TileMapBookmark> bookmark;
    // The bookmark stays null for an index outside the list and for an id the store no longer has;
    // both cases are logged and lead to a hidden row.
    if (idx >= 0 && static_cast<std::size_t>(idx) < bookmarkIds.size() && store != nullptr)
        bookmark = store->getTileMapBookmark(bookmarkIds[static_cast<std::size_t>(idx)]);
    if (!bookmark) ENGINE_ASSERT_LOG();
    if (row != nullptr) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        // Set on each fill, in both directions, so a row hidden earlier shows again once it has a
        // bookmark.
        row->setVisible(bookmark != nullptr);
        row->setTag(kItemTag);
        // A row without its bookmark stays hidden and takes no tap.
        row->setDataIndex(bookmark ? bookmark->getId() : 0);
        if (bookmark) row->updateBookmark(*bookmark);
    }
    // A missing cell is replaced by an empty one, so the table gets something to place.
    return cell != nullptr ? cell : engine::TableCell::create();
}

bool WorldBookmarkTableViewLayer::onRowClicked(engine::Widget* row, engine::Touch* touch) {
    auto* item = dynamic_cast<WorldBookmarkItemWidget*>(row);
    if (item == nullptr || !ui_is_clicked(item, touch)) return false;
    WorldDataManager* store = WorldDataManager::getInstance();
    const int64_t id = item->getDataIndex();
    const std::shared_ptr<TileMapBookmark> bookmark = store != nullptr ? store->getTileMapBookmark(id) : nullptr;
    // Also ends the tap for a row whose bookmark was removed after the row was filled.
    if (!bookmark) return false;
    engine::Widget* root = item->getRootWidget();
    if (ui_child_button_is_clicked(root, "Button_5", touch)) {
        if (WindowController* windows = WindowController::getInstance()) {
            // Holds the id by value rather than the row, which may show another bookmark by the
            // time the player answers. The filter is read through this at that moment, so the
            // rebuilt list follows the filter as it then stands.
            engine::Call* remove = engine::Call::create(life.guard([this, id] {
                if (WorldDataManager* bookmarks = WorldDataManager::getInstance()) bookmarks->removeTileMapBookmark(id);
                updateBookmark(filterKinds);
            }));
            windows->showConfirmWindow("A500014", "A500015", remove, nullptr, "B100033", "B100034", nullptr);
        }
        return true;
    }
    if (ui_child_button_is_clicked(root, "Button_6", touch)) {
        if (WorldBookmarkLayer* screen = getBookmarkLayer()) screen->showBookmarkWindow(id);
        return true;
    }
    if (ui_child_button_is_clicked(root, "Button_7", touch)) {
        MainScene* scene = mainScene();
        WorldMapLayer* map = scene != nullptr ? scene->getWorldMapLayer() : nullptr;
        if (map != nullptr) {
            // WorldPoint carries the server in its third field: server 7 at (120, 340) becomes
            // (120, 340, 7).
            map->goTo(WorldPoint{static_cast<float>(bookmark->getX()), static_cast<float>(bookmark->getY()),
                                 static_cast<float>(bookmark->getServerId())},
                      false);
            // Closing comes last: nothing after it uses this table, and the true below makes
            // onClick leave its loop over the cells at once.
            scene->closeWorldBookmarkLayer();
        }
        return true;
    }
    return false;
}

bool WorldBookmarkTableViewLayer::onClick(engine::Touch* touch) {
    engine::Node* container = tableView != nullptr ? tableView->getContainer() : nullptr;
    if (container == nullptr) return false;
    for (engine::Node* cell : container->getChildren()) {
        // Cells without a child tagged kItemTag, which tableCellAtIndex puts on each row, are
        // skipped.
        auto* row = dynamic_cast<engine::Widget*>(cell != nullptr ? cell->getChildByTag(kItemTag) : nullptr);
        if (row != nullptr && onRowClicked(row, touch)) return true;
    }
    return false;
}

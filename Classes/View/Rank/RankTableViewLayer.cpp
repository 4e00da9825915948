/*
 * Turns the stored entries of one ranking into display rows and feeds them to a table.
 * updateRank() rebuilds the rows and resets the table, which asks back for the count, the size and
 * the cells; updateItem() then fills a row widget from the entry at its index. Taps run the other
 * way: onClick() offers them to the visible row widgets, whose handler calls onItemClicked() to
 * open a profile chosen by tab.
 */
#include "View/Rank/RankTableViewLayer.h"

#include "View/Rank/RankText.h"

#include <algorithm>
#include <new>

#include "Config/ConfigManager.h"
#include "Config/Rank/RankDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/Rank/RankData.h"
#include "Data/Rank/RankDataManager.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"

RankTableViewLayer* RankTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RankTableViewLayer());
}

bool RankTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight() + getRankNew03Height();
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = RankWidget::getHeight();
    initTableView();
    return true;
}

void RankTableViewLayer::updateRank(int tab, int type) {
    ConfigManager* config = ConfigManager::getInstance();
    RankDesc* desc = config != nullptr ? RankDesc::getRankDescByType(config->getRankDescs(), type) : nullptr;
    // A type without a category returns before the rows are cleared, so the ranking shown earlier
    // stays in place.
    if (desc == nullptr) return;
    rows.clear();
    RankDataManager::RankDataList entries;
    if (RankDataManager* data = RankDataManager::getInstance()) entries = data->getRankDatas(type);
    // Null entries have to go before the sort, whose comparison dereferences both sides.
    entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
    // Stable, so entries sharing a rank keep the order the data manager gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a->getRank() < b->getRank(); });
    rows.reserve(entries.size());
    for (const auto& entry : entries) {
        // The braces fill RankInfo by position (rank, value, name, tab, uid, alliance id). Four of
        // these are strings, so a changed field order could still compile and show the wrong text.
        rows.push_back({entry->getRank(), rank_text::valueText(entry->getPoint(), desc->getValueType()), rank_text::displayName(tab, *entry),
                        tab, entry->getUID(), entry->getAllianceId()});
    }
    resetTableView();
}

ssize_t RankTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Size RankTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(viewWidth, RankWidget::getHeight());
}

engine::Widget* RankTableViewLayer::createItem(int32_t /*index*/) { return RankWidget::create(); }

engine::TableCell* RankTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &row);
    // The table gets an empty cell instead of null when none could be made.
    if (cell == nullptr) return engine::TableCell::create();
    if (row != nullptr) {
        row->setEnabled(false);
        updateItem(dynamic_cast<RankWidget*>(row), idx);
    }
    return cell;
}

void RankTableViewLayer::updateItem(RankWidget* row, ssize_t idx) {
    if (row == nullptr || idx < 0 || idx >= static_cast<ssize_t>(rows.size())) return;
    row->updateRank(rows[static_cast<std::size_t>(idx)]);
    // Set again on each fill. It captures only the layer: the tab and ids come from the row's own
    // RankInfo, so a reused row reports the entry it shows now.
    row->onItemClicked = [this](int tab, const std::string& uid, const std::string& allianceId) {
        onItemClicked(tab, uid, allianceId);
    };
}

void RankTableViewLayer::onItemClicked(int tab, const std::string& uid, const std::string& allianceId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The profile is given its uid or alliance id before it is shown. A tab other than 0 or 1
    // opens nothing.
    if (tab == 0) {
        if (NewLordInfoLayer* lord = scene->getNewLordInfoLayer()) lord->updateLordInfo(uid);
        scene->showNewLordInfoLayer();
    } else if (tab == 1) {
        if (AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer()) {
            profile->updateAllianceProfile(allianceId);
        }
        scene->showAllianceManageProfileLayer();
    }
}

bool RankTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<RankWidget>(touch);
}

/*
 * Builds one row per ranking description of a tab, joining the configuration with the stored first
 * places, and feeds the rows to the table. updateCategory() rebuilds the rows and then resets the
 * table, whose callbacks read them by index. A tap runs from onClick() through the row widget to
 * onItemClicked(), which passes the ranking on to RankLayer.
 */
#include <new>

#include "View/Rank/RankCategoryTableViewLayer.h"

#include "Config/ConfigManager.h"
#include "Config/Rank/RankDesc.h"
#include "Constants/ui/widget_util.h"
#include "Data/Rank/RankData.h"
#include "Data/Rank/RankDataManager.h"
#include "View/MainScene.h"
#include "View/Rank/RankLayer.h"
#include "View/Rank/RankText.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"

RankCategoryTableViewLayer* RankCategoryTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RankCategoryTableViewLayer());
}

bool RankCategoryTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight() + getRankNew01Height();
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = RankCategoryWidget::getHeight();
    initTableView();
    return true;
}

void RankCategoryTableViewLayer::updateCategory(int newTab) {
    tab = newTab;
    rows.clear();
    ConfigManager* config = ConfigManager::getInstance();
    RankDataManager* data = RankDataManager::getInstance();
    if (config != nullptr) {
        for (RankDesc* desc : RankDesc::getRankDescsOfTab(config->getRankDescs(), tab)) {
            if (desc == nullptr) continue;
            // The values follow the field order of CategoryInfo: type, value, nameKey, firstName.
            // Three of them are strings, so reordering the struct would still compile but mix up
            // the texts.
            RankCategoryWidget::CategoryInfo info{desc->getType(), "", desc->getName(), ""};
            // With no stored first place the name and value stay empty, and the category is still
            // listed.
            if (const std::shared_ptr<FirstRankData> first = data != nullptr ? data->getFirstRankData(info.type) : nullptr) {
                info.firstName = rank_text::displayName(tab, *first);
                info.value = rank_text::valueText(first->getPoint(), desc->getValueType());
            }
            rows.push_back(std::move(info));
        }
    }
    resetTableView();
}

ssize_t RankCategoryTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Size RankCategoryTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    // Comes from the same getHeight() that init() puts in cellHeight, so the two agree.
    return engine::Size(viewWidth, RankCategoryWidget::getHeight());
}

engine::Widget* RankCategoryTableViewLayer::createItem(int32_t /*index*/) { return RankCategoryWidget::create(); }

engine::TableCell* RankCategoryTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* row = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &row);
    // The table is given an empty cell rather than null.
    if (cell == nullptr) return engine::TableCell::create();
    if (row != nullptr) {
        // Taps come to the row through clickVisibleRows() in onClick(), not through the widget's
        // own touch handling.
        row->setEnabled(false);
        updateItem(dynamic_cast<RankCategoryWidget*>(row), idx);
    }
    return cell;
}

void RankCategoryTableViewLayer::updateItem(RankCategoryWidget* row, ssize_t idx) {
    // Also covers a row of another type, which the cast in tableCellAtIndex() turns into null.
    if (row == nullptr || idx < 0 || idx >= static_cast<ssize_t>(rows.size())) return;
    row->updateCategory(rows[static_cast<std::size_t>(idx)]);
    row->onItemClicked = [this](int type, const std::string& nameKey) { onItemClicked(type, nameKey); };
}

void RankCategoryTableViewLayer::onItemClicked(int type, const std::string& nameKey) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The ranking is asked for before its screen is shown. If RankLayer is still waiting for an
    // earlier ranking, updateRank() ignores this one and the screen opens on the earlier.
    if (RankLayer* ranking = scene->getRankLayer()) ranking->updateRank(tab, type, nameKey);
    scene->showRankLayer();
}

bool RankCategoryTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<RankCategoryWidget>(touch);
}

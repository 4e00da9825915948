/*
 * Shows the alliance news as table rows and keeps them in step with the data manager. updateNews
 * sends the request, the UI_GET_ALLIANCE_NEWS notice leads to onNewsUpdated, and that copies the
 * stored entries, turns them into rows with buildRows and resets the table. The table callbacks
 * read nothing but rows, so rows must be complete before the reset.
 */
#include "View/NewAlliance/News/AllianceNewsTableViewLayer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Config/Alliance/AllianceNewsDesc.h"
#include "Config/MapUtils.h"
#include "Constants/AllianceListConstants.h"
#include "Constants/ui/tableview.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceNewsData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/ScreenParts.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/ColorLayer.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

AllianceNewsTableViewLayer* AllianceNewsTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceNewsTableViewLayer());
}

AllianceNewsTableViewLayer::~AllianceNewsTableViewLayer() {
    // The observer added in init captures a bare this, so it has to go before the object does.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    game::map::clear(rows);
}

bool AllianceNewsTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    // The top band is counted from below the menu: a menu height of 100 gives a border of 245.
    topBorder = getUIResourceMenuHeight() + kTopBandBelowMenu;
    bottomBorder = kBottomBand;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    initTableView();
    shade = screen_parts::addMask(this, engine::Size(viewWidth, viewHeight), kShadeZOrder, kShadeAlpha);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onNewsUpdated(o); }, UI_GET_ALLIANCE_NEWS);
    return true;
}

// The request runs inside the callback handed to the spinner. The notice that ends the wait is the
// same one init observes, so the answer both lifts the shade and rebuilds the rows.
void AllianceNewsTableViewLayer::updateNews() {
    // The refusal ends the wait too, so the shade never stays.
    RequestingSprite::addRequestingSprite(this, UI_GET_ALLIANCE_NEWS, "", notice::kUiGetAllianceNewsError, "", "",
                                          shade, [] {
                                              if (AllianceManager* manager = AllianceManager::getInstance())
                                                  manager->doGetAllianceNews(0);
                                          });
}

std::vector<AllianceNewsInfo> AllianceNewsTableViewLayer::buildRows(
    std::vector<std::shared_ptr<AllianceNewsData>> entries) {
    // Filtering comes first: the sort below dereferences each entry, and an entry without a
    // description must not open a header with nothing to show under it.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::shared_ptr<AllianceNewsData>& entry) {
                                     return entry == nullptr ||
                                            AllianceNewsDesc::getAllianceNewsDesc(entry->getNewsId()) == nullptr;
                                 }),
                  entries.end());
    // Grouping relies on this descending order. Entries with equal timestamps may come out in
    // either order.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a->getTimestamp() > b->getTimestamp();
    });
    std::vector<AllianceNewsInfo> out;
    int64_t header = 0;
    for (const std::shared_ptr<AllianceNewsData>& entry : entries) {
        const int64_t time = entry->getTimestamp();
        // The age is measured from the group's header, not from the previous entry. Times 2000000,
        // 1500000, 1400000 and 1300000 give a header at 2000000 holding the first three, since
        // 1400000 is exactly the limit and stays; 1300000 opens the next group. A header of 0
        // means that no group is open yet.
        if (header == 0 || time < header - kGroupSpanMs) {
            out.emplace_back(time);
            header = time;
        }
        out.emplace_back(entry);
    }
    return out;
}

void AllianceNewsTableViewLayer::onNewsUpdated(const engine::Notice& /*object*/) {
    std::vector<std::shared_ptr<AllianceNewsData>> entries;
    if (AllianceDataManager* alliance = AllianceDataManager::getInstance()) {
        // The whole store is read each time, so rows are replaced rather than added to; an empty
        // store leaves an empty list.
        for (const auto& entry : alliance->getNews()) entries.push_back(entry.second);
    }
    game::map::clear(rows);
    rows = buildRows(std::move(entries));
    resetTableView();
}

bool AllianceNewsTableViewLayer::onClick(engine::Touch* touch) {
    return game::ui::tableview::onClick<AllianceNewsWidget>(tableView, touch);
}

engine::Size AllianceNewsTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    return game::ui::tableview::tableCellSizeForIndex<AllianceNewsWidget>(rows, idx);
}

engine::TableCell* AllianceNewsTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    return game::ui::tableview::tableCellAtIndex<AllianceNewsWidget>(table, idx, rows);
}

ssize_t AllianceNewsTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return game::ui::tableview::numberOfCellsInTableView(rows);
}

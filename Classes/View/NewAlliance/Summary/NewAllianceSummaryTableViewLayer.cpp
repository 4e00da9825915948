/*
 * Turns the stored statistics of one alliance into a flat list of rows and feeds them to a table
 * view. updateSummary() writes three sections into rows, each a title followed by its lines:
 * members by power, statistics, and ranks. The last two are driven by the constant tables below,
 * which pair a text key with a pointer to a data member. The table callbacks read rows by index,
 * so rows must be complete before resetTableView() is called.
 */
#include "View/NewAlliance/Summary/NewAllianceSummaryTableViewLayer.h"

#include <algorithm>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceStatistics.h"
#include "base/RefCounted.h"
#include "ui/TableView.h"

namespace {

using Stats = AllianceStatisticsData;
using Ranks = AllianceRankData;

// One line of the statistics. Exactly one of count and rate must be set: updateSummary() tests
// count and reads through rate when count is null.
struct CountRow {
    const char* key;
    int64_t Stats::*count;
    double Stats::*rate;
};

// The order here is the order on screen.
const CountRow kStatisticRows[] = {
    {"135050", &Stats::kills, nullptr},
    {"135051", &Stats::loseTroop, nullptr},
    {"135052", &Stats::destroyTrap, nullptr},
    {"135053", nullptr, &Stats::killsRate},
    {"135054", &Stats::destroyCity, nullptr},
    {"135055", &Stats::battleWin, nullptr},
    {"135056", &Stats::battleFail, nullptr},
    {"135057", nullptr, &Stats::battleRate},
    {"135058", &Stats::allianceWarWin, nullptr},
    {"135059", &Stats::allianceWarFail, nullptr},
    {"135060", nullptr, &Stats::allianceWarRate},
    {"135061", &Stats::captureHero, nullptr},
    {"135062", &Stats::executeHero, nullptr},
    {"135063", &Stats::escapeHero, nullptr},
    {"135064", &Stats::executeSelfHero, nullptr},
    {"135065", &Stats::bounty, nullptr},
    {"135066", &Stats::allianceHelp, nullptr},
    {"135067", nullptr, &Stats::allianceHelpRate},
    {"135069", &Stats::gatherTotal, nullptr},
    {"135070", &Stats::openedGift, nullptr},
    {"135071", &Stats::killMonster, nullptr},
};

struct RankRow {
    const char* key;
    int32_t Ranks::*rank;
};

// Apart from 135072, the keys also occur in kStatisticRows, so a rank bears the same label as its
// figure. The order is separate from that table's.
const RankRow kRankRows[] = {
    {"135072", &Ranks::rankPower},
    {"135050", &Ranks::rankKills},
    {"135053", &Ranks::rankKillsRate},
    {"135054", &Ranks::rankDestroyCity},
    {"135055", &Ranks::rankBattleWin},
    {"135057", &Ranks::rankBattleRate},
    {"135058", &Ranks::rankAllianceWarWin},
    {"135060", &Ranks::rankAllianceWarRate},
    {"135061", &Ranks::rankCaptureHero},
    {"135062", &Ranks::rankExecuteHero},
    {"135065", &Ranks::rankBounty},
    {"135052", &Ranks::rankDestroyTrap},
    {"135066", &Ranks::rankAllianceHelp},
    {"135067", &Ranks::rankAllianceHelpRate},
    {"135069", &Ranks::rankGatherTotal},
    {"135071", &Ranks::rankKillMonster},
};

}  // namespace

NewAllianceSummaryTableViewLayer* NewAllianceSummaryTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceSummaryTableViewLayer());
}

NewAllianceSummaryTableViewLayer::~NewAllianceSummaryTableViewLayer() = default;

bool NewAllianceSummaryTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    // The height of an ordinary line; tableCellSizeForIndex() gives titles their own.
    cellHeight = NewAllianceSummaryWidget::kLineHeight;
    initTableView();
    return true;
}

bool NewAllianceSummaryTableViewLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Ranks count from 1: rank 1 is shown as a number, while 0 or a negative value gives the text
// 135073.
std::string NewAllianceSummaryTableViewLayer::getRankString(int32_t rank) {
    return rank > 0 ? toThousandSeparatorString(static_cast<int>(rank)) : game::ui::getText("135073");
}

void NewAllianceSummaryTableViewLayer::addTitle(const std::string& key) {
    AllianceSummaryTableInfo row;
    row.type = AllianceSummaryTableInfo::Title;
    row.titleKey = key;
    rows.push_back(std::move(row));
}

// Adds a line with a label and a value. rawLabel is true for the member lines, whose label is a
// nickname and not a text key.
void NewAllianceSummaryTableViewLayer::addInfo(AllianceSummaryTableInfo::Type type, const std::string& label,
                                               const std::string& value, int32_t index, bool rawLabel) {
    AllianceSummaryTableInfo row;
    row.type = type;
    row.index = index;
    row.label = label;
    row.value = value;
    row.rawLabel = rawLabel;
    rows.push_back(std::move(row));
}

void NewAllianceSummaryTableViewLayer::updateSummary(const std::string& id) {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceStatistics> record = data != nullptr ? data->getStatistics(id) : nullptr;
    // With no record for the id, the rows and the id of the earlier alliance stay as they are.
    if (record == nullptr) return;
    allianceId = id;
    rows.clear();
    // A reference, so the sort below reorders the list inside the shared record too.
    std::vector<AllianceMemberPowerData>& members = record->getMemberPowers();
    // Highest power first, then by name: powers 500, 900, 500 become 900, 500, 500, with the two
    // equal ones ordered by nickname. Members equal in both keep their order.
    std::stable_sort(members.begin(), members.end(), [](const AllianceMemberPowerData& a, const AllianceMemberPowerData& b) {
        if (a.power != b.power) return a.power > b.power;
        return game::ui::compareNames(a.nickname, b.nickname);
    });
    addTitle("135074");
    // The index restarts at 0 in each section, so it gives the place within the section and not
    // the position in rows.
    int32_t index = 0;
    for (const AllianceMemberPowerData& member : members) {
        addInfo(AllianceSummaryTableInfo::Info, member.nickname, toThousandSeparatorString(static_cast<long long>(member.power)),
                index++, true);
    }
    const Stats& stats = record->getStatisticsData();
    addTitle("135075");
    index = 0;
    for (const CountRow& row : kStatisticRows) {
        // Counts get thousand separators; rates are doubles and are turned into text without them.
        const std::string value = row.count != nullptr ? toThousandSeparatorString(static_cast<long long>(stats.*row.count))
                                                       : num_to_text<double>(stats.*row.rate);
        addInfo(AllianceSummaryTableInfo::Info, row.key, value, index++);
    }
    const Ranks& ranks = record->getRankData();
    addTitle("135076");
    index = 0;
    for (const RankRow& row : kRankRows) addInfo(AllianceSummaryTableInfo::Info, row.key, getRankString(ranks.*row.rank), index++);
    // The list now holds three titles, the members, 21 statistics and 16 ranks. With 10 members
    // that makes 50 rows, with the titles at 0, 11 and 33.
    resetTableView();
}

ssize_t NewAllianceSummaryTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Size NewAllianceSummaryTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // A title is told by its index of -1, not by its type. Lines from addInfo() count from 0 and
    // so get the line height, as does an index out of range.
    const bool title = idx >= 0 && static_cast<std::size_t>(idx) < rows.size() && rows[static_cast<std::size_t>(idx)].index == -1;
    return engine::Size(viewWidth, title ? NewAllianceSummaryWidget::kTitleHeight : NewAllianceSummaryWidget::kLineHeight);
}

engine::TableCell* NewAllianceSummaryTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The table still gets a cell for an index out of range, but an empty one.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return engine::TableCell::create();
    const AllianceSummaryTableInfo row = rows[static_cast<std::size_t>(idx)];
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    NewAllianceSummaryWidget* widget = nullptr;
    // A reused cell brings its widget along, found by the tag set further down. If it has none,
    // one is created as for a new cell.
    if (cell != nullptr) widget = dynamic_cast<NewAllianceSummaryWidget*>(cell->getChildByTag(kItemTag));
    else cell = engine::TableCell::create();
    if (cell == nullptr) return engine::TableCell::create();
    if (widget == nullptr) {
        widget = NewAllianceSummaryWidget::create();
        if (widget == nullptr) return cell;
        cell->addChild(widget);
    }
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(engine::Vec2(0, 0));
    widget->setLocalZOrder(500);
    widget->setVisible(true);
    widget->setTag(kItemTag);
    // Runs for new and reused widgets alike, because a reused one still shows its former row.
    widget->updateSummary(row);
    return cell;
}

/*
 * Lists a lord's statistics as titled sections of key and value rows. updateLordInfo does the
 * work: it looks up the profile by user id, formats its numbers through the small helpers, joins
 * the sections into one flat vector, derives the heights from it and resets the table. The own
 * lord gets two more sections than others, the active city buffs and the power breakdown. The
 * table methods only read infos and heights, so those two must stay the same length and be
 * complete before the reset. The values are those of the moment of the call; showing newer ones
 * takes another call.
 */
#include "View/Lord/LordInfoTableViewLayer.h"

#include <cstdint>
#include <functional>
#include <new>

#include "Config/Effect/CityBuffDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

namespace {

using Info = BoostItemWidget::Info;
// These names choose the panel of the row layout that a row uses: a title, a name with a value, or
// a plain text.
constexpr const char* kTitlePanel = "Panel_2";
constexpr const char* kValuePanel = "Panel_1";
constexpr const char* kTextPanel = "Panel_3";

// One statistic before it becomes a table row: a text key and a value that is already formatted,
// so section needs no knowledge of counts, rates or ranks.
struct Row {
    const char* key;
    std::string value;
};

std::string count(int64_t value) { return num_to_english_text(value); }
// The narrowing to float leaves about seven significant digits for the text.
std::string rate(double value) { return num_to_text<float>(static_cast<float>(value)); }
// Only ranks from 1 up are real places. Rank 12 shows as a number, while 0 or a negative rank
// shows the fixed text instead.
std::string rank(int value) { return value > 0 ? toThousandSeparatorString(value) : game::ui::getText("135073"); }

// A title, then the rows with alternating backgrounds, the first shaded.
std::vector<Info> section(const char* title, const std::vector<Row>& rows) {
    std::vector<Info> out;
    out.push_back(BoostItemWidget::makeTitle(title, kTitlePanel));
    bool shaded = false;
    for (const Row& row : rows) {
        shaded = !shaded;
        out.push_back(BoostItemWidget::makeItem(row.key, row.value, kValuePanel, shaded));
    }
    return out;
}

// The two vectors must be different objects, since inserting a vector's own range into itself is
// undefined.
void append(std::vector<Info>& to, const std::vector<Info>& rows) { to.insert(to.end(), rows.begin(), rows.end()); }

}  // namespace

LordInfoTableViewLayer* LordInfoTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) LordInfoTableViewLayer());
}

LordInfoTableViewLayer::~LordInfoTableViewLayer() = default;

bool LordInfoTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    // The list starts below both the menu bar and a profile area of kProfileHeight, so that area
    // has to be part of the top border.
    topBorder = getUIResourceMenuHeight() + kProfileHeight;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    initTableView();
    return true;
}

bool LordInfoTableViewLayer::onClick(engine::Touch* /*touch*/) { return false; }

// The result is either empty or begins with two fixed rows, the title and the line with the
// nickname; active buffs follow from the third on. updateLordInfo relies on that count, so a
// further fixed row here means changing its test as well.
std::vector<Info> LordInfoTableViewLayer::getCityBuffInfos() const {
    std::vector<Info> out;
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<LordInfo> own = user != nullptr ? user->getLordInfo() : nullptr;
    if (own == nullptr) return out;
    out.push_back(BoostItemWidget::makeTitle("160007", kTitlePanel));
    out.push_back(
        BoostItemWidget::makeItem(ui_get_string_with_arg_1("160008", own->getNickname()), kTextPanel, true));
    // Starts as true to match the nickname row just added. The flag flips before use, so the first
    // buff row is plain and the next one shaded.
    bool shaded = true;
    // Read once before the loop, so that all buffs are measured against the same moment.
    const int64_t now = GameUser::correctedNow();
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (effects == nullptr) return out;
    for (const auto& [id, buff] : effects->getCityBuffDatas()) {
        // A buff counts from a start time of 1 on and until just before its end: with an end time
        // of 1000 it is listed at 999 and gone at 1000.
        if (buff == nullptr || buff->getStartTime() < 1 || now >= buff->getEndTime()) continue;
        // The link from a buff to its name runs through the status ids of the descriptions. Each
        // description that lists the buff's type adds a row, so one buff can give several rows, or
        // none if no description knows it.
        for (const auto& [descId, desc] : CityBuffDesc::getCityBuffDescs()) {
            if (desc == nullptr) continue;
            const std::vector<int>& types = desc->getStatusIds();
            if (std::find(types.begin(), types.end(), buff->getType()) == types.end()) continue;
            shaded = !shaded;
            out.push_back(BoostItemWidget::makeItem(
                ui_get_string_with_arg_1("160009", game::ui::getText(desc->getName())),
                ui_get_string_with_arg_1("160010", getTimestampDeviationString(buff->getEndTime(), true)),
                kValuePanel, shaded));
        }
    }
    return out;
}

void LordInfoTableViewLayer::updateLordInfo(const std::string& userId) {
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<LordInfo> lord = user != nullptr ? user->getLordInfo(userId) : nullptr;
    // An unknown lord leaves the list as it was: the return comes before infos or heights are
    // touched.
    if (lord == nullptr) return;
    // user is known to exist here, because lord could only come from it.
    const bool own = userId == user->getId();
    // The short references below are read until the last section is built; the shared pointer lord
    // holds the profile for the whole method.
    const LordInfo::BattleData& b = lord->getBattleData();
    const LordInfo::PowerData& p = lord->getPowerData();
    const LordInfo::HeroData& h = lord->getHeroData();
    const LordInfo::ResourceHelpData& r = lord->getResourceHelpData();
    const LordInfo::OtherData& o = lord->getOtherData();
    const LordInfo::RankData& k = lord->getRankData();

    std::vector<Info> rows;
    const std::vector<Info> buffs = getCityBuffInfos();
    // More than two rows means at least one active buff after the title and the nickname. With no
    // buff the size is 2 and the whole section is left out, so no title stands alone. Another
    // lord's page never shows it, as the buffs are always the own ones.
    if (own && buffs.size() > 2) append(rows, buffs);
    // The order of the pairs is the order on screen. Each key must stand beside its own field,
    // since nothing else ties the two together.
    append(rows, section("160011", {{"160100", count(b.battleWin)},
                                    {"160101", count(b.battleFail)},
                                    {"160102", count(b.attackWin)},
                                    {"160103", count(b.attackFail)},
                                    {"160104", count(b.defenseWin)},
                                    {"160105", count(b.defenseFail)},
                                    {"160106", rate(b.battleRate)},
                                    {"160107", count(b.scout)},
                                    {"160108", count(b.kills)},
                                    {"160109", count(b.destroyTrap)},
                                    {"160110", count(b.loseTroop)},
                                    {"160111", count(b.loseTrap)},
                                    {"160112", rate(b.battleTroopRate)},
                                    {"160113", count(b.enterHospitalTroop)},
                                    {"160114", count(b.enterEnemyHospitalTroop)},
                                    {"160115", count(b.destroyCity)},
                                    {"160116", count(b.beDestroyCity)},
                                    {"160117", count(b.killMonster)}}));
    // The split of the power by source appears only on the own page; for another lord the hero
    // section follows the battle section directly.
    if (own) {
        append(rows, section("160012", {{"160118", count(p.troopPower)},
                                        {"160119", count(p.trapPower)},
                                        {"160120", count(p.buildingPower)},
                                        {"160121", count(p.taskPower)},
                                        {"160122", count(p.researchPower)},
                                        {"160123", count(p.generalPower)}}));
    }
    append(rows, section("160013", {{"160124", count(h.captureHero)},
                                    {"160125", count(h.executeHero)},
                                    {"160126", count(h.escapeHero)},
                                    {"160127", count(h.escapeSelfHero)},
                                    {"160128", count(h.captureSelfHero)},
                                    {"160129", count(h.executeSelfHero)}}));
    append(rows, section("160014", {{"160130", count(r.helpStone)},
                                    {"160131", count(r.helpWood)},
                                    {"160132", count(r.helpIron)},
                                    {"160133", count(r.helpFood)},
                                    {"160134", count(r.helpGold)}}));
    append(rows, section("160015", {{"160135", count(o.bounty)},
                                    {"160136", count(o.helpDiamond)},
                                    {"160137", count(o.allianceHelp)},
                                    {"160138", count(o.joinEvents)},
                                    {"160140", count(o.gatherTotal)}}));
    // Ranks go through rank rather than count, so a lord without a place gets the fixed text and
    // not a 0.
    append(rows, section("160016", {{"160200", rank(k.rankPower)},
                                    {"160201", rank(k.rankKills)},
                                    {"160202", rank(k.rankBattleTroopRate)},
                                    {"160203", rank(k.rankDestroyCity)},
                                    {"160204", rank(k.rankBattleWin)},
                                    {"160205", rank(k.rankBattleRate)},
                                    {"160206", rank(k.rankAllianceWarWin)},
                                    {"160207", rank(k.rankAllianceWarRate)},
                                    {"160208", rank(k.rankCaptureHero)},
                                    {"160209", rank(k.rankExecuteHero)},
                                    {"160210", rank(k.rankBounty)},
                                    {"160211", rank(k.rankDestroyTrap)},
                                    {"160213", rank(k.rankGatherTotal)},
                                    {"160214", rank(k.rankKillMonster)}}));
    // The rows are built aside and moved in whole, so infos never holds a half-built list.
    infos = std::move(rows);
    // Swapping with an empty vector also gives back the old memory, which clear would keep; the
    // reserve then allocates once for the new row count.
    std::vector<float>().swap(heights);
    heights.reserve(infos.size());
    for (const Info& info : infos) heights.push_back(BoostItemWidget::getHeight(info.type));
    // Comes last because the table takes its count, sizes and cells from the two vectors just
    // replaced.
    resetTableView();
}

engine::Size LordInfoTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    // An index outside the list gives height 0 without an assertion.
    const float height = idx >= 0 && static_cast<size_t>(idx) < heights.size() ? heights[idx] : 0;
    return engine::Size(viewWidth, height);
}

ssize_t LordInfoTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(infos.size());
}

engine::Widget* LordInfoTableViewLayer::createItem(int32_t /*index*/) {
    // Each row as wide as the list: its title band spans it.
    BoostItemWidget* row = BoostItemWidget::create();
    if (row != nullptr) row->setRowWidth(cellWidth);
    return row;
}

void LordInfoTableViewLayer::updateItem(engine::Widget* item, const Info& info) {
    // A widget of another type is left alone, as the cast then gives null.
    if (auto* row = dynamic_cast<BoostItemWidget*>(item)) row->updateInfo(info);
}

engine::TableCell* LordInfoTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    BoostItemWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, infos.size(), &row);
    // The row may be a reused one that still shows other content, so it is filled on each request.
    // When rowCell yields no row, infos is not indexed at all.
    if (row != nullptr) updateItem(row, infos[idx]);
    return cell;
}

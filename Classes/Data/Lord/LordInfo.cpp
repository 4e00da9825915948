/*
 * Turns a server record into one player's profile and names the portrait image for it.
 * fromValueMap is the entry: it passes the identity fields through the setters, sorts the kingdom
 * titles, hands "statistics" to readStatistics and replaces the buffs, after which the getters
 * serve the result. Apart from the instance, one portrait count is shared: getHeadsCount fills it
 * by probing the image files, and getLordIcon checks a portrait number against it. That count is
 * atomic, while the profile fields are plain.
 */
#include "Data/Lord/LordInfo.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "Constants/ValueMapUtils.h"
#include "Data/Effect/CityBuffData.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "core/ProcessInstance.h"

namespace {
// Bounds the probing in getHeadsCount and is also its answer when no gap is found up to it.
constexpr int kMaxPortraits = 99;

// The portraits found among the files. An engine reset forgets the files'
// search paths, and with them what was found there.
struct PortraitCount {
    // 0 stands both for not counted yet and for no portrait found, so getHeadsCount probes again
    // in either case.
    std::atomic<int> value{0};
    void forget() { value.store(0); }
};

std::atomic<int>& portraitCount() {
    return engine::process_instance::once<PortraitCount>([] { return new PortraitCount(); }, &PortraitCount::forget)
        ->value;
}

// The format must take exactly one int. snprintf cuts at 63 characters and ends the text with a
// zero; the longest text made here, "image/player_99.epng", has 20.
std::string formatted(const char* format, int number) {
    char text[64];
    std::snprintf(text, sizeof(text), format, number);
    return text;
}
}  // namespace

LordInfo::~LordInfo() = default;

std::string LordInfo::getTargetId() const { return targetId_; }
void LordInfo::setTargetId(std::string targetId) { targetId_ = std::move(targetId); }
int LordInfo::getServerId() const { return serverId_; }
void LordInfo::setServerId(int serverId) { serverId_ = serverId; }
int LordInfo::getWorldServerId() const { return worldServerId_; }
void LordInfo::setWorldServerId(int worldServerId) { worldServerId_ = worldServerId; }
int LordInfo::getHead() const { return head_; }
void LordInfo::setHead(int head) { head_ = head; }
std::string LordInfo::getNickname() const { return nickname_; }
void LordInfo::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string LordInfo::getCityName() const { return cityName_; }
void LordInfo::setCityName(std::string cityName) { cityName_ = std::move(cityName); }
int LordInfo::getVIP() const { return vip_; }
void LordInfo::setVIP(int vip) { vip_ = vip; }
int LordInfo::getVipStatus() const { return vipStatus_; }
void LordInfo::setVipStatus(int vipStatus) { vipStatus_ = vipStatus; }
std::string LordInfo::getHeadLines() const { return headLines_; }
void LordInfo::setHeadLines(std::string headLines) { headLines_ = std::move(headLines); }
std::string LordInfo::getAllianceShortName() const { return allianceShortName_; }
void LordInfo::setAllianceShortName(std::string allianceShortName) {
    allianceShortName_ = std::move(allianceShortName);
}
std::string LordInfo::getAllianceName() const { return allianceName_; }
void LordInfo::setAllianceName(std::string allianceName) { allianceName_ = std::move(allianceName); }
std::string LordInfo::getAllianceId() const { return allianceId_; }
void LordInfo::setAllianceId(std::string allianceId) { allianceId_ = std::move(allianceId); }
int LordInfo::getAlliancePrivilege() const { return alliancePrivilege_; }
void LordInfo::setAlliancePrivilege(int privilege) { alliancePrivilege_ = privilege; }
int64_t LordInfo::getPower() const { return power_; }
void LordInfo::setPower(int64_t power) { power_ = power; }
int LordInfo::getX() const { return x_; }
void LordInfo::setX(int x) { x_ = x; }
int LordInfo::getY() const { return y_; }
void LordInfo::setY(int y) { y_ = y; }
int LordInfo::getLoyalty() const { return loyalty_; }
void LordInfo::setLoyalty(int loyalty) { loyalty_ = loyalty; }
int LordInfo::getKingdomTitle() const { return kingdomTitle_; }
void LordInfo::setKingdomTitle(int kingdomTitle) { kingdomTitle_ = kingdomTitle; }
// Refers to the member itself: the next fromValueMap or setKingdomTitles changes what the caller
// sees, so copy the list to keep it.
const std::vector<LordInfoKingdomTitle>& LordInfo::getKingdomTitles() const { return kingdomTitles_; }
// Stores the list in the order given; the ascending order comes from the sort in fromValueMap, so
// other callers must sort first.
void LordInfo::setKingdomTitles(const std::vector<LordInfoKingdomTitle>& titles) { kingdomTitles_ = titles; }

const LordInfo::BattleData& LordInfo::getBattleData() const { return battleData_; }
const LordInfo::PowerData& LordInfo::getPowerData() const { return powerData_; }
const LordInfo::HeroData& LordInfo::getHeroData() const { return heroData_; }
const LordInfo::ResourceHelpData& LordInfo::getResourceHelpData() const { return resourceHelpData_; }
const LordInfo::OtherData& LordInfo::getOtherData() const { return otherData_; }
const LordInfo::RankData& LordInfo::getRankData() const { return rankData_; }
// Gives the live map, open to changes by the caller. Iterators into it do not outlast a
// fromValueMap that brings "buff", since the old entries go away with the swapped-out map.
LordInfo::BuffMap& LordInfo::getBuffs() { return buffs_; }

void LordInfo::fromValueMap(const engine::ValueMap& record) {
    setTargetId(try_get_name_value(record, "target_id", ""));
    setServerId(try_get_int_value(record, "server_id", 0));
    // Falls back to the serverId_ set one line above, so the order of the two matters: a record
    // with server_id 12 and no world_server_id gives 12 for both.
    setWorldServerId(try_get_int_value(record, "world_server_id", serverId_));
    setHead(try_get_int_value(record, "head", 0));
    setNickname(try_get_name_value(record, "nickname", ""));
    setCityName(try_get_string_value(record, "city_name", ""));
    setVIP(try_get_int_value(record, "vip", 0));
    setVipStatus(try_get_int_value(record, "vip_status", 0));
    setHeadLines(try_get_string_value(record, "headlines", ""));
    setAllianceShortName(try_get_string_value(record, "alliance_shortname", ""));
    setAllianceName(try_get_string_value(record, "alliance_name", ""));
    setAllianceId(try_get_string_value(record, "aid", ""));
    setAlliancePrivilege(try_get_int_value(record, "privilege", 0));
    setPower(try_get_longlong_value(record, "power", 0));
    setX(try_get_int_value(record, "x", 0));
    setY(try_get_int_value(record, "y", 0));
    setLoyalty(try_get_int_value(record, "loyalty", 0));
    setKingdomTitle(try_get_int_value(record, "kingdom_title", 0));

    std::vector<LordInfoKingdomTitle> titles;
    forEachValueMapVector(record, "kingdom_titles", [&titles](const engine::ValueMap& title) {
        titles.push_back({try_get_int_value(title, "kingdom_title", 0), try_get_int_value(title, "world_server_id", 0)});
    });
    // The title decides and the world server breaks ties: {3,20}, {1,7}, {3,5} becomes {1,7},
    // {3,5}, {3,20}. Two equal pairs compare false both ways, as std::sort requires.
    std::sort(titles.begin(), titles.end(), [](const LordInfoKingdomTitle& a, const LordInfoKingdomTitle& b) {
        return a.title != b.title ? a.title < b.title : a.worldServerId < b.worldServerId;
    });
    setKingdomTitles(titles);

    if (isValueMap(record, "statistics")) readStatistics(record.at("statistics").asValueMap());

    if (isValueVector(record, "buff")) {
        // Collected in a local map and swapped in whole, so buffs no longer listed disappear.
        // Without the check above, a record lacking "buff" would clear them too.
        BuffMap buffs;
        forEachValueMapVector(record, "buff", [&buffs](const engine::ValueMap& map) {
            auto buff = std::make_shared<CityBuffData>();
            buff->fromValueMap(map);
            // Two buffs of one type: the first stays.
            buffs.emplace(buff->getType(), buff);
        });
        buffs_.swap(buffs);
    }
}

// Overwrites every counter, rate and rank: a key missing from the map gives 0, not the earlier
// value. Each key is the field's name in snake case, and a new field needs its own line here.
void LordInfo::readStatistics(const engine::ValueMap& s) {
    // Counts are read with 64 bits, ranks with 32 and the two rates as doubles, matching the field
    // types in the structs.
    auto i64 = [&s](const char* key) { return try_get_longlong_value(s, key, 0); };
    auto i32 = [&s](const char* key) { return try_get_int_value(s, key, 0); };
    auto dbl = [&s](const char* key) { return try_get_double_value(s, key, 0); };
    BattleData& b = battleData_;
    b.battleWin = i64("battle_win");
    b.battleFail = i64("battle_fail");
    b.attackWin = i64("attack_win");
    b.attackFail = i64("attack_fail");
    b.defenseWin = i64("defense_win");
    b.defenseFail = i64("defense_fail");
    b.battleRate = dbl("battle_rate");
    b.scout = i64("scout");
    b.kills = i64("kills");
    b.destroyTrap = i64("destroy_trap");
    b.loseTroop = i64("lose_troop");
    b.loseTrap = i64("lose_trap");
    b.battleTroopRate = dbl("battle_troop_rate");
    b.enterHospitalTroop = i64("enter_hospital_troop");
    b.enterEnemyHospitalTroop = i64("enter_enemy_hospital_troop");
    b.destroyCity = i64("destroy_city");
    b.beDestroyCity = i64("be_destroy_city");
    b.killMonster = i64("kill_monster");
    PowerData& p = powerData_;
    p.troopPower = i64("troop_power");
    p.trapPower = i64("trap_power");
    p.buildingPower = i64("building_power");
    p.taskPower = i64("task_power");
    p.researchPower = i64("research_power");
    p.generalPower = i64("general_power");
    p.beKills = i64("be_kills");
    HeroData& h = heroData_;
    h.captureHero = i64("capture_hero");
    h.executeHero = i64("execute_hero");
    h.escapeHero = i64("escape_hero");
    h.escapeSelfHero = i64("escape_self_hero");
    h.captureSelfHero = i64("capture_self_hero");
    h.executeSelfHero = i64("execute_self_hero");
    ResourceHelpData& r = resourceHelpData_;
    r.helpWood = i64("help_wood");
    r.helpIron = i64("help_iron");
    r.helpFood = i64("help_food");
    r.helpGold = i64("help_gold");
    r.helpStone = i64("help_stone");
    OtherData& o = otherData_;
    o.bounty = i64("bounty");
    o.helpDiamond = i64("help_diamond");
    o.allianceHelp = i64("alliance_help");
    o.gatherTotal = i64("gather_total");
    o.joinEvents = i64("join_events");
    o.correctTranslate = i64("correct_translate");
    RankData& k = rankData_;
    k.rankPower = i32("rank_power");
    k.rankKills = i32("rank_kills");
    k.rankBattleTroopRate = i32("rank_battle_troop_rate");
    k.rankDestroyCity = i32("rank_destroy_city");
    k.rankBattleWin = i32("rank_battle_win");
    k.rankBattleRate = i32("rank_battle_rate");
    k.rankAllianceWarWin = i32("rank_alliance_war_win");
    k.rankAllianceWarRate = i32("rank_alliance_war_rate");
    k.rankCaptureHero = i32("rank_capture_hero");
    k.rankExecuteHero = i32("rank_execute_hero");
    k.rankBounty = i32("rank_bounty");
    k.rankDestroyTrap = i32("rank_destroy_trap");
    k.rankCorrectTranslate = i32("rank_correct_translate");
    k.rankGatherTotal = i32("rank_gather_total");
    k.rankKillMonster = i32("rank_kill_monster");
}

// Counts upwards from 1 and stops at the first missing image, so the numbers must run without a
// gap: with 1, 2, 3 and 5 present the result is 3.
int LordInfo::getHeadsCount() {
    std::atomic<int>& cache = portraitCount();
    const int cached = cache.load();
    if (cached >= 1) return cached;
    ThreadSafeFileUtils* const files = ThreadSafeFileUtils::getInstance();
    // Stays as it is when the loop runs to the end, meaning that every number up to the limit has
    // its image.
    int count = kMaxPortraits;
    for (int head = 1; head <= kMaxPortraits; ++head) {
        // Without a file helper the first pass already stops, which gives 0.
        if (!files || !files->isFileExist(formatted("image/player_%d.epng", head))) {
            count = head - 1;
            break;
        }
    }
    // Threads that arrive together may each probe and store; the atomic keeps every single read
    // and write whole.
    cache.store(count);
    return count;
}

// Names the image without folder or extension. A head below 1 returns before any file is probed;
// with 12 portraits, 12 gives "player_12" and 13 gives "player_1". With a count of 0 every head
// falls back.
std::string LordInfo::getLordIcon(int head) {
    if (head < 1 || head > getHeadsCount()) return "player_1";
    return formatted("player_%d", head);
}

/*
 * Reads an alliance's statistics answer by walking three tables that pair a key with the struct
 * field it fills. Totals, rates and ranks all come from the one "statistics" map, but ranks go
 * into a struct of their own. The member powers are a separate list, rebuilt on each reading.
 */
#include "Data/Alliance/AllianceStatistics.h"

#include "Constants/ValueMapUtils.h"

namespace {

// The field is a pointer to member, naming a place in the struct without an object; the reader
// applies it to its own statistics_. Its type admits int64_t fields only, so a double field listed
// here would not compile.
struct TotalKey {
    const char* key;
    int64_t AllianceStatisticsData::*field;
};
struct RateKey {
    const char* key;
    double AllianceStatisticsData::*field;
};
struct RankKey {
    const char* key;
    int32_t AllianceRankData::*field;
};

using S = AllianceStatisticsData;
using R = AllianceRankData;

// A new total needs a field in the struct and a row here; the row order has no effect, as each row
// is looked up by its key.
const TotalKey kTotals[] = {
    {"empire_occupy_time", &S::empireOccupyTime}, {"kills", &S::kills},
    {"lose_troop", &S::loseTroop},                {"destroy_trap", &S::destroyTrap},
    {"destroy_city", &S::destroyCity},            {"battle_win", &S::battleWin},
    {"battle_fail", &S::battleFail},              {"alliance_war_win", &S::allianceWarWin},
    {"alliance_war_fail", &S::allianceWarFail},   {"capture_hero", &S::captureHero},
    {"execute_hero", &S::executeHero},            {"escape_hero", &S::escapeHero},
    {"execute_self_hero", &S::executeSelfHero},   {"bounty", &S::bounty},
    {"alliance_help", &S::allianceHelp},          {"correct_translate", &S::correctTranslate},
    {"gather_total", &S::gatherTotal},            {"opened_gift", &S::openedGift},
    {"kill_monster", &S::killMonster},
};
const RateKey kRates[] = {
    {"kills_rate", &S::killsRate},
    {"battle_rate", &S::battleRate},
    {"alliance_war_rate", &S::allianceWarRate},
    {"alliance_help_rate", &S::allianceHelpRate},
};
const RankKey kRanks[] = {
    {"rank_empire_occupy_time", &R::rankEmpireOccupyTime},
    {"rank_power", &R::rankPower},
    {"rank_kills", &R::rankKills},
    {"rank_kills_rate", &R::rankKillsRate},
    {"rank_destroy_city", &R::rankDestroyCity},
    {"rank_battle_win", &R::rankBattleWin},
    {"rank_battle_rate", &R::rankBattleRate},
    {"rank_alliance_war_win", &R::rankAllianceWarWin},
    {"rank_alliance_war_rate", &R::rankAllianceWarRate},
    {"rank_capture_hero", &R::rankCaptureHero},
    {"rank_execute_hero", &R::rankExecuteHero},
    {"rank_bounty", &R::rankBounty},
    {"rank_destroy_trap", &R::rankDestroyTrap},
    {"rank_alliance_help", &R::rankAllianceHelp},
    {"rank_alliance_help_rate", &R::rankAllianceHelpRate},
    {"rank_correct_translate", &R::rankCorrectTranslate},
    {"rank_gather_total", &R::rankGatherTotal},
    {"rank_kill_monster", &R::rankKillMonster},
};

}  // namespace

void AllianceStatistics::fromValueMap(const engine::ValueMap& answer) {
    setId(try_get_string_value(answer, "alliance_id", ""));
    // Without a "statistics" map the earlier reading stands.
    if (isValueMap(answer, "statistics")) {
        const engine::ValueMap& statistics = answer.at("statistics").asValueMap();
        // For the row "kills" the left side is statistics_.kills, so a map with "kills" at 250
        // stores 250 there.
        for (const TotalKey& total : kTotals) statistics_.*total.field = try_get_longlong_value(statistics, total.key, 0);
        for (const RateKey& rate : kRates) statistics_.*rate.field = try_get_double_value(statistics, rate.key, 0);
        for (const RankKey& rank : kRanks) ranks_.*rank.field = try_get_int_value(statistics, rank.key, 0);
    }
    // Swapping with an empty temporary also releases the old storage, which clear() would keep. It
    // comes before the check below, so an answer without "power_list" leaves the list empty, and
    // references to earlier elements end here.
    std::vector<AllianceMemberPowerData>().swap(memberPowers_);
    if (!isValueVector(answer, "power_list")) return;
    forEachValueMapVector(answer, "power_list", [this](const engine::ValueMap& member) {
        // The braces fill the struct in its declared order. The id and nickname are both strings,
        // so swapping them in the struct would still compile but mix up the values.
        memberPowers_.push_back({try_get_string_value(member, "id", ""), try_get_string_value(member, "nickname", ""),
                                 try_get_longlong_value(member, "power", 0)});
    });
}

#pragma once
// The statistics of one alliance as its statistics answer gives them: the
// running totals and rates, the alliance's position in the rankings (1 is
// first, 0 no position) and every member's power in the server's order. The
// alliance data keeps one record per alliance id for the whole run and reads
// each later answer for that alliance into the same record. GL thread; the
// alliance data reads answers under its lock.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

// The totals and rates, each named after its key in the "statistics" map.
struct AllianceStatisticsData {
    int64_t empireOccupyTime = 0;
    int64_t kills = 0;
    int64_t loseTroop = 0;
    int64_t destroyTrap = 0;
    double killsRate = 0;
    int64_t destroyCity = 0;
    int64_t battleWin = 0;
    int64_t battleFail = 0;
    double battleRate = 0;
    int64_t allianceWarWin = 0;
    int64_t allianceWarFail = 0;
    double allianceWarRate = 0;
    int64_t captureHero = 0;
    int64_t executeHero = 0;
    int64_t escapeHero = 0;
    int64_t executeSelfHero = 0;
    int64_t bounty = 0;
    int64_t allianceHelp = 0;
    double allianceHelpRate = 0;
    int64_t correctTranslate = 0;
    int64_t gatherTotal = 0;
    int64_t openedGift = 0;
    int64_t killMonster = 0;
};

// The ranking positions, each named after its "rank_" key in the
// "statistics" map.
struct AllianceRankData {
    int32_t rankEmpireOccupyTime = 0;
    int32_t rankPower = 0;
    int32_t rankKills = 0;
    int32_t rankKillsRate = 0;
    int32_t rankDestroyCity = 0;
    int32_t rankBattleWin = 0;
    int32_t rankBattleRate = 0;
    int32_t rankAllianceWarWin = 0;
    int32_t rankAllianceWarRate = 0;
    int32_t rankCaptureHero = 0;
    int32_t rankExecuteHero = 0;
    int32_t rankBounty = 0;
    int32_t rankDestroyTrap = 0;
    int32_t rankAllianceHelp = 0;
    int32_t rankAllianceHelpRate = 0;
    int32_t rankCorrectTranslate = 0;
    int32_t rankGatherTotal = 0;
    int32_t rankKillMonster = 0;
};

// One member's power.
struct AllianceMemberPowerData {
    std::string id;
    std::string nickname;
    int64_t power = 0;
};

class AllianceStatistics {
public:
    AllianceStatistics() = default;
    virtual ~AllianceStatistics() = default;

    virtual std::string getId() const { return id_; }
    virtual void setId(std::string id) { id_ = std::move(id); }

    const AllianceStatisticsData& getStatisticsData() const { return statistics_; }
    const AllianceRankData& getRankData() const { return ranks_; }
    const std::vector<AllianceMemberPowerData>& getMemberPowers() const { return memberPowers_; }
    // The summary orders the shared list in place.
    std::vector<AllianceMemberPowerData>& getMemberPowers() { return memberPowers_; }

    // Reads the whole answer: the id from "alliance_id"; the totals, rates
    // and ranks from the "statistics" map (a missing key inside it gives 0;
    // without the map, or with a value that is no map, they keep the
    // previous reading); the member powers from "power_list" (emptied on
    // every reading; elements that are no maps are skipped).
    void fromValueMap(const engine::ValueMap& answer);
    // A new empty map; nothing of the record is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

private:
    AllianceStatisticsData statistics_;
    AllianceRankData ranks_;
    std::vector<AllianceMemberPowerData> memberPowers_;
    std::string id_;
};

#pragma once
// The profile of one player (lord) as the profile screens show it: identity,
// portrait, kingdom and city position, VIP, alliance, power, kingdom titles,
// battle and activity statistics with leaderboard positions, and the city
// buffs in force. Every read rewrites the top-level fields (absent keys give
// their defaults); the statistics and buffs change only when their keys come.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Value.h"

class CityBuffData;

// One kingdom-war title and the world server in which it is held.
struct LordInfoKingdomTitle {
    int title = 0;
    int worldServerId = 0;
    bool operator==(const LordInfoKingdomTitle& other) const {
        return title == other.title && worldServerId == other.worldServerId;
    }
};

class LordInfo {
public:
    struct BattleData {
        int64_t battleWin = 0, battleFail = 0, attackWin = 0, attackFail = 0, defenseWin = 0, defenseFail = 0;
        double battleRate = 0;
        int64_t scout = 0, kills = 0, destroyTrap = 0, loseTroop = 0, loseTrap = 0;
        double battleTroopRate = 0;
        int64_t enterHospitalTroop = 0, enterEnemyHospitalTroop = 0, destroyCity = 0, beDestroyCity = 0,
                killMonster = 0;
    };
    struct PowerData {
        int64_t troopPower = 0, trapPower = 0, buildingPower = 0, taskPower = 0, researchPower = 0,
                generalPower = 0, beKills = 0;
    };
    struct HeroData {
        int64_t captureHero = 0, executeHero = 0, escapeHero = 0, escapeSelfHero = 0, captureSelfHero = 0,
                executeSelfHero = 0;
    };
    struct ResourceHelpData {
        int64_t helpWood = 0, helpIron = 0, helpFood = 0, helpGold = 0, helpStone = 0;
    };
    struct OtherData {
        int64_t bounty = 0, helpDiamond = 0, allianceHelp = 0, gatherTotal = 0, joinEvents = 0,
                correctTranslate = 0;
    };
    struct RankData {
        int rankPower = 0, rankKills = 0, rankBattleTroopRate = 0, rankDestroyCity = 0, rankBattleWin = 0,
            rankBattleRate = 0, rankAllianceWarWin = 0, rankAllianceWarRate = 0, rankCaptureHero = 0,
            rankExecuteHero = 0, rankBounty = 0, rankDestroyTrap = 0, rankCorrectTranslate = 0,
            rankGatherTotal = 0, rankKillMonster = 0;
    };
    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    LordInfo() = default;
    virtual ~LordInfo();

    virtual std::string getTargetId() const;
    virtual void setTargetId(std::string targetId);
    virtual int getServerId() const;
    virtual void setServerId(int serverId);
    virtual int getWorldServerId() const;
    virtual void setWorldServerId(int worldServerId);
    virtual int getHead() const;
    virtual void setHead(int head);
    virtual std::string getNickname() const;
    virtual void setNickname(std::string nickname);
    virtual std::string getCityName() const;
    virtual void setCityName(std::string cityName);
    virtual int getVIP() const;
    virtual void setVIP(int vip);
    virtual int getVipStatus() const;
    virtual void setVipStatus(int vipStatus);
    virtual std::string getHeadLines() const;
    virtual void setHeadLines(std::string headLines);
    virtual std::string getAllianceShortName() const;
    virtual void setAllianceShortName(std::string allianceShortName);
    virtual std::string getAllianceName() const;
    virtual void setAllianceName(std::string allianceName);
    virtual std::string getAllianceId() const;
    virtual void setAllianceId(std::string allianceId);
    virtual int getAlliancePrivilege() const;
    virtual void setAlliancePrivilege(int privilege);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);
    virtual int getLoyalty() const;
    virtual void setLoyalty(int loyalty);
    virtual int getKingdomTitle() const;
    virtual void setKingdomTitle(int kingdomTitle);
    // Ascending by title, then by world server.
    virtual const std::vector<LordInfoKingdomTitle>& getKingdomTitles() const;
    virtual void setKingdomTitles(const std::vector<LordInfoKingdomTitle>& titles);

    void fromValueMap(const engine::ValueMap& record);

    const BattleData& getBattleData() const;
    const PowerData& getPowerData() const;
    const HeroData& getHeroData() const;
    const ResourceHelpData& getResourceHelpData() const;
    const OtherData& getOtherData() const;
    const RankData& getRankData() const;
    // Buff type -> buff, at most one per type.
    BuffMap& getBuffs();

    // "player_%d" of the portrait, "player_1" outside 1..getHeadsCount().
    static std::string getLordIcon(int head);
    // Portraits whose image exists, 1 to 99 (0 when none; probed again then).
    static int getHeadsCount();

private:
    void readStatistics(const engine::ValueMap& statistics);

    std::string targetId_;
    int serverId_ = 0;
    int worldServerId_ = 0;
    int head_ = 0;
    std::string nickname_;
    std::string cityName_;
    int vip_ = 0;
    int vipStatus_ = 0;
    std::string headLines_;
    std::string allianceShortName_;
    std::string allianceName_;
    std::string allianceId_;
    int alliancePrivilege_ = 0;
    int64_t power_ = 0;
    int x_ = 0;
    int y_ = 0;
    int loyalty_ = 0;
    int kingdomTitle_ = 0;
    std::vector<LordInfoKingdomTitle> kingdomTitles_;
    BattleData battleData_;
    PowerData powerData_;
    HeroData heroData_;
    ResourceHelpData resourceHelpData_;
    OtherData otherData_;
    RankData rankData_;
    BuffMap buffs_;
};

#pragma once
// The views of the mails a fight produces: the battle report (both sides'
// results, the loot and the outcome codes), the casualty report and the
// report of an attack on a world monster.
// GL thread: built from a mail for the mail screens; no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Mail/View/BaseExtendMail.h"

class MonsterDesc;

class BattleReport : public TypedMailView<BattleReport, kMailSubTypeBattle> {
public:
    // One soldier kind of one side.
    struct BattleSoliderResult {
        int soldierId = 0;
        int kills = 0;
        int losses = 0;
        int wounded = 0;
        int survive = 0;
    };

    // One side of the battle.
    struct BattlePlayerInfo {
        std::string uid;
        int head = 0;
        std::string name;
        std::string city;
        int x = 0;
        int y = 0;
        std::string allianceId;
        std::string allianceShortName;
        std::string allianceName;
        int64_t reducePower = 0;
        int64_t power = 0;
        bool general = false;
        std::string heroName;
        int heroLevel = 0;
        int heroExp = 0;
        std::vector<BattleSoliderResult> soldiers;
        MailIdMap skills;
        MailIdMap researches;
    };

    float getApproximateFactor() const;
    // The loot ("loot").
    ResourceInfo getResouceInfo() const;
    int getStatus() const;
    int getSubStatus() const;
    int getBattleType() const;
    int getBattleRoleFlag() const;
    int getAttackerServerId() const;
    int getDefenderServerId() const;
    int getError() const;
    // A new record per call from "contents" / "att" (resp. "def"); empty
    // when either is missing.
    BattlePlayerInfo getAttackerInfo() const;
    BattlePlayerInfo getDefenderInfo() const;
    static void setBattlePlayerInfo(BattlePlayerInfo& info, const engine::ValueMap& side);
    static void setBattleSoliderInfo(BattleSoliderResult& result, const engine::ValueMap& counts);

private:
    BattlePlayerInfo sideInfo(const char* key) const;
};

class InjuredReport : public TypedMailView<InjuredReport, kMailSubTypeInjured> {
public:
    // Dead soldier id to count, refilled on every call; the caller gets a copy.
    MailIdMap getTroop();
    // Soldier id to count sent to the hospital.
    MailIdMap getInHospitalTroop() const;
    std::string getGeneralNickname() const;
    std::string getGeneralAllianceShortName() const;

private:
    MailIdMap troops;
};

class AttackMonsterReport : public TypedMailView<AttackMonsterReport, kMailSubTypeAttackMonster> {
public:
    struct HuntingSkill {
        int id = 0;
        int value = 0;
    };
    struct Tech {
        int id = 0;
        int value = 0;
    };

    int getHeroHead() const;
    std::string getHeroName() const;
    int getAttackRound() const;
    int getAttackStreak() const;
    int getAttackEffect() const;
    int getCirt() const;
    int getMonsterHealth() const;
    int getMonsterHealthMax() const;
    int getMonsterHealthReduce() const;
    int getMonsterId() const;
    int getExp() const;
    ResourceInfo getReward() const;
    std::vector<HuntingSkill> getHuntingSkills() const;
    std::vector<Tech> getTechs() const;
    // Made once per view from "monster_cfg" (default values without it) and
    // returned on every later call.
    std::shared_ptr<MonsterDesc> getMonsterDesc();

private:
    std::shared_ptr<MonsterDesc> monsterDesc;
};

#pragma once
// The views of the reports around the player's marches: gathering, resources
// received from an ally, reinforcements received, a scout sent, being
// scouted, an occupied camp and a failed march.
// GL thread: built from a mail for the mail screens; no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Mail/View/BaseExtendMail.h"

class EffectData;

class ResGaterReport : public TypedMailView<ResGaterReport, kMailSubTypeResGather> {
public:
    int getResType() const;
    int getResLevel() const;
    int getResValue() const;
    int getResTileId() const;
    double getSpeed() const;
    int getTime() const;
    double getCarryBuf() const;
    double getGaterBuf() const;
    MailIdMap getTroop() const;
    bool hasGeneral() const;
    int getGeneralHead() const;
    std::string getGeneralNickname() const;
};

class ResourceHelpReport : public TypedMailView<ResourceHelpReport, kMailSubTypeResourceHelp> {
public:
    // "food", "gold", ... at the top of the params; no items.
    ResourceInfo getResource() const;
    // "food_tax", "gold_tax", ...; no items.
    ResourceInfo getTaxResource() const;
    std::string getTargetNickname() const;
    std::string getTargetAllianceShortName() const;
    int getTargetX() const;
    int getTargetY() const;
    int64_t getHelperPower() const;
};

class AssistReport : public TypedMailView<AssistReport, kMailSubTypeAssist> {
public:
    std::string getTargetNickname() const;
    std::string getTargetAllianceShortName() const;
    int getTargetX() const;
    int getTargetY() const;
    std::string getHelperNickname() const;
    std::string getHelperAllianceShortName() const;
    int getHelperHead() const;
    int getHelperX() const;
    int getHelperY() const;
    int64_t getHelperPower() const;
    MailIdMap getTroop() const;
};

// A scout's lists are kept: the first call that finds one fills its member
// and later calls return it; a member that is still empty is looked up again.
class ScoutReport : public TypedMailView<ScoutReport, kMailSubTypeScout> {
public:
    struct ScoutReportLordInfo {
        bool home = false;
        std::string name;
        int level = -1;
        int status = -1;
        std::vector<std::shared_ptr<EffectData>> effects;
    };
    struct ScoutBuilding {
        int id = 0;
        int level = 0;
    };

    float getApproximateFactor() const;
    int64_t getTargetPower() const;
    int getScoutLevel() const;
    bool isUnscount() const;
    int getTileType() const;
    int getTargetHead() const;
    std::string getTargetNickname() const;
    std::string getTargetAllianceShortName() const;
    const MailIdMap& getTroop();
    // Trap id to count; of two entries of one trap the first stays, and an
    // entry without "trap_id" or "trap_nums" is skipped.
    const MailIdMap& getTraps();
    const MailIdMap& getReinforceTroop();
    const MailIdMap& getRallyTroop();
    // The list under "reinforce_user", as sent.
    const engine::ValueVector& getReinforceUsers();
    // In the server's order.
    const std::vector<ScoutBuilding>& getBuildings();
    // City buff id to the time the report shows.
    const MailIdMap& getBuff();
    // Filled again on every call.
    const ScoutReportLordInfo& getLordInfo();
    ResourceInfo getResource() const;

private:
    const MailIdMap& keptIdMap(MailIdMap& member, const char* key);

    ScoutReportLordInfo lordInfo;
    MailIdMap troops;
    MailIdMap traps;
    MailIdMap reinforceTroops;
    engine::ValueVector reinforceUsers;
    MailIdMap rallyTroops;
    MailIdMap cityBuffs;
    std::vector<ScoutBuilding> buildings;
};

// Made by its callers (no factory), who hand it the mail.
class BeScoutReport : public BaseExtendMail {
public:
    static constexpr int kSubType = kMailSubTypeBeScout;

    std::string getTargetNickname() const;
    std::string getTargetAllianceShortName() const;
    // 1 without "head".
    int getHead() const;
    int getTargetX() const;
    int getTargetY() const;
    int64_t getScouterPower() const;
};

class OccupiedCampReport : public TypedMailView<OccupiedCampReport, kMailSubTypeOccupiedCamp> {
public:
    // Refilled on every call; the caller gets a copy.
    MailIdMap getTroop();
    bool hasGeneral() const;
    int getGeneralHead() const;
    int getGeneralLevel() const;
    int getFromX() const;
    int getFromY() const;
    std::string getGeneralNickname() const;

private:
    MailIdMap troops;
};

class MarchErrorReport : public TypedMailView<MarchErrorReport, kMailSubTypeMarchError> {
public:
    int getMarchType() const;
    bool isGuard() const;
    int getErrorType() const;
    int getErrorCause() const;
    // The server writes this key with a leading blank: " error_title".
    int getErrorTitleId() const;
    int getErrorMessageId() const;
};

#pragma once
// The alliance requests the player's screens send: the call for alliance
// help on one of the player's queues ("cah"), the member list of an alliance
// ("gaml") and the rally dismissal that the march list sends for a rally its
// leader cancels ("atd", answered with the alliance war's own handlers).
// Creating the manager registers the answers' handlers under "ecah" and
// "egaml". GL thread.
//
// Use: AllianceManager::getInstance()->doCallAllianceHelp(AllianceManager::kHelpBuilding, queueId)

#include <string>
#include <vector>

class AllianceManager {
public:
    // The queue kinds the alliance can help with.
    enum HelpQueueType : int {
        kHelpBuilding = 1,
        kHelpResearch = 2,
        kHelpHealing = 4,
        kHelpForge = 6,
    };
    static constexpr const char* kCallHelpOk = "ui_call_alliance_help_ok";
    static constexpr const char* kMemberListOk = "ui_get_alliance_member_list_ok";

    // The process-wide manager, made once on first call.
    static AllianceManager* getInstance();

    AllianceManager(const AllianceManager&) = delete;
    AllianceManager& operator=(const AllianceManager&) = delete;
    ~AllianceManager();

    // Sends "cah" with "queue_type" and "queue_id".
    void doCallAllianceHelp(int queueType, int queueId);
    // "atd" with {"warid"}: the leader disbands the rally.
    void doDismissAllianceTroops(int warId);
    // Sends "gaml" with "alliance_id".
    void doGetAllianceMemberList(const std::string& allianceId);

private:
    AllianceManager() = default;
    static void initInstance();
    void init();

    std::vector<std::string> registeredCodes_;
};

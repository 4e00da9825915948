#pragma once
// The alliance requests the player's screens send. For now the call for
// alliance help on one of the player's queues ("cah") and the rally
// dismissal that the march list sends for a rally its leader cancels ("atd",
// answered with the alliance war's own handlers). Creating the manager
// registers the help answer's handler under "ecah". GL thread.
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

    // The process-wide manager, made once on first call.
    static AllianceManager* getInstance();

    AllianceManager(const AllianceManager&) = delete;
    AllianceManager& operator=(const AllianceManager&) = delete;
    ~AllianceManager();

    // Sends "cah" with "queue_type" and "queue_id".
    void doCallAllianceHelp(int queueType, int queueId);
    // "atd" with {"warid"}: the leader disbands the rally.
    void doDismissAllianceTroops(int warId);

private:
    AllianceManager() = default;
    static void initInstance();
    void init();

    std::vector<std::string> registeredCodes_;
};

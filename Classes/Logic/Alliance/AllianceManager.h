#pragma once
// The alliance requests the player's screens send: the call for alliance
// help on one of the player's queues ("cah"), the member list of an alliance
// ("gaml"), the alliance's war list ("gawl") with the subscription to its
// pushed changes ("swlu"), and the rally dismissal that the march list sends
// for a rally its leader cancels ("atd"). Creating the manager registers the
// handlers of every alliance answer and push (allianceResponseRegistrations);
// destroying it removes those codes again. GL thread.
//
// Use: AllianceManager::getInstance()->doCallAllianceHelp(AllianceManager::kHelpBuilding, queueId)

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ExtensionHandler;
class ResponseHandler;

// One answer code with the shared handler that applies it.
using AllianceRegistration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;
// Every alliance answer and push code with its handler, in registration order.
std::vector<AllianceRegistration> allianceResponseRegistrations();
// Registers each of them in that order; a later registration of a code by
// another manager (the mail logic's "ewal") replaces the alliance one.
void registerAllianceResponses(ExtensionHandler& registry);
// Removes every code of the table in its order, whatever handler holds it by
// then.
void removeAllianceResponses(ExtensionHandler& registry);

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
    static constexpr const char* kWarListOk = "ui_get_alliance_war_ok";
    static constexpr const char* kWarDataAdded = "ui_alliance_war_data_added";
    static constexpr const char* kWarDataDeleted = "ui_allliane_war_data_deleted";
    static constexpr const char* kWarDataUpdated = "ui_alliance_war_data_updated";
    static constexpr const char* kSubscribeWarListOk = "ui_subcribe_war_list_ui_ok";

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
    // "gawl" with "page" and "war_tag" (0 attack, 1 defence).
    void doGetAllianceWarList(int page, int warTag);
    // "swlu" with "type" 0 (on) or 1 (off) and the player's alliance id.
    void doSubscribeWarListUI();
    void doUnsubscribeWarListUI();
    // "ja" with "alliance_id" and "from_invited_letter_id" (0: no letter):
    // joins an alliance open to all.
    void doJoinAlliance(const std::string& allianceId, int invitationLetterId);
    // "aja" with "alliance_id": applies to join.
    void doApplyJoinAlliance(const std::string& allianceId);
    // "iam" with "target_uid": invites the player into the own alliance.
    void doInviteAllianceMember(const std::string& userId);

private:
    AllianceManager() = default;
    static void initInstance();
    void init();
    void sendWarListSubscription(int type);
};

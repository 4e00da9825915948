#pragma once
// The alliance feature's request manager: every alliance request the screens
// and controllers send leaves through one of its "do" methods, which builds a
// fresh parameter map and sends it at once (async flag false), unbatched and
// unremembered; it is dropped without notice while the client is not
// connected and logged in. Creating the manager registers the handlers of the
// answers ("e" + the request code) and of the pushes. A request refused on the
// device sends nothing and posts "ui_error_message" with {"icon", "text"}.
// GL thread; getInstance is safe from any thread.
//
// Use: AllianceManager::getInstance()->doJoinAlliance(allianceId, 0)

#include <array>
#include <memory>
#include <pthread.h>
#include <string>
#include <utility>
#include <vector>

#include "base/RefCounted.h"

class AllianceData;
class AllianceWarData;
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

class AllianceManager : public engine::RefCounted {
public:
    // The queue kinds the alliance can help with ("queue_type" of "cah").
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

    // Tile x, tile y and kingdom server id of a member's city.
    using TargetPosition = std::array<float, 3>;

    // The process-wide manager, made and registered once on first call.
    static AllianceManager* getInstance();

    AllianceManager(const AllianceManager&) = delete;
    AllianceManager& operator=(const AllianceManager&) = delete;
    // Removes the codes that init registered.
    ~AllianceManager() override;

    // Membership, discovery and invitations.
    // "ja": "alliance_id", "from_invited_letter_id" (0 when no letter is answered).
    void doJoinAlliance(const std::string& allianceId, int invitationLetterId);
    // "aja": "alliance_id".
    void doApplyJoinAlliance(const std::string& allianceId);
    // Joins an open alliance (open flag above 0), applies to any other; nothing for null.
    void doApplyOrJoinAlliance(const std::shared_ptr<AllianceData>& alliance);
    // "ca": "alliance_name", "alliance_shortname", "banner1".."banner3", "language".
    void doCreateAlliance(const std::string& name, const std::string& shortName, int banner1, int banner2,
                          int banner3, const std::string& language);
    // "can": "alliance_name".
    void doCheckAllianceName(const std::string& name);
    // "casn": "alliance_short_name".
    void doCheckAllianceShortName(const std::string& shortName);
    // "gal": "lang", "page".
    void doGetAllianceList(const std::string& language, int page);
    // The keyword search: "gal" with "keywords" too, unless they are empty.
    void doGetAllianceList(const std::string& language, int page, const std::string& keywords);
    // "gai": "alliance_id".
    void doGetAllianceInfo(const std::string& allianceId);
    // "gra", "gral": no parameters.
    void doGetRecommendAlliance();
    void doGetRecommendAllianceList();
    // "gralbf": "filter" = {"language", "order_param"} from the player's stored filter.
    void doGetRecommendAllianceListWithFilter();
    // "qa", "ad": no parameters.
    void doQuitAlliance();
    void doDismissAlliance();
    // "gaal", "gail": "alliance_id", "page".
    void doGetAllianceApplicantList(const std::string& allianceId, int page);
    void doGetAllianceInvitedList(const std::string& allianceId, int page);
    // "maa": "applicant_id", "approve", "page" (the applicant page shown).
    void doManageAllianceApplicant(int applicantId, bool approve, int page);
    // "iam": "target_uid".
    void doInviteAllianceMember(const std::string& userId);
    // "rai": "alliance_id", "operating_letter_id".
    void doRefuseAllianceInvite(const std::string& allianceId, int invitationLetterId);
    // "gaabs": "page".
    void doGetAllianceMyApplication(int page);
    // "caja": "applicant_id" (the player's own application).
    void doCancelApplyJoinAlliance(int applicationId);
    // "galbbi": "page".
    void doGetAllianceMyInvitation(int page);
    // "dai": "invited_id".
    void doDelAllianceInvited(int invitationId);
    // "gpipl": no parameters.
    void doGetPossibleInvitePlayersList();

    // Administration: "as" carries only the settings being changed.
    void doChangeAnnouncement(const std::string& announcement);
    void doChangeSlogan(const std::string& slogan);
    // "is_open" as the integer 1 or 0.
    void doChangeIsOpen(bool open);
    void doChangeName(const std::string& name);
    void doChangeShortName(const std::string& shortName);
    // "name" and "short_name", each only when not empty; nothing when both are.
    void doChangeNameOrShortName(const std::string& name, const std::string& shortName);
    // Nothing for an empty text.
    void doChangeNewsAnnouncement(const std::string& newsAnnouncement);
    void doChangeBanner(int banner1, int banner2, int banner3);
    void doChangeLanguage(const std::string& language);

    // Members, help, gifts, comments, news.
    // "mamp": "target_id", "privilege".
    void doModifyMemberPrivilege(const std::string& memberId, int privilege);
    // "atl", "akm": "target_id".
    void doTransferLeadership(const std::string& memberId);
    void doKickMember(const std::string& memberId);
    // "gaml", "gas": "alliance_id".
    void doGetAllianceMemberList(const std::string& allianceId);
    void doGetAllianceStatistics(const std::string& allianceId);
    // "gahl": "page".
    void doGetAllianceHelpList(int page);
    // "cah": "queue_type" (HelpQueueType), "queue_id".
    void doCallAllianceHelp(int queueType, int queueId);
    // "dah": "help_id", "mode" (help id 0 with mode 1 helps every open request).
    void doAllianceHelp(int helpId, int mode);
    // "rh": a caravan from an idle march queue; returns that queue's id, or 0
    // (and posts kErrorMessage with "W101001") when no march queue is idle.
    int doResourceHelp(const TargetPosition& target, int wood, int iron, int food, int gold, int stone);
    // "gagiftl": "page".
    void doGetGiftList(int page);
    // "agr": "giftid".
    void doGetGiftReward(int giftId);
    // "cag": "mode", "giftid" (mode 1 with gift id 0 clears every gift).
    void doCleanUpGift(int mode, int giftId);
    // "gacl": "alliance_id", "page".
    void doGetAllianceCommentList(const std::string& allianceId, int page);
    // "wac": "alliance_id", "content".
    void doWriteAllianceComment(const std::string& allianceId, const std::string& content);
    // "gan": "page".
    void doGetAllianceNews(int page);
    // "wag": "guide_title", "guide_content".
    void doWriteAllianceGuide(const std::string& title, const std::string& content);
    // "gagl": "alliance_id", "page".
    void doGetAllianceGuideList(const std::string& allianceId, int page);
    // "mag": "guide_id", "oper_flag", "approve".
    void doManageAllianceGuide(int guideId, int operationFlag, bool approve);
    // "gamel": "alliance_id", "page".
    void doGetAllianceMessageList(const std::string& allianceId, int page);
    // "wal": "topic", "message".
    void doWriteAllianceLetter(const std::string& topic, const std::string& message);

    // Wars.
    // "gawl": "page", "war_tag" (0 attack, 1 defence).
    void doGetAllianceWarList(int page, int warTag);
    // "gawd": "warid", "page".
    void doGetAllianceWarDetail(int warId, int page);
    // "atd", "atr": "warid".
    void doDismissAllianceTroops(int warId);
    void doRecallAllianceTroops(int warId);
    // "eatml": "warid", "slot_type", once the unlock check passes; else kErrorMessage with its text.
    void doUnlockTeamAttack(const std::shared_ptr<AllianceWarData>& war, int itemId, int itemCount, int slotType);
    // "swlu": "type" 0 (on) or 1 (off), "alliance_id" of the player.
    void doSubscribeWarListUI();
    void doUnsubscribeWarListUI();
    // "swdu": "type" 0 or 1, "alliance_id" of the player, "war_id".
    void doSubscribeWarDetailUI(int warId);
    void doUnsubscrbeWarDetailUI(int warId);

    // Embassy: "oe", "rtbe": no parameters.
    void doGetAllianceReinforceList();
    void doRepatriateAllReinforceTroops();

    // Shop.
    // "alsi", "puai": "item_id", "item_nums".
    void doAddShopInventory(int itemId, int count);
    void doPurchaseItem(int itemId, int count);
    // "gasi", "gamps", "gasph", "gfail": no parameters.
    void doGetShopInventory();
    void doGetMemberPoints();
    void doGetShopPurchaseHistory();
    void doGetFavoriteItemList();
    // "sfai", "ufai": "item_id".
    void doSubscribeFavoriteItem(int itemId);
    void doUnsubscribeFavoriteItem(int itemId);

    // Blacklists.
    // "gablba", "gablbu": "page".
    void doGetAllianceBlackList(int page);
    void doGetUserBlackList(int page);
    // "rablba", "rablbu": "id", "page" (the page shown).
    void doRemoveAllianceBlackList(int entryId, int page);
    void doRemoveUserBlackList(int entryId, int page);
    // "aablba": "black_alliance_id"; "aablbu": "black_uid".
    void doAddAllianceBlackList(const std::string& allianceId);
    void doAddUserBlackList(const std::string& userId);
    // "subn": "nickname", "alliance_black_list_flag" true.
    void doSearchUserForBlacklist(const std::string& nickname);
    // "gal": "lang", "page", "keywords" (even when empty), "alliance_black_list_flag" true.
    void doGetAllianceListForBlacklist(const std::string& language, int page, const std::string& keywords);

private:
    AllianceManager() = default;
    static void initInstance();
    void init();
    void sendWarListSubscription(int type);
    void sendWarDetailSubscription(int type, int warId);

    static std::unique_ptr<AllianceManager> _instance;
    static pthread_once_t _once;
};

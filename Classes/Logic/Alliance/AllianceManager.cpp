#include "Logic/Alliance/AllianceManager.h"

#include <cmath>
#include <new>
#include <utility>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Logic/Alliance/Validator/UnlockTeamAttackValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

std::unique_ptr<AllianceManager> AllianceManager::_instance;
pthread_once_t AllianceManager::_once = PTHREAD_ONCE_INIT;

namespace {

using engine::Value;
using engine::ValueMap;

constexpr const char* kNoIdleQueue = "W101001";

// Every alliance request leaves at once: the client flushes its batch first,
// and drops the request while it is not connected and logged in.
void send(const char* code, const ValueMap& params = ValueMap()) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(code, params, false));
}

// The notice lives only while it is posted; observers copy what they keep.
void postRefusal(const std::string& text) {
    auto* notice = new (std::nothrow) ValueMap{{"icon", Value("icon_tip0")}, {"text", Value(text)}};
    if (notice == nullptr) return;
    engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, notice);
    notice->clear();
    delete notice;
}

std::string ownAllianceId() {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    return data != nullptr ? data->getMyAllianceId() : std::string();
}

}  // namespace

AllianceManager* AllianceManager::getInstance() {
    pthread_once(&_once, &AllianceManager::initInstance);
    return _instance.get();
}

void AllianceManager::initInstance() {
    _instance.reset(new (std::nothrow) AllianceManager());
    if (_instance) _instance->init();
}

void AllianceManager::init() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) registerAllianceResponses(*registry);
}

AllianceManager::~AllianceManager() {
    if (ExtensionHandler* registry = ExtensionHandler::getInstance()) removeAllianceResponses(*registry);
}

// Membership, discovery and invitations.

void AllianceManager::doJoinAlliance(const std::string& allianceId, int invitationLetterId) {
    send("ja", {{"alliance_id", Value(allianceId)}, {"from_invited_letter_id", Value(invitationLetterId)}});
}

void AllianceManager::doApplyJoinAlliance(const std::string& allianceId) {
    send("aja", {{"alliance_id", Value(allianceId)}});
}

void AllianceManager::doApplyOrJoinAlliance(const std::shared_ptr<AllianceData>& alliance) {
    if (!alliance) return;
    if (alliance->getIsOpen() > 0) {
        doJoinAlliance(alliance->getId(), 0);
    } else {
        doApplyJoinAlliance(alliance->getId());
    }
}

void AllianceManager::doCreateAlliance(const std::string& name, const std::string& shortName, int banner1,
                                       int banner2, int banner3, const std::string& language) {
    send("ca", {{"alliance_name", Value(name)},
                {"alliance_shortname", Value(shortName)},
                {"banner1", Value(banner1)},
                {"banner2", Value(banner2)},
                {"banner3", Value(banner3)},
                {"language", Value(language)}});
}

void AllianceManager::doCheckAllianceName(const std::string& name) { send("can", {{"alliance_name", Value(name)}}); }

void AllianceManager::doCheckAllianceShortName(const std::string& shortName) {
    send("casn", {{"alliance_short_name", Value(shortName)}});
}

void AllianceManager::doGetAllianceList(const std::string& language, int page) {
    send("gal", {{"lang", Value(language)}, {"page", Value(page)}});
}

void AllianceManager::doGetAllianceList(const std::string& language, int page, const std::string& keywords) {
    if (keywords.empty()) {
        doGetAllianceList(language, page);
        return;
    }
    send("gal", {{"lang", Value(language)}, {"page", Value(page)}, {"keywords", Value(keywords)}});
}

void AllianceManager::doGetAllianceInfo(const std::string& allianceId) {
    send("gai", {{"alliance_id", Value(allianceId)}});
}

void AllianceManager::doGetRecommendAlliance() { send("gra"); }

void AllianceManager::doGetRecommendAllianceList() { send("gral"); }

void AllianceManager::doGetRecommendAllianceListWithFilter() {
    LocalDataManager* local = LocalDataManager::getInstance();
    const std::shared_ptr<AllianceFilterData> filter = local != nullptr ? local->getAllianceFilterData() : nullptr;
    ValueMap params;
    if (filter) {
        params["filter"] = Value(ValueMap{
            {"language", Value(AllianceFilterData::getAllianceLanguageFilterString(filter->getLanuageFilter()))},
            {"order_param", Value(static_cast<int>(filter->getPreferenceFilter()))}});
    }
    send("gralbf", params);
}

void AllianceManager::doQuitAlliance() { send("qa"); }

void AllianceManager::doDismissAlliance() { send("ad"); }

void AllianceManager::doGetAllianceApplicantList(const std::string& allianceId, int page) {
    send("gaal", {{"alliance_id", Value(allianceId)}, {"page", Value(page)}});
}

void AllianceManager::doGetAllianceInvitedList(const std::string& allianceId, int page) {
    send("gail", {{"alliance_id", Value(allianceId)}, {"page", Value(page)}});
}

void AllianceManager::doManageAllianceApplicant(int applicantId, bool approve, int page) {
    send("maa", {{"applicant_id", Value(applicantId)}, {"approve", Value(approve)}, {"page", Value(page)}});
}

void AllianceManager::doInviteAllianceMember(const std::string& userId) {
    send("iam", {{"target_uid", Value(userId)}});
}

void AllianceManager::doRefuseAllianceInvite(const std::string& allianceId, int invitationLetterId) {
    send("rai", {{"alliance_id", Value(allianceId)}, {"operating_letter_id", Value(invitationLetterId)}});
}

void AllianceManager::doGetAllianceMyApplication(int page) { send("gaabs", {{"page", Value(page)}}); }

void AllianceManager::doCancelApplyJoinAlliance(int applicationId) {
    send("caja", {{"applicant_id", Value(applicationId)}});
}

void AllianceManager::doGetAllianceMyInvitation(int page) { send("galbbi", {{"page", Value(page)}}); }

void AllianceManager::doDelAllianceInvited(int invitationId) { send("dai", {{"invited_id", Value(invitationId)}}); }

void AllianceManager::doGetPossibleInvitePlayersList() { send("gpipl"); }

// Administration: one "as" per change, carrying only what changes.

void AllianceManager::doChangeAnnouncement(const std::string& announcement) {
    send("as", {{"announcement", Value(announcement)}});
}

void AllianceManager::doChangeSlogan(const std::string& slogan) { send("as", {{"slogan", Value(slogan)}}); }

void AllianceManager::doChangeIsOpen(bool open) { send("as", {{"is_open", Value(open ? 1 : 0)}}); }

void AllianceManager::doChangeName(const std::string& name) { send("as", {{"name", Value(name)}}); }

void AllianceManager::doChangeShortName(const std::string& shortName) {
    send("as", {{"short_name", Value(shortName)}});
}

void AllianceManager::doChangeNameOrShortName(const std::string& name, const std::string& shortName) {
    if (name.empty() && shortName.empty()) return;
    ValueMap params;
    if (!name.empty()) params["name"] = Value(name);
    if (!shortName.empty()) params["short_name"] = Value(shortName);
    send("as", params);
}

void AllianceManager::doChangeNewsAnnouncement(const std::string& newsAnnouncement) {
    if (newsAnnouncement.empty()) return;
    send("as", {{"news_announcement", Value(newsAnnouncement)}});
}

void AllianceManager::doChangeBanner(int banner1, int banner2, int banner3) {
    send("as", {{"banner1", Value(banner1)}, {"banner2", Value(banner2)}, {"banner3", Value(banner3)}});
}

void AllianceManager::doChangeLanguage(const std::string& language) { send("as", {{"language", Value(language)}}); }

// Members, help, gifts, comments, news.

void AllianceManager::doModifyMemberPrivilege(const std::string& memberId, int privilege) {
    send("mamp", {{"target_id", Value(memberId)}, {"privilege", Value(privilege)}});
}

void AllianceManager::doTransferLeadership(const std::string& memberId) {
    send("atl", {{"target_id", Value(memberId)}});
}

void AllianceManager::doKickMember(const std::string& memberId) { send("akm", {{"target_id", Value(memberId)}}); }

void AllianceManager::doGetAllianceMemberList(const std::string& allianceId) {
    send("gaml", {{"alliance_id", Value(allianceId)}});
}

void AllianceManager::doGetAllianceStatistics(const std::string& allianceId) {
    send("gas", {{"alliance_id", Value(allianceId)}});
}

void AllianceManager::doGetAllianceHelpList(int page) { send("gahl", {{"page", Value(page)}}); }

void AllianceManager::doCallAllianceHelp(int queueType, int queueId) {
    send("cah", {{"queue_type", Value(queueType)}, {"queue_id", Value(queueId)}});
}

void AllianceManager::doAllianceHelp(int helpId, int mode) {
    send("dah", {{"help_id", Value(helpId)}, {"mode", Value(mode)}});
}

int AllianceManager::doResourceHelp(const TargetPosition& target, int wood, int iron, int food, int gold,
                                    int stone) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<MarchQueue> march = user != nullptr ? user->getIdleMarchQueue() : nullptr;
    if (!march) {
        postRefusal(kNoIdleQueue);
        return 0;
    }
    const int queueId = march->getId();
    const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
    const ValueMap resource{{"wood", Value(wood)},
                            {"iron", Value(iron)},
                            {"food", Value(food)},
                            {"gold", Value(gold)},
                            {"stone", Value(stone)}};
    send("rh", {{"queueid", Value(queueId)},
                {"map_id", Value(TileData::generateOldId(static_cast<int32_t>(target[0]),
                                                         static_cast<int32_t>(target[1])))},
                {"endX", Value(whole(target[0]))},
                {"endY", Value(whole(target[1]))},
                {"to_server", Value(whole(target[2]))},
                {"resource", Value(resource)}});
    return queueId;
}

void AllianceManager::doGetGiftList(int page) { send("gagiftl", {{"page", Value(page)}}); }

void AllianceManager::doGetGiftReward(int giftId) { send("agr", {{"giftid", Value(giftId)}}); }

void AllianceManager::doCleanUpGift(int mode, int giftId) {
    send("cag", {{"mode", Value(mode)}, {"giftid", Value(giftId)}});
}

void AllianceManager::doGetAllianceCommentList(const std::string& allianceId, int page) {
    send("gacl", {{"alliance_id", Value(allianceId)}, {"page", Value(page)}});
}

void AllianceManager::doWriteAllianceComment(const std::string& allianceId, const std::string& content) {
    send("wac", {{"alliance_id", Value(allianceId)}, {"content", Value(content)}});
}

void AllianceManager::doGetAllianceNews(int page) { send("gan", {{"page", Value(page)}}); }

void AllianceManager::doWriteAllianceGuide(const std::string& title, const std::string& content) {
    send("wag", {{"guide_title", Value(title)}, {"guide_content", Value(content)}});
}

void AllianceManager::doGetAllianceGuideList(const std::string& allianceId, int page) {
    send("gagl", {{"alliance_id", Value(allianceId)}, {"page", Value(page)}});
}

void AllianceManager::doManageAllianceGuide(int guideId, int operationFlag, bool approve) {
    send("mag", {{"guide_id", Value(guideId)}, {"oper_flag", Value(operationFlag)}, {"approve", Value(approve)}});
}

void AllianceManager::doGetAllianceMessageList(const std::string& allianceId, int page) {
    send("gamel", {{"alliance_id", Value(allianceId)}, {"page", Value(page)}});
}

void AllianceManager::doWriteAllianceLetter(const std::string& topic, const std::string& message) {
    send("wal", {{"topic", Value(topic)}, {"message", Value(message)}});
}

// Wars.

void AllianceManager::doGetAllianceWarList(int page, int warTag) {
    send("gawl", {{"page", Value(page)}, {"war_tag", Value(warTag)}});
}

void AllianceManager::doGetAllianceWarDetail(int warId, int page) {
    send("gawd", {{"warid", Value(warId)}, {"page", Value(page)}});
}

void AllianceManager::doDismissAllianceTroops(int warId) { send("atd", {{"warid", Value(warId)}}); }

void AllianceManager::doRecallAllianceTroops(int warId) { send("atr", {{"warid", Value(warId)}}); }

void AllianceManager::doUnlockTeamAttack(const std::shared_ptr<AllianceWarData>& war, int itemId, int itemCount,
                                         int slotType) {
    UnlockTeamAttackValidator validator;
    validator.setAllianceWarData(war);
    validator.setItemId(itemId);
    validator.setItemCount(itemCount);
    if (!validator.validate()) {
        postRefusal(validator.getText());
        return;
    }
    // The item only decides whether the slot may open; the server is not told it.
    send("eatml", {{"warid", Value(war->getId())}, {"slot_type", Value(slotType)}});
}

void AllianceManager::sendWarListSubscription(int type) {
    send("swlu", {{"type", Value(type)}, {"alliance_id", Value(ownAllianceId())}});
}

void AllianceManager::doSubscribeWarListUI() { sendWarListSubscription(0); }

void AllianceManager::doUnsubscribeWarListUI() { sendWarListSubscription(1); }

void AllianceManager::sendWarDetailSubscription(int type, int warId) {
    send("swdu", {{"type", Value(type)}, {"alliance_id", Value(ownAllianceId())}, {"war_id", Value(warId)}});
}

void AllianceManager::doSubscribeWarDetailUI(int warId) { sendWarDetailSubscription(0, warId); }

void AllianceManager::doUnsubscrbeWarDetailUI(int warId) { sendWarDetailSubscription(1, warId); }

// Embassy.

void AllianceManager::doGetAllianceReinforceList() { send("oe"); }

void AllianceManager::doRepatriateAllReinforceTroops() { send("rtbe"); }

// Shop.

void AllianceManager::doAddShopInventory(int itemId, int count) {
    send("alsi", {{"item_id", Value(itemId)}, {"item_nums", Value(count)}});
}

void AllianceManager::doPurchaseItem(int itemId, int count) {
    send("puai", {{"item_id", Value(itemId)}, {"item_nums", Value(count)}});
}

void AllianceManager::doGetShopInventory() { send("gasi"); }

void AllianceManager::doGetMemberPoints() { send("gamps"); }

void AllianceManager::doGetShopPurchaseHistory() { send("gasph"); }

void AllianceManager::doGetFavoriteItemList() { send("gfail"); }

void AllianceManager::doSubscribeFavoriteItem(int itemId) { send("sfai", {{"item_id", Value(itemId)}}); }

void AllianceManager::doUnsubscribeFavoriteItem(int itemId) { send("ufai", {{"item_id", Value(itemId)}}); }

// Blacklists.

void AllianceManager::doGetAllianceBlackList(int page) { send("gablba", {{"page", Value(page)}}); }

void AllianceManager::doGetUserBlackList(int page) { send("gablbu", {{"page", Value(page)}}); }

void AllianceManager::doRemoveAllianceBlackList(int entryId, int page) {
    send("rablba", {{"id", Value(entryId)}, {"page", Value(page)}});
}

void AllianceManager::doRemoveUserBlackList(int entryId, int page) {
    send("rablbu", {{"id", Value(entryId)}, {"page", Value(page)}});
}

void AllianceManager::doAddAllianceBlackList(const std::string& allianceId) {
    send("aablba", {{"black_alliance_id", Value(allianceId)}});
}

void AllianceManager::doAddUserBlackList(const std::string& userId) {
    send("aablbu", {{"black_uid", Value(userId)}});
}

void AllianceManager::doSearchUserForBlacklist(const std::string& nickname) {
    send("subn", {{"nickname", Value(nickname)}, {"alliance_black_list_flag", Value(true)}});
}

void AllianceManager::doGetAllianceListForBlacklist(const std::string& language, int page,
                                                    const std::string& keywords) {
    send("gal", {{"lang", Value(language)},
                 {"page", Value(page)},
                 {"keywords", Value(keywords)},
                 {"alliance_black_list_flag", Value(true)}});
}

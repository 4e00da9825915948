// The alliance answers on the whole road: each alliance request of the
// manager the session made travels to the scripted game server, whose answer
// comes back through the Java host, the Android transport and the response
// registry the manager filled at start-up. An answer changes the alliance
// store and posts its notice; a refusal (an error status) changes nothing and
// posts its error notice. The server's own pushes of the alliance record, of
// wars and of an invitation arrive without a request. The test thread plays both the
// worker pump and the GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceEmbassyData.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Alliance/AllianceGiftData.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/World/MarchQueue.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Notices.h"
#include "Plugin/ExtensionHandler.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Fetched anew on each call, so the lambdas in the static table below keep no reference to the
// store.
AllianceDataManager& store() { return *AllianceDataManager::getInstance(); }

// A page list as its counts and the size of its current page.
template <class Record>
std::string pageText(const PageScrollData<Record>& pages) {
    // The total covers the whole list, the last figure only the current page. After "gablbu" has
    // asked for page 1 the text is "total 2 page 1 holds 2", so an answer filed under page 0 would
    // show as a mismatch.
    return "total " + std::to_string(pages.getTotalCount()) + " page " + std::to_string(pages.getCurrentPage()) +
           " holds " + std::to_string(pages.getPage(pages.getCurrentPage()).size());
}

// The player's membership and the cached record of one alliance.
std::string membershipText(const std::string& allianceId) {
    const auto record = store().getAllianceData(allianceId);
    // Two separate readings in one text: the membership comes from the player's own member info,
    // the name from the cached record of the alliance asked for. They need not agree: after "gai"
    // the text is "member of 'a1' rank 0, a7 'Wolves'", a foreign alliance cached while the player
    // stays in a1.
    return "member of '" + store().getMemberInfo()->getAllianceId() + "' rank " +
           std::to_string(store().getMemberInfo()->getAlliancePrivilege()) + ", " + allianceId + " " +
           (record != nullptr ? "'" + record->getName() + "'" : "not cached");
}

std::string memberText(const std::string& allianceId, const std::string& userId) {
    // Null when the member is not in the cached list, which the text shows as "absent" instead of
    // a rank.
    const auto member = store().getMember(allianceId, userId);
    // The list is dereferenced without a check. The row "gaml" reads it before any list was
    // cached, so the store has to give an empty list, not null, for an alliance it does not know.
    return std::to_string(store().getMembers(allianceId)->size()) + " members, " + userId + " " +
           (member != nullptr ? "rank " + std::to_string(member->getPrivilege()) : "absent");
}

// The embassy record: the reinforcements stationed and their kinds.
std::string embassyText() {
    const auto& embassy = store().getEmbassyData();
    // The row "oe" prepares no embassy record, so its first reading can meet null here. The words
    // then differ from the expected "300 of 1000 in 2 kinds", as the runner demands.
    if (embassy == nullptr) return "no embassy";
    return std::to_string(embassy->getReinforcement()) + " of " + std::to_string(embassy->getReinforcementMax()) +
           " in " + std::to_string(embassy->getSoldiers().size()) + " kinds";
}

std::string marchText(int id) {
    // Marches live in GameUser, which is reset in TearDown and not by a call between rows. The
    // march rows therefore use separate ids, 61, 62 and 63, so that one row's march cannot pass
    // for another's.
    const auto march = GameUser::getInstance()->getMarchQueue(id);
    return "march " + std::to_string(id) + (march != nullptr ? " status " + std::to_string(march->getStatus()) : " absent");
}

std::string giftText() {
    // The id is fixed and has to match the row "agr", which stores gift 61 with status 0 and then
    // asks for its reward.
    const auto gift = store().getAllianceGiftData(61);
    // The status is cast to a number because std::to_string takes no scoped enumeration. The level
    // is added since the same answer changes it: "gift 61 status 1, level 4".
    return "gift 61 " + (gift != nullptr ? "status " + std::to_string(static_cast<int>(gift->getStatus())) : "absent") +
           ", level " + std::to_string(store().getGiftLevel());
}

// Builds a map of a single entry for the prepare steps, such as {"id": 61} for a gift or {"1001":
// 300} for the soldiers of the embassy. A row using it should not expect anything of the fields
// left out.
ValueMap record(const char* key, const Value& id) { return ValueMap{{key, id}}; }

template <class Container>
std::string countText(const Container& container) {
    // Needs nothing but size(), so maps and vectors both fit. Where the store hands out a pointer,
    // the caller has to dereference it.
    return std::to_string(container.size()) + " held";
}

// One request: the call as a screen makes it, the notices of its answer and
// of its refusal, a reading of the store it touches, and that reading once
// answered.
struct Row {
    // Serves both as the label of the row in a failure and as the key under which the server's
    // received requests are counted, so it must be the exact code that goes over the wire.
    const char* code;
    // Takes the manager as a parameter, so the table depends on no test object. The runner ignores
    // any result; a row that cares about one, like "rh", checks it inside its own lambda.
    std::function<void(AllianceManager&)> call;
    // This notice and the error notice are watched together: one has to come, the other must not.
    const char* ok;
    const char* error;
    // Runs twice for each row, before the request and after the answer, so it must only read. It
    // also has to cope with the state before the answer, when the record it looks for may not
    // exist yet. Returning text makes a mismatch show the state itself.
    std::function<std::string()> probe;
    // Null where the answer only posts: the store then stays as it was.
    const char* answered;
    // Stands last so that a row can leave it out. The default is a function that does nothing; an
    // empty std::function would throw when the runner calls it.
    std::function<void()> prepare = [] {};
};

// Two members of the player's alliance a1, cached as a member list gives them.
void cacheMembers() {
    // The ranks are chosen so that each change can be seen: "mamp" raises lord-8 from 2 to 4,
    // "atl" turns 5 and 2 into 1 and 5, and "akm" leaves one member of the two. The player is
    // lord-7.
    store().addMembers("a1", ValueVector{Value(ValueMap{{"id", Value("lord-7")}, {"privilege", Value(5)}}),
                                         Value(ValueMap{{"id", Value("lord-8")}, {"privilege", Value(2)}})});
}

// Makes a war for the call's argument only and does not store it. The row "eatml" can thus expect
// the number of stored wars to stay the same. The attacker is a1, the player's own alliance.
std::shared_ptr<AllianceWarData> ownRally(int id) {
    auto war = std::make_shared<AllianceWarData>();
    war->setId(id);
    war->setType(2);
    war->setAttackerAllianceId("a1");
    return war;
}

// Both tests run the same table, once against answers and once against refusals, so a new row
// needs an entry for its code in both scripts. The rows hold no state of their own: their lambdas
// capture nothing and reach the store when called.
const std::vector<Row>& rows() {
    // Built on the first call and kept for the life of the program. The fields are given by
    // position: code, call, success notice, error notice, probe, expected reading, prepare step.
    // The texts are held as bare pointers, so they must be literals or constants that live as
    // long.
    static const std::vector<Row> table = {
        {"ja", [](AllianceManager& m) { m.doJoinAlliance("a7", 31); }, "ui_join_alliance_ok", "ui_join_alliance_error",
         [] { return membershipText("a7"); }, "member of 'a7' rank 1, a7 'Wolves'"},
        {"ca", [](AllianceManager& m) { m.doCreateAlliance("Bears", "BRS", 2, 3, 4, "de"); },
         "ui_alliance_create_succeeded", "ui_alliance_create_error", [] { return membershipText("a8"); },
         "member of 'a8' rank 5, a8 'Bears'"},
        {"aja", [](AllianceManager& m) { m.doApplyJoinAlliance("a5"); }, "ui_apply_join_alliance_ok",
         "ui_apply_join_alliance_error",
         [] {
             // The applications are keyed by alliance id, and each entry holds the number of the
             // application. The number 23 comes with the server's answer; the row "caja" stores
             // the same pair to cancel it.
             const auto& applied = store().getMyApplicants();
             const auto found = applied.find("a5");
             // Before the answer there is no entry for a5 and the iterator must not be read, so
             // the text ends at the count: "0 held" turns into "1 held, a5 as 23".
             return countText(applied) + (found != applied.end() ? ", a5 as " + std::to_string(found->second.id) : "");
         },
         "1 held, a5 as 23"},
        {"mamp", [](AllianceManager& m) { m.doModifyMemberPrivilege("lord-8", 4); },
         "ui_modify_alliance_member_privilege_ok", "ui_modify_alliance_member_privilege_error",
         [] { return memberText("a1", "lord-8"); }, "2 members, lord-8 rank 4", cacheMembers},
        // The expelled member leaves the cached list and the own record's count.
        {"akm", [](AllianceManager& m) { m.doKickMember("lord-8"); }, "ui_alliance_kick_member_ok",
         "ui_alliance_kick_member_error",
         [] { return memberText("a1", "lord-8") + ", counted " + std::to_string(store().getAllianceData()->getMember()); },
         "1 members, lord-8 absent, counted 1",
         [] {
             // The member list and the count in the alliance record are stored apart. Both start
             // at two here, so the expected "1 members" and "counted 1" show that the answer
             // brought both down.
             cacheMembers();
             // The probe dereferences the alliance record already in its first reading, so the
             // record has to be stored before the request is made.
             store().addAlianceData({{"id", Value("a1")}, {"member", Value(2)}});
         }},
        {"gal", [](AllianceManager& m) { m.doGetAllianceList("en", 0); }, "ui_get_alliance_list_ok",
         "ui_get_alliance_list_error", [] { return pageText(store().getPageData()) + ", " + membershipText("a8"); },
         "total 2 page 0 holds 2, member of 'a1' rank 0, a8 'Bears'"},
        {"gai", [](AllianceManager& m) { m.doGetAllianceInfo("a7"); }, "ui_get_alliance_info_ok",
         "ui_get_alliance_info_error", [] { return membershipText("a7"); }, "member of 'a1' rank 0, a7 'Wolves'"},
        {"gaml", [](AllianceManager& m) { m.doGetAllianceMemberList("a1"); }, "ui_get_alliance_member_list_ok",
         "ui_get_alliance_member_list_error", [] { return memberText("a1", "lord-1"); }, "2 members, lord-1 rank 5"},
        {"gaal", [](AllianceManager& m) { m.doGetAllianceApplicantList("a1", 0); }, "ui_get_alliance_applicant_list_ok",
         "ui_get_alliance_applicant_list_error", [] { return pageText(store().getApplicantPageData()); },
         "total 1 page 0 holds 1"},
        {"gail", [](AllianceManager& m) { m.doGetAllianceInvitedList("a1", 0); }, "ui_get_alliance_invited_list_ok",
         "ui_get_alliance_invited_list_error", [] { return pageText(store().getInvitedPageData()); },
         "total 2 page 0 holds 2"},
        {"gaabs", [](AllianceManager& m) { m.doGetAllianceMyApplication(0); }, "ui_get_alliance_applicannt_by_self",
         "ui_get_alliance_applicannt_by_self_error",
         [] { return pageText(store().getAllianceMyApplicationPageData()); }, "total 1 page 0 holds 1"},
        {"galbbi", [](AllianceManager& m) { m.doGetAllianceMyInvitation(0); },
         "ui_get_alliance_applicant_by_be_invitation", "ui_get_alliance_applicant_by_be_invitation_error",
         [] { return pageText(store().getAllianceMyInvitationPageData()); }, "total 1 page 0 holds 1"},
        {"gablba", [](AllianceManager& m) { m.doGetAllianceBlackList(0); }, "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK",
         "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR", [] { return pageText(store().getAllianceBlackListPageData()); },
         "total 1 page 0 holds 1"},
        {"gablbu", [](AllianceManager& m) { m.doGetUserBlackList(1); }, "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_OK",
         "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR", [] { return pageText(store().getUserBlackListPageData()); },
         "total 2 page 1 holds 2"},
        {"gahl", [](AllianceManager& m) { m.doGetAllianceHelpList(0); }, "ui_get_alliance_help_list_ok",
         "ui_get_alliance_help_list_error",
         [] {
             // The page comes as a pointer and is dereferenced in the first reading too, right
             // after the reset, so the store has to supply a page even when it is empty.
             const auto page = store().getHelpPageData();
             return pageText(*page) + ", contribution " + std::to_string(page->getContribution());
         },
         "total 1 page 0 holds 1, contribution 40"},
        {"gagiftl", [](AllianceManager& m) { m.doGetGiftList(0); }, "ui_get_alliance_gift_list_ok",
         "ui_get_alliance_gift_list_error",
         [] { return countText(*store().getAllianceGiftDatas()) + ", level " + std::to_string(store().getGiftLevel()); },
         "2 held, level 3"},
        {"gacl", [](AllianceManager& m) { m.doGetAllianceCommentList("a1", 0); }, "ui_get_alliance_comment_list_ok",
         "ui_get_alliance_comment_list_error", [] { return pageText(store().getCommentPageData()); },
         "total 1 page 0 holds 1"},
        {"gagl", [](AllianceManager& m) { m.doGetAllianceGuideList("a1", 0); }, "ui_get_alliance_guide_list_ok",
         "ui_get_alliance_guide_list_error", [] { return pageText(store().getAllianceGuidePageData()); },
         "total 1 page 0 holds 1"},
        {"gamel", [](AllianceManager& m) { m.doGetAllianceMessageList("a1", 0); }, "ui_get_alliance_message_list_ok",
         "ui_get_alliance_message_list_error", [] { return pageText(store().getMessagePageData()); },
         "total 2 page 0 holds 2"},
        {"gan", [](AllianceManager& m) { m.doGetAllianceNews(0); }, "ui_get_alliance_news",
         "ui_get_alliance_news_error", [] { return countText(store().getNews()); }, "3 held"},
        {"gas", [](AllianceManager& m) { m.doGetAllianceStatistics("a7"); }, "ui_get_alliance_statistics_ok",
         "ui_get_alliance_statistics_error",
         [] { return std::string(store().hasStatistics("a7") ? "a7 counted" : "a7 not counted"); }, "a7 counted"},
        {"gasi", [](AllianceManager& m) { m.doGetShopInventory(); }, "ui_alliance_shop_inventory_updated",
         "ui_get_alliance_shop_inventory_error", [] { return countText(*store().getInventories()); }, "1 held"},
        {"gamps", [](AllianceManager& m) { m.doGetMemberPoints(); }, "ui_get_alliance_member_points_summary_ok",
         "ui_get_alliance_member_points_summary_error", [] { return countText(*store().getMemberContributions()); },
         "2 held"},
        {"gasph", [](AllianceManager& m) { m.doGetShopPurchaseHistory(); },
         "ui_get_alliance_shop_purchase_history_ok", "ui_get_alliance_shop_purchase_history_error",
         [] { return countText(*store().getPurchaseHistories()); }, "2 held"},
        {"gfail", [](AllianceManager& m) { m.doGetFavoriteItemList(); }, "ui_favorite_alliance_item_list_updated",
         "ui_get_favorite_alliance_item_list_error", [] { return countText(*store().getFavoriteItems()); }, "1 held"},
        // The war list replaces every stored war, whatever tag and page it was asked for.
        {"gawl", [](AllianceManager& m) { m.doGetAllianceWarList(0, WAR_TAG_ATTACK); }, "ui_get_alliance_war_ok",
         "ui_get_alliance_war_error",
         [] {
             // War 9 is stored beforehand, so the reading starts with it held and must end as "2
             // held, war 9 absent". An answer merged into the old list would keep war 9 and fail.
             return countText(*store().getAllianceWarDatas()) + ", war 9 " +
                    (store().getAllianceWarData(9) != nullptr ? "held" : "absent");
         },
         "2 held, war 9 absent",
         [] { store().addAllianceWarData({{"id", Value(9)}, {"type", Value(5)}, {"def_alliance_id", Value("a1")}}); }},
        {"gawd", [](AllianceManager& m) { m.doGetAllianceWarDetail(70, 0); }, "ui_get_alliance_war_detail_ok",
         "ui_get_alliance_war_detail_error",
         [] {
             // The answer has to fill two places, the page of the war's details and the list of
             // wars. Reading both catches an answer that reaches only one of them.
             return pageText(store().getWarDetailPageData()) + ", war 70 " +
                    (store().getAllianceWarData(70) != nullptr ? "held" : "absent");
         },
         "total 1 page 0 holds 1, war 70 held"},
        {"oe", [](AllianceManager& m) { m.doGetAllianceReinforceList(); }, "ui_get_alliance_reinforce_list_ok",
         "ui_get_alliance_reinforce_list_error", embassyText, "300 of 1000 in 2 kinds"},
        {"rtbe", [](AllianceManager& m) { m.doRepatriateAllReinforceTroops(); }, "ui_repatriate_alliance_reinforce_ok",
         "ui_repatriate_alliance_reinforce_error", embassyText, "0 of 1000 in 0 kinds",
         [] { store().addEmbassyData({{"reinforcement", Value(300)}, {"soldiers", Value(record("1001", Value(300)))}}); }},
        {"caja", [](AllianceManager& m) { m.doCancelApplyJoinAlliance(23); }, "ui_cancel_apply_join_alliance_ok",
         "ui_cancel_apply_join_alliance_error", [] { return countText(store().getMyApplicants()); }, "0 held",
         [] { store().addMyApplicant("a5", 23); }},
        // A granted leave or dismissal empties the alliance data through the store's own observer.
        {"qa", [](AllianceManager& m) { m.doQuitAlliance(); }, "ui_quit_alliance_ok", "ui_quit_alliance_error",
         [] { return membershipText("a1"); }, "member of '' rank 0, a1 not cached",
         [] { store().addMemberInfo({{"id", Value("lord-7")}, {"alliance_id", Value("a1")}, {"privilege", Value(3)}}); }},
        {"ad", [](AllianceManager& m) { m.doDismissAlliance(); }, "ui_dismiss_alliance_ok", "ui_dismiss_alliance_error",
         [] { return membershipText("a1"); }, "member of '' rank 0, a1 not cached"},
        {"as", [](AllianceManager& m) { m.doChangeSlogan("onward"); }, "ui_change_alliance_setting_ok",
         "ui_change_alliance_setting_error", [] { return membershipText("a1"); }, nullptr},
        {"can", [](AllianceManager& m) { m.doCheckAllianceName("Wolves"); }, "ui_check_alliance_name_ok",
         "ui_check_alliance_name_error", [] { return membershipText("a1"); }, nullptr},
        {"atl", [](AllianceManager& m) { m.doTransferLeadership("lord-8"); }, "ui_alliance_transfer_leadership_ok",
         "ui_alliance_transfer_leadership_error",
         [] {
             // A transfer touches three values: the rank of the new leader, the rank of the old
             // one in the member list, and the player's own rank in the member info. The last is
             // stored apart from the list, so it is read separately.
             return memberText("a1", "lord-8") + ", " + memberText("a1", "lord-7") + ", own rank " +
                    std::to_string(store().getMemberInfo()->getAlliancePrivilege());
         },
         "2 members, lord-8 rank 5, 2 members, lord-7 rank 1, own rank 1",
         [] {
             // Without the cached members both would read "absent" and there would be no ranks to
             // exchange.
             cacheMembers();
             // Names lord-7 as the leader, so that the transfer starts from the player.
             store().addAlianceData({{"id", Value("a1")}, {"name", Value("Wolves")}, {"leader", Value("lord-7")}});
         }},
        {"maa", [](AllianceManager& m) { m.doManageAllianceApplicant(17, true, 2); },
         "ui_manage_alliance_applicant_list_ok", "ui_manage_alliance_applicant_list_error",
         [] { return pageText(store().getApplicantPageData()); }, "total 1 page 2 holds 1"},
        {"iam", [](AllianceManager& m) { m.doInviteAllianceMember("lord-4"); }, "ui_invite_alliance_member_ok",
         "ui_invite_alliance_member_error", [] { return pageText(store().getInvitedPageData()); }, nullptr},
        {"rai", [](AllianceManager& m) { m.doRefuseAllianceInvite("a6", 41); }, "ui_refuse_alliance_invite",
         "ui_refuse_alliance_invite_error", [] { return pageText(store().getAllianceMyInvitationPageData()); },
         nullptr},
        {"dai", [](AllianceManager& m) { m.doDelAllianceInvited(29); }, "ui_delete_alliance_invite_ok",
         "ui_delete_alliance_invite_error", [] { return pageText(store().getInvitedPageData()); }, nullptr},
        {"gra", [](AllianceManager& m) { m.doGetRecommendAlliance(); }, "ui_get_recommend_alliance",
         "ui_get_recommend_alliance_error", [] { return countText(store().getRecommendList()); }, nullptr},
        {"gral", [](AllianceManager& m) { m.doGetRecommendAllianceList(); }, "ui_get_recommend_alliance_list",
         "ui_get_recommend_alliance_list_error", [] { return countText(store().getRecommendList()); }, "2 held"},
        {"gralbf", [](AllianceManager& m) { m.doGetRecommendAllianceListWithFilter(); },
         "ui_get_recommend_alliance_list", "ui_get_recommend_alliance_list_error",
         [] { return countText(store().getRecommendList()); }, "1 held"},
        {"wac", [](AllianceManager& m) { m.doWriteAllianceComment("a1", "hi all"); }, "ui_write_alliance_comment_ok",
         "ui_write_alliance_comment_error", [] { return pageText(store().getCommentPageData()); },
         "total 2 page 0 holds 2"},
        {"wag", [](AllianceManager& m) { m.doWriteAllianceGuide("Rules", "Be kind"); }, "ui_write_alliance_guide_ok",
         "ui_write_alliance_guide_error", [] { return pageText(store().getAllianceGuidePageData()); },
         "total 1 page 0 holds 1"},
        {"mag", [](AllianceManager& m) { m.doManageAllianceGuide(5, 2, true); }, "ui_manage_alliance_guide_ok",
         "ui_manage_alliance_guide_error", [] { return pageText(store().getAllianceGuidePageData()); },
         "total 0 page 0 holds 0",
         [] {
             // Loads a list with the one guide that the request names, id 5. Removing it has to
             // bring both the total and the page down to 0; a total left at 1 would fail.
             store().getAllianceGuidePageData().fromValueMap(
                 {{"item_count", Value(1)}, {"alliance_guide_list", Value(ValueVector{Value(record("id", Value(5)))})}});
         }},
        {"cag", [](AllianceManager& m) { m.doCleanUpGift(0, 61); }, "ui_cleanup_alliance_gift_ok",
         "ui_cleanup_alliance_gift_error", [] { return countText(*store().getAllianceGiftDatas()); }, "1 held",
         [] {
             // Two gifts are stored and the request names 61, so "1 held" tells the removal of one
             // gift from the clearing of the whole list.
             store().addAllianceGiftDatas(ValueVector{Value(record("id", Value(61))), Value(record("id", Value(62)))});
         }},
        {"alsi", [](AllianceManager& m) { m.doAddShopInventory(9001, 5); }, "ui_add_alliance_shop_inventory_ok",
         "ui_add_alliance_shop_inventory_error", [] { return countText(*store().getInventories()); }, "2 held"},
        // A purchase also leaves the alliance with its points.
        {"puai", [](AllianceManager& m) { m.doPurchaseItem(9001, 2); }, "ui_purchase_alliance_item_ok",
         "ui_purchase_alliance_item_error",
         [] {
             // The points are read from the alliance record, which the prepare step has to store
             // first because the pointer is not checked here. The answer then has to change the
             // inventories and the points together: "1 held, points 350".
             return countText(*store().getInventories()) + ", points " +
                    std::to_string(store().getAllianceData()->getLoyaltyPoints());
         },
         "1 held, points 350",
         [] { store().addAlianceData({{"id", Value("a1")}}); }},
        {"sfai", [](AllianceManager& m) { m.doSubscribeFavoriteItem(9003); }, "ui_subscribe_alliance_item_ok",
         "ui_subscribe_alliance_item_error", [] { return countText(*store().getFavoriteItems()); }, "2 held"},
        {"ufai", [](AllianceManager& m) { m.doUnsubscribeFavoriteItem(9002); }, "ui_unsubscribe_alliance_item_ok",
         "ui_unsubscribe_alliance_item_error", [] { return countText(*store().getFavoriteItems()); }, "0 held",
         [] { store().addFavoriteItems(ValueVector{Value(record("item_id", Value(9002)))}); }},
        {"rablba", [](AllianceManager& m) { m.doRemoveAllianceBlackList(6, 1); },
         "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR",
         [] { return pageText(store().getAllianceBlackListPageData()); }, "total 0 page 1 holds 0",
         [] {
             // The list is loaded as page 1 because the request names page 1. The expected "total
             // 0 page 1 holds 0" shows that the page number stays when its last entry goes.
             store().getAllianceBlackListPageData().fromValueMap(
                 {{"item_count", Value(1)}, {"page", Value(1)}, {"list", Value(ValueVector{Value(record("id", Value(6)))})}});
         }},
        {"rablbu", [](AllianceManager& m) { m.doRemoveUserBlackList(7, 0); }, "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_OK",
         "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_ERROR", [] { return pageText(store().getUserBlackListPageData()); },
         "total 1 page 0 holds 1"},
        {"aablba", [](AllianceManager& m) { m.doAddAllianceBlackList("a6"); },
         "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR",
         [] { return pageText(store().getAllianceBlackListPageData()); }, nullptr},
        {"aablbu", [](AllianceManager& m) { m.doAddUserBlackList("lord-6"); }, "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_OK",
         "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_ERROR", [] { return pageText(store().getUserBlackListPageData()); },
         nullptr},
        {"casn", [](AllianceManager& m) { m.doCheckAllianceShortName("WLF"); }, "ui_check_alliance_short_name_ok",
         "ui_check_alliance_short_name_error", [] { return membershipText("a1"); }, nullptr},
        {"cah", [](AllianceManager& m) { m.doCallAllianceHelp(AllianceManager::kHelpForge, 88); },
         AllianceManager::kCallHelpOk, "ui_call_alliance_help_error",
         [] { return pageText(*store().getHelpPageData()); }, nullptr},
        {"dah", [](AllianceManager& m) { m.doAllianceHelp(71, 0); }, "ui_do_alliance_help_ok",
         "ui_do_alliance_help_error",
         [] {
             // Nothing is prepared, so the entries and the contribution of 45 both have to come
             // from the answer to the help given.
             const auto page = store().getHelpPageData();
             return pageText(*page) + ", contribution " + std::to_string(page->getContribution());
         },
         "total 2 page 0 holds 2, contribution 45"},
        {"swlu", [](AllianceManager& m) { m.doSubscribeWarListUI(); }, notice::kUiSubcribeWarListUiOk,
         "ui_subcribe_war_list_ui_error", [] { return countText(*store().getAllianceWarDatas()); }, nullptr},
        // The detail's subscription is answered under the list's notice.
        {"swdu", [](AllianceManager& m) { m.doSubscribeWarDetailUI(70); }, notice::kUiSubcribeWarListUiOk,
         "ui_subcribe_war_detail_ui_error", [] { return pageText(store().getWarDetailPageData()); }, nullptr},
        {"atd", [](AllianceManager& m) { m.doDismissAllianceTroops(70); }, "ui_dismiss_alliance_troops_ok",
         "ui_dismiss_alliance_troops_error", [] { return marchText(61); }, "march 61 status 1"},
        {"atr", [](AllianceManager& m) { m.doRecallAllianceTroops(70); }, "ui_recall_alliance_troops_ok",
         "ui_recall_alliance_troops_error", [] { return marchText(62); }, "march 62 status 1"},
        {"eatml", [](AllianceManager& m) { m.doUnlockTeamAttack(ownRally(70), 9001, 1, 2); },
         "ui_alliance_team_attack_unlock_ok", "ui_alliance_team_attack_unlock_error",
         [] { return countText(*store().getAllianceWarDatas()); }, nullptr,
         [] { GameUser::getInstance()->addItem({{"id", 1}, {"uid", "lord-7"}, {"item_id", 9001}, {"item_nums", 1}}); }},
        // The caravan leaves on the player's idle march queue.
        {"rh", [](AllianceManager& m) { EXPECT_EQ(m.doResourceHelp({100, 201, 1}, 10, 20, 30, 40, 50), 63); },
         "ui_resource_help_ok", "ui_resource_help_error", [] { return marchText(63); }, "march 63 status 1",
         [] { GameUser::getInstance()->addMarchQueue({{"id", 63}, {"uid", "lord-7"}, {"status", 0}, {"identity", 0}}); }},
        {"agr", [](AllianceManager& m) { m.doGetGiftReward(61); }, "ui_alliance_gift_reward_ok",
         "ui_alliance_gift_reward_error", giftText, "gift 61 status 1, level 4",
         [] { store().addAllianceGiftDatas(ValueVector{Value(ValueMap{{"id", Value(61)}, {"status", Value(0)}})}); }},
        // The players one may invite replace the mail logic's player search results.
        {"gpipl", [](AllianceManager& m) { m.doGetPossibleInvitePlayersList(); },
         "ui_possible_invite_players_list_updated", "ui_possible_invite_players_list_error",
         [] { return countText(MailDataManager::getInstance()->getUserSearchResults()); }, "2 held",
         [] {
             // These results belong to the mail data, which the reset of the alliance store is not
             // relied on to clear. Three are stored and two expected: an answer that added to them
             // could not bring the count below three.
             MailDataManager::getInstance()->addUserSearchResults(
                 ValueVector{Value(record("uid", Value("lord-2"))), Value(record("uid", Value("lord-1"))),
                             Value(record("uid", Value("lord-0")))});
         }},
        // The mail logic, made after the alliance logic, takes the letter's answer.
        {"wal", [](AllianceManager& m) { m.doWriteAllianceLetter("Meet", "at nine"); }, "ui_mail_alliance",
         "ui_mail_fail", [] { return membershipText("a1"); }, nullptr},
    };
    return table;
}

// Holds what the two table tests share. They differ in the scenario the server plays and in the
// flag given to runRows().
class AllianceAnswersRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-alliance-answers-1");
        openView("alliance-answers-road");
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        // As at the session's start: the mail logic registers after the
        // alliance logic (other tests of this program may have made them in
        // another order).
        ASSERT_NE(MailManager::getInstance(), nullptr);
        // If both managers already exist, the calls above only return them and the order of
        // registration stays as it was. Registering the handler once more puts the mail side in
        // place for "ewal" in either case, which the row "wal" needs to get its
        // "ui_mail_alliance".
        ExtensionHandler::getInstance()->addHandler("ewal", MailAllianceHandler::getInstance());
        // The store is a singleton, so records left by an earlier test of the same program are
        // dropped before the login.
        AllianceDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        // Clears the alliance data for the tests that follow, since the singleton outlives this
        // one.
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        // Removes the marches and the item that the rows gave the player. It comes last, after the
        // base has finished its own teardown.
        GameUser::getInstance()->resetAllData();
    }
    void logInWith(const std::string& name) {
        // The name is a file below "alliance_answers/". An ASSERT failing here leaves only this
        // helper, so the tests wrap the call again to stop with it.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("alliance_answers/" + name))));
    }
    // Each row on a store holding only the player's membership of a1: its
    // request reaches the server, and once its answer's notice (or its error
    // notice) came, the row's reading of the store is as expected.
    void runRows(bool refused) {
        for (const Row& row : rows()) {
            // Adds the row's code to each failure reported in this pass, since all rows fail on
            // the same source lines.
            SCOPED_TRACE(row.code);
            // The order of these three steps matters. The reset would wipe anything prepared
            // before it, and the prepare step comes after the joining because it may overwrite the
            // membership, as "qa" does by giving the player rank 3.
            store().resetAllData();
            joinAllianceAtServerNow();
            row.prepare();
            // Taken after the prepare step, so it shows exactly the state that the request meets.
            const std::string before = row.probe();
            // The server's record of requests grows over the whole run, so the row compares with
            // the count up to now and not with 1.
            const size_t sent = received(row.code).size();
            // Made anew for each row and only after its prepare step, so notices posted by the
            // preparation or by earlier rows are not taken for the answer.
            road::GlPosts posts({row.ok, row.error});
            row.call(*AllianceManager::getInstance());
            const char* awaited = refused ? row.error : row.ok;
            // A notice that does not come ends the whole loop, not just this row, so the rows
            // after it are not run.
            ASSERT_TRUE(pumpUntil([&] { return posts.has(awaited); })) << HostControl::posted();
            EXPECT_EQ(received(row.code).size(), sent + 1);
            // Looks at what has been posted up to this moment; it does not wait for a late notice.
            EXPECT_FALSE(posts.has(refused ? row.ok : row.error)) << HostControl::posted();
            // Two cases in which nothing may change: a refusal, and an answer that only posts. The
            // expected reading is then the one taken before the request, so a refused "mamp" must
            // still show lord-8 with rank 2.
            if (refused || row.answered == nullptr) {
                EXPECT_EQ(row.probe(), before);
            } else {
                // Guards the row itself: if the prepared state already read as expected, the check
                // below would pass without the answer doing anything. For "mamp" the reading has
                // to move from rank 2 to rank 4.
                EXPECT_NE(before, row.answered);
                EXPECT_EQ(row.probe(), row.answered);
            }
        }
    }
};

}  // namespace

TEST_F(AllianceAnswersRoadTest, EachAnswerChangesTheStoreAndPostsItsNotice) {
    // The script has to answer each code of the table, as the runner waits for a notice in every
    // row.
    ASSERT_NO_FATAL_FAILURE(logInWith("answers.json"));
    runRows(false);
}

TEST_F(AllianceAnswersRoadTest, EachRefusalLeavesTheStoreAndPostsItsErrorNotice) {
    // The same requests are made with the same preparation, but the script refuses them, so the
    // expected readings of the table are not used here.
    ASSERT_NO_FATAL_FAILURE(logInWith("refusals.json"));
    runRows(true);
}

TEST_F(AllianceAnswersRoadTest, TheServersPushesReachTheStoreWithoutARequest) {
    // Made before the login, unlike in the table rows: no request triggers the pushes, so they may
    // arrive as soon as the player is logged in.
    road::GlPosts posts({"ui_alliance_info_updated", "ui_alliance_member_info_updated", "ui_alliance_war_data_added",
                         "ui_allliane_war_data_deleted", AllianceManager::kWarDataUpdated,
                         "ui_get_alliance_invitation"});
    ASSERT_NO_FATAL_FAILURE(logInWith("pushes.json"));
    // The invitation is the last notice expected, so waiting for it alone covers the ones before
    // it.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_get_alliance_invitation"); })) << HostControl::posted();
    // The comparison is exact in order and number. Repeated names count: two wars added, one
    // deleted and two updates have to appear as five separate notices.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_alliance_info_updated", "ui_alliance_member_info_updated",
                                                        "ui_alliance_war_data_added", "ui_alliance_war_data_added",
                                                        "ui_allliane_war_data_deleted", AllianceManager::kWarDataUpdated,
                                                        AllianceManager::kWarDataUpdated, "ui_get_alliance_invitation"}));
    // An invitation the server sends on its own reaches the join screen with the inviting alliance.
    const ValueMap* invitation = posts.last("ui_get_alliance_invitation");
    // The pointer is null if the notice never came, so this check has to stand before the payload
    // is read.
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->at("alliance").asValueMap().at("id").asString(), "a6");
    EXPECT_TRUE(store().hasAlliance());
    // The store was reset in SetUp, so the membership of a3, its rank and the name all have to
    // come from the pushes.
    EXPECT_EQ(membershipText("a3"), "member of 'a3' rank 2, a3 'Owls'");
    // The contribution belongs to the player's member info, the member count on the next line to
    // the alliance record; the two arrive in separate pushes.
    EXPECT_EQ(store().getMemberInfo()->getContribution(), 70);
    EXPECT_EQ(store().getAllianceData()->getMember(), 12);
    // Two wars were added and one deleted, which leaves one: war 5 stays and war 4 is gone, as the
    // next checks show.
    EXPECT_EQ(countText(*store().getAllianceWarDatas()), "1 held");
    // Fatal, because the lines after it dereference the war.
    ASSERT_NE(store().getAllianceWarData(5), nullptr);
    EXPECT_EQ(store().getAllianceWarData(5)->getType(), 2);
    // The value is far above 2147483647, the largest 32-bit number, so the time has to pass
    // through the JSON, the transport and the store as a 64-bit integer.
    EXPECT_EQ(store().getAllianceWarData(5)->getEndTime(), 1700007200000LL);
    EXPECT_EQ(store().getAllianceWarData(4), nullptr);
    // An update of a war not stored adds none.
    EXPECT_EQ(store().getAllianceWarData(6), nullptr);
}

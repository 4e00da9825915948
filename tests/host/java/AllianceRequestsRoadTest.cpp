// Every alliance request on the whole road: each request method of the
// alliance manager goes through the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// which receives it with its code and its parameters, typed as sent; the
// requests refused on the device (a caravan without an idle march, a slot
// unlock that fails its check) reach nothing and show their reason. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;

// A value as text with its kind: numbers of any width alike, but a number, a
// flag and a text apart; map keys sorted.
std::string typedText(const Value& value) {
    // Both sides of a comparison go through this text, so two values match when their kind and
    // content match. The flag true gives flag:true, the number 1 gives number:1 and the text "1"
    // gives text:"1": three different results, so a parameter sent with the wrong kind fails the
    // test though it looks alike.
    switch (value.getType()) {
        case Value::Type::MAP: {
            // The order in which a ValueMap yields its entries is no part of the request. Sorting
            // by key gives both sides the same order, whichever way the map was filled.
            std::map<std::string, std::string> sorted;
            // Nested maps take the same road, so the "resource" map of a caravan or the "filter"
            // map of the recommendations is compared with its kinds and sorted keys too.
            for (const auto& entry : value.asValueMap()) sorted[entry.first] = typedText(entry.second);
            std::string out = "{";
            // Each entry ends with a space, the last one too. A map with id 7 and page 0 gives
            // {id=number:7 page=number:0 } and an empty map gives {}.
            for (const auto& entry : sorted) out += entry.first + "=" + entry.second + " ";
            return out + "}";
        }
        case Value::Type::BOOLEAN: return value.asBool() ? "flag:true" : "flag:false";
        case Value::Type::STRING: return "text:\"" + value.asString() + "\"";
        case Value::Type::NONE: return "none";
        // Numbers are widened to 64 bits before they are written, because a value read back from
        // JSON may have another width than the int written in the case.
        default: return "number:" + std::to_string(value.asInt64());
    }
}

// One request as the server received it, or as a case expects it.
std::string requestText(const std::string& code, const ValueMap& params) { return code + " " + typedText(Value(params)); }

// One request to make and what the server must receive for it. The name goes into the failure
// message, call runs against the manager, and code and params are the expected request. A call may
// use the manager more than once, as the cases with empty names do, but it must lead to exactly
// one request, since expectReceived() pairs cases and requests by position.
struct Case {
    const char* what;
    std::function<void(AllianceManager&)> call;
    const char* code;
    ValueMap params;
};

// Logs a player in on a scripted alliance session and gives the tests expectReceived(), which
// sends a table of requests and compares what came out at the server's end. The requests are
// judged as received; what the server answers to them is not checked here.
class AllianceRequestsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-alliance-requests-1");
        openView("alliance-requests-road");
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        // Emptied before the login, so that the alliance data starts without anything an earlier
        // test left in the singleton.
        AllianceDataManager::getInstance()->resetAllData();
        // The last argument is the condition the login waits for: an idle march queue must have
        // arrived with the player's data. A caravan needs one, and without this wait the caravan
        // case could run too early and be refused on the device.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("alliance_requests/alliance.json"), {}, [] {
            return GameUser::getInstance()->getIdleMarchQueue() != nullptr;
        }));
        // Some requests take the alliance id from the stored data and not from an argument: the
        // war subscriptions send "a1" for this reason. The slot unlock is also judged by it, as it
        // needs a rally of the player's own alliance.
        AllianceDataManager::getInstance()->setAllianceId("a1");
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        // The user's data goes last, after the base has taken the road down.
        GameUser::getInstance()->resetAllData();
    }
    // Every request the server received, in order.
    std::vector<std::string> receivedRequests() const {
        // Turns the server's record into comparable texts, in the order of arrival. The list is
        // built anew at each call, so a caller that waits on it sees what has come in since.
        std::vector<std::string> out;
        for (const auto& r : server_.received()) {
            // The record also has entries of other kinds; they are no requests and would shift the
            // positions the cases are matched by.
            if (r.kind != host::ScriptedGameServer::Received::Kind::Request) continue;
            // The parameters are kept as JSON text. Parsing them back into a ValueMap lets them go
            // through the same typedText() as the expected ones, so spacing and key order in the
            // JSON make no difference. The request for page 3 of the news becomes: gan
            // {page=number:3 }.
            out.push_back(requestText(r.cmd, RapidJSONUtil::getValueFromJsonString(r.params).asValueMap()));
        }
        return out;
    }
    // Runs the cases, then waits until the server received as many requests
    // and compares them one by one, in the order sent.
    void expectReceived(const std::vector<Case>& cases) {
        // Whatever the server has received up to now is counted and left out of the comparison.
        const size_t before = receivedRequests().size();
        // The calls are made in one go, with no wait for an answer between them, so the requests
        // must also keep their order along the whole road.
        for (const Case& c : cases) c.call(*AllianceManager::getInstance());
        // Waits for at least the expected number and not for the exact one. With one request too
        // many, the wait still ends and the count below reports it; an exact condition could be
        // jumped over and run into the timeout.
        ASSERT_TRUE(pumpUntil([&] { return receivedRequests().size() >= before + cases.size(); }))
            << HostControl::posted();
        const std::vector<std::string> got = receivedRequests();
        // Fatal, since the loop indexes by the number of cases and would read past the end of a
        // shorter list. It also catches a call that sent a request it should have kept back.
        ASSERT_EQ(got.size(), before + cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            // With 4 requests received before, case 0 is compared with entry 4, case 1 with entry
            // 5 and so on. A request lost or sent twice is caught by the count above; here a
            // swapped order or a wrong parameter shows, under the name of the case.
            EXPECT_EQ(got[before + i], requestText(cases[i].code, cases[i].params));
        }
    }
};

// The least a record needs for doApplyOrJoinAlliance(): the id to send, and is_open to choose the
// command. With 1 it sends "ja" with the letter id 0, with 0 it sends "aja", which has no letter
// id.
std::shared_ptr<AllianceData> alliance(const std::string& id, int isOpen) {
    auto record = std::make_shared<AllianceData>();
    record->fromValueMap({{"id", id}, {"is_open", isOpen}});
    return record;
}

// A rally begun by the given alliance. The slot unlock compares that alliance with the player's
// own "a1": a rally of "a1" passes and one of "a2" is refused.
std::shared_ptr<AllianceWarData> rally(int id, const std::string& attackers) {
    auto war = std::make_shared<AllianceWarData>();
    war->setId(id);
    war->setType(2);
    war->setAttackerAllianceId(attackers);
    return war;
}

}  // namespace

TEST_F(AllianceRequestsRoadTest, MembershipDiscoveryAndInvitationRequestsReachTheServer) {
    // The table is also the order of sending. The two searches differ on purpose: an empty keyword
    // is left out of "gal" altogether, while "wolf" goes out as "keywords". The approve parameter
    // of "maa" has to arrive as a flag, not as 1 or 0, which typedText() tells apart.
    const std::vector<Case> cases = {
        {"join", [](AllianceManager& m) { m.doJoinAlliance("a7", 31); }, "ja",
         {{"alliance_id", Value("a7")}, {"from_invited_letter_id", Value(31)}}},
        {"apply", [](AllianceManager& m) { m.doApplyJoinAlliance("a8"); }, "aja", {{"alliance_id", Value("a8")}}},
        {"an open alliance is joined", [](AllianceManager& m) { m.doApplyOrJoinAlliance(alliance("a9", 1)); }, "ja",
         {{"alliance_id", Value("a9")}, {"from_invited_letter_id", Value(0)}}},
        {"a closed one is applied to", [](AllianceManager& m) { m.doApplyOrJoinAlliance(alliance("a5", 0)); },
         "aja", {{"alliance_id", Value("a5")}}},
        {"create", [](AllianceManager& m) { m.doCreateAlliance("Wolves", "WLF", 2, 3, 4, "de"); }, "ca",
         {{"alliance_name", Value("Wolves")}, {"alliance_shortname", Value("WLF")}, {"banner1", Value(2)},
          {"banner2", Value(3)}, {"banner3", Value(4)}, {"language", Value("de")}}},
        {"check the name", [](AllianceManager& m) { m.doCheckAllianceName("Wolves"); }, "can",
         {{"alliance_name", Value("Wolves")}}},
        {"check the short name", [](AllianceManager& m) { m.doCheckAllianceShortName("WLF"); }, "casn",
         {{"alliance_short_name", Value("WLF")}}},
        {"the list", [](AllianceManager& m) { m.doGetAllianceList("en", 3); }, "gal",
         {{"lang", Value("en")}, {"page", Value(3)}}},
        {"a search with no keyword", [](AllianceManager& m) { m.doGetAllianceList("en", 0, ""); }, "gal",
         {{"lang", Value("en")}, {"page", Value(0)}}},
        {"a search", [](AllianceManager& m) { m.doGetAllianceList("en", 1, "wolf"); }, "gal",
         {{"lang", Value("en")}, {"page", Value(1)}, {"keywords", Value("wolf")}}},
        {"one alliance", [](AllianceManager& m) { m.doGetAllianceInfo("a7"); }, "gai", {{"alliance_id", Value("a7")}}},
        {"one recommendation", [](AllianceManager& m) { m.doGetRecommendAlliance(); }, "gra", {}},
        {"the recommendations", [](AllianceManager& m) { m.doGetRecommendAllianceList(); }, "gral", {}},
        {"the recommendations by the stored filter",
         [](AllianceManager& m) {
             // This request takes no arguments: the manager reads the filter from the local data,
             // so it has to be stored before the call. The choices go out translated, the English
             // filter as the text "en" and the gifts preference as the number 2, both inside a
             // nested "filter" map.
             auto filter = std::make_shared<AllianceFilterData>();
             filter->setLanuageFilter(AllianceLanguageFilterEnglish);
             filter->setPreferenceFilter(AlliancePreferenceFilterGifts);
             LocalDataManager::getInstance()->setAllianceFilterData(filter);
             m.doGetRecommendAllianceListWithFilter();
         },
         "gralbf", {{"filter", Value(ValueMap{{"language", Value("en")}, {"order_param", Value(2)}})}}},
        {"quit", [](AllianceManager& m) { m.doQuitAlliance(); }, "qa", {}},
        {"dismiss", [](AllianceManager& m) { m.doDismissAlliance(); }, "ad", {}},
        {"applicants", [](AllianceManager& m) { m.doGetAllianceApplicantList("a1", 2); }, "gaal",
         {{"alliance_id", Value("a1")}, {"page", Value(2)}}},
        {"invited players", [](AllianceManager& m) { m.doGetAllianceInvitedList("a1", 1); }, "gail",
         {{"alliance_id", Value("a1")}, {"page", Value(1)}}},
        {"accept an applicant", [](AllianceManager& m) { m.doManageAllianceApplicant(17, true, 2); }, "maa",
         {{"applicant_id", Value(17)}, {"approve", Value(true)}, {"page", Value(2)}}},
        {"refuse an applicant", [](AllianceManager& m) { m.doManageAllianceApplicant(18, false, 0); }, "maa",
         {{"applicant_id", Value(18)}, {"approve", Value(false)}, {"page", Value(0)}}},
        {"invite", [](AllianceManager& m) { m.doInviteAllianceMember("lord-7"); }, "iam",
         {{"target_uid", Value("lord-7")}}},
        {"refuse an invitation", [](AllianceManager& m) { m.doRefuseAllianceInvite("a7", 41); }, "rai",
         {{"alliance_id", Value("a7")}, {"operating_letter_id", Value(41)}}},
        {"own applications", [](AllianceManager& m) { m.doGetAllianceMyApplication(1); }, "gaabs",
         {{"page", Value(1)}}},
        {"withdraw an application", [](AllianceManager& m) { m.doCancelApplyJoinAlliance(23); }, "caja",
         {{"applicant_id", Value(23)}}},
        {"own invitations", [](AllianceManager& m) { m.doGetAllianceMyInvitation(0); }, "galbbi",
         {{"page", Value(0)}}},
        {"withdraw an invitation", [](AllianceManager& m) { m.doDelAllianceInvited(29); }, "dai",
         {{"invited_id", Value(29)}}},
        {"players to invite", [](AllianceManager& m) { m.doGetPossibleInvitePlayersList(); }, "gpipl", {}},
    };
    ASSERT_NO_FATAL_FAILURE(expectReceived(cases));
}

TEST_F(AllianceRequestsRoadTest, AdministrationMemberHelpGiftCommentAndNewsRequestsReachTheServer) {
    // The settings share the command "as", and each change sends just the fields it touches. An
    // open alliance goes out as the number 1 and a closed one as 0, not as a flag. An empty slogan
    // is sent, so it can be erased. The caravan is sent with queue 51, which the call also
    // returns, and its target becomes one map id: x 100 and y 201 give 100 + 2000 * 201 = 402100.
    // The five amounts are wood, iron, food, gold and stone, in the order of the arguments.
    const std::vector<Case> cases = {
        {"announcement", [](AllianceManager& m) { m.doChangeAnnouncement("hello"); }, "as",
         {{"announcement", Value("hello")}}},
        {"slogan", [](AllianceManager& m) { m.doChangeSlogan(""); }, "as", {{"slogan", Value("")}}},
        {"open", [](AllianceManager& m) { m.doChangeIsOpen(true); }, "as", {{"is_open", Value(1)}}},
        {"closed", [](AllianceManager& m) { m.doChangeIsOpen(false); }, "as", {{"is_open", Value(0)}}},
        {"name", [](AllianceManager& m) { m.doChangeName("Wolves"); }, "as", {{"name", Value("Wolves")}}},
        {"short name", [](AllianceManager& m) { m.doChangeShortName("WLF"); }, "as", {{"short_name", Value("WLF")}}},
        {"both names", [](AllianceManager& m) { m.doChangeNameOrShortName("Bears", "BRS"); }, "as",
         {{"name", Value("Bears")}, {"short_name", Value("BRS")}}},
        {"the short name alone",
         [](AllianceManager& m) {
             // With both names empty nothing may be sent, so the two calls here make one request.
             // If this one did go out, the count in expectReceived() would be one too high.
             m.doChangeNameOrShortName("", "");
             // An empty name is left out of the request and not sent as an empty text, so changing
             // the short name alone can't blank the name.
             m.doChangeNameOrShortName("", "BRS");
         },
         "as", {{"short_name", Value("BRS")}}},
        {"news announcement",
         [](AllianceManager& m) {
             // An empty news announcement is held back on the device, unlike an empty slogan, so
             // just the second call reaches the server.
             m.doChangeNewsAnnouncement("");
             m.doChangeNewsAnnouncement("war at 9");
         },
         "as", {{"news_announcement", Value("war at 9")}}},
        {"banner", [](AllianceManager& m) { m.doChangeBanner(1, 2, 3); }, "as",
         {{"banner1", Value(1)}, {"banner2", Value(2)}, {"banner3", Value(3)}}},
        {"language", [](AllianceManager& m) { m.doChangeLanguage("fr"); }, "as", {{"language", Value("fr")}}},
        {"rank", [](AllianceManager& m) { m.doModifyMemberPrivilege("lord-7", 4); }, "mamp",
         {{"target_id", Value("lord-7")}, {"privilege", Value(4)}}},
        {"leadership", [](AllianceManager& m) { m.doTransferLeadership("lord-7"); }, "atl",
         {{"target_id", Value("lord-7")}}},
        {"kick", [](AllianceManager& m) { m.doKickMember("lord-8"); }, "akm", {{"target_id", Value("lord-8")}}},
        {"members", [](AllianceManager& m) { m.doGetAllianceMemberList("a1"); }, "gaml",
         {{"alliance_id", Value("a1")}}},
        {"statistics", [](AllianceManager& m) { m.doGetAllianceStatistics("a7"); }, "gas",
         {{"alliance_id", Value("a7")}}},
        {"help list", [](AllianceManager& m) { m.doGetAllianceHelpList(2); }, "gahl", {{"page", Value(2)}}},
        {"help on a forge queue", [](AllianceManager& m) { m.doCallAllianceHelp(AllianceManager::kHelpForge, 88); },
         "cah", {{"queue_type", Value(6)}, {"queue_id", Value(88)}}},
        {"help everyone", [](AllianceManager& m) { m.doAllianceHelp(0, 1); }, "dah",
         {{"help_id", Value(0)}, {"mode", Value(1)}}},
        {"help one", [](AllianceManager& m) { m.doAllianceHelp(12, 0); }, "dah",
         {{"help_id", Value(12)}, {"mode", Value(0)}}},
        {"caravan",
         [](AllianceManager& m) { EXPECT_EQ(m.doResourceHelp({100, 201, 1}, 10, 20, 30, 40, 50), 51); }, "rh",
         {{"queueid", Value(51)}, {"map_id", Value(100 + 2000 * 201)}, {"endX", Value(100)}, {"endY", Value(201)},
          {"to_server", Value(1)},
          {"resource", Value(ValueMap{{"wood", Value(10)}, {"iron", Value(20)}, {"food", Value(30)},
                                      {"gold", Value(40)}, {"stone", Value(50)}})}}},
        {"gifts", [](AllianceManager& m) { m.doGetGiftList(1); }, "gagiftl", {{"page", Value(1)}}},
        {"a gift's reward", [](AllianceManager& m) { m.doGetGiftReward(61); }, "agr", {{"giftid", Value(61)}}},
        {"clear every gift", [](AllianceManager& m) { m.doCleanUpGift(1, 0); }, "cag",
         {{"mode", Value(1)}, {"giftid", Value(0)}}},
        {"comments", [](AllianceManager& m) { m.doGetAllianceCommentList("a7", 0); }, "gacl",
         {{"alliance_id", Value("a7")}, {"page", Value(0)}}},
        {"write a comment", [](AllianceManager& m) { m.doWriteAllianceComment("a7", "hi all"); }, "wac",
         {{"alliance_id", Value("a7")}, {"content", Value("hi all")}}},
        {"news", [](AllianceManager& m) { m.doGetAllianceNews(3); }, "gan", {{"page", Value(3)}}},
        {"write a guide", [](AllianceManager& m) { m.doWriteAllianceGuide("Rules", "Be kind"); }, "wag",
         {{"guide_title", Value("Rules")}, {"guide_content", Value("Be kind")}}},
        {"guides", [](AllianceManager& m) { m.doGetAllianceGuideList("a1", 1); }, "gagl",
         {{"alliance_id", Value("a1")}, {"page", Value(1)}}},
        {"manage a guide", [](AllianceManager& m) { m.doManageAllianceGuide(5, 2, true); }, "mag",
         {{"guide_id", Value(5)}, {"oper_flag", Value(2)}, {"approve", Value(true)}}},
        {"messages", [](AllianceManager& m) { m.doGetAllianceMessageList("a1", 0); }, "gamel",
         {{"alliance_id", Value("a1")}, {"page", Value(0)}}},
        {"a letter", [](AllianceManager& m) { m.doWriteAllianceLetter("Meet", "at nine"); }, "wal",
         {{"topic", Value("Meet")}, {"message", Value("at nine")}}},
    };
    ASSERT_NO_FATAL_FAILURE(expectReceived(cases));
}

TEST_F(AllianceRequestsRoadTest, WarEmbassyShopAndBlacklistRequestsReachTheServer) {
    // The slot unlock is checked against the player's items before it is sent. One piece of item
    // 9001 lets that case pass; without it the call would be refused with "not enough item", as
    // the last test shows.
    GameUser::getInstance()->addItem({{"id", 1}, {"uid", "lord-9"}, {"item_id", 9001}, {"item_nums", 1}});
    // The unlock sends the rally and the slot type alone; the item it was checked with is not part
    // of the request. Subscribing and unsubscribing share one command and differ in type, 0 to
    // begin and 1 to end, with the alliance id taken from the stored data. The alliance search for
    // the blacklist sends its keyword even when it is empty, unlike the plain list, and both
    // blacklist searches carry alliance_black_list_flag as a flag.
    const std::vector<Case> cases = {
        {"war list", [](AllianceManager& m) { m.doGetAllianceWarList(1, 1); }, "gawl",
         {{"page", Value(1)}, {"war_tag", Value(1)}}},
        {"war detail", [](AllianceManager& m) { m.doGetAllianceWarDetail(70, 2); }, "gawd",
         {{"warid", Value(70)}, {"page", Value(2)}}},
        {"disband", [](AllianceManager& m) { m.doDismissAllianceTroops(70); }, "atd", {{"warid", Value(70)}}},
        {"recall", [](AllianceManager& m) { m.doRecallAllianceTroops(71); }, "atr", {{"warid", Value(71)}}},
        {"unlock a slot", [](AllianceManager& m) { m.doUnlockTeamAttack(rally(70, "a1"), 9001, 1, 2); }, "eatml",
         {{"warid", Value(70)}, {"slot_type", Value(2)}}},
        {"subscribe to the list", [](AllianceManager& m) { m.doSubscribeWarListUI(); }, "swlu",
         {{"type", Value(0)}, {"alliance_id", Value("a1")}}},
        {"unsubscribe from the list", [](AllianceManager& m) { m.doUnsubscribeWarListUI(); }, "swlu",
         {{"type", Value(1)}, {"alliance_id", Value("a1")}}},
        {"subscribe to a detail", [](AllianceManager& m) { m.doSubscribeWarDetailUI(70); }, "swdu",
         {{"type", Value(0)}, {"alliance_id", Value("a1")}, {"war_id", Value(70)}}},
        {"unsubscribe from a detail", [](AllianceManager& m) { m.doUnsubscrbeWarDetailUI(70); }, "swdu",
         {{"type", Value(1)}, {"alliance_id", Value("a1")}, {"war_id", Value(70)}}},
        {"reinforcements", [](AllianceManager& m) { m.doGetAllianceReinforceList(); }, "oe", {}},
        {"send them home", [](AllianceManager& m) { m.doRepatriateAllReinforceTroops(); }, "rtbe", {}},
        {"stock an item", [](AllianceManager& m) { m.doAddShopInventory(9001, 5); }, "alsi",
         {{"item_id", Value(9001)}, {"item_nums", Value(5)}}},
        {"stock", [](AllianceManager& m) { m.doGetShopInventory(); }, "gasi", {}},
        {"points", [](AllianceManager& m) { m.doGetMemberPoints(); }, "gamps", {}},
        {"history", [](AllianceManager& m) { m.doGetShopPurchaseHistory(); }, "gasph", {}},
        {"starred items", [](AllianceManager& m) { m.doGetFavoriteItemList(); }, "gfail", {}},
        {"buy", [](AllianceManager& m) { m.doPurchaseItem(9002, 2); }, "puai",
         {{"item_id", Value(9002)}, {"item_nums", Value(2)}}},
        {"star", [](AllianceManager& m) { m.doSubscribeFavoriteItem(9002); }, "sfai", {{"item_id", Value(9002)}}},
        {"unstar", [](AllianceManager& m) { m.doUnsubscribeFavoriteItem(9002); }, "ufai", {{"item_id", Value(9002)}}},
        {"blacklisted alliances", [](AllianceManager& m) { m.doGetAllianceBlackList(0); }, "gablba",
         {{"page", Value(0)}}},
        {"blacklisted players", [](AllianceManager& m) { m.doGetUserBlackList(1); }, "gablbu", {{"page", Value(1)}}},
        {"unlist an alliance", [](AllianceManager& m) { m.doRemoveAllianceBlackList(6, 1); }, "rablba",
         {{"id", Value(6)}, {"page", Value(1)}}},
        {"unlist a player", [](AllianceManager& m) { m.doRemoveUserBlackList(7, 0); }, "rablbu",
         {{"id", Value(7)}, {"page", Value(0)}}},
        {"list an alliance", [](AllianceManager& m) { m.doAddAllianceBlackList("a6"); }, "aablba",
         {{"black_alliance_id", Value("a6")}}},
        {"list a player", [](AllianceManager& m) { m.doAddUserBlackList("lord-6"); }, "aablbu",
         {{"black_uid", Value("lord-6")}}},
        {"find a player to list", [](AllianceManager& m) { m.doSearchUserForBlacklist("Vera"); }, "subn",
         {{"nickname", Value("Vera")}, {"alliance_black_list_flag", Value(true)}}},
        {"find an alliance to list", [](AllianceManager& m) { m.doGetAllianceListForBlacklist("en", 0, ""); }, "gal",
         {{"lang", Value("en")}, {"page", Value(0)}, {"keywords", Value("")},
          {"alliance_black_list_flag", Value(true)}}},
    };
    ASSERT_NO_FATAL_FAILURE(expectReceived(cases));
}

TEST_F(AllianceRequestsRoadTest, ARequestRefusedOnTheDeviceReachesNothingAndShowsWhy) {
    // Collects the error messages from here on, so it has to stand before the first refused call.
    road::GlPosts posts({UI_ERROR_MESSAGE});
    AllianceManager* manager = AllianceManager::getInstance();
    // The one march queue goes out: no caravan can leave.
    GameUser::getInstance()->addMarchQueue({{"id", 51}, {"uid", "lord-9"}, {"status", 1}, {"identity", 0}});
    // The queue put out above has the id 51, the one the caravan leaves with when it is idle. With
    // no idle queue left the call returns 0 in place of a queue id, and its reason is the first
    // message collected.
    EXPECT_EQ(manager->doResourceHelp({100, 201, 1}, 1, 1, 1, 1, 1), 0);
    // No stack of the item, another alliance's rally.
    manager->doUnlockTeamAttack(rally(70, "a1"), 9001, 1, 2);
    // The player has no item here either, yet the reason is the other alliance: the alliance is
    // checked before the items. The call above, for a rally of the player's own "a1", gets past
    // that check and fails on the item.
    manager->doUnlockTeamAttack(rally(70, "a2"), 9001, 1, 2);
    // A request after them: once it is in, the refused ones would have come before it.
    const std::vector<Case> after = {
        {"a request after the refusals", [](AllianceManager& m) { m.doGetShopInventory(); }, "gasi", {}},
    };
    // Requests arrive in the order sent, so this one serves as a marker: nothing from the refused
    // calls can still be on its way once it is in. Without it, an empty record could just mean
    // that the test looked too early.
    ASSERT_NO_FATAL_FAILURE(expectReceived(after));
    // Looks through the whole record by command. expectReceived() leaves out what had come in
    // before it began, so a refused request that was already there would go unnoticed without
    // these two checks.
    EXPECT_TRUE(received("rh").empty());
    EXPECT_TRUE(received("eatml").empty());
    std::vector<std::string> reasons;
    // Each collected post is a pair whose second part holds the message's values. The texts are
    // gathered first and compared as one list, so a failure shows all the reasons at once.
    for (const auto& post : posts.posted) {
        EXPECT_EQ(post.second.at("icon").asString(), "icon_tip0");
        reasons.push_back(post.second.at("text").asString());
    }
    // Exactly one message for each refused call, in the order of the calls: the caravan without a
    // queue, the missing item, the rally of another alliance. A missing, doubled or swapped
    // message fails here.
    EXPECT_EQ(reasons, (std::vector<std::string>{"W101001", "not enough item", "not same alliance"}));
}

// The alliance store's core: the player's membership, the alliance cache and
// lookups, the player's applications, members with the kick, promote and
// demote tests, statistics, the defaults handed out for what is missing, and
// the two resets.
#include "Data/Alliance/AllianceDataManager.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <string>
#include <vector>

#include "AllianceRanks.h"
#include "Config/Alliance/AllianceRankConfig.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/GameUser.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Tests share one store obtained from getInstance, so whatever a test puts in stays there until
// TearDown. Data goes in the way the game feeds it, as wire-shaped maps through the add methods or
// the page lists, and the two granted answers arrive as posted notifications. The store is then
// read back through its getters. A test that adds state of a new kind has to be sure that TearDown
// empties it too, or later tests start from leftovers.
class AllianceDataManagerTest : public ::testing::Test {
protected:
    // The player's id has to be set before a test runs: join sends the membership of "me", and an
    // application the player files takes its uid from here. A fatal assertion in SetUp makes
    // GoogleTest skip the test body, so no test dereferences a null store.
    void SetUp() override {
        store = AllianceDataManager::getInstance();
        ASSERT_NE(store, nullptr);
        GameUser::getInstance()->setId("me");
    }
    // The store, the player and the chat outlive the test object. The fresh-store test passes in
    // any running order only because this call leaves nothing behind.
    void TearDown() override { emptyTablesAtTheEngineReset(); }

    // Stores the membership alone, with no alliance record. The store then knows the player's
    // alliance id and rank, while getAllianceData() still hands out a default until addAlianceData
    // brings a record of that id.
    void join(const std::string& allianceId, int rank) {
        store->addMemberInfo({{"id", "me"}, {"alliance_id", allianceId}, {"privilege", rank}});
    }
    // Builds one entry of a member list. The rank here belongs to the list entry and is separate
    // from the player's own rank, which join sets, so a test comparing the two has to provide
    // both.
    static Value member(const std::string& id, int rank) {
        return Value(ValueMap{{"id", id}, {"privilege", rank}, {"nickname", "n-" + id}});
    }

    // Borrowed from getInstance; the fixture does not own it and must not delete it.
    AllianceDataManager* store = nullptr;
};

// For what is missing, these getters return an empty object instead of null, so callers may
// dereference the result. The single-id lookups tested further down, getAllianceData(id) and
// getMember, do return null.
TEST_F(AllianceDataManagerTest, AFreshStoreHasNoAllianceAndEmptyLists) {
    EXPECT_FALSE(store->hasAlliance());
    EXPECT_EQ(store->getMyAllianceId(), "");
    EXPECT_EQ(store->getMyAlliancePrivilege(), 0);
    EXPECT_FALSE(store->wasJoinedAlliance());
    EXPECT_EQ(store->getGiftLevel(), 0);
    EXPECT_EQ(store->getGiftExp(), 0);
    EXPECT_EQ(store->getGiftExpMax(), 0);
    ASSERT_NE(store->getAllianceData(), nullptr);
    EXPECT_EQ(store->getAllianceData()->getId(), "");
    ASSERT_NE(store->getMembers("a1"), nullptr);
    EXPECT_TRUE(store->getMembers("a1")->empty());
    ASSERT_NE(store->getStatistics("a1"), nullptr);
    EXPECT_FALSE(store->hasStatistics("a1"));
    ASSERT_NE(store->getMemberInfo(), nullptr);
    ASSERT_NE(store->getEmbassyData(), nullptr);
    ASSERT_NE(store->getReinforceData(), nullptr);
    ASSERT_NE(store->getHelpPageData(), nullptr);
    // Gathered through the common base so that one loop can check them. Most getters return a
    // reference; the help list comes as a shared pointer, hence the get(). These raw pointers are
    // good only until a reset puts new list objects in place.
    const std::vector<const PageScrollDataSource*> lists = {
        &store->getPageData(), &store->getSearchPageData(), &store->getApplicantPageData(),
        &store->getInvitedPageData(), &store->getMessagePageData(), &store->getAllianceGuidePageData(),
        &store->getWarDetailPageData(), &store->getReinforcePageData(), store->getHelpPageData().get(),
        &store->getCommentPageData(), &store->getAllianceBlackListPageData(), &store->getUserBlackListPageData(),
        &store->getAllianceMyApplicationPageData(), &store->getAllianceMyInvitationPageData(),
    };
    for (const PageScrollDataSource* list : lists) EXPECT_EQ(list->getTotalCount(), 0);
}

// A default has to be a new object on each call. One shared empty object would carry the writes of
// one caller to the next, and data of one alliance would appear under another.
TEST_F(AllianceDataManagerTest, WhatACallerWritesIntoADefaultNoLaterCallerSees) {
    join("a1", 3);
    // The player belongs to a1 but no record of a1 is stored, so each call here yields its own
    // default. The 120 points go into an object dropped at the end of the statement, and the next
    // call reads 0.
    store->getAllianceData()->setLoyaltyPoints(120);
    store->getAllianceData()->setName("written");
    EXPECT_EQ(store->getAllianceData()->getLoyaltyPoints(), 0);
    EXPECT_EQ(store->getAllianceData()->getName(), "");

    // Writes m1 into the default list of a9, then asks for a9 again and for a8. A single shared
    // empty map would show m1 in both.
    store->getMembers("a9")->emplace("m1", std::make_shared<AllianceMember>());
    EXPECT_TRUE(store->getMembers("a9")->empty());
    EXPECT_TRUE(store->getMembers("a8")->empty());
    EXPECT_EQ(store->getMember("a9", "m1"), nullptr);
    EXPECT_TRUE(store->getMembers().empty()) << "a missing alliance is not cached by a lookup";

    store->getStatistics("a9")->fromValueMap({{"alliance_id", "a9"}});
    EXPECT_FALSE(store->hasStatistics("a9"));
    // Both returned pointers are alive during the comparison, so different addresses prove two
    // separate objects and not one address used twice.
    EXPECT_NE(store->getStatistics("a9"), store->getStatistics("a9"));
}

// Callers may hold an alliance record for a long time. A second answer for the same id therefore
// has to write into the held object; replacing it would leave those holders with stale data.
TEST_F(AllianceDataManagerTest, AnAllianceIsCachedOnceByIdAndUpdatedInPlace) {
    store->addAlianceData({{"id", "a1"}, {"name", "Iron Wolves"}, {"member", 10}});
    const std::shared_ptr<AllianceData> held = store->getAllianceData("a1");
    ASSERT_NE(held, nullptr);
    // This map has a name but no "member". The update is a full read and not a merge, so the 10 of
    // the first map becomes 0.
    store->addAlianceData({{"id", "a1"}, {"name", "Salt Court"}});
    EXPECT_EQ(store->getAllianceData("a1"), held);
    EXPECT_EQ(held->getName(), "Salt Court");
    EXPECT_EQ(held->getMember(), 0) << "a key the second map lacks takes its default";

    // A record without an id has no key to be cached under. It is dropped, which the lookup of the
    // empty id below confirms by returning null.
    store->addAlianceData({{"name", "no id"}});
    // The server may send the id as a number. It is turned into text for the key, so 42 is found
    // under "42".
    store->addAlianceData({{"id", 42}, {"name", "numeric id"}});
    EXPECT_EQ(store->getAllianceData("42")->getName(), "numeric id");
    EXPECT_EQ(store->getAllianceData("missing"), nullptr);
    EXPECT_EQ(store->getAllianceData(""), nullptr);
}

// The own alliance is found in two steps: the membership gives the id, then the id gives the
// record. The two can arrive in either order, so the state with an id and no record has to work as
// well.
TEST_F(AllianceDataManagerTest, TheOwnAllianceIsTheCachedRecordOfTheMembershipOnceStored) {
    join("a1", 2);
    EXPECT_TRUE(store->hasAlliance());
    EXPECT_TRUE(store->wasJoinedAlliance());
    EXPECT_EQ(store->getMyAllianceId(), "a1");
    EXPECT_EQ(store->getMyAlliancePrivilege(), 2);
    EXPECT_EQ(store->getAllianceData()->getId(), "") << "before the record is stored";
    store->addAlianceData({{"id", "a1"}, {"name", "Iron Wolves"}});
    // Compares pointers, not contents: the own alliance is the cached object itself, so an update
    // through one path is seen through the other.
    EXPECT_EQ(store->getAllianceData(), store->getAllianceData("a1"));
    EXPECT_EQ(store->getAllianceData()->getName(), "Iron Wolves");
}

// getAllianceData(id) looks in the list pages first, then in the search pages, then in the cache.
// Here a1 is in all three, a2 in the search and the cache, and a3 in the cache only, so each id is
// answered by a different place.
TEST_F(AllianceDataManagerTest, AListedAllianceWinsOverTheCachedOneAndTheSearchComesBetween) {
    store->addAlianceData({{"id", "a1"}, {"name", "cached"}});
    store->addAlianceData({{"id", "a2"}, {"name", "cached"}});
    store->addAlianceData({{"id", "a3"}, {"name", "cached"}});
    store->getSearchPageData().fromValueMap(
        {{"alliance_list", ValueVector{Value(ValueMap{{"id", "a1"}, {"name", "searched"}}),
                                       Value(ValueMap{{"id", "a2"}, {"name", "searched"}})}}});
    // The record sits on page 2 with no page 1 read, so the lookup has to go through the pages
    // held and cannot rely on the first one.
    store->getPageData().fromValueMap({{"page", 2}, {"alliance_list", ValueVector{Value(ValueMap{{"id", "a1"}, {"name", "listed"}})}}});
    EXPECT_EQ(store->getAllianceData("a1")->getName(), "listed");
    EXPECT_EQ(store->getAllianceData("a2")->getName(), "searched");
    EXPECT_EQ(store->getAllianceData("a3")->getName(), "cached");

    // With the search pages gone, a2 falls back to the cached record, which the search result had
    // covered but not overwritten.
    store->resetSearchPageData();
    EXPECT_EQ(store->getAllianceData("a2")->getName(), "cached");
    EXPECT_EQ(store->getPageData().getPage(2).size(), 1u) << "only the search pages are dropped";
}

// The registry holds at most one application for each alliance. Adding a list replaces the whole
// registry, while adding a single one only inserts when the alliance has none yet.
TEST_F(AllianceDataManagerTest, ApplicationsAreKeyedByAllianceAndTheFirstOneStays) {
    // Four entries give two applications: A keeps id 3 and ignores id 4, the bare 7 is not a map
    // and is skipped, and B has its numeric uid 77 turned into "77".
    store->addMyApplicants({Value(ValueMap{{"alliance_id", "A"}, {"id", 3}}), Value(ValueMap{{"alliance_id", "A"}, {"id", 4}}),
                            Value(7), Value(ValueMap{{"alliance_id", "B"}, {"id", 5}, {"uid", 77}})});
    ASSERT_EQ(store->getMyApplicants().size(), 2u);
    EXPECT_EQ(store->getMyApplicants().at("A").id, 3);
    EXPECT_EQ(store->getMyApplicants().at("A").uid, "");
    EXPECT_EQ(store->getMyApplicants().at("B").uid, "77");

    store->addMyApplicant("A", 9);
    EXPECT_EQ(store->getMyApplicants().at("A").id, 3) << "an application already held stays";
    // This call passes only an alliance and an application id, so the uid is filled in from the
    // player, "me".
    store->addMyApplicant("C", 9);
    EXPECT_EQ(store->getMyApplicants().at("C").id, 9);
    EXPECT_EQ(store->getMyApplicants().at("C").uid, "me");
    EXPECT_EQ(store->getMyApplicants().at("C").allianceId, "C");

    store->removeAllianceMyApplication("A");
    // Cancelling for an alliance without an application does nothing; B and C remain.
    store->removeAllianceMyApplication("never applied");
    EXPECT_EQ(store->getMyApplicants().count("A"), 0u);
    EXPECT_EQ(store->getMyApplicants().size(), 2u);

    // An empty list is a valid answer meaning no applications. It clears the registry and is not
    // ignored.
    store->addMyApplicants({});
    EXPECT_TRUE(store->getMyApplicants().empty());
}

// Reading the application pages also fills the store's registry, so the same application is held
// in two places. A cancellation has to reach both, or the page would go on showing it.
TEST_F(AllianceDataManagerTest, ACancelledApplicationLeavesBothTheRegistryAndTheApplicationPages) {
    // The page form names its keys differently from the list form above: "id" is the alliance here
    // and "applicant_id" is the application, while addMyApplicants reads "alliance_id" and "id".
    const auto application = [](const char* alliance, int id) {
        return Value(ValueMap{{"id", alliance}, {"applicant_id", id}});
    };
    store->getAllianceMyApplicationPageData().fromValueMap({{"list", ValueVector{application("A", 3), application("B", 4)}}});
    ASSERT_EQ(store->getMyApplicants().size(), 2u);
    EXPECT_EQ(store->getMyApplicants().at("A").id, 3);

    store->removeAllianceMyApplication("A");
    EXPECT_EQ(store->getMyApplicants().count("A"), 0u);
    // The answer had no "page" key, so its records are on page 0.
    ASSERT_EQ(store->getAllianceMyApplicationPageData().getPage(0).size(), 1u);
    EXPECT_EQ(store->getAllianceMyApplicationPageData().getPage(0)[0]->allianceData->getId(), "B");
}

// The map object of an alliance's members stays the same across answers and only its contents
// change, so a holder sees the new list without asking again.
TEST_F(AllianceDataManagerTest, AMemberListIsRefilledInPlaceForItsHolders) {
    store->addMembers("A", {member("m1", 1), member("m2", 2)});
    const std::shared_ptr<AllianceDataManager::MemberMap> held = store->getMembers("A");
    // The refill drops m1 and m2, skips the text entry, and takes m3 once. Its first entry has
    // rank 3, so the later one with rank 5 is ignored and one member is left.
    store->addMembers("A", {member("m3", 3), Value("x"), member("m3", 5)});
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ(held->count("m3"), 1u);
    EXPECT_EQ(store->getMembers("A"), held);
    EXPECT_EQ(store->getMember("A", "m3")->getPrivilege(), 3) << "of two members with one id the first stays";
    EXPECT_EQ(store->getMember("A", "m1"), nullptr);
    EXPECT_EQ(store->getMember("B", "m3"), nullptr);

    // An unknown alliance and an unknown member are both accepted without effect. Only the
    // matching pair below removes m3, and the holder's map becomes empty with it.
    store->deleteMember("B", "m3");
    store->deleteMember("A", "nobody");
    EXPECT_EQ(held->size(), 1u);
    store->deleteMember("A", "m3");
    EXPECT_TRUE(held->empty());
}

// Each test depends on three things: the player's rank has the privilege, the member is in the
// player's own alliance, and the two ranks stand in the right relation. Most refused cases below
// break just one of them.
TEST_F(AllianceDataManagerTest, TheKickPromoteAndDemoteTests) {
    using Test = std::function<bool(AllianceDataManager&, const std::string&)>;
    // The three checks are wrapped in one signature so that a table row can name its check and one
    // loop can run them all.
    const Test kick = [](AllianceDataManager& s, const std::string& id) { return s.isCanKickOutMember(id); };
    const Test promote = [](AllianceDataManager& s, const std::string& id) { return s.isCanGreaterPrivilege(id); };
    const Test demote = [](AllianceDataManager& s, const std::string& id) { return s.isCanFewerPrivilege(id); };
    struct Case {
        const char* name;
        Test test;
        // Used twice for each row: as the membership's rank through join and as the rank of "me"
        // in the member list, so the two agree.
        int playerRank;
        std::string memberId;
        // Also given to "stranger" in alliance B, so a row about a stranger has a real member to
        // find if the lookup were to go beyond the player's alliance.
        int memberRank;
        bool allowed;
    };
    // For promotion the member's next rank must still be below the player's: with rank 5, a member
    // of 3 may become 4, but a member of 4 would become 5, an equal. Demotion needs a lower rank
    // than the player's and stops at 1, which has nothing beneath it.
    const std::vector<Case> cases = {
        {"kick a lower rank", kick, 4, "m", 3, true},
        {"kick an equal rank", kick, 4, "m", 4, false},
        {"kick oneself", kick, 4, "me", 1, false},
        {"kick someone not in the alliance", kick, 4, "stranger", 1, false},
        {"kick without the privilege", kick, 3, "m", 1, false},
        {"promote two ranks below", promote, 5, "m", 3, true},
        {"promote one rank below", promote, 5, "m", 4, false},
        {"promote without the privilege", promote, 3, "m", 1, false},
        {"promote someone not in the alliance", promote, 5, "stranger", 1, false},
        {"demote a lower rank above 1", demote, 4, "m", 2, true},
        {"demote the lowest rank", demote, 4, "m", 1, false},
        {"demote an equal rank", demote, 4, "m", 4, false},
        {"demote a higher rank", demote, 4, "m", 5, false},
        {"demote without the privilege", demote, 3, "m", 2, false},
    };
    // Ranks 4 and 5 may kick, promote and demote.
    alliance_ranks::load({{1602, 4}, {1603, 4}, {1604, 4}});
    // The store is not emptied between rows. That works because join overwrites the player's rank
    // and addMembers refills the lists of A and B.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        join("A", c.playerRank);
        // For a stranger, "m" takes the place in A and the stranger goes into B only. When the
        // member is "me", both entries have the same id and the first, with the player's rank, is
        // the one kept.
        store->addMembers("A", {member("me", c.playerRank), member(c.memberId == "stranger" ? "m" : c.memberId, c.memberRank)});
        store->addMembers("B", {member("stranger", c.memberRank)});
        EXPECT_EQ(c.test(*store, c.memberId), c.allowed);
    }
}

// Statistics follow the rule of the alliance cache: one object for each alliance id, kept across
// updates for its holders. An answer without "alliance_id" has no key and is dropped.
TEST_F(AllianceDataManagerTest, StatisticsAreCachedByAllianceAndUpdatedInPlace) {
    store->addAllianceStatistics({{"statistics", ValueVector{}}});
    EXPECT_TRUE(store->getStatisticsMap().empty());
    store->addAllianceStatistics({{"alliance_id", "A"}});
    ASSERT_TRUE(store->hasStatistics("A"));
    const std::shared_ptr<AllianceStatistics> held = store->getStatistics("A");
    store->addAllianceStatistics({{"alliance_id", "A"}});
    EXPECT_EQ(store->getStatistics("A"), held);
    EXPECT_EQ(store->getStatisticsMap().size(), 1u);
}

// Fills every part of the store that one reset or the other touches.
void fill(AllianceDataManager& store) {
    // Values are chosen to differ from those of an empty store, so a part that a reset forgets
    // shows up. A new part of the store belongs here and in the checks of both reset tests.
    store.addMemberInfo({{"id", "me"}, {"alliance_id", "A"}, {"privilege", 3}});
    store.addAlianceData({{"id", "A"}});
    store.addMyApplicants({Value(ValueMap{{"alliance_id", "B"}, {"id", 1}})});
    store.addMembers("A", {Value(ValueMap{{"id", "m1"}})});
    store.addAllianceStatistics({{"alliance_id", "A"}});
    // Three different numbers, so that a getter returning a neighbour's value would be noticed.
    store.setGiftLevel(4);
    store.setGiftExp(5);
    store.setGiftExpMax(6);
    store.addRecommendList({{"alliance_list", ValueVector{Value(ValueMap{{"id", "R"}})}}});
    store.addNews({{"news_list", ValueVector{Value(ValueMap{{"id", 1}})}}});
    // The count says 3 while one record is sent. The total is read from the answer and not from
    // the records held, so a reset has to clear both.
    store.getApplicantPageData().fromValueMap({{"item_count", 3}, {"alliance_applicant", ValueVector{Value(ValueMap{{"id", 1}})}}});
    store.getCommentPageData().fromValueMap({{"item_count", 3}, {"list", ValueVector{Value(ValueMap{{"id", 1}})}}});
    store.addAllianceWarData({{"id", 1}});
    store.addInventories({{"inventory", ValueVector{Value(ValueMap{{"id", 1}})}}});
    store.addAllianceGiftDatas({Value(ValueMap{{"id", 1}})});
    store.addFavoriteItems({Value(ValueMap{{"item_id", 1}})});
    store.addPurchaseHistories({Value(ValueMap{{"item_id", 1}})});
    store.addMemberContributions({Value(ValueMap{{"nickname", "a"}})});
    store.addEmbassyData({{"reinforcement", 9}});
}

// Covers what both resets must clear; the caches are left out because a leave keeps them and a new
// session does not. The result is one bool, so a failure does not tell which part still had data.
bool runningRecordsEmpty(const AllianceDataManager& store) {
    return !store.hasAlliance() && store.getApplicantPageData().getTotalCount() == 0 &&
           store.getApplicantPageData().getPages().empty() && store.getCommentPageData().getPages().empty() &&
           store.getAllianceWarDatas()->empty() && store.getInventories()->empty() &&
           store.getAllianceGiftDatas()->empty() && store.getFavoriteItems()->empty() &&
           store.getPurchaseHistories()->empty() && store.getMemberContributions()->empty() &&
           store.getEmbassyData()->getReinforcement() == 0;
}

// A leave ends the running records of the alliance but keeps what stays useful afterwards: cached
// records, applications, gift numbers, recommendations and news. Nothing here calls the store's
// reset directly; the notification alone has to cause it, along with the clearing of the chat.
TEST_F(AllianceDataManagerTest, LeavingTheAllianceKeepsTheCachesAndClearsTheAllianceChat) {
    fill(*store);
    ChatDataManager::getInstance()->addAllianceMessageData({{"id", 1}, {"content", "hi"}});
    ASSERT_FALSE(ChatDataManager::getInstance()->getAllianceMessageDatas().empty());
    // Kept for its address only. After the reset the store has another list object, so nothing may
    // be read through this reference any more.
    AllianceApplicantPageData& before = store->getApplicantPageData();

    // Passed by pointer, so it has to live until the post returns. The checks follow at once,
    // which means the observers have to finish within the call.
    ValueMap granted{{"flag", true}};
    engine::NotificationCenter::getInstance().postNotification("ui_quit_alliance_ok", &granted);

    EXPECT_TRUE(runningRecordsEmpty(*store));
    EXPECT_NE(&store->getApplicantPageData(), &before) << "a new list object";
    // hasAlliance is false by now, yet wasJoinedAlliance still tells that the player had one
    // during this session.
    EXPECT_TRUE(store->wasJoinedAlliance());
    EXPECT_NE(store->getAllianceData("A"), nullptr);
    EXPECT_EQ(store->getMyApplicants().size(), 1u);
    EXPECT_EQ(store->getMembers("A")->size(), 1u);
    EXPECT_TRUE(store->hasStatistics("A"));
    EXPECT_EQ(store->getGiftLevel(), 4);
    EXPECT_EQ(store->getGiftExp(), 5);
    EXPECT_EQ(store->getGiftExpMax(), 6);
    EXPECT_EQ(store->getRecommendList().size(), 1u);
    EXPECT_EQ(store->getNews().size(), 1u);
    EXPECT_TRUE(ChatDataManager::getInstance()->getAllianceMessageDatas().empty());
}

// The answer to a leave or dismissal arrives under the same name whether it was granted or not.
// Only its flag decides, and a missing flag counts as a refusal.
TEST_F(AllianceDataManagerTest, ALeaveOrDismissalNotGrantedChangesNothing) {
    const std::vector<std::pair<const char*, ValueMap>> refusals = {
        {"flag false", {{"flag", false}}},
        {"flag 0", {{"flag", 0}}},
        {"flag as text", {{"flag", "false"}}},
        {"no flag", {{"other", 1}}},
    };
    for (const char* name : {"ui_quit_alliance_ok", "ui_dismiss_alliance_ok"}) {
        // Copies each pair, because the post takes a pointer to a map it could change, and the
        // table is const and used for both names.
        for (auto [why, answer] : refusals) {
            SCOPED_TRACE(std::string(name) + ", " + why);
            fill(*store);
            ChatDataManager::getInstance()->addAllianceMessageData({{"id", 1}, {"content", "hi"}});
            AllianceApplicantPageData& before = store->getApplicantPageData();
            engine::NotificationCenter::getInstance().postNotification(name, &answer);
            // Posts once more with no map at all. An observer has to cope with a missing argument
            // and treat it as not granted.
            engine::NotificationCenter::getInstance().postNotification(name);
            EXPECT_TRUE(store->hasAlliance());
            // The same address shows that the list was not replaced, and the total of 3 from fill
            // shows that it was not emptied either.
            EXPECT_EQ(&store->getApplicantPageData(), &before);
            EXPECT_EQ(store->getApplicantPageData().getTotalCount(), 3);
            EXPECT_FALSE(ChatDataManager::getInstance()->getAllianceMessageDatas().empty());
            // The store may keep its data, since fill writes it again, but the chat is emptied so
            // that the next round's check rests on its own message.
            ChatDataManager::getInstance()->clearAllianceMessageDatas();
        }
    }
}

// Both notification names lead to the same reset. Only a sample of the kept caches is checked
// here, as the leave test goes through them in full.
TEST_F(AllianceDataManagerTest, AGrantedDismissalResetsAsAGrantedLeaveDoes) {
    fill(*store);
    ChatDataManager::getInstance()->addAllianceMessageData({{"id", 1}, {"content", "hi"}});
    ValueMap granted{{"flag", true}};
    engine::NotificationCenter::getInstance().postNotification("ui_dismiss_alliance_ok", &granted);
    EXPECT_TRUE(runningRecordsEmpty(*store));
    EXPECT_TRUE(store->wasJoinedAlliance());
    EXPECT_NE(store->getAllianceData("A"), nullptr);
    EXPECT_TRUE(ChatDataManager::getInstance()->getAllianceMessageDatas().empty());
}

TEST_F(AllianceDataManagerTest, ANewSessionForgetsEverythingCachesIncluded) {
    // The store can be emptied directly or through the player's own reset, which has to reach the
    // store by itself. Both must leave the same state.
    const std::vector<std::pair<const char*, std::function<void()>>> resets = {
        {"the store's own clear", [this] { store->resetAllData(); }},
        {"the player's state reset", [] { GameUser::getInstance()->resetAllData(); }},
    };
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        // Filled inside the loop, because the first way has already emptied the store by the time
        // the second one runs.
        fill(*store);
        reset();
        EXPECT_TRUE(runningRecordsEmpty(*store));
        // This sets a new session apart from a leave: the next player must not inherit the memory
        // of having been in an alliance, nor the caches checked below.
        EXPECT_FALSE(store->wasJoinedAlliance());
        EXPECT_EQ(store->getAllianceData("A"), nullptr);
        EXPECT_TRUE(store->getMyApplicants().empty());
        EXPECT_TRUE(store->getMembers().empty());
        EXPECT_TRUE(store->getStatisticsMap().empty());
        EXPECT_EQ(store->getGiftLevel(), 0);
        EXPECT_EQ(store->getGiftExp(), 0);
        EXPECT_EQ(store->getGiftExpMax(), 0);
        EXPECT_TRUE(store->getRecommendList().empty());
        EXPECT_TRUE(store->getNews().empty());
    }
}

// A reset gives the store new list objects and leaves the old ones as they are. A screen still
// holding the war list can go on reading its one record, while the store already answers with an
// empty list.
TEST_F(AllianceDataManagerTest, AHolderOfASharedListKeepsItAcrossAReset) {
    store->addAllianceWarData({{"id", 9}});
    const auto wars = store->getAllianceWarDatas();
    const auto help = store->getHelpPageData();
    // Note the spelling: the store has both resertAllData and resetAllData, and this test calls
    // the first.
    store->resertAllData();
    EXPECT_EQ(wars->size(), 1u);
    EXPECT_NE(store->getHelpPageData(), help);
    EXPECT_TRUE(store->getAllianceWarDatas()->empty());
}

}  // namespace

// The answers about membership: joining, applying and withdrawing, creating,
// the flag- and verdict-gated answers, handing the leadership over,
// expelling a member, changing a rank and the server's push of the alliance
// and membership records.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AllianceAnswerFixture.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Chat/ChatDataManager.h"
#include "Logic/Alliance/Handler/AllianceKickMemberHandler.h"
#include "Logic/Alliance/Handler/AllianceSettingHandler.h"
#include "Logic/Alliance/Handler/AllianceTransferLeadershipHandler.h"
#include "Logic/Alliance/Handler/ApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceNameHandler.h"
#include "Logic/Alliance/Handler/CheckAllianceShortNameHandler.h"
#include "Logic/Alliance/Handler/CreateAllianceHandler.h"
#include "Logic/Alliance/Handler/DismissAllianceHandler.h"
#include "Logic/Alliance/Handler/JoinAllianceHandler.h"
#include "Logic/Alliance/Handler/ModifyAllianceMemberPrivilegeHandler.h"
#include "Logic/Alliance/Handler/PushAllianceInfoHandler.h"
#include "Logic/Alliance/Handler/QuitAllianceHandler.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = AllianceAnswerFixture::Names;

// The default leader is the player's own id: the expulsion cases below expect "lord-7" where
// joinA1 cached kPlayer. A test that needs somebody else to lead names that id. The cap of 50
// stays above each count used here, so no record is over its limit.
ValueMap alliance(const std::string& id, int members, const std::string& leader = "lord-7") {
    return {{"id", id}, {"name", "Alliance " + id}, {"leader", leader}, {"member", members}, {"member_max", 50}};
}
// Holds the player's own membership, which the store keeps apart from the cached member rows. That
// is why it carries an alliance id and a rank but no user id.
ValueMap membership(const std::string& allianceId, int rank) {
    return {{"alliance_id", allianceId}, {"privilege", rank}};
}
// A row of an alliance's member list, found again by its "id". The alliance is not in the row; it
// is given separately to addMembers.
ValueMap member(const std::string& id, int rank) { return {{"id", id}, {"privilege", rank}, {"nickname", id}}; }

// The tests give an answer straight to its handler, then read the notices it posted and the
// records it left in the store. The rank of the player is held twice, in the own membership and in
// the player's row of the member list, and several tests check that the two move together or
// apart.
class AllianceMembershipAnswersTest : public AllianceAnswerFixture {
protected:
    // The player a rank-4 member of a1 (3 members: the player, the leader
    // "lord-1" and "lord-2" of rank 2).
    void joinA1() {
        // The count of 3 in the record matches the three rows added below, so an expulsion can be
        // checked against both. The player's rank is 4 in the membership and in the row alike.
        data()->addAlianceData(alliance("a1", 3, "lord-1"));
        data()->addMemberInfo(membership("a1", 4));
        data()->addMembers("a1", ValueVector{member(kPlayer, 4), member("lord-1", 5), member("lord-2", 2)});
    }
    // Looks in the list of a1 only. A user who is not cached gives -1, which is no rank used here,
    // so a missing row cannot be mistaken for a low rank.
    static int rankOf(const std::string& userId) {
        std::shared_ptr<AllianceMember> m = data()->getMember("a1", userId);
        return m != nullptr ? m->getPrivilege() : -1;
    }
    // This is the count stored in the alliance record, not the number of cached rows. The two can
    // differ: one expulsion case sets the count to 0 while three rows are cached.
    static int memberCount() { return data()->getAllianceData()->getMember(); }
};

TEST_F(AllianceMembershipAnswersTest, JoiningStoresTheAllianceAndTheMembershipAndAlwaysPosts) {
    const ValueMap joined{{"alliance_info", alliance("a9", 12)}, {"alliance_member_info", membership("a9", 1)}};
    answer(*JoinAllianceHandler::getInstance(), joined);
    // The "+" after a name marks a notice that was posted with an object. The founding notice in
    // the next test comes without it.
    EXPECT_EQ(direct(), (Names{"ui_join_alliance_ok+"}));
    EXPECT_EQ(objectOf("ui_join_alliance_ok"), joined);
    EXPECT_TRUE(data()->hasAlliance());
    EXPECT_EQ(data()->getAllianceData()->getId(), "a9");
    EXPECT_EQ(data()->getAllianceData()->getMember(), 12);

    // Neither record: the notice all the same, and the membership stays.
    posts.clear();
    answer(*JoinAllianceHandler::getInstance(), {});
    EXPECT_EQ(direct(), (Names{"ui_join_alliance_ok+"}));
    EXPECT_EQ(data()->getMemberInfo()->getAllianceId(), "a9");
}

TEST_F(AllianceMembershipAnswersTest, CreatingStoresPostsBareThenQueuesTheInfoAndSoundEvents) {
    const ValueMap created{{"alliance_info", alliance("a5", 1)}, {"alliance_member_info", membership("a5", 5)}};
    answer(*CreateAllianceHandler::getInstance(), created);
    // The founding notice goes out bare, so an observer of it gets no record and the alliance
    // travels with the queued events instead.
    EXPECT_EQ(direct(), (Names{"ui_alliance_create_succeeded"}));
    EXPECT_EQ(data()->getAllianceData()->getName(), "Alliance a5");
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 5);
    // The order matters here: the info event is delivered before the sound event, and both carry
    // the name of the notice.
    EXPECT_EQ(deliveredEvents(), (Names{"info ui_alliance_create_succeeded", "sound ui_alliance_create_succeeded"}));
    // Stops the test when an event is missing, because both entries are indexed next. Each must
    // hold the alliance record alone, without the membership that came in the same answer.
    ASSERT_EQ(eventData.size(), 2u);
    EXPECT_EQ(eventData[0].asValueMap(), alliance("a5", 1));
    EXPECT_EQ(eventData[1].asValueMap(), alliance("a5", 1));
}

TEST_F(AllianceMembershipAnswersTest, ApplicationsAreReplacedByAnApplicationAnswerAndWithdrawnOneByOne) {
    // Two applications of the same player to different alliances. The store keys them by alliance
    // id, as the count("a2") lookup below relies on, so both are kept.
    const ValueVector pending{ValueMap{{"id", 1}, {"uid", kPlayer}, {"alliance_id", "a2"}},
                              ValueMap{{"id", 2}, {"uid", kPlayer}, {"alliance_id", "a3"}}};
    answer(*ApplyJoinAllianceHandler::getInstance(), {{"alliance_applicant", pending}});
    EXPECT_EQ(data()->getMyApplicants().size(), 2u);

    // An answer without the list leaves the applications as they were.
    answer(*ApplyJoinAllianceHandler::getInstance(), {{"alliance_id", "a4"}});
    EXPECT_EQ(data()->getMyApplicants().size(), 2u);

    // A withdrawal names only the alliance, and that is enough to find the application: a2 goes
    // and a3 is left.
    answer(*CancelApplyJoinAllianceHandler::getInstance(), {{"alliance_id", "a2"}});
    EXPECT_EQ(data()->getMyApplicants().size(), 1u);
    EXPECT_EQ(data()->getMyApplicants().count("a2"), 0u);
    // Without an alliance id there is nothing to erase, so the one application stays. The notice
    // is posted all the same.
    answer(*CancelApplyJoinAllianceHandler::getInstance(), {});
    EXPECT_EQ(data()->getMyApplicants().size(), 1u);
    // The posts are not cleared during this test, so the list holds one notice for each of the
    // four answers, including the two that changed nothing.
    EXPECT_EQ(direct(), (Names{"ui_apply_join_alliance_ok+", "ui_apply_join_alliance_ok+",
                               "ui_cancel_apply_join_alliance_ok+", "ui_cancel_apply_join_alliance_ok+"}));
}

// Without their key they post no success; the name checks, which a screen
// waits for, are refused with their error notice instead.
TEST_F(AllianceMembershipAnswersTest, GatedAnswersPostWithTheAnswerOnlyWhenTheirKeyIsThere) {
    // `without` lists the notices expected when the key is missing: none for the flag answers, the
    // error notice for the name checks.
    struct Case {
        std::shared_ptr<ResponseHandler> handler;
        const char* key;
        const char* notice;
        Names without;
    };
    const std::vector<Case> cases{
        {QuitAllianceHandler::getInstance(), "flag", "ui_quit_alliance_ok", {}},
        {DismissAllianceHandler::getInstance(), "flag", "ui_dismiss_alliance_ok", {}},
        {AllianceSettingHandler::getInstance(), "flag", "ui_change_alliance_setting_ok", {}},
        {CheckAllianceNameHandler::getInstance(), "legal", "ui_check_alliance_name_ok", {"ui_check_alliance_name_error+"}},
        {CheckAllianceShortNameHandler::getInstance(), "legal", "ui_check_alliance_short_name_ok",
         {"ui_check_alliance_short_name_error+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        posts.clear();
        // The answer is not empty, so it is the missing key that decides and not the lack of
        // content.
        answer(*c.handler, {{"other", 1}});
        EXPECT_EQ(direct(), c.without);
        posts.clear();
        // A false value still posts: the observer reads the verdict.
        const ValueMap gated{{c.key, false}, {"name", "Iron"}};
        // The extra "name" shows that the observer gets the whole answer: the posted object must
        // equal both entries, not just the verdict.
        answer(*c.handler, gated);
        EXPECT_EQ(direct(), (Names{std::string(c.notice) + "+"}));
        EXPECT_EQ(objectOf(c.notice), gated);
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

TEST_F(AllianceMembershipAnswersTest, LeavingEmptiesTheAllianceDataThroughTheStoresObserver) {
    joinA1();
    answer(*QuitAllianceHandler::getInstance(), {{"flag", true}});
    EXPECT_EQ(direct(), (Names{"ui_quit_alliance_ok+"}));
    EXPECT_FALSE(data()->hasAlliance());
    // After the leave the store still returns a membership record that can be read; its rank has
    // fallen from 4 to 0.
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 0);
}

TEST_F(AllianceMembershipAnswersTest, OnlyAGrantedLeaveOrDismissalEmptiesTheAllianceDataAndChat) {
    struct Case {
        const char* name;
        std::shared_ptr<ResponseHandler> handler;
        ValueMap answer;
        bool gone;
    };
    // The flag sent as 0 must count as a refusal just like false. The key is there in each row, so
    // the value alone decides whether the data goes.
    const std::vector<Case> cases{
        {"leave refused", QuitAllianceHandler::getInstance(), {{"flag", false}}, false},
        {"leave refused as 0", QuitAllianceHandler::getInstance(), {{"flag", 0}}, false},
        {"leave granted", QuitAllianceHandler::getInstance(), {{"flag", true}}, true},
        {"dismissal refused", DismissAllianceHandler::getInstance(), {{"flag", false}}, false},
        {"dismissal granted", DismissAllianceHandler::getInstance(), {{"flag", true}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done anew for each row, because a granted leave or dismissal has emptied the store for
        // the row after it.
        joinA1();
        data()->getApplicantPageData().fromValueMap(
            {{"item_count", 1}, {"alliance_applicant", ValueVector{Value(ValueMap{{"id", 1}})}}});
        // The alliance chat lives in another manager than the alliance data, so its clearing has
        // to be checked separately.
        ChatDataManager::getInstance()->addAllianceMessageData({{"id", 1}, {"content", "hi"}});

        answer(*c.handler, c.answer);

        // One value drives all four checks: a granted row must lose the alliance, the own alliance
        // id, the page of applicants and the chat together, while a refused row keeps each of
        // them.
        EXPECT_EQ(data()->hasAlliance(), !c.gone);
        EXPECT_EQ(data()->getMyAllianceId(), c.gone ? "" : "a1");
        EXPECT_EQ(data()->getApplicantPageData().getTotalCount(), c.gone ? 0 : 1);
        EXPECT_EQ(ChatDataManager::getInstance()->getAllianceMessageDatas().empty(), c.gone);
        // A refused row leaves its message behind. Clearing it here lets the next row start with
        // just the one it adds.
        ChatDataManager::getInstance()->clearAllianceMessageDatas();
    }
}

TEST_F(AllianceMembershipAnswersTest, ExpellingErasesTheMemberAndLowersTheCountOnlyWhenTheFlagIsTrue) {
    // `startCount` is written into the alliance record before the answer. `left` must be in sorted
    // order, since the cached ids are sorted before they are compared.
    struct Case {
        const char* name;
        ValueMap answer;
        int startCount;
        bool posted;
        std::vector<std::string> left;
        int count;
    };
    // The count drops only together with an erased row: expelling "lord-2" takes 3 to 2, while
    // "lord-9" has no row and leaves 3. At 0 the row still goes but the count does not turn
    // negative. A false flag posts without changing anything; a missing target or flag does not
    // even post.
    const std::vector<Case> cases{
        {"expelled", {{"target_id", "lord-2"}, {"flag", true}}, 3, true, {"lord-1", "lord-7"}, 2},
        {"flag false", {{"target_id", "lord-2"}, {"flag", false}}, 3, true, {"lord-1", "lord-2", "lord-7"}, 3},
        {"not cached", {{"target_id", "lord-9"}, {"flag", true}}, 3, true, {"lord-1", "lord-2", "lord-7"}, 3},
        {"count 0 stays 0", {{"target_id", "lord-2"}, {"flag", true}}, 0, true, {"lord-1", "lord-7"}, 0},
        {"no target", {{"flag", true}}, 3, false, {"lord-1", "lord-2", "lord-7"}, 3},
        {"no flag", {{"target_id", "lord-2"}}, 3, false, {"lord-1", "lord-2", "lord-7"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back all three members and drops the count the row before has left, so the rows
        // do not depend on their order.
        data()->resetAllData();
        joinA1();
        data()->getAllianceData()->setMember(c.startCount);
        posts.clear();
        answer(*AllianceKickMemberHandler::getInstance(), c.answer);
        EXPECT_EQ(direct(), c.posted ? Names{"ui_alliance_kick_member_ok+"} : Names{});
        std::vector<std::string> left;
        for (const auto& entry : *data()->getMembers("a1")) left.push_back(entry.first);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(memberCount(), c.count);
    }
}

TEST_F(AllianceMembershipAnswersTest, AnExpulsionWithoutTheOwnAllianceCachedLeavesTheSharedEmptyRecord) {
    // The membership names a1 and its list is cached, but no alliance record for a1 has been
    // stored.
    data()->addMemberInfo(membership("a1", 5));
    data()->addMembers("a1", ValueVector{member("lord-2", 2)});
    answer(*AllianceKickMemberHandler::getInstance(), {{"target_id", "lord-2"}, {"flag", true}});
    EXPECT_TRUE(data()->getMembers("a1")->empty());
    EXPECT_EQ(data()->getAllianceData()->getId(), "");
    EXPECT_EQ(data()->getAllianceData()->getMember(), 0);
}

TEST_F(AllianceMembershipAnswersTest, HandingTheLeadershipOverRanksTheNewLeader5AndThePlayer1) {
    joinA1();
    // joinA1 gives the player rank 4, so both the membership and the row are raised to 5 before
    // the leadership is handed over.
    data()->addMemberInfo(membership("a1", 5));
    data()->getMember("a1", kPlayer)->setPrivilege(5);
    // The answer holds no member rows. The new ranks in the list have to follow from the "leader"
    // of the alliance and the rank in the membership: "lord-2" goes from 2 to 5, the player from 5
    // to 1.
    const ValueMap handed{{"alliance_info", alliance("a1", 3, "lord-2")},
                          {"alliance_member_info", membership("a1", 1)}};
    answer(*AllianceTransferLeadershipHandler::getInstance(), handed);
    EXPECT_EQ(direct(), (Names{"ui_alliance_transfer_leadership_ok+"}));
    EXPECT_EQ(data()->getAllianceData()->getLeader(), "lord-2");
    EXPECT_EQ(rankOf("lord-2"), 5);
    EXPECT_EQ(rankOf(kPlayer), 1);
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 1);
}

TEST_F(AllianceMembershipAnswersTest, AHandOverWithTheOwnAllianceNotCachedStoresItsRecord) {
    data()->addMemberInfo(membership("a1", 5));
    data()->addMembers("a1", ValueVector{member(kPlayer, 5), member("lord-2", 2)});
    answer(*AllianceTransferLeadershipHandler::getInstance(),
           {{"alliance_info", alliance("a1", 2, "lord-2")}, {"alliance_member_info", membership("a1", 1)}});
    EXPECT_EQ(direct(), (Names{"ui_alliance_transfer_leadership_ok+"}));
    // Looked up by id, which shows that the record was really added under a1. The ranks in the
    // list must change in this case too.
    ASSERT_NE(data()->getAllianceData("a1"), nullptr);
    EXPECT_EQ(data()->getAllianceData()->getLeader(), "lord-2");
    EXPECT_EQ(rankOf("lord-2"), 5);
    EXPECT_EQ(rankOf(kPlayer), 1);
}

// The transfer screen waits for the answer: it is refused with its error notice.
TEST_F(AllianceMembershipAnswersTest, AHandOverWithoutTheAllianceRecordChangesNothingAndIsRefused) {
    joinA1();
    answer(*AllianceTransferLeadershipHandler::getInstance(), {{"alliance_member_info", membership("a1", 1)}});
    EXPECT_EQ(direct(), (Names{"ui_alliance_transfer_leadership_error+"}));
    // The answer did carry a valid membership of rank 1. It must not be stored on its own, or the
    // player would lose rank while the old leader stayed in the record.
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 4);
    EXPECT_EQ(rankOf(kPlayer), 4);
    EXPECT_EQ(rankOf("lord-1"), 5);
}

TEST_F(AllianceMembershipAnswersTest, ARankChangeMovesTheCachedMemberOnlyAndNeverTheOwnMembership) {
    joinA1();
    answer(*ModifyAllianceMemberPrivilegeHandler::getInstance(), {{"target_id", "lord-2"}, {"privilege", 3}});
    EXPECT_EQ(rankOf("lord-2"), 3);
    // The player's own row drops to 2 but the membership keeps rank 4: this answer touches the
    // list only.
    answer(*ModifyAllianceMemberPrivilegeHandler::getInstance(), {{"target_id", kPlayer}, {"privilege", 2}});
    EXPECT_EQ(rankOf(kPlayer), 2);
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 4);
    // A target without a cached row has nothing to change, yet its notice is posted, which makes
    // the third in the list below.
    answer(*ModifyAllianceMemberPrivilegeHandler::getInstance(), {{"target_id", "lord-9"}, {"privilege", 2}});
    EXPECT_EQ(direct(), (Names{"ui_modify_alliance_member_privilege_ok+", "ui_modify_alliance_member_privilege_ok+",
                               "ui_modify_alliance_member_privilege_ok+"}));
    posts.clear();
    // Both keys are needed. With the rank or the target missing there is no notice, and "lord-2"
    // keeps the 3 from the first change.
    answer(*ModifyAllianceMemberPrivilegeHandler::getInstance(), {{"target_id", "lord-2"}});
    answer(*ModifyAllianceMemberPrivilegeHandler::getInstance(), {{"privilege", 1}});
    EXPECT_TRUE(direct().empty());
    EXPECT_EQ(rankOf("lord-2"), 3);
}

TEST_F(AllianceMembershipAnswersTest, ThePushStoresAndAnnouncesEachRecordWithThatRecordAlone) {
    joinA1();
    // The "other" entry must not reach the observer: the posted object is compared with the
    // membership record alone.
    const ValueMap ownOnly{{"alliance_member_info", membership("a1", 3)}, {"other", 1}};
    answer(*PushAllianceInfoHandler::getInstance(), ownOnly);
    EXPECT_EQ(direct(), (Names{"ui_alliance_member_info_updated+"}));
    EXPECT_EQ(objectOf("ui_alliance_member_info_updated"), membership("a1", 3));
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 3);

    posts.clear();
    answer(*PushAllianceInfoHandler::getInstance(),
           {{"alliance_info", alliance("a1", 7, "lord-1")}, {"alliance_member_info", membership("a1", 2)}});
    // When both records come, the alliance is announced before the membership, each under its own
    // notice.
    EXPECT_EQ(direct(), (Names{"ui_alliance_info_updated+", "ui_alliance_member_info_updated+"}));
    EXPECT_EQ(objectOf("ui_alliance_info_updated"), alliance("a1", 7, "lord-1"));
    EXPECT_EQ(memberCount(), 7);
    EXPECT_EQ(data()->getMemberInfo()->getAlliancePrivilege(), 2);
}

}  // namespace

// The answers about alliance wars, rallies and the embassy, dispatched under
// their codes: what each one changes in the alliance store and the player's
// marches and what it posts, in order; a refusal changes nothing and posts
// its own error notice.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AllianceDispatchFixture.h"
#include "Data/Alliance/AllianceWarDetail.h"
#include "Data/World/MarchQueue.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The attacker's id, set against the player's own alliance "a1", decides the side of the war: one
// started by "a7" is tagged as defence. The type defaults to 2 so that a test can send 3 for the
// same id and see that the record was read again.
ValueMap war(int id, const std::string& attacker, int type = 2) {
    return {{"id", id}, {"type", type}, {"att_alliance_id", attacker}, {"endtime", "9999999999999"}};
}

// The uid decides whether the march is kept: the tests use "u1" for the player's own and "u9" for
// another player's.
ValueMap march(int id, const std::string& uid, int status) {
    return {{"id", id}, {"uid", uid}, {"status", status}, {"march_type", 5}};
}

class AllianceWarAnswersTest : public AllianceDispatchFixture {
protected:
    // The alliance id has to be set before a war is added, because the war tag depends on whether
    // the attacker is the player's own alliance.
    void SetUp() override {
        AllianceDispatchFixture::SetUp();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        watch({"ui_get_alliance_war_detail_ok", "ui_subcribe_war_list_ui_ok", "ui_march_queues_updated",
               "ui_dismiss_alliance_troops_ok", "ui_recall_alliance_troops_ok", "ui_alliance_team_attack_unlock_ok",
               "ui_get_alliance_reinforce_list_ok", "ui_repatriate_alliance_reinforce_ok"});
    }
    // Only the ids are collected, so a war read again under the same id leaves this set unchanged;
    // such a change has to be checked on the war itself.
    static std::set<int> stored() {
        std::set<int> out;
        for (const auto& e : *AllianceDataManager::getInstance()->getAllianceWarDatas()) out.insert(e.first);
        return out;
    }
};

// Three answers share one page and differ in "warinfo": none, a known war, a new war. War 4 is
// stored beforehand, so the second answer must update it in place and the third must add war 9
// beside it.
TEST_F(AllianceWarAnswersTest, AWarDetailReadsItsPageAndAddsOrReReadsTheWar) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    store->addAllianceWarData(war(4, "a1"));
    const ValueMap page{{"warid", 4},
                        {"per_page_limit", 10},
                        {"item_count", 1},
                        {"page", 0},
                        {"queue_list", ValueVector{Value(ValueMap{{"id", 88}, {"uid", "u2"}})}}};
    // Without "warinfo" only the page changes.
    answer("egawd", page);
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_get_alliance_war_detail_ok"}));
    EXPECT_FALSE(posts[0].hasObject);
    EXPECT_EQ(store->getWarDetailPageData().getTotalCount(), 1);
    EXPECT_EQ(stored(), (std::set<int>{4}));

    // The same id 4 now comes with type 3 instead of 2. The set of ids cannot show this, which is
    // why the type is checked below.
    ValueMap withWar = page;
    withWar["warinfo"] = Value(war(4, "a1", 3));
    answer("egawd", withWar);
    ValueMap newWar = page;
    newWar["warinfo"] = Value(war(9, "a7"));
    answer("egawd", newWar);
    EXPECT_EQ(stored(), (std::set<int>{4, 9}));
    EXPECT_EQ(store->getAllianceWarData(4)->getType(), 3);
    EXPECT_EQ(store->getAllianceWarData(9)->getWarTag(), WAR_TAG_DEFENCE);
    // The posts are not cleared in this test, so 3 means one notice for each of the three answers,
    // with or without a war in it.
    EXPECT_EQ(posts.size(), 3u);
}

// "success" alone decides. Types 0 and 1 both appear among the accepted rows and among the silent
// ones, so the type is passed on with the notice but does not affect whether it is posted.
TEST_F(AllianceWarAnswersTest, BothSubscriptionsAnswerUnderTheWarListName) {
    struct Case {
        const char* code;
        ValueMap answer;
        bool posts;
    };
    const Case cases[] = {
        {"eswlu", {{"success", true}, {"type", 1}}, true},
        {"eswdu", {{"success", true}, {"type", 0}}, true},
        {"eswdu", {{"type", 1}}, false},
        {"eswlu", {{"type", 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.posts ? " accepted" : " without success"));
        posts.clear();
        answer(c.code, c.answer);
        if (!c.posts) {
            EXPECT_TRUE(posts.empty());
            continue;
        }
        ASSERT_EQ(names(), (std::vector<std::string>{"ui_subcribe_war_list_ui_ok"}));
        EXPECT_EQ(posts[0].object.at("type"), c.answer.at("type"));
    }
}

// Each code goes through three answers: none with a march, one with another player's, one with the
// player's own. The notice that marches changed comes first and carries the answer; the code's own
// notice follows without an object.
TEST_F(AllianceWarAnswersTest, ADisbandedOrLeftRallyStoresThePlayersMarchBeforeItsNotice) {
    struct Case {
        const char* code;
        const char* done;
    };
    const Case cases[] = {{"eatd", "ui_dismiss_alliance_troops_ok"}, {"eatr", "ui_recall_alliance_troops_ok"}};
    int id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        // A fresh id for each row, 61 and then 62, so the second code cannot pass by finding the
        // march the first one stored. The other player's marches get 161 and 162, out of the way
        // of both.
        ++id;
        // Without "queue" nothing happens.
        answer(c.code, {{"warid", 3}});
        EXPECT_TRUE(posts.empty());
        // Another player's march is not the player's to keep, yet the notices follow.
        answer(c.code, {{"queue", Value(march(id + 100, "u9", 1))}});
        EXPECT_EQ(GameUser::getInstance()->getMarchQueue(id + 100), nullptr);
        // The other player's march has posted its notices as well, so they are dropped before the
        // exact sequence for the player's own march is checked.
        posts.clear();
        const ValueMap reply{{"queue", Value(march(id, "u1", 1))}};
        answer(c.code, reply);
        ASSERT_EQ(names(), (std::vector<std::string>{"ui_march_queues_updated", c.done}));
        EXPECT_EQ(posts[0].object, reply);
        EXPECT_FALSE(posts[1].hasObject);
        // A fatal check, because the next line follows the pointer.
        ASSERT_NE(GameUser::getInstance()->getMarchQueue(id), nullptr);
        EXPECT_EQ(GameUser::getInstance()->getMarchQueue(id)->getStatus(), 1);
    }
}

// The reply names a war, yet no war may appear in the store: the notice hands the answer on and
// the store is left alone.
TEST_F(AllianceWarAnswersTest, AnUnlockedRallySlotPostsTheAnswerAndStoresNothing) {
    const ValueMap reply{{"war_id", 5}, {"member_max", 6}};
    answer("eeatml", reply);
    ASSERT_EQ(names(), (std::vector<std::string>{"ui_alliance_team_attack_unlock_ok"}));
    EXPECT_EQ(posts[0].object, reply);
    EXPECT_TRUE(stored().empty());
}

// The second row expects 0 after the first has left 3, so it also shows that the record is
// replaced rather than added to.
TEST_F(AllianceWarAnswersTest, TheEmbassyAnswersReplaceTheRecordBeforeTheirNotice) {
    struct Case {
        const char* code;
        const char* done;
        int reinforcement;
    };
    const Case cases[] = {{"eoe", "ui_get_alliance_reinforce_list_ok", 3},
                          {"ertbe", "ui_repatriate_alliance_reinforce_ok", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        // Starts at -1 because 0 is a value the second row really expects; a notice that did not
        // come would otherwise look like a correct one.
        int seenAtNotice = -1;
        int probe = 0;
        engine::NotificationCenter::getInstance().addObserver(
            &probe,
            [&seenAtNotice](const engine::Notice&) {
                seenAtNotice = AllianceDataManager::getInstance()->getEmbassyData()->getReinforcement();
            },
            c.done);
        const ValueMap reply{{"reinforcement", c.reinforcement}, {"reinforcement_max", 5},
                             {"soldiers", ValueMap{{"1001", 2}}}};
        answer(c.code, reply);
        // The observer refers to a local of this pass, so it is removed before that variable goes
        // out of scope.
        engine::NotificationCenter::getInstance().removeAllObservers(&probe);
        EXPECT_EQ(seenAtNotice, c.reinforcement);
        ASSERT_EQ(names(), (std::vector<std::string>{c.done}));
        EXPECT_EQ(posts[0].object, reply);
        EXPECT_EQ(AllianceDataManager::getInstance()->getEmbassyData()->getReinforcementMax(), 5);
    }
}

// Every row but the one for the rally slot carries data that an accepted answer could act on: the
// push would delete war 7, the detail names page 3, and the marches belong to the player. The two
// subscriptions share their success notice but have separate error names.
TEST_F(AllianceWarAnswersTest, ARefusalChangesNothingAndPostsItsOwnErrorNotice) {
    struct Case {
        const char* code;
        const char* error;
        ValueMap answer;
    };
    const Case cases[] = {
        {"egawl", "ui_get_alliance_war_error", {{"alliance_war_list", ValueVector{Value(war(1, "a1"))}}}},
        {"egawd", "ui_get_alliance_war_detail_error", {{"warinfo", Value(war(2, "a1"))}, {"page", 3}}},
        {"paw", "ui_alliance_war_data_error", {{"operation", "DEL"}, {"war_id", 7}}},
        {"eswlu", "ui_subcribe_war_list_ui_error", {{"success", true}}},
        {"eswdu", "ui_subcribe_war_detail_ui_error", {{"success", true}}},
        {"eatd", "ui_dismiss_alliance_troops_error", {{"queue", Value(march(70, "u1", 1))}}},
        {"eatr", "ui_recall_alliance_troops_error", {{"queue", Value(march(71, "u1", 1))}}},
        {"eeatml", "ui_alliance_team_attack_unlock_error", {}},
        {"eoe", "ui_get_alliance_reinforce_list_error", {{"reinforcement", 4}}},
        {"ertbe", "ui_repatriate_alliance_reinforce_error", {{"reinforcement", 4}}},
    };
    std::vector<std::string> errors{"logic_error_message"};
    for (const Case& c : cases) errors.push_back(c.error);
    watch(errors);
    // War 7 is the one the refused "paw" tries to delete. The set must still be {7} after every
    // row, which rules out both a deletion and the adding of war 1 or 2.
    AllianceDataManager::getInstance()->addAllianceWarData(war(7, "a1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        ValueMap refused = c.answer;
        refused["response_status"] = 500;
        // An arbitrary code to look for in the first notice, which shows that the handler passes
        // the refused answer along with its own error.
        refused["error_code"] = 12;
        answer(c.code, refused);
        // Ours first, then the base's notice.
        ASSERT_EQ(names(), (std::vector<std::string>{c.error, "logic_error_message"}));
        EXPECT_EQ(posts[0].object.at("error_code").asInt(), 12);
        EXPECT_EQ(stored(), (std::set<int>{7}));
        // These values have not been touched in this test, so 0 and the null marches below are the
        // untouched state. A page of 3, a reinforcement of 4 or a march 70 or 71 would mean that a
        // refused answer was read.
        EXPECT_EQ(AllianceDataManager::getInstance()->getWarDetailPageData().getCurrentPage(), 0);
        EXPECT_EQ(AllianceDataManager::getInstance()->getEmbassyData()->getReinforcement(), 0);
        EXPECT_EQ(GameUser::getInstance()->getMarchQueue(70), nullptr);
        EXPECT_EQ(GameUser::getInstance()->getMarchQueue(71), nullptr);
    }
}

}  // namespace

// The player's requests as the server receives them, their checks, and the
// research finish that waits for its answer.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/Village.h"
#include "Logic/User/Validator/BuyItemValidator.h"
#include "Logic/User/Validator/MessageValidator.h"
#include "Logic/User/Validator/ResearchValidator.h"
#include "PlayerStage.h"
#include "PlayerTables.h"

namespace {

using namespace player_stage;

// In seconds, as the queues' end times are. The clock offset given to setTimeDiff is in
// milliseconds, hence the kHour * 1000 further down.
constexpr int64_t kHour = 3600;

// Fixture for requests made through UserManager: a city with known amounts, research queues put in
// a chosen state, and tables loaded from a database file. The tests rely on sent() and told()
// handing over what was recorded and emptying it, so a bare call to either before an action drops
// what came earlier.
class PlayerRequestsTest : public PlayerStage {
protected:
    void SetUp() override {
        PlayerStage::SetUp();
        ASSERT_TRUE(player_tables::load(tables));
        // Wood, iron, food, gold and stone are exactly the cost of research 7000, so taking one
        // unit from any of them makes it unaffordable. The 100 gems cover three of item 300, which
        // cost 30.
        stock(100, 50, 10, 5, 7, 100);
    }
    static UserManager& users() { return *UserManager::getInstance(); }
    // The city's amounts: wood, iron, food, gold, stone, gems.
    static void stock(double wood, double iron, double food, double gold, double stone, double gems) {
        GameUser::getInstance()->getVillage()->fromValueMap(
            {{"wood", wood}, {"iron", iron}, {"food", food}, {"gold", gold}, {"stone", stone}, {"diamond", gems}});
    }
    // A research queue: idle, or busy for an hour.
    static void researchQueue(int id, bool busy, int techId = 0) {
        // A busy queue runs from 0 to 3600, an idle one ends at 0. The tests call this again with
        // an id already in use and count on the queue starting over, no longer pending.
        BuildingDataManager::getInstance()->addResearchQueue(
            {{"id", id}, {"status", busy ? 1 : 0}, {"techid", techId}, {"starttime", "0"},
             {"endtime", std::to_string(busy ? kHour : 0)}});
    }
    static std::shared_ptr<ResearchQueue> queue(int id) { return BuildingDataManager::getInstance()->getResearchQueue(id); }

    TableDatabaseFile tables;
};

// Equal maps whose values are also of the same kinds, nested maps and lists included.
void expectSameTypes(const Value& expected, const Value& actual, const std::string& where) {
    // The kinds are compared first because the branches below read both values as the kind of the
    // expected one. A failed ASSERT leaves only this call; the callers up the recursion carry on
    // with their next entry.
    ASSERT_EQ(expected.getType(), actual.getType()) << where;
    if (expected.getType() == Value::Type::MAP) {
        for (const auto& entry : expected.asValueMap()) {
            // Only the expected keys are walked, so an extra key in the actual map goes unseen
            // here; the test's EXPECT_EQ on the whole maps catches it. Checking count() first
            // turns a missing key into a failure with its path, such as "ui.item_params.selected",
            // instead of an exception from at().
            ASSERT_TRUE(actual.asValueMap().count(entry.first)) << where << "." << entry.first;
            expectSameTypes(entry.second, actual.asValueMap().at(entry.first), where + "." + entry.first);
        }
    } else if (expected.getType() == Value::Type::VECTOR) {
        // Equal sizes must be settled before the loop, which indexes both lists by the expected
        // one's length.
        ASSERT_EQ(expected.asValueVector().size(), actual.asValueVector().size()) << where;
        for (std::size_t i = 0; i < expected.asValueVector().size(); ++i) {
            expectSameTypes(expected.asValueVector()[i], actual.asValueVector()[i], where + "[" + std::to_string(i) + "]");
        }
    }
}

TEST_F(PlayerRequestsTest, EveryRequestGoesOutWithItsCodeAndParameterTypes) {
    // doResearch is checked before it is sent, so its row needs an idle queue 21 besides the stock
    // from SetUp.
    researchQueue(21, false);
    // Shared by the purchase and the use of a speed-up, which nest it under item_params. The 2 is
    // what QUEUE_TYPE_RESEARCH must go out as.
    const ValueMap boost{{"target_uid", "p9"}, {"queue_id", 21}, {"queue_type", 2}};
    struct Case {
        const char* code;
        std::function<void()> call;
        ValueMap params;
    };
    // Each row holds the code, the call and the exact parameters. Where a call takes fewer
    // arguments than the request has parameters, the row pins the value filled in: queueid 0 for
    // an instant research, bag_flag false for a speed-up. The selection {7, 3} goes out as 3, 7,
    // because a std::map is walked in key order.
    const std::vector<Case> cases = {
        {"gcml", [] { users().doGetMessageList(5); }, {{"chat_channel", 5}}},
        {"scm", [] { users().doSendMessage(1, "  hi\n"); }, {{"chat_channel", 1}, {"chat_message", "  hi\n"}}},
        {"r", [] { users().doResearch(7000, 21); }, {{"techid", 7000}, {"queueid", 21}}},
        {"ri", [] { users().doResearchImmediate(7000); }, {{"techid", 7000}, {"queueid", 0}}},
        {"rc", [] { users().doResearchComplete(7000, 99); }, {{"techid", 7000}, {"queueid", 99}}},
        {"cr", [] { users().doCancelResearch(21); }, {{"queueid", 21}}},
        {"gil", [] { users().doGetItemList(-1); }, {{"type", -1}}},
        {"ui", [] { users().doUseItem(300, 2, true); }, {{"item_id", 300}, {"item_nums", 2}, {"bag_flag", true}}},
        {"ui", [] { users().doUseItem(302, 1, std::map<int, int>{{7, 1}, {3, 1}}); },
         {{"item_id", 302}, {"item_nums", 1}, {"bag_flag", true},
          {"item_params", ValueMap{{"selected", ValueVector{Value(3), Value(7)}}}}}},
        {"bi", [] { users().doBuyItem(300, 3, false); }, {{"item_id", 300}, {"item_nums", 3}, {"use", false}}},
        // Unchecked: no row and no count still go.
        {"bi", [] { users().doBuyItemDirectly(999, 0, false); }, {{"item_id", 999}, {"item_nums", 0}, {"use", false}}},
        {"bi", [] { users().doBuyAndUseBoostItem(21, UserManager::QUEUE_TYPE_RESEARCH, 300, 1, "p9"); },
         {{"item_id", 300}, {"item_nums", 1}, {"use", true}, {"item_params", boost}}},
        {"ui", [] { users().doUseBoostItem(21, UserManager::QUEUE_TYPE_RESEARCH, 300, 1, "p9"); },
         {{"item_id", 300}, {"item_nums", 1}, {"bag_flag", false}, {"item_params", boost}}},
        {"qabd", [] { users().doAccelerateQueue(7, 40); }, {{"queue_type", 7}, {"queue_id", 40}}},
        {"gel", [] { users().doGetEffectList(); }, {}},
        {"ones", [] { users().doGetExchangeList(); }, {}},
        {"syncr", [] { users().doSyncResource(); }, {}},
        {"gdql", [] { users().doGetDailyQuestList(); }, {}},
        {"sdq", [] { users().doStartDailyQuest(61); }, {{"id", 61}}},
        {"dqc", [] { users().doDailyQuestCompleted(62); }, {{"id", 62}}},
        {"dqr", [] { users().doDailyQuestReward(63); }, {{"id", 63}}},
        {"dqrbvf", [] { users().doDailyQuestRewardVip(64); }, {{"id", 64}}},
        {"rdq", [] { users().doRefreshDailyQuest(2); }, {{"type", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        sent();
        c.call();
        const auto out = sent();
        // This has to be an ASSERT, since out[0] is read right after it.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].first, c.code);
        EXPECT_EQ(out[0].second, c.params);
        // Checks the kinds on their own, so that a 1 sent in place of true is caught however
        // Value's equality treats the two.
        expectSameTypes(Value(c.params), Value(out[0].second), c.code);
        // A request that goes out posts no notice.
        EXPECT_EQ(told(), Names{});
    }
}

TEST_F(PlayerRequestsTest, TheChecksRefuseWithTheirTexts) {
    // This helper and the four after it build a new validator for each check, so no text is left
    // over from an earlier one. validate() runs in its own statement because the order in which
    // make_pair's arguments are evaluated is not fixed, and getText() must come after it.
    auto research = [](int techId) {
        ResearchValidator v;
        v.setTechId(techId);
        const bool passed = v.validate();
        return std::make_pair(passed, v.getText());
    };
    auto queueCheck = [](int queueId) {
        ResearchQueueValidator v;
        v.setQueueId(queueId);
        // The technology stays the same in each queue check, so the result depends on the queue id
        // alone.
        v.setTechId(7000);
        const bool passed = v.validate();
        return std::make_pair(passed, v.getText());
    };
    auto resources = [](int techId) {
        ResearchResourceValidator v;
        v.setTechId(techId);
        const bool passed = v.validate();
        return std::make_pair(passed, v.getText());
    };
    auto purchase = [](int itemId, int count) {
        BuyItemValidator v;
        v.setItemId(itemId);
        v.setItemNums(count);
        const bool passed = v.validate();
        return std::make_pair(passed, v.getText());
    };
    auto message = [](const std::string& text) {
        MessageValidator v;
        v.setMessage(text);
        const bool passed = v.validate();
        // Checked here for each message, passed or refused, as the result pair has no place for
        // the icon.
        EXPECT_EQ(v.getIcon(), "");
        return std::make_pair(passed, v.getText());
    };
    researchQueue(21, false);
    researchQueue(22, true);
    using Result = std::pair<bool, std::string>;
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::function<Result()> check;
        Result expected;
    };
    const auto none = [] {};
    // Writes a research record under the id as text. A level of 0 still creates a record, which
    // differs from having none; both cases are in the table.
    const auto level = [](int techId, int lv) { GameUser::getInstance()->addTechDatas({{std::to_string(techId), lv}}); };
    // Limits are tested from both sides: 30 gems buy three of item 300 and 29 do not. Where two
    // faults meet, the row shows which is told: an unknown item with count 0 is reported as an
    // unknown item. Technology 7000 ends at level 2, and its step from level 1 needs a record of
    // 7100. Among blank texts, spaces and tabs are refused but a newline counts as content.
    const std::vector<Case> cases = {
        {"never researched: level-1 row", none, [&] { return research(7000); }, {true, ""}},
        {"no row", none, [&] { return research(6000); }, {false, "tech config invalid"}},
        {"at the maximum", [&] { level(7000, 2); }, [&] { return research(7000); }, {false, "tech level reach max"}},
        {"a record at level 0: its level-1 row", [&] { level(7000, 0); }, [&] { return research(7000); }, {true, ""}},
        {"required research missing", [&] { level(7000, 1); }, [&] { return research(7000); },
         {false, "pre techs invalid"}},
        {"required research met", [&] { level(7000, 1); level(7100, 1); }, [&] { return research(7000); }, {true, ""}},
        {"required building missing", none, [&] { return research(7200); }, {false, "pre buildings invalid"}},
        {"idle queue", none, [&] { return queueCheck(21); }, {true, ""}},
        {"busy queue", none, [&] { return queueCheck(22); }, {false, "research queue busy"}},
        {"no queue (id 0)", none, [&] { return queueCheck(0); }, {false, "research queue busy"}},
        {"resources equal to the cost", none, [&] { return resources(7000); }, {true, ""}},
        {"one wood short", [] { stock(99, 50, 10, 5, 7, 0); }, [&] { return resources(7000); }, {false, "W100005"}},
        {"one iron short", [] { stock(100, 49, 10, 5, 7, 0); }, [&] { return resources(7000); }, {false, "W100005"}},
        {"one food short", [] { stock(100, 50, 9, 5, 7, 0); }, [&] { return resources(7000); }, {false, "W100005"}},
        {"one gold short", [] { stock(100, 50, 10, 4, 7, 0); }, [&] { return resources(7000); }, {false, "W100005"}},
        {"one stone short", [] { stock(100, 50, 10, 5, 6, 0); }, [&] { return resources(7000); }, {false, "W100005"}},
        {"resources of an unknown research", none, [&] { return resources(6000); }, {false, "tech config invalid"}},
        {"gems equal to price x count", [] { stock(0, 0, 0, 0, 0, 30); }, [&] { return purchase(300, 3); }, {true, ""}},
        {"one gem short", [] { stock(0, 0, 0, 0, 0, 29); }, [&] { return purchase(300, 3); }, {false, "W203005"}},
        {"count 0", none, [&] { return purchase(300, 0); }, {false, "item num empty"}},
        {"no row", none, [&] { return purchase(999, 1); }, {false, "item config invalid"}},
        {"no row, count 0", none, [&] { return purchase(999, 0); }, {false, "item config invalid"}},
        {"no price", none, [&] { return purchase(301, 1); }, {false, "item config invalid"}},
        {"empty text", none, [&] { return message(""); }, {false, "can't be empty"}},
        {"spaces and a tab", none, [&] { return message("   \t"); }, {false, "can't all be blank characters"}},
        {"a space and a newline", none, [&] { return message(" \n"); }, {true, ""}},
        {"one non-ASCII character", none, [&] { return message("\xc3\xa9"); }, {true, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        EXPECT_EQ(c.check(), c.expected);
        // Puts research records and amounts back as SetUp left them, so a case's setup does not
        // reach the next one. The queues need no such step, as no case changes them.
        GameUser::getInstance()->getTechDatas().clear();
        stock(100, 50, 10, 5, 7, 100);
    }
}

TEST_F(PlayerRequestsTest, TheInstantResearchPriceIsPaidExactly) {
    ResearchImmediateResourceValidator priced;
    priced.setTechId(7000);
    // With nothing in stock, the price has to cover the whole cost of the research, and there are
    // no gems to pay it.
    stock(0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(priced.validate());
    EXPECT_EQ(priced.getText(), "W203005");
    // The price is taken from the validator after validate() has run, so the test holds whatever
    // the tables make it.
    const double price = priced.getDiamond();
    // A price of 0 would make the second case below a city with minus one gem, which proves
    // nothing about the limit.
    ASSERT_GT(price, 0);
    for (const auto& [gems, passes] : std::vector<std::pair<double, bool>>{{price, true}, {price - 1, false}}) {
        SCOPED_TRACE(gems);
        // The other five amounts stay at 0 as when the price was read; only the gems differ, so
        // the same price applies to both cases.
        stock(0, 0, 0, 0, 0, gems);
        ResearchImmediateResourceValidator v;
        v.setTechId(7000);
        EXPECT_EQ(v.validate(), passes);
    }
}

TEST_F(PlayerRequestsTest, ARefusedRequestSendsNothingAndPostsOneNotice) {
    researchQueue(21, false);
    researchQueue(22, true);
    // Level 2 is the maximum of 7000, so it fails the research check. Technology 7100 has no
    // record and passes that check, which lets its rows reach the queue check.
    GameUser::getInstance()->addTechDatas({{"7000", 2}});
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    const std::vector<Case> cases = {
        // The research check fails first: the busy queue is not what is told.
        {"research at its maximum on a busy queue", [] { users().doResearch(7000, 22); }, "tech level reach max"},
        {"research on a busy queue", [] { users().doResearch(7100, 22); }, "research queue busy"},
        {"research without a queue", [] { users().doResearch(7100, 0); }, "research queue busy"},
        {"instant research at its maximum", [] { users().doResearchImmediate(7000); }, "tech level reach max"},
        {"purchase of no count", [] { users().doBuyItem(300, 0, true); }, "item num empty"},
        {"speed-up purchase of an unknown item",
         [] { users().doBuyAndUseBoostItem(22, UserManager::QUEUE_TYPE_RESEARCH, 999, 1, "p1"); },
         "item config invalid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are emptied, so that what is read after the call comes from this case
        // alone.
        sent();
        told();
        c.call();
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(objectOf("ui_error_message"), (ValueMap{{"icon", "icon_tip0"}, {"text", c.text}}));
        // The whole list is compared: a second notice, for instance from a later check that still
        // ran, would fail here.
        EXPECT_EQ(told(), Names{"ui_error_message+"});
    }
    // A city one stone short cannot start a research.
    GameUser::getInstance()->getTechDatas().clear();
    // Queue 21 is idle and 7000 has no record any more, so the one missing stone, 6 of 7, is the
    // only thing left to refuse.
    stock(100, 50, 10, 5, 6, 100);
    users().doResearch(7000, 21);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(objectOf("ui_error_message").at("text").asString(), "W100005");
}

TEST_F(PlayerRequestsTest, AResearchFinishWaitsForItsAnswerAndIsGivenBackOnARefusal) {
    struct Case {
        const char* what;
        std::function<void()> outcome;
        bool stillPending;
    };
    // An error, an answer that leaves out the queue and one that brings it all end the wait.
    // Without an answer the wait ends by itself: 30000 ms after the request the queue is given
    // back, at 29000 ms it is not yet.
    const std::vector<Case> cases = {
        {"error answer", [] { answer("erc", {{"response_status", 500}}); }, false},
        {"answer without its queue", [] { answer("erc", {{"node", ValueMap{{"7000", 1}}}}); }, false},
        {"answer with its queue",
         [] { answer("erc", {{"queue", ValueMap{{"id", 21}, {"status", 0}, {"endtime", "0"}}}}); }, false},
        {"30 s of the server clock", [] { GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 30000); },
         false},
        {"29 s", [] { GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 29000); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One millisecond past the end at 3600 s, so the research is due. It is set again for each
        // case because the last two move the clock.
        GameUser::getInstance()->setTimeDiff(kHour * 1000 + 1);
        researchQueue(21, true, 7000);
        sent();
        users().doResearchComplete(7000, 21);
        ASSERT_EQ(sent().size(), 1u);
        // Neither free for a new research nor due again.
        EXPECT_TRUE(queue(21)->isPending());
        EXPECT_FALSE(queue(21)->isIdle());
        // Sending the finish does not end the research locally: the status stays busy until the
        // outcome.
        EXPECT_EQ(queue(21)->getStatus(), 1);
        c.outcome();
        EXPECT_EQ(queue(21)->isPending(), c.stillPending);
    }
    // One that cannot go out changes nothing.
    researchQueue(21, true, 7000);
    // With the connection down the finish cannot be sent. The queue must not be marked as pending
    // then, or it would wait for an answer to a request that never left.
    transport.connected = false;
    users().doResearchComplete(7000, 21);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(queue(21)->isPending());
}

// Two finishes on their way: an answer that replaces no queue, or a refusal,
// gives back only the queue it answered, the other still waits.
TEST_F(PlayerRequestsTest, AFinishsRefusalGivesBackOnlyTheQueueItAnswered) {
    struct Case {
        const char* what;
        std::function<void()> outcome;
        // The id of the queue that must stop waiting; the other of 21 and 22 must still be
        // pending.
        int givenBack;
    };
    // An answer is matched by the technology in its node: 7100 belongs to queue 22. 7200 belongs
    // to queue 23, which is busy but has sent no finish, so it matches nothing waiting and the
    // answer falls to the earliest finish, that of 21.
    const std::vector<Case> cases = {
        // A refusal names no queue: the finish that went first is answered first.
        {"error answer", [] { answer("erc", {{"response_status", 500}}); }, 21},
        {"answer naming the second technology", [] { answer("erc", {{"node", ValueMap{{"7100", 1}}}}); }, 22},
        {"answer naming no waiting technology", [] { answer("erc", {{"node", ValueMap{{"7200", 1}}}}); }, 21},
        {"answer without node", [] { answer("erc", {}); }, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->setTimeDiff(kHour * 1000 + 1);
        // Queue 22 is added before 21 although 21 sends first, so picking by order of adding would
        // give back the wrong one.
        researchQueue(22, true, 7100);
        researchQueue(21, true, 7000);
        researchQueue(23, true, 7200);
        users().doResearchComplete(7000, 21);
        // The second between the two requests gives them different times, which makes 21 clearly
        // the earlier. It is far below the 30 s limit, so neither wait runs out by itself.
        GameUser::getInstance()->setTimeDiff(GameUser::getInstance()->getTimeDiff() + 1000);
        users().doResearchComplete(7100, 22);
        c.outcome();
        for (const int id : {21, 22}) {
            SCOPED_TRACE(id);
            // Checks both queues: the one answered is free of its wait, and the other is
            // untouched.
            EXPECT_EQ(queue(id)->isPending(), id != c.givenBack);
        }
        // The other one's own answer gives it back in its turn.
        answer("erc", {{"response_status", 500}});
        // Whichever queue was left waiting is now the earliest finish, so this refusal, which
        // names no queue, falls to it and neither is pending.
        EXPECT_FALSE(queue(21)->isPending());
        EXPECT_FALSE(queue(22)->isPending());
    }
}

}  // namespace

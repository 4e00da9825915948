/*
 * Drives the building manager's requests and answers against the test city and a transport that
 * records instead of sending. A request either leaves one recorded message or is refused with a
 * ui_error_message notice; expectSent and expectRefused check that outcome and then clear the
 * record, so several calls can follow each other in one test. Answers travel the other way: they
 * are handed to ExtensionHandler, the Director is stepped, and the city's records are read
 * afterwards. The last test fixes the list of answer codes the manager registers and their order.
 */
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/BuildingManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "CityFixture.h"
#include "Constants/ValueMapUtils.h"
#include "LogCapture.h"
#include "Data/Building/Building.h"
#include "Data/Queue/BuildingQueue.h"
#include "core/Director.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;

class BuildingManagerTest : public CityFixture {
protected:
    void SetUp() override {
        CityFixture::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        CityFixture::TearDown();
    }
    static BuildingManager* manager() { return BuildingManager::getInstance(); }

    // The one request sent, as "code" and its parameters.
    void expectSent(const std::string& code, const ValueMap& params) {
        // The ASSERT guards the indexing below it; when it fails it leaves only this helper, not
        // the test that called it. Parameters are compared as a whole map, so an extra parameter
        // fails as much as a missing one.
        const auto sent = transport.sent();
        ASSERT_EQ(sent.size(), 1u) << code;
        EXPECT_EQ(sent[0].getCommand(), code);
        EXPECT_EQ(sent[0].getParams(), params) << code;
        EXPECT_FALSE(sent[0].getAsync());
        transport.clear();
    }
    // The refusal notice of a request that was not sent.
    void expectRefused(const std::string& text) {
        // Expects exactly one notice, so a refusal that posts something else besides cannot be
        // checked here. Clearing the posts at the end lets the next refusal start from zero again.
        EXPECT_TRUE(transport.sent().empty());
        ASSERT_EQ(posts.size(), 1u) << text;
        EXPECT_EQ(posts[0].first, "ui_error_message");
        EXPECT_EQ(posts[0].second, (ValueMap{{"icon", "icon_tip0"}, {"text", text}}));
        posts.clear();
    }

    RecordingPlatformClient transport;
    // Declared after transport, whose address it is given, so that it is destroyed before it.
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(BuildingManagerTest, EachRequestGoesOutWithItsCodeAndParameters) {
    struct Case {
        const char* code;
        std::function<void()> call;
        ValueMap params;
    };
    // The queue id shows who does the work. A normal upgrade or removal is given the idle builder
    // 11, which the manager finds by itself, and an instant upgrade sends 0 because it takes no
    // builder. Finishing, freeing and cancelling pass on the caller's queue, here 12, the one
    // working on building 5.
    const std::vector<Case> cases = {
        {"bu", [] { manager()->doUpgrade(2); }, {{"id", 2}, {"queueid", 11}}},
        {"bui", [] { manager()->doUpgradeImmediate(2); }, {{"id", 2}, {"queueid", 0}}},
        {"bc", [] { manager()->doComplete(12); }, {{"queueid", 12}}},
        {"bf", [] { manager()->doFree(12); }, {{"queueid", 12}}},
        {"br", [] { manager()->doRemove(3); }, {{"id", 3}, {"queueid", 11}}},
        {"bbu", [] { manager()->doBurnUp(3); }, {{"id", 3}}},
        {"cbu", [] { manager()->doCancelUpgrade(12); }, {{"queueid", 12}}},
        {"bep", [] { manager()->doExchangePosition(3, 4); }, {{"building_id", 3}, {"to_pos", 4}}},
        {"ui", [] { manager()->doBoost(7, 12, 3); },
         {{"item_id", 12}, {"item_nums", 3}, {"bag_flag", false},
          {"item_params", ValueMap{{"queue_id", 7}, {"queue_type", 1}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh city for each row: bc leaves queue 12 waiting for its answer, and bf and cbu
        // name the same queue afterwards. The reset also empties posts, so the check below sees
        // just this row's notices.
        resetCity();
        c.call();
        expectSent(c.code, c.params);
        EXPECT_TRUE(posts.empty());
    }
    // Construction on the lot of a farm that is gone.
    resetCity();
    // Only the status changes; a record added under a known id keeps the fields that are not
    // given, so the farm still belongs to lot 3 but no longer occupies it.
    store()->addBuilding({{"id", 3}, {"status", -1}});
    manager()->doConstruct(3, 101800);
    expectSent("bnc", {{"pos", 3}, {"itemid", 101800}, {"queueid", 11}});
    // An instant construction needs no idle builder.
    allBuildersBusy();
    // Lot 3 is still free here, since sending the first construction changed no building record;
    // that waits for the server's answer.
    manager()->doConstructImmediate(3, 101800);
    expectSent("bnci", {{"pos", 3}, {"itemid", 101800}, {"queueid", 0}});
}

TEST_F(BuildingManagerTest, ARefusalPostsTheFirstFailingChecksTextAndSendsNothing) {
    manager()->doConstruct(3, 101800);  // the farm stands there
    expectRefused("building status invalid");
    // Missing pre-items come before missing resources.
    setResources(0, 0, 0, 0, 0, 0);
    // Both checks would fail now, as the farm's upgrade asks for items the city does not own and
    // the resources are all 0. The text that arrives shows which check runs first.
    manager()->doUpgrade(3);
    expectRefused("preItems invalid");
    manager()->doUpgradeImmediate(4);  // at the top
    expectRefused("");
    manager()->doComplete(99);
    expectRefused("building queue invalid");
    manager()->doRemove(5);
    expectRefused("W100001");
    manager()->doBurnUp(5);
    expectRefused("building status invalid");
    manager()->doFree(11);
    expectRefused("BuildingFreeValidator: building queue invalid");
    // A missing building posts its own notice first; the refusal's text is empty.
    manager()->doUpgrade(99);
    EXPECT_EQ(postNames(), (std::vector<std::string>{"building_not_exists", "ui_error_message"}));
    EXPECT_EQ(posts[1].second.at("text"), Value(""));
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(BuildingManagerTest, AnExtraBuilderWithoutItsEffectIsNoIdleBuilder) {
    store()->addBuilding({{"id", 3}, {"status", -1}});
    // Builder 11 stays idle but becomes type 2, and builder 12 is busy, so nobody is left to take
    // the job. Building 2 could otherwise be removed, which leaves the missing builder as the
    // reason for W100000.
    store()->addBuildingQueue({{"id", 11}, {"type", 2}});
    manager()->doConstruct(3, 101800);
    expectRefused("building queue invalid");
    manager()->doRemove(2);
    expectRefused("W100000");
}

TEST_F(BuildingManagerTest, AFinishWaitsForItsAnswerAndIsGivenBackWhenItCannotGo) {
    // The pointer is kept for the whole test, because the answer must update this same record in
    // place. Were the record replaced, the last checks would still see the old state.
    const std::shared_ptr<BuildingQueue> queue = store()->getBuildingQueue(12);
    // With no connection the finish is not sent and the pending mark is taken back. If it stayed
    // set, the second doComplete would be refused and the player could not try again.
    transport.connected = false;
    manager()->doComplete(12);
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_FALSE(queue->isPending());
    EXPECT_EQ(queue->getStatus(), 1);

    transport.connected = true;
    manager()->doComplete(12);
    expectSent("bc", {{"queueid", 12}});
    EXPECT_TRUE(queue->isPending());
    EXPECT_EQ(queue->getStatus(), 1);  // the client's own record is not made idle
    EXPECT_FALSE(queue->isIdle());
    // Not sent twice while the answer is out.
    manager()->doComplete(12);
    expectRefused("building queue invalid");
    // The server's answer ends the wait.
    ExtensionHandler::getInstance()->handle(
        {{"cmd", "ebc"}, {"params", ValueMap{{"building", ValueMap{{"id", 5}, {"level", 2}, {"status", 0}}},
                                             {"queue", builder(12, 0, -1, 5)}}}});
    // The handled answer takes effect in this step, which lets no time pass. It gives queue 12
    // status 0 with an end one second ago, and building 5 level 2.
    engine::Director::getInstance().step(0.0f);
    EXPECT_FALSE(queue->isPending());
    EXPECT_TRUE(queue->isIdle());
    EXPECT_EQ(store()->getBuilding(5)->getLevel(), 2);
}

// Values held in range while an answer is read are told once a kind, with
// the answer's code; an answer that reads as sent tells nothing.
TEST_F(BuildingManagerTest, AnAnswerTellsOnceAKindWhatItsRecordsClamped) {
    const auto count = [](const LogCapture& log) {
        int told = 0;
        for (const std::string& line : log.lines()) told += line.find("ebc answer:") != std::string::npos;
        return told;
    };
    ValueMap queue = builder(12, 0, -1, 5);
    // The start is given as text and the end as a number, and both lie outside the range, hence
    // the count of 2. Held in range, the start ends up at the top and the end at the bottom, which
    // adds a line of its own. With the one for the level that makes three lines.
    queue["starttime"] = "9223372036854775807";
    queue["endtime"] = Value(INT64_MIN);
    {
        LogCapture log;
        ExtensionHandler::getInstance()->handle(
            {{"cmd", "ebc"}, {"params", ValueMap{{"building", ValueMap{{"id", 5}, {"level", Value(INT64_MAX)}}},
                                                 {"queue", queue}}}});
        engine::Director::getInstance().step(0.0f);
        EXPECT_EQ(store()->getBuilding(5)->getLevel(), kMaxServerLevel);
        EXPECT_TRUE(log.contains("ebc answer: levels clamped (1)"));
        EXPECT_TRUE(log.contains("ebc answer: queue times clamped (2)"));
        // Held in range, the start lies after the end.
        EXPECT_TRUE(log.contains("ebc answer: times starting after their end (1)"));
        EXPECT_EQ(count(log), 3);
    }
    // A new capture, so that the lines of the first answer are not counted against this clean one.
    LogCapture log;
    ExtensionHandler::getInstance()->handle(
        {{"cmd", "ebc"}, {"params", ValueMap{{"building", ValueMap{{"id", 5}, {"level", 3}}},
                                             {"queue", builder(12, 0, -1, 5)}}}});
    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(store()->getBuilding(5)->getLevel(), 3);
    EXPECT_EQ(count(log), 0);
}

TEST_F(BuildingManagerTest, OneManagerRegistersEveryBuildingAnswer) {
    std::vector<BuildingManager*> seen(3, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector that does not grow, and all are joined before
    // the slots are read, so no lock is needed.
    for (int i = 0; i < 3; ++i) threads.emplace_back([&seen, i] { seen[i] = BuildingManager::getInstance(); });
    for (std::thread& t : threads) t.join();
    for (BuildingManager* m : seen) EXPECT_EQ(m, manager());
    std::vector<std::string> codes;
    for (const auto& registration : BuildingManager::registrations()) {
        codes.push_back(registration.first);
        EXPECT_NE(registration.second, nullptr);
    }
    // The building answers and the prison, grave, casino, hospital, watchtower
    // and stronghold rows in their one order.
    std::vector<std::string> expected = {"ebbu", "ebc",  "ebnc", "ebnci", "ebf", "ebr",   "ebu",  "ebui",
                                         "eost", "eop",  "psl",  "egcal", "erca", "eec",  "emchn", "egci",
                                         "ecbu", "egshi", "ebep"};
    // The casino rows come last, and their codes are taken from the commands themselves. Comparing
    // the whole list then catches a missing, doubled or misplaced code.
    for (const auto* command : {&casino_command::INFO, &casino_command::REWARD, &casino_command::CHEST_CHOOSE,
                                &casino_command::CHEST_REWARD, &casino_command::MODE_CHANGE}) {
        expected.push_back(command->response);
    }
    EXPECT_EQ(codes, expected);
    // A registered code reaches its handler.
    ExtensionHandler::getInstance()->handle({{"cmd", "ebbu"}, {"params", ValueMap{{"id", 3}}}});
    engine::Director::getInstance().step(0.0f);
    EXPECT_EQ(store()->getBuilding(3)->getStatus(), -1);
}

/*
 * Drives BattleManager from both ends: its do... calls are made against a recording transport, and
 * server answers are handed to ExtensionHandler. A call either sends one request, posts a refusal
 * notice, or does nothing when the queue or tile is unknown. Collecting a finished queue sets its
 * status to 0 at once and leaves a mark, which the answer or a time-out ends. Without a usable
 * answer the status goes back to 1 and a notice is posted. The cases share one manager and one
 * player, so the tables reset the player before each row.
 */
#include "Data/GameUser.h"
#include "Logic/Battle/BattleManager.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../../support/LogCapture.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "Config/World/TileDesc.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/World/TileData.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "TroopFixture.h"
#include "core/Director.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;
using Kind = BattleManager::QueueKind;

class BattleManagerTest : public TroopFixture {
protected:
    // The base set-up runs first. The transport must count as connected and as having a user
    // before it is put in place, since a collection that cannot go out changes nothing and the
    // cases here start from one that can.
    void SetUp() override {
        TroopFixture::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override {
        transportStandIn_.end();
        TroopFixture::TearDown();
    }

    // The one request sent, as its code and parameters.
    void expectSent(const std::string& code, const ValueMap& params) {
        const auto sent = transport.sent();
        // A fatal failure here leaves only this helper: the calling test runs on, and the list is
        // not cleared for its next check.
        ASSERT_EQ(sent.size(), 1u) << code;
        EXPECT_EQ(sent[0].getCommand(), code);
        EXPECT_EQ(sent[0].getParams(), params) << code;
        EXPECT_FALSE(sent[0].getAsync());
        // Cleared so that the next call is again checked as the only request sent.
        transport.clear();
    }
    // The refusal notice of a request that was not sent.
    void expectRefused(const std::string& text) {
        // A refusal has two halves: nothing may reach the transport, and exactly one notice may be
        // posted. The posts are cleared afterwards so that the next table row starts from none.
        EXPECT_TRUE(transport.sent().empty());
        ASSERT_EQ(posts.size(), 1u) << text;
        EXPECT_EQ(posts[0].first, "ui_error_message");
        EXPECT_EQ(posts[0].second, (ValueMap{{"icon", "icon_tip0"}, {"text", text}}));
        posts.clear();
    }
    // The id of the tile (15, 7) of server 3.
    static int64_t tileId() { return TileData::generateId({15, 7, 3}); }
    // A map answer's tile at (15, 7) of server 3.
    static void putTile(int type, int resourceId = 0) {
        const ValueMap tile{{"x", 15}, {"y", 7}, {"server_id", 3}, {"type", type}, {"resource_tile_id", resourceId}};
        WorldDataManager::getInstance()->addTileDatas({{"map_data", ValueVector{Value(tile)}}});
    }
    // Hands in an answer the way the server's messages arrive, by its code, and then runs one
    // frame of zero seconds. Work left for the next frame gets done while the time-out of a
    // waiting collection does not move on.
    void answer(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        engine::Director::getInstance().step(0.0f);
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(BattleManagerTest, EachRequestGoesOutWithItsCodeAndParameters) {
    struct Case {
        const char* code;
        std::function<void()> call;
        ValueMap params;
    };
    // Healing counts are given by number but go out keyed by the id as text: {{1001, 5}, {1002,
    // 3}} becomes a "soldiers" map with "1001" = 5 and "1002" = 3. Calls without arguments send an
    // empty map.
    const std::vector<Case> cases = {
        {"st", [] { manager()->doSoldierTraining(21, 1001, 30); },
         {{"queueid", 21}, {"soldier_id", 1001}, {"soldier_nums", 30}}},
        // No check: a count of 0 and an unknown kind go out as they are.
        {"st", [] { manager()->doSoldierTraining(21, 4040, 0); },
         {{"queueid", 21}, {"soldier_id", 4040}, {"soldier_nums", 0}}},
        {"sti", [] { manager()->doSoldierTrainingImmediate(21, 1001, 30); },
         {{"queueid", 21}, {"soldier_id", 1001}, {"soldier_nums", 30}}},
        {"stc", [] { manager()->doSoldierTrainingComplete(22); }, {{"queueid", 22}}},
        {"cst", [] { manager()->doCancelSoldierTraining(22); }, {{"queueid", 22}}},
        {"sr", [] { manager()->doSoldierRecover({{1001, 5}, {1002, 3}}); },
         {{"soldiers", ValueMap{{"1001", 5}, {"1002", 3}}}}},
        {"sri", [] { manager()->doSoldierRecoverImmediate({{1001, 2}}); }, {{"soldiers", ValueMap{{"1001", 2}}}}},
        {"src", [] {
             // Healing can be collected only from its end, 60 s after kNow, so the clock is moved
             // there first. The request carries the 7 it was given although the player's healing
             // queue is 41: the end time checked is that of the one hospital queue.
             engine::Clock::setMillis(kNow + 60 * 1000);
             GameUser::getInstance()->setTimeDiff(0);
             manager()->doSoldierRecoverComplete(7);
         },
         {{"queueid", 7}}},
        {"csr", [] { manager()->doCancelSoldierRecover(41); }, {{"queueid", 41}}},
        {"dhs", [] { manager()->doDismissHospitalSoldier(1001, 2); },
         {{"dismiss_soldier_id", 1001}, {"dismiss_soldier_nums", 2}}},
        {"sd", [] { manager()->doSoldierDissmiss(1001, 50); }, {{"soldier_id", 1001}, {"soldier_nums", 50}}},
        {"tt", [] { manager()->doTrapTraining(31, 5001, 10); }, {{"queueid", 31}, {"trap_id", 5001}, {"trap_nums", 10}}},
        {"tti", [] { manager()->doTrapTrainingImmediate(31, 5001, 10); },
         {{"queueid", 31}, {"trap_id", 5001}, {"trap_nums", 10}}},
        {"ttc", [] { manager()->doTrapTrainingComplete(32); }, {{"queueid", 32}}},
        {"ctt", [] { manager()->doCancelTrapTraining(32); }, {{"queueid", 32}}},
        {"td", [] { manager()->doTrapDissmiss(5001, 40); }, {{"trap_id", 5001}, {"trap_nums", 40}}},
        {"gsi", [] { manager()->doGetSoldierInfo(); }, {}},
        {"tas", [] { manager()->doTutorialAddSoldier(); }, {}},
        {"gwai", [] { manager()->doGetTrapInfo(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The collections among the calls set their queue's status to 0, so each row needs the
        // player's queues as they were.
        resetPlayer();
        engine::Clock::setMillis(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        c.call();
        expectSent(c.code, c.params);
        // A request that goes out posts nothing, and that includes a collection, which has just
        // changed its queue's status.
        EXPECT_TRUE(posts.empty());
    }
}

TEST_F(BattleManagerTest, ARefusalPostsTheFirstFailingChecksTextAndSendsNothing) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    // The counts sit right at the limits: 51 traps break the cap while 50 pass it and fail only on
    // the price, and 51 soldiers or 41 traps are one more than the player owns. A count of -3 gets
    // the same "empty" text as 0 would.
    const std::vector<Case> cases = {
        // The instant order's first check fails: the price check never runs.
        {"instant above the building cap", [] { manager()->doSoldierTrainingImmediate(21, 1001, 110); },
         "soldier nums invalid"},
        {"instant short of diamonds", [] { manager()->doSoldierTrainingImmediate(21, 1001, 50); }, "W203005"},
        {"instant locked", [] { manager()->doSoldierTrainingImmediate(21, 1002, 1); }, "W100004"},
        {"instant traps above the cap", [] { manager()->doTrapTrainingImmediate(31, 5001, 51); }, "trap num invalid"},
        {"instant traps short of diamonds", [] { manager()->doTrapTrainingImmediate(31, 5001, 50); }, "W203005"},
        {"heal nothing", [] { manager()->doSoldierRecover({}); }, "soldier recover nums empty"},
        {"heal too many", [] { manager()->doSoldierRecover({{1001, 6}}); }, "soldier recover nums reach max"},
        {"heal now too many", [] { manager()->doSoldierRecoverImmediate({{1002, 4}}); },
         "soldier recover immediate: nums reach max"},
        {"collect healing early", [] { manager()->doSoldierRecoverComplete(41); }, "recover queue is not expired"},
        {"dismiss none", [] { manager()->doSoldierDissmiss(1001, 0); }, "soldier nums empty"},
        {"dismiss more than owned", [] { manager()->doSoldierDissmiss(1001, 51); }, "soldier num invalid"},
        {"dismiss traps not owned", [] { manager()->doTrapDissmiss(5001, 41); }, "trap num invalid"},
        {"dismiss traps none", [] { manager()->doTrapDissmiss(5001, -3); }, "trap nums empty"},
        {"scout without an idle march", [] {
             // This puts march 51, the player's only idle one, back with status 1, so no march is
             // left to send.
             user()->addMarchQueue(march(51, 1));
             manager()->doScout(tileId());
         },
         "W101001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        // The last value is the diamonds. Only the rows that expect W203005 get 40, too few for
        // their price; the others get 100. The text is compared as a std::string because comparing
        // two char pointers would compare addresses.
        setResources(10000, 10000, 10000, 10000, 10000, c.text == std::string("W203005") ? 40 : 100);
        c.call();
        expectRefused(c.text);
    }
}

// The march type follows the tile's kind, and for types 6 and Monster it also needs the resource
// description that the tile names. Where no type is found the request still goes out, only without
// "march_type".
TEST_F(BattleManagerTest, AScoutNamesTheTileAndTheMarchKindOfWhatStandsOnIt) {
    TileDesc::addTileDesc({{"id", 900}, {"type", 2}});   // a resource field
    TileDesc::addTileDesc({{"id", 901}, {"type", 1}});   // a monster resource
    struct Case {
        const char* what;
        int type;
        int resourceId;
        int marchType;  // 0: left out
    };
    const std::vector<Case> cases = {
        {"kingdom city", TileData::KingdomCity, 0, 43}, {"city", TileData::City, 0, 6},
        {"camp", TileData::Camp, 0, 27},                {"resource field", 6, 900, 28},
        {"monster resource", TileData::Monster, 901, 28}, {"blocked", TileData::Blocked, 0, 0},
        {"field without a description", 6, 555, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row puts its tile at the same place, so it replaces the one before and the tile id
        // stays the same.
        putTile(c.type, c.resourceId);
        manager()->doScout(tileId());
        // The queue id is the idle march, 51. No answer is given in between, so that march stays
        // idle and serves every row.
        ValueMap expected{{"queueid", 51}, {"map_id", 14015}, {"endX", 15}, {"endY", 7}, {"to_server", 3}};
        if (c.marchType != 0) expected["march_type"] = c.marchType;
        expectSent("s", expected);
    }
    // A tile that is not loaded: nothing at all.
    manager()->doScout(88);
    // The manager stays silent here, while ScoutValidator on its own refuses such a tile with
    // "tile data error".
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_TRUE(posts.empty());
    // The two descriptions were added through static calls and are not part of the fixture, so the
    // tables have to be emptied for the tests that follow.
    emptyTablesAtTheEngineReset();
}

TEST_F(BattleManagerTest, ACollectionMarksItsQueueUntilTheAnswer) {
    const std::shared_ptr<TrainingQueue> training = user()->getTrainingQueue(22);
    manager()->doSoldierTrainingComplete(22);
    expectSent("stc", {{"queueid", 22}});
    // The status drops to 0 as soon as the request is out. It is 0 after the answer too, so the
    // status alone cannot tell a waiting collection from a finished one; isCollecting does.
    EXPECT_EQ(training->getStatus(), 0);  // before any answer
    EXPECT_TRUE(manager()->isCollecting(Kind::Training, 22));
    // The answer brings the queue itself, now with status 0, and the new total of the soldiers.
    // The 60 replaces the barrack's count and is not added to it.
    answer("estc", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}});
    EXPECT_FALSE(manager()->isCollecting(Kind::Training, 22));
    EXPECT_EQ(training->getStatus(), 0);
    EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 60);

    // A queue the player does not have: nothing sent, nothing posted.
    posts.clear();
    // A queue that does not exist is no refusal, so unlike a failed check it gives no notice.
    manager()->doSoldierTrainingComplete(99);
    manager()->doTrapTrainingComplete(99);
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_TRUE(posts.empty());
}

TEST_F(BattleManagerTest, ACollectionRefusedOrMalformedGetsItsQueueBack) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* code;
        ValueMap answer;
        Kind kind;
        int queueId;
        const char* notice;
    };
    // A refusal is any of the statuses 300, 400 and 500 here, and an answer without a usable
    // "queue" has the same effect even with no status at all. Only one row names its queue id, so
    // in the others the waiting collection has to be found from the answer's code.
    const std::vector<Case> cases = {
        {"training refused", [] { manager()->doSoldierTrainingComplete(22); }, "estc",
         {{"response_status", 400}, {"error_code", 1203}}, Kind::Training, 22, "ui_training_queues_updated"},
        {"training refused naming its queue", [] { manager()->doSoldierTrainingComplete(22); }, "estc",
         {{"response_status", 500}, {"queueid", 22}}, Kind::Training, 22, "ui_training_queues_updated"},
        {"training answer without its queue", [] { manager()->doSoldierTrainingComplete(22); }, "estc",
         {{"soldier", soldiers(1001, 60, 1)}}, Kind::Training, 22, "ui_training_queues_updated"},
        {"trap refused", [] { manager()->doTrapTrainingComplete(32); }, "ettc", {{"response_status", 300}},
         Kind::Trap, 32, "ui_trap_queues_updated"},
        {"trap answer malformed", [] { manager()->doTrapTrainingComplete(32); }, "ettc", {{"queue", "32"}},
         Kind::Trap, 32, "ui_trap_queues_updated"},
        {"healing refused", [] {
             engine::Clock::setMillis(kNow + 60 * 1000);
             GameUser::getInstance()->setTimeDiff(0);
             manager()->doSoldierRecoverComplete(41);
         },
         "esrc", {{"response_status", 400}}, Kind::Hospital, 41, "ui_recover_queues_updated"},
        {"healing answer malformed", [] {
             engine::Clock::setMillis(kNow + 60 * 1000);
             GameUser::getInstance()->setTimeDiff(0);
             manager()->doSoldierRecoverComplete(41);
         },
         "esrc", {{"queue", 1}}, Kind::Hospital, 41, "ui_recover_queues_updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        engine::Clock::setMillis(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        c.call();
        ASSERT_EQ(transport.sent().size(), 1u);
        transport.clear();
        // The queue is looked up again at each call, so the check also holds if the answer put a
        // new queue object in place. The player has a single hospital queue, which is why no id is
        // used for it.
        const auto status = [&c] {
            if (c.kind == Kind::Training) return user()->getTrainingQueue(c.queueId)->getStatus();
            if (c.kind == Kind::Trap) return user()->getTrapQueue(c.queueId)->getStatus();
            return user()->getHospitalQueue()->getStatus();
        };
        // Confirms that the collection really took the status away; otherwise the 1 expected after
        // the answer would prove nothing.
        EXPECT_EQ(status(), 0);
        // Cleared here so that the notice found below can only come from the answer.
        posts.clear();
        answer(c.code, c.answer);
        EXPECT_EQ(status(), 1);
        EXPECT_FALSE(manager()->isCollecting(c.kind, c.queueId));
        const Names names = postNames();
        // Searches for the notice and does not compare the whole list, because an answer with an
        // error status can post further notices of its own.
        EXPECT_NE(std::find(names.begin(), names.end(), c.notice), names.end());
    }
}

TEST_F(BattleManagerTest, ACollectionWithoutAnAnswerGetsItsQueueBackAfterTheTimeOut) {
    const std::shared_ptr<TrapQueue> trap = user()->getTrapQueue(32);
    manager()->doTrapTrainingComplete(32);
    EXPECT_EQ(trap->getStatus(), 0);
    // A second ask while the first waits keeps the first status; its wait counts from it.
    engine::Director::getInstance().step(10.0f);
    // The queue's status is already 0 at this point. The mark must keep the 1 it noted at the
    // first ask, or the time-out would put back a 0.
    manager()->doTrapTrainingComplete(32);
    EXPECT_EQ(transport.sent().size(), 2u);
    // With a time-out of T seconds, T + 9 have now passed since the first ask but only T - 1 since
    // the second, and the queue is still waiting. So the second ask starts the wait anew.
    engine::Director::getInstance().step(BattleManager::kMarkTimeoutSeconds - 1.0f);
    EXPECT_EQ(trap->getStatus(), 0);
    EXPECT_TRUE(posts.empty());
    // This makes T + 0.5 seconds since the second ask, which ends the mark and gives the status
    // back.
    engine::Director::getInstance().step(1.5f);
    EXPECT_EQ(trap->getStatus(), 1);
    EXPECT_FALSE(manager()->isCollecting(Kind::Trap, 32));
    // Two requests went out, but they share one mark, so one notice is posted.
    EXPECT_EQ(postNames(), Names{"ui_trap_queues_updated"});
    // A late answer is still applied.
    answer("ettc", {{"queue", queue(32, 0, -1, "trap_id", 5001)}, {"trap", traps(5001, 50, 1)}});
    // The time-out had put the status back to 1, and the late answer sets it to 0 again without
    // needing a mark.
    EXPECT_EQ(trap->getStatus(), 0);

    // A mark the server's answer ended does not time out.
    manager()->doSoldierTrainingComplete(22);
    answer("estc", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}});
    posts.clear();
    // Long enough to end a mark that was left over, which would set the status back to 1 and post
    // a notice.
    engine::Director::getInstance().step(BattleManager::kMarkTimeoutSeconds + 1.0f);
    EXPECT_EQ(user()->getTrainingQueue(22)->getStatus(), 0);
    EXPECT_TRUE(posts.empty());
}

TEST_F(BattleManagerTest, ACollectionThatCannotGoOutLeavesItsQueueAsItWas) {
    // Only the connection is cut; the player keeps finished queues, so nothing but the failed send
    // can stop these calls.
    transport.connected = false;
    manager()->doSoldierTrainingComplete(22);
    manager()->doTrapTrainingComplete(32);
    // Moved to the end of the healing, so that the collection gets past its time check and fails
    // at the sending, not with "recover queue is not expired".
    engine::Clock::setMillis(kNow + 60 * 1000);
    GameUser::getInstance()->setTimeDiff(0);
    manager()->doSoldierRecoverComplete(41);
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_EQ(user()->getTrainingQueue(22)->getStatus(), 1);
    EXPECT_EQ(user()->getTrapQueue(32)->getStatus(), 1);
    EXPECT_EQ(user()->getHospitalQueue()->getStatus(), 1);
    // No mark may stay behind either: one without a request would later time out and post a notice
    // for nothing.
    EXPECT_FALSE(manager()->isCollecting(Kind::Hospital, 41));
}

TEST_F(BattleManagerTest, OneManagerRegistersTheNineteenTroopAnswers) {
    std::vector<BattleManager*> seen(3, nullptr);
    std::vector<std::thread> threads;
    // The vector has its three places before the threads start and each thread writes only its
    // own, so the writes need no lock.
    for (int i = 0; i < 3; ++i) threads.emplace_back([&seen, i] { seen[i] = BattleManager::getInstance(); });
    for (std::thread& t : threads) t.join();
    for (BattleManager* m : seen) EXPECT_EQ(m, manager());
    Names codes;
    for (const auto& registration : BattleManager::registrations()) {
        codes.push_back(registration.first);
        EXPECT_NE(registration.second, nullptr);
    }
    // Every code reaches a handler: none is reported unhandled.
    LogCapture log;
    // The parameters are empty and no frame is run, as only the finding of a handler by its code
    // is checked, through the log line its absence would give.
    for (const std::string& code : codes) ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", ValueMap{}}});
    EXPECT_FALSE(log.contains("no handler for cmd"));
    // The comparison includes the order, so adding, dropping or moving a registration means
    // changing this list. Each code is a request's code with an "e" in front, as "estc" answers
    // "stc".
    EXPECT_EQ(codes, (Names{"esd", "est", "esti", "estc", "esr", "esri", "esrc", "es", "egsi", "etas", "egwai", "etd",
                            "ettc", "ett", "etti", "ecsr", "ecst", "ectt", "edhs"}));
}

// Being on its way is narrower than isCollecting: it is judged by the time since sending and by
// the order the queue held then, and it can turn false with no frame run.
TEST_F(BattleManagerTest, ACollectionIsOnItsWayForItsOrderUntilItsAnswerOrTheTimeOut) {
    struct Case {
        const char* what;
        std::function<void()> after;
        bool onItsWay;
    };
    // The limit itself is already too late: one millisecond short of the time-out is still on its
    // way, the full time-out is not. Clock::advance lets time pass, whereas setMillis only changes
    // the date.
    const std::vector<Case> cases = {
        {"just sent", [] {}, true},
        {"just short of the time-out", [] { engine::Clock::advance(BattleManager::kMarkTimeoutSeconds * 1000 - 1); },
         true},
        {"a time-out later on the client's clock",
         [] { engine::Clock::advance(BattleManager::kMarkTimeoutSeconds * 1000); }, false},
        // A change of the device's clock is no time passing: the request is still on its way.
        {"the client's clock set back an hour", [] { engine::Clock::setMillis(kNow - 3600 * 1000); }, true},
        {"the client's clock set a day forward", [] { engine::Clock::setMillis(kNow + 86400 * 1000); }, true},
        {"answered",
         [this] { answer("estc", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}}); }, false},
        {"refused", [this] { answer("estc", {{"response_status", 400}, {"error_code", 1203}}); }, false},
        {"a later order of the queue",
         [] {
             const std::shared_ptr<TrainingQueue> training = user()->getTrainingQueue(22);
             // The queue keeps its id but ends 60 s later, which makes it another order. The
             // request sent for the earlier one no longer counts for it.
             training->setEndTime(training->getEndTime() + 60 * 1000);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        engine::Clock::setMillis(kNow);
        GameUser::getInstance()->setTimeDiff(0);
        // Starts from no collection, which also shows that the row before left none behind.
        EXPECT_FALSE(manager()->isCollectionOnItsWay(Kind::Training, 22));
        manager()->doSoldierTrainingComplete(22);
        ASSERT_EQ(transport.sent().size(), 1u);
        transport.clear();
        c.after();
        EXPECT_EQ(manager()->isCollectionOnItsWay(Kind::Training, 22), c.onItsWay);
        // The building screen's bar sends the collection only when none is on its way.
        manager()->completeUnlessOnItsWay(Kind::Training, 22);
        // The first request was cleared above, so this counts only what completeUnlessOnItsWay
        // sent.
        EXPECT_EQ(transport.sent().size(), c.onItsWay ? 0u : 1u);
        transport.clear();
        // Another queue's collection is not this one's.
        EXPECT_FALSE(manager()->isCollectionOnItsWay(Kind::Trap, 22));
        EXPECT_FALSE(manager()->isCollectionOnItsWay(Kind::Training, 99));
        // Ends the collection left by the row or by completeUnlessOnItsWay, so that it is not
        // carried into the next one.
        answer("estc", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}});
    }
    // Traps the same way.
    resetPlayer();
    engine::Clock::setMillis(kNow);
    GameUser::getInstance()->setTimeDiff(0);
    manager()->doTrapTrainingComplete(32);
    EXPECT_TRUE(manager()->isCollectionOnItsWay(Kind::Trap, 32));
    answer("ettc", {{"queue", queue(32, 0, -1, "trap_id", 5001)}, {"trap", traps(5001, 50, 1)}});
    EXPECT_FALSE(manager()->isCollectionOnItsWay(Kind::Trap, 32));
}

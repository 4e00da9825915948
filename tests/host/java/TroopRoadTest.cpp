// The troop requests on the whole road: the troop request manager, the
// game-server client, the Android transport, the Java host's TCP connection
// and the scripted game server's answers, applied by the troop handlers to
// the player state. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../Classes/Logic/Battle/TroopTables.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "base/Value.h"
#include "core/Director.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Posts = road::GlPosts;

// Requests and stores are compared through this text form, so a failed expectation prints both
// sides in full.
std::string text(const Value& value) { return road::sortedText(value); }

GameUser* user() { return GameUser::getInstance(); }

// Fixture for one player's troop requests. SetUp prepares the account, the tables and the
// managers, but nothing is sent until a test calls logIn() with the scenario its server is to
// play. After that a test calls the battle manager, pumps until the answer shows in the player
// state or in a notice, and reads the requests back with received().
class TroopRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-troops-1");
        ASSERT_TRUE(troop_tables::load(tables_));
        // Called only to bring the manager into being; the result is not needed. It has to happen
        // before logIn(), which waits for the hospital data to be updated.
        BuildingManager::getInstance();  // the hospital's answer at login
        manager_ = BattleManager::getInstance();
    }
    // The tests put tiles into the shared world data, so it is emptied here before the base class
    // takes the rest down.
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        road::RoadTest::TearDown();
    }

    // Starts the server on the scenario and logs in until the troops are filled.
    void logIn(const std::string& scenarioName) {
        // The server is started first because the endpoint remembered next is taken from it, and
        // the login then connects there.
        ASSERT_NO_FATAL_FAILURE(startServer(server_, road::fixture("troop_road/" + scenarioName)));
        rememberEndpoint(server_, "kingdom");
        // The recorder exists before doLogin(), so no notice of the login can slip past it.
        Posts login({"loading_user_login_ok", "sfs_login_success", "ui_hospital_data_updated"});
        AccountManager::getInstance()->doLogin();
        // The three notices may come in any order; counting each one lets the wait end when the
        // last of them is in.
        ASSERT_TRUE(pumpUntil([&] {
            return login.count("loading_user_login_ok") && login.count("sfs_login_success") &&
                   login.count("ui_hospital_data_updated");
        })) << HostControl::posted();
        // What the tests build on: a soldier record of kind 1001, training queue 22 and a busy
        // hospital queue. A scenario without them stops here rather than at a later null pointer.
        ASSERT_NE(user()->getBarrackData(1001), nullptr);
        ASSERT_NE(user()->getTrainingQueue(22), nullptr);
        ASSERT_TRUE(user()->getHospitalQueue()->isBusy());
    }

    // The requests the server received with the code, their parameters parsed.
    std::vector<ValueMap> received(const std::string& code) const {
        // The requests keep the order in which the server recorded them, so at(0) is the first one
        // with that code. A code that never arrived gives an empty list, on which at(0) throws.
        std::vector<ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
            }
        }
        return found;
    }

    TableDatabaseFile tables_;
    BattleManager* manager_ = nullptr;
};

}  // namespace

// One session from start to end, where each step starts from the state the one before it left. The
// expected soldier counts of kind 1001 run 80, 90, then 30 after 60 are dismissed; the traps of
// kind 5001 run 45, 55, then 35 after 20 are dismissed. Moving or dropping a step therefore shifts
// the numbers of the later ones.
TEST_F(TroopRoadTest, TrainBuildHealDismissScoutAndFetchWithTheStoresFollowing) {
    logIn("troops.json");
    // Created after the login, so its notices are not counted. The two error notices are recorded
    // as well, for the check at the very end that none was posted.
    Posts posts({"ui_training_queues_updated", "ui_soldier_data_updated", "ui_trap_queues_updated",
                 "ui_trap_data_updated", "ui_recover_queues_updated", "ui_hospital_data_updated",
                 "ui_march_queues_updated", "ui_training_traps_inconsistent", "ui_info_event", "ui_error_message",
                 "logic_error_message"});
    BattleManager* m = manager_;

    // Soldiers: trained in the idle queue, at once, collected, the running batch cancelled.
    m->doSoldierTraining(21, 1001, 30);
    ASSERT_TRUE(pumpUntil([] { return user()->getTrainingQueue(21)->isBusy(); })) << HostControl::posted();
    EXPECT_EQ(text(received("st").at(0)), text(ValueMap{{"queueid", 21}, {"soldier_id", 1001}, {"soldier_nums", 30}}));
    EXPECT_EQ(user()->getTrainingQueue(21)->getSoldierNums(), 30);
    // The last event is null until the first one is posted, hence the null check before its name
    // is read.
    ASSERT_TRUE(pumpUntil([&] {
        const ValueMap* info = posts.last("ui_info_event");
        return info != nullptr && info->at("name") == Value("ui_training_ok");
    }));

    // Queue 21 is still busy with the batch above. The 30 soldiers must arrive without waiting for
    // it, and the queue must be idle afterwards.
    m->doSoldierTrainingImmediate(21, 1001, 30);
    ASSERT_TRUE(pumpUntil([] { return user()->getBarrackData(1001)->getSoldierNums() == 80; }));
    EXPECT_FALSE(user()->getTrainingQueue(21)->isBusy());

    // Queue 22 came filled from the login. Collecting sets its status to 0 at once and keeps a
    // collecting mark until the answer arrives, which brings the count from 80 to 90.
    m->doSoldierTrainingComplete(22);
    EXPECT_EQ(user()->getTrainingQueue(22)->getStatus(), 0);  // marked before the answer
    ASSERT_TRUE(pumpUntil([] { return user()->getBarrackData(1001)->getSoldierNums() == 90; }));
    EXPECT_FALSE(m->isCollecting(BattleManager::QueueKind::Training, 22));
    EXPECT_EQ(text(received("stc").at(0)), text(ValueMap{{"queueid", 22}}));

    // The collection left queue 22 without a batch, so a running one is stored by hand. Without it
    // the wait for an idle queue would prove nothing about the cancel.
    user()->addTrainingQueue({{"id", 22}, {"uid", "lord-9"}, {"soldier_id", 1001}, {"soldier_nums", 5},
                              {"process", 0}, {"status", 1}});
    m->doCancelSoldierTraining(22);
    ASSERT_TRUE(pumpUntil([] { return !user()->getTrainingQueue(22)->isBusy(); }));

    // Traps: built with fewer granted than asked, at once, collected, cancelled.
    m->doTrapTraining(31, 5001, 10);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_training_traps_inconsistent") == 1; }));
    EXPECT_TRUE(user()->getTrapQueue(31)->isBusy());
    m->doTrapTrainingImmediate(31, 5001, 5);
    ASSERT_TRUE(pumpUntil([] { return user()->getTrapData(5001)->getTrapNums() == 45; }));
    m->doTrapTrainingComplete(32);
    ASSERT_TRUE(pumpUntil([] { return user()->getTrapData(5001)->getTrapNums() == 55; }));
    // As with the soldiers, the collected queue gets a new running batch so that there is
    // something to cancel.
    user()->addTrapQueue({{"id", 32}, {"uid", "lord-9"}, {"trap_id", 5001}, {"trap_nums", 5}, {"process", 0},
                          {"status", 1}});
    m->doCancelTrapTraining(32);
    ASSERT_TRUE(pumpUntil([] { return !user()->getTrapQueue(32)->isBusy(); }));

    // Healing: the finished batch collected first, then a plan of one kind, at once, cancelled.
    m->doSoldierRecoverComplete(41);
    EXPECT_EQ(user()->getHospitalQueue()->getStatus(), 0);  // marked before the answer
    ASSERT_TRUE(pumpUntil([] { return user()->getHospitalData()->getInjuredCount() == 3; })) << HostControl::posted();
    EXPECT_FALSE(m->isCollecting(BattleManager::QueueKind::Hospital, 41));
    m->doSoldierRecover({{1002, 3}});
    ASSERT_TRUE(pumpUntil([] { return user()->getHospitalQueue()->isBusy(); }));
    // The plan's number keys travel as text: {1002, 3} goes out as "1002": 3 inside "soldiers".
    EXPECT_EQ(text(received("sr").at(0)), text(ValueMap{{"soldiers", ValueMap{{"1002", 3}}}}));
    EXPECT_EQ(user()->getHospitalQueue()->getHealingTotal(), 3);
    // Puts three wounded into the record, so that the wait for none left has something to see
    // disappear.
    user()->addHospitalData({{"store_max", 100}, {"content", ValueMap{{"1002", 3}}}});
    m->doSoldierRecoverImmediate({{1002, 3}});
    ASSERT_TRUE(pumpUntil([] { return !user()->getHospitalData()->hasInjuredSoldiers(); }));
    // A running batch for the cancel to end, since the healing at once does not leave one to rely
    // on.
    user()->addHospitalQueue({{"queue_id", 41}, {"uid", "lord-9"}, {"process", 0}, {"status", 1}});
    m->doCancelSoldierRecover(41);
    ASSERT_TRUE(pumpUntil([] { return !user()->getHospitalQueue()->isBusy(); }));
    EXPECT_EQ(text(received("csr").at(0)), text(ValueMap{{"queueid", 41}}));

    // Dismissal of wounded, idle soldiers and traps.
    m->doDismissHospitalSoldier(1002, 2);
    // The healing at once had left no wounded and the test has added none since, so the one left
    // here comes from the server's answers.
    ASSERT_TRUE(pumpUntil([] { return user()->getHospitalData()->getInjuredCount() == 1; }));
    EXPECT_EQ(text(received("dhs").at(0)), text(ValueMap{{"dismiss_soldier_id", 1002}, {"dismiss_soldier_nums", 2}}));
    m->doSoldierDissmiss(1001, 60);
    ASSERT_TRUE(pumpUntil([] { return user()->getBarrackData(1001)->getSoldierNums() == 30; }));
    m->doTrapDissmiss(5001, 20);
    ASSERT_TRUE(pumpUntil([] { return user()->getTrapData(5001)->getTrapNums() == 35; }));

    // A scout of a city tile leaves with the idle march.
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(
                          ValueMap{{"x", 15}, {"y", 7}, {"server_id", 1}, {"type", TileData::City}})}}});
    // The tile must already be stored; its id is made from the same x, y and server as the record
    // above.
    m->doScout(TileData::generateId({15, 7, 1}));
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_march_queues_updated") == 1; }));
    EXPECT_EQ(text(received("s").at(0)), text(ValueMap{{"march_type", 6}, {"queueid", 51}, {"map_id", 14015},
                                                       {"endX", 15}, {"endY", 7}, {"to_server", 1}}));
    EXPECT_TRUE(user()->getMarchQueue(51)->isBusy());

    // The soldier and trap lists replace the records.
    m->doGetSoldierInfo();
    // The count falls from 30 to 12, which shows that the list sets the number and does not add to
    // it.
    ASSERT_TRUE(pumpUntil([] { return user()->getBarrackData(1001)->getSoldierNums() == 12; }));
    m->doTutorialAddSoldier();
    ASSERT_TRUE(pumpUntil([] { return user()->getBarrackData(1001)->getSoldierNums() == 13; }));
    m->doGetTrapInfo();
    ASSERT_TRUE(pumpUntil([] { return user()->getTrapData(5001)->getTrapNums() == 14; }));
    EXPECT_EQ(user()->getTrapData(5002), nullptr);

    EXPECT_EQ(posts.count("ui_error_message"), 0);
    EXPECT_EQ(posts.count("logic_error_message"), 0);
}

// Runs the requests one after another against a server that refuses them, comparing a text
// snapshot of the stores after each. As each refusal must restore the same state, the cases do not
// build on one another.
TEST_F(TroopRoadTest, EveryRefusalOfTheServerLeavesTheStoresAsTheyWereAndGivesCollectionsBack) {
    logIn("refusals.json");
    Posts posts({"logic_error_message", "user_data_error", "ui_error_message", "ui_training_queues_updated",
                 "ui_trap_queues_updated", "ui_recover_queues_updated"});
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(
                          ValueMap{{"x", 15}, {"y", 7}, {"server_id", 1}, {"type", TileData::Camp}})}}});
    const int64_t camp = TileData::generateId({15, 7, 1});
    // Everything the troop answers may write.
    const auto stores = [] {
        // Joins the records into one string, so a single comparison covers them all. Of a march
        // queue only the status goes in, and of the wounded only their total.
        std::string s;
        for (const auto& q : user()->getTrainingQueues()) s += text(q.second->toValueMap());
        for (const auto& q : user()->getTrapQueues()) s += text(q.second->toValueMap());
        for (const auto& b : user()->getBarrackDatas()) s += text(b.second->toValueMap());
        for (const auto& t : user()->getTrapDatas()) s += text(t.second->toValueMap());
        for (const auto& mq : user()->getMarchQueues()) s += std::to_string(mq.second->getStatus());
        s += text(user()->getHospitalQueue()->toValueMap()) +
             std::to_string(user()->getHospitalData()->getInjuredCount());
        return s;
    };
    // Taken after the login and before the first request; the later comparisons all go back to
    // this one text.
    const std::string before = stores();
    struct Case {
        const char* code;
        std::function<void()> call;
        const char* notice;
    };
    BattleManager* m = manager_;
    // Each code appears once, which is why one request per code can be expected below. Dismissing
    // soldiers is the one case announced by "user_data_error". The trap collection "ttc" is left
    // out because its server stays silent; it is tested at the end.
    const std::vector<Case> cases = {
        {"st", [m] { m->doSoldierTraining(21, 1001, 30); }, "logic_error_message"},
        {"sti", [m] { m->doSoldierTrainingImmediate(21, 1001, 30); }, "logic_error_message"},
        {"stc", [m] { m->doSoldierTrainingComplete(22); }, "logic_error_message"},
        {"cst", [m] { m->doCancelSoldierTraining(22); }, "logic_error_message"},
        {"tt", [m] { m->doTrapTraining(31, 5001, 10); }, "logic_error_message"},
        {"tti", [m] { m->doTrapTrainingImmediate(31, 5001, 5); }, "logic_error_message"},
        {"ctt", [m] { m->doCancelTrapTraining(32); }, "logic_error_message"},
        {"src", [m] { m->doSoldierRecoverComplete(41); }, "logic_error_message"},
        {"sr", [m] { m->doSoldierRecover({{1001, 5}}); }, "logic_error_message"},
        {"sri", [m] { m->doSoldierRecoverImmediate({{1002, 3}}); }, "logic_error_message"},
        {"csr", [m] { m->doCancelSoldierRecover(41); }, "logic_error_message"},
        {"dhs", [m] { m->doDismissHospitalSoldier(1002, 2); }, "logic_error_message"},
        {"sd", [m] { m->doSoldierDissmiss(1001, 20); }, "user_data_error"},
        {"td", [m] { m->doTrapDissmiss(5001, 20); }, "logic_error_message"},
        {"s", [m, camp] { m->doScout(camp); }, "logic_error_message"},
        {"gsi", [m] { m->doGetSoldierInfo(); }, "logic_error_message"},
        {"gwai", [m] { m->doGetTrapInfo(); }, "logic_error_message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Notices add up over the cases, so the wait is for one more than before this call. If 4
        // were seen, it ends at 5.
        const int seen = posts.count(c.notice);
        c.call();
        ASSERT_TRUE(pumpUntil([&] { return posts.count(c.notice) == seen + 1; })) << HostControl::posted();
        EXPECT_EQ(received(c.code).size(), 1u);
        // For the collections this also proves the way back: their queue goes to status 0 when the
        // request is made, and must hold its old record again once the refusal is in.
        EXPECT_EQ(stores(), before);
    }
    // The refused collections gave their queues back, each with its queue notice.
    EXPECT_TRUE(user()->getTrainingQueue(22)->isBusy());
    EXPECT_TRUE(user()->getHospitalQueue()->isBusy());
    EXPECT_GE(posts.count("ui_training_queues_updated"), 1);
    EXPECT_GE(posts.count("ui_recover_queues_updated"), 1);
    EXPECT_EQ(posts.count("ui_error_message"), 0);

    // A trap collection the server never answers: its queue is back after the time-out.
    m->doTrapTrainingComplete(32);
    EXPECT_EQ(user()->getTrapQueue(32)->getStatus(), 0);
    // The request has to be at the server before time moves on, so that what ends the mark is the
    // missing answer and not a request still on its way.
    ASSERT_TRUE(pumpUntil([&] { return received("ttc").size() == 1; }));
    // One step a second longer than the limit passes the time-out without any real waiting.
    engine::Director::getInstance().step(BattleManager::kMarkTimeoutSeconds + 1.0f);
    EXPECT_TRUE(user()->getTrapQueue(32)->isBusy());
    // One notice in the whole test: the time-out posted it, and the refused trap requests above
    // posted none.
    EXPECT_EQ(posts.count("ui_trap_queues_updated"), 1);
    EXPECT_EQ(stores(), before);
}

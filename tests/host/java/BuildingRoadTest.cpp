// The building requests on the whole road: the building manager, the
// game-server client, the Android transport, the Java host's TCP connection
// and the scripted game server's answers, applied by the building handlers.
// The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../Classes/Data/Building/CityTables.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Queue/BuildingQueue.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSAndroidClient.h"
#include "Plugin/SFSClient.h"
#include "ScriptedGameServer.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;


// Both sides of a parameter check go through the same sorted text, so an expected map can list its
// keys in any order.
std::string text(const Value& value) { return road::sortedText(value); }

using Posts = road::GlPosts;

// Each test logs in first, then opens its own Posts, calls the manager and pumps until the answer
// has been applied. Nothing arrives between pumps, because the test thread does the work of both
// other threads.
class BuildingRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-city-1");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a city
        // without its tables.
        ASSERT_TRUE(city_tables::load(tables_));
        manager_ = BuildingManager::getInstance();
    }

    // Starts the server on the scenario and logs in until the city is filled.
    void logIn(const std::string& scenarioName) {
        // A fatal failure inside a helper only leaves that helper; the wrapper makes logIn return
        // as well.
        ASSERT_NO_FATAL_FAILURE(startServer(server_, road::fixture("building_road/" + scenarioName)));
        rememberEndpoint(server_, "kingdom");
        // The listener must exist before doLogin, or a notification posted early would not be
        // counted.
        Posts login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        // The two notifications may come in either order, so the wait needs a count of both.
        ASSERT_TRUE(pumpUntil([&] { return login.count("loading_user_login_ok") && login.count("sfs_login_success"); }))
            << HostControl::posted();
        ASSERT_NE(city()->getBuilding(3), nullptr);
    }

    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }

    // The requests the server received with the code, their parameters parsed.
    std::vector<ValueMap> received(const std::string& code) const {
        // Matches keep their order of arrival and an unknown code gives an empty vector. The
        // callers' at(0) then throws instead of reading past the end.
        std::vector<ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
            }
        }
        return found;
    }

    // A member, so that it lives through the test body and not only through SetUp.
    TableDatabaseFile tables_;
    BuildingManager* manager_ = nullptr;
};

}  // namespace

// The steps depend on each other: the farm takes builder 11, which pushes the wall to builder 12.
// Speed-up, early finish and cancel then act on 12, while the free finish releases 11 for the
// removal at the end.
TEST_F(BuildingRoadTest, ConstructUpgradeSpeedUpFreeFinishCancelAndRemove) {
    logIn("city.json");
    // Opened after the login, so the counts below start from zero.
    Posts posts({"building_ui_construction_ok", "building_ui_upgrade_ok", "building_ui_free_ok",
                 "building_ui_cancel_upgrade_ok", "ui_building_queues_updated", "logic_error_message",
                 "ui_error_message", "ui_info_event"});

    // A farm on the free lot 4, with the first idle builder.
    manager_->doConstruct(4, 101800);
    // The id 20 is not in the request; the building exists only once the server's answer has been
    // applied.
    ASSERT_TRUE(pumpUntil([&] { return city()->getBuilding(20) != nullptr; })) << HostControl::posted();
    // The call names only the lot and the item; queue 11 is the manager's own choice.
    EXPECT_EQ(text(received("bnc").at(0)), text(ValueMap{{"pos", 4}, {"itemid", 101800}, {"queueid", 11}}));
    EXPECT_EQ(city()->getBuilding(20)->getPos(), 4);
    EXPECT_EQ(city()->getBuilding(20)->getQueueId(), 11);
    EXPECT_EQ(posts.count("building_ui_construction_ok"), 1);

    // The wall goes up a level with the next idle builder.
    manager_->doUpgrade(4);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("building_ui_upgrade_ok") == 1; })) << HostControl::posted();
    // Builder 11 is still busy with the farm, so the request carries 12.
    EXPECT_EQ(text(received("bu").at(0)), text(ValueMap{{"id", 4}, {"queueid", 12}}));
    EXPECT_TRUE(city()->getBuilding(4)->isUpgrading());
    EXPECT_TRUE(city()->getBuildingQueue(12)->canSpeedup());

    // An item on the upgrade's builder.
    manager_->doBoost(12, 200002, 1);
    // Waits for the request to reach the server, not for an answer to it.
    ASSERT_TRUE(pumpUntil([&] { return received("ui").size() == 1; }));
    EXPECT_EQ(text(received("ui").at(0)), text(ValueMap{{"item_id", 200002}, {"item_nums", 1}, {"bag_flag", false},
                                              {"item_params", ValueMap{{"queue_id", 12}, {"queue_type", 1}}}}));

    // The construction's time is up: finished free.
    ASSERT_TRUE(city()->getBuildingQueue(11)->canFree());
    // Takes the builder's queue id, not the building's: 11 leads to building 20.
    manager_->doFree(11);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("building_ui_free_ok") == 1; })) << HostControl::posted();
    EXPECT_EQ(text(received("bf").at(0)), text(ValueMap{{"queueid", 11}}));
    // The link is undone on both sides: the building forgets its queue and the queue turns idle.
    EXPECT_EQ(city()->getBuilding(20)->getStatus(), 0);
    EXPECT_EQ(city()->getBuilding(20)->getQueueId(), 0);
    EXPECT_TRUE(city()->getBuildingQueue(11)->isIdle());

    // The server refuses to finish the upgrade early: the builder is the player's again.
    manager_->doComplete(12);
    // Checked before any pumping, since the refusal that clears the pending mark can only be
    // applied by a pump.
    EXPECT_TRUE(city()->getBuildingQueue(12)->isPending());
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 1; })) << HostControl::posted();
    EXPECT_EQ(text(received("bc").at(0)), text(ValueMap{{"queueid", 12}}));
    // last() can be dereferenced here because the wait above has already seen one such post.
    EXPECT_EQ(posts.last("logic_error_message")->at("error_code").asInt(), 1203);
    EXPECT_FALSE(city()->getBuildingQueue(12)->isPending());
    EXPECT_TRUE(city()->getBuilding(4)->isUpgrading());

    manager_->doCancelUpgrade(12);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("building_ui_cancel_upgrade_ok") == 1; }));
    EXPECT_EQ(city()->getBuilding(4)->getStatus(), 0);
    // A cancelled upgrade brings no level: the wall is still at 1.
    EXPECT_EQ(city()->getBuilding(4)->getLevel(), 1);
    EXPECT_EQ(city()->getBuilding(4)->getQueueId(), 0);

    manager_->doRemove(20);
    // The building does not vanish on the answer. It stays in the city with status 3 and holds
    // builder 11.
    ASSERT_TRUE(pumpUntil([&] { return city()->getBuilding(20)->getStatus() == 3; })) << HostControl::posted();
    EXPECT_EQ(text(received("br").at(0)), text(ValueMap{{"id", 20}, {"queueid", 11}}));
    EXPECT_EQ(city()->getBuilding(20)->getQueueId(), 11);
    // The removal's info event reached the UI queue's drain.
    ASSERT_TRUE(pumpUntil([&] {
        // The order of the tests matters: no post yet gives null, and at() needs the key to be
        // there.
        const ValueMap* info = posts.last("ui_info_event");
        return info != nullptr && info->count("name") && info->at("name") == Value("building_ui_remove_ok");
    }));
    EXPECT_EQ(posts.count("ui_error_message"), 0);
}

TEST_F(BuildingRoadTest, EveryRefusalOfTheServerLeavesTheCityAsItWas) {
    logIn("refusals.json");
    // Seven of the refusals end in logic_error_message and the burn-up's in user_data_error.
    Posts posts({"logic_error_message", "user_data_error", "ui_error_message"});
    struct Case {
        const char* code;
        std::function<void()> call;
        const char* notice;
    };
    // A lambda cannot capture a member by name, so the pointer is copied into a local first.
    BuildingManager* manager = manager_;
    // The burn-up stands last because its refusal also leads to the reload request awaited after
    // the loop.
    const std::vector<Case> cases = {
        {"bnc", [manager] { manager->doConstruct(4, 101800); }, "logic_error_message"},
        {"bnci", [manager] { manager->doConstructImmediate(4, 101800); }, "logic_error_message"},
        {"bu", [manager] { manager->doUpgrade(4); }, "logic_error_message"},
        {"bui", [manager] { manager->doUpgradeImmediate(4); }, "logic_error_message"},
        {"br", [manager] { manager->doRemove(3); }, "logic_error_message"},
        {"cbu", [manager] { manager->doCancelUpgrade(12); }, "logic_error_message"},
        {"bep", [manager] { manager->doExchangePosition(3, 4); }, "logic_error_message"},
        {"bbu", [manager] { manager->doBurnUp(3); }, "user_data_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The cases share a notice, so each waits for one more than before: the third, "bu",
        // starts at 2 and waits for 3.
        const int before = posts.count(c.notice);
        c.call();
        ASSERT_TRUE(pumpUntil([&] { return posts.count(c.notice) == before + 1; })) << HostControl::posted();
        EXPECT_EQ(received(c.code).size(), 1u);
        // A construction wrongly kept after its refusal would make a fourth building.
        EXPECT_EQ(city()->getBuildings().size(), 3u);
        EXPECT_EQ(city()->getBuilding(3)->getStatus(), 0);
        EXPECT_EQ(city()->getBuilding(3)->getPos(), 3);
        // A refused command must give its builder back, or the next case would start with a
        // different one.
        EXPECT_TRUE(city()->getBuildingQueue(11)->isIdle());
    }
    EXPECT_EQ(posts.count("ui_error_message"), 0);
    // Status 300 asks the server for the whole player state again.
    ASSERT_TRUE(pumpUntil([&] { return !received("reload").empty(); }));
}

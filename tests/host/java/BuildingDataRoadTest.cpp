// The prison, grave, casino, hospital, watchtower and stronghold requests on
// the whole road: the building requests, the game-server client, the Android
// transport, the Java host's TCP connection and a scripted server whose
// answers and pushes reach the registered handlers. The test thread plays
// both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Building/CasinoData.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Building/BuildingDataHandlers.h"
#include "Logic/Building/BuildingDataRequests.h"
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

// Expected and received parameters both become a ValueMap, so the comparisons below ignore the key
// order and spacing of the JSON text. A missing or extra key still makes them differ.
ValueMap parsed(const std::string& json) { return RapidJSONUtil::getValueFromJsonString(json).asValueMap(); }

// The requests as the building manager offers them.
class Requests : public BuildingDataRequests {};

using Seen = road::GlPosts;

// Every test body starts with a logged-in player and a running scripted server. The base class
// owns server_ and the pumping; this class adds the handlers, the login and the lookup of received
// requests.
class BuildingDataRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-device-buildings");
        // The building manager registers these rows at its creation.
        registerBuildingDataHandlers();

        // A fatal assertion inside a helper returns only from that helper. The wrapper stops SetUp
        // as well, so no login is tried against a server that did not start.
        ASSERT_NO_FATAL_FAILURE(
            startServer(server_, road::withJoinZoneAnswer(road::fixture("building_data/building_data.json"))));
        rememberEndpoint(server_, "kingdom");
        LocalDataManager::getInstance()->setUserTempPincode(-1);

        // The recorder has to exist before doLogin, or posts made during the login would go
        // uncounted. It is local to SetUp, so each test counts with its own recorder.
        Seen login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        // Both posts are awaited without assuming which comes first. If they never come, the fatal
        // failure in SetUp keeps the test body from running, while TearDown still runs.
        ASSERT_TRUE(pumpUntil([&] { return login.count("loading_user_login_ok") > 0 && login.count("sfs_login_success") > 0; }))
            << HostControl::posted();
    }
    void TearDown() override {
        // The rows stay: the building manager, made once per run, registered
        // the same handlers and never registers them again.
        RoadTest::TearDown();
        // The GameUser singleton outlives the test, so what the answers stored in it is cleared
        // for the next one.
        GameUser::getInstance()->resetAllData();
    }

    // The parameters of the last request of the code that the server took.
    ValueMap receivedParams(const std::string& code) const {
        // The loop runs to the end and overwrites earlier matches, which is what makes the result
        // the last request of that code.
        ValueMap found;
        bool seen = false;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found = parsed(r.params);
                seen = true;
            }
        }
        // An unsent request also yields an empty map, equal to what is expected of a request
        // without parameters. This check tells the two apart. It is not an ASSERT because those
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(seen) << code;
        return found;
    }

    Requests requests_;
};

}  // namespace

// The store is followed from two captives to none: 21 and 22 after the fetch, 22 alone after the
// execution, empty after the release. Each step waits for its post before reading the store, since
// the answer arrives only through the pump.
TEST_F(BuildingDataRoadTest, ThePrisonIsFetchedThenAHeroExecutedAndAnotherReleased) {
    PrisonDataManager* prison = PrisonDataManager::getInstance();
    Seen seen({"building_ui_prison_data_updated", "building_ui_capture_executed", "building_ui_capture_released",
               "ui_info_event", "ui_sound_event"});

    // The player's own prison (another city's captives stay out of the store).
    requests_.doGetPrisonData(3, "lord-7");
    ASSERT_TRUE(pumpUntil([&] { return seen.count("building_ui_prison_data_updated") == 1; }));
    EXPECT_EQ(receivedParams("gcal"), parsed(R"({"target_server_id":3,"target_uid":"lord-7"})"));
    ASSERT_EQ(prison->getPrisonDatas().size(), 2u);
    ASSERT_NE(prison->getPrisonData(21), nullptr);
    EXPECT_TRUE(prison->getPrisonData(21)->canExecute());

    requests_.executeCapture(21);
    // The wait is for the sound post, and nothing is pumped afterwards. The removal of captive 21
    // and the other two posts must therefore have happened by the time the sound is posted.
    ASSERT_TRUE(pumpUntil([&] { return seen.count("ui_sound_event") == 1; }));
    EXPECT_EQ(receivedParams("ec"), parsed(R"({"capture_id":21})"));
    EXPECT_EQ(prison->getPrisonData(21), nullptr);
    EXPECT_EQ(seen.count("building_ui_capture_executed"), 1);
    EXPECT_EQ(seen.last("ui_info_event")->at("name").asString(), "building_ui_capture_executed");

    requests_.releaseCapture(22);
    ASSERT_TRUE(pumpUntil([&] { return seen.count("building_ui_capture_released") == 1; }));
    EXPECT_EQ(receivedParams("rca"), parsed(R"({"capture_id":22})"));
    EXPECT_TRUE(prison->getPrisonDatas().empty());
}

TEST_F(BuildingDataRoadTest, TheStrongholdAnswerIsFollowedByTheLevelUpPush) {
    // One request leads to two posts here, as the level-up is pushed by the server. Waiting for
    // the later one lets the answer's own post be checked without pumping again.
    Seen seen({"ui_get_stronghold_info_ok", "building_ui_stronghold_levelup"});
    requests_.doGetStrongholdInfo();
    ASSERT_TRUE(pumpUntil([&] { return seen.count("building_ui_stronghold_levelup") == 1; }));
    EXPECT_EQ(receivedParams("gshi"), ValueMap());
    EXPECT_EQ(seen.count("ui_get_stronghold_info_ok"), 1);
    EXPECT_NE(GameUser::getInstance()->getBarrackData(101), nullptr);
    EXPECT_EQ(seen.last("building_ui_stronghold_levelup")->at("level").asInt(), 9);
}

TEST_F(BuildingDataRoadTest, TheOtherRequestsReachTheServerAndTheirAnswersTheirScreens) {
    Seen seen({"building_ui_capture_name_changed", "building_ui_grave_data_updated", "ui_hospital_data_updated",
               "ui_tower_data_updated", "ui_casino_event_update", "ui_casino_reward_update",
               "ui_casino_chest_choose_update", "ui_casino_chest_reward_update", "ui_casino_mode_change_update",
               "ui_info_event"});
    // The ten requests go out back to back without waiting for answers. The single wait below ends
    // at the mode change post, so everything checked after it must have arrived by then.
    requests_.modifyCaptureHeroName(22, "Renamed", false);
    requests_.doGetGraveData("100200");
    requests_.doGetHospitalData();
    requests_.doGetTowerData();
    requests_.doGetCasinoInfo();
    requests_.doGetCasinoReward(101, true);
    requests_.doChooseCasinoChest(101, 2);
    requests_.doClaimCasinoChestReward(101);
    requests_.doChangeCasinoMode(101, 1);
    requests_.doUseCasinoModeItem(2000101, 101);
    ASSERT_TRUE(pumpUntil([&] { return seen.count("ui_casino_mode_change_update") == 1; }));

    EXPECT_EQ(receivedParams("mchn"), parsed(R"({"capture_id":22,"hero_name":"Renamed","use_item":false})"));
    EXPECT_EQ(receivedParams("gci"), parsed(R"({"target_uid":"100200"})"));
    EXPECT_EQ(receivedParams("op"), ValueMap());
    EXPECT_EQ(receivedParams("ost"), ValueMap());
    EXPECT_EQ(receivedParams("gcin"), ValueMap());
    EXPECT_EQ(receivedParams("cre"), parsed(R"({"casino_id":101,"is_free":true})"));
    EXPECT_EQ(receivedParams("ccc"), parsed(R"({"casino_id":101,"casino_chest_index":2})"));
    EXPECT_EQ(receivedParams("ccr"), parsed(R"({"casino_id":101})"));
    EXPECT_EQ(receivedParams("ccm"), parsed(R"({"casino_id":101,"mode":1})"));
    // The item comes first in the call and the casino second: 2000101 becomes item_id, while 101
    // travels nested in item_params.
    EXPECT_EQ(receivedParams("ui"),
              parsed(R"({"item_id":2000101,"item_nums":1,"bag_flag":false,"item_params":{"casino_id":101}})"));

    for (const char* name : {"building_ui_capture_name_changed", "building_ui_grave_data_updated",
                             "ui_hospital_data_updated", "ui_tower_data_updated", "ui_casino_event_update",
                             "ui_casino_reward_update", "ui_casino_chest_choose_update",
                             "ui_casino_chest_reward_update"}) {
        // Exactly one post is required, so a handler that ran twice fails as surely as one that
        // never ran.
        EXPECT_EQ(seen.count(name), 1) << name;
    }
    // The rename did not use the item: no item use is reported.
    EXPECT_EQ(seen.count("ui_info_event"), 0);
    // The list is looked up by the same uid that the grave request sent. The check is fatal
    // because the next line dereferences the pointer.
    ASSERT_NE(PrisonDataManager::getInstance()->getKillingHeroList("100200"), nullptr);
    EXPECT_EQ(PrisonDataManager::getInstance()->getKillingHeroList("100200")->size(), 1u);
    EXPECT_EQ(GameUser::getInstance()->getHospitalQueue()->getId(), 31);
    EXPECT_EQ(GameUser::getInstance()->getHospitalData()->getMax(), 500);
    ASSERT_NE(CasinoData::getCasinoData(), nullptr);
    // The chips are keyed by the casino id as text, although the requests carry it as a number.
    EXPECT_EQ(CasinoData::getCasinoData()->getChips().at("101").asInt(), 9);
}

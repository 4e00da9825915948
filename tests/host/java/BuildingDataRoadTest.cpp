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

namespace {

using engine::Value;
using engine::ValueMap;

constexpr auto kWait = std::chrono::seconds(10);

ValueMap parsed(const std::string& json) { return RapidJSONUtil::getValueFromJsonString(json).asValueMap(); }

// The requests as the building manager offers them.
class Requests : public BuildingDataRequests {};

// GL-side notifications by name, with their object.
class Seen {
public:
    explicit Seen(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](void* object) {
                    posts.emplace_back(name, object != nullptr ? *static_cast<ValueMap*>(object) : ValueMap());
                },
                name);
        }
    }
    ~Seen() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    Seen(const Seen&) = delete;
    Seen& operator=(const Seen&) = delete;

    int count(const std::string& name) const {
        int n = 0;
        for (const auto& p : posts) n += p.first == name ? 1 : 0;
        return n;
    }
    const ValueMap* last(const std::string& name) const {
        for (auto it = posts.rbegin(); it != posts.rend(); ++it) {
            if (it->first == name) return &it->second;
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, ValueMap>> posts;
};

class BuildingDataRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostControl::reset();
        DeviceControl::reset();
        DeviceControl::setDeviceUID("road-device-buildings");
        client_ = SFSClient::getInstance();
        client_->setPlatformClient(SFSAndroidClient::getInstance());
        LocalDataManager* local = LocalDataManager::getInstance();
        local->clearUserBalanceInfo();
        local->clearSFSLastLoginInfo();
        local->clearUserAllBindInfo();
        GameUser::getInstance()->resetAllData();
        AccountManager::getInstance()->setAccountLoaded(false);
        AccountManager::getInstance()->start();
        // The building manager registers these rows at its creation.
        registerBuildingDataHandlers();

        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(road::withJoinZoneAnswer(road::fixture("building_data/building_data.json")),
                                      error))
            << error;
        server_.setScenario(scenario);
        ASSERT_TRUE(server_.start(0)) << server_.lastError();
        local->setSFSLastLoginIp("127.0.0.1");
        local->setSFSLastLoginPort(server_.port());
        local->setSFSLastLoginZone("kingdom");
        local->setUserTempPincode(-1);

        Seen login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] { return login.count("loading_user_login_ok") > 0 && login.count("sfs_login_success") > 0; }))
            << HostControl::posted();
    }
    void TearDown() override {
        removeBuildingDataHandlers();
        client_->disconnect();
        client_->setPlatformClient(nullptr);
        server_.stop();
        EXPECT_TRUE(HostControl::waitForNoConnectionThreads(kWait));
        HostControl::reset();
        GameUser::getInstance()->resetAllData();
    }

    static bool pumpUntil(const std::function<bool()>& condition) { return road::pumpUntil(condition, kWait, 0.02f); }

    // The parameters of the last request of the code that the server took.
    ValueMap receivedParams(const std::string& code) const {
        ValueMap found;
        bool seen = false;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found = parsed(r.params);
                seen = true;
            }
        }
        EXPECT_TRUE(seen) << code;
        return found;
    }

    SFSClient* client_ = nullptr;
    host::ScriptedGameServer server_;
    Requests requests_;
};

}  // namespace

TEST_F(BuildingDataRoadTest, ThePrisonIsFetchedThenAHeroExecutedAndAnotherReleased) {
    PrisonDataManager* prison = PrisonDataManager::getInstance();
    Seen seen({"building_ui_prison_data_updated", "building_ui_capture_executed", "building_ui_capture_released",
               "ui_info_event", "ui_sound_event"});

    requests_.doGetPrisonData(3, "100200");
    ASSERT_TRUE(pumpUntil([&] { return seen.count("building_ui_prison_data_updated") == 1; }));
    EXPECT_EQ(receivedParams("gcal"), parsed(R"({"target_server_id":3,"target_uid":"100200"})"));
    ASSERT_EQ(prison->getPrisonDatas().size(), 2u);
    ASSERT_NE(prison->getPrisonData(21), nullptr);
    EXPECT_TRUE(prison->getPrisonData(21)->canExecute());

    requests_.executeCapture(21);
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
    EXPECT_EQ(receivedParams("ui"),
              parsed(R"({"item_id":2000101,"item_nums":1,"bag_flag":false,"item_params":{"casino_id":101}})"));

    for (const char* name : {"building_ui_capture_name_changed", "building_ui_grave_data_updated",
                             "ui_hospital_data_updated", "ui_tower_data_updated", "ui_casino_event_update",
                             "ui_casino_reward_update", "ui_casino_chest_choose_update",
                             "ui_casino_chest_reward_update"}) {
        EXPECT_EQ(seen.count(name), 1) << name;
    }
    // The rename did not use the item: no item use is reported.
    EXPECT_EQ(seen.count("ui_info_event"), 0);
    ASSERT_NE(PrisonDataManager::getInstance()->getKillingHeroList("100200"), nullptr);
    EXPECT_EQ(PrisonDataManager::getInstance()->getKillingHeroList("100200")->size(), 1u);
    EXPECT_EQ(GameUser::getInstance()->getHospitalQueue()->getId(), 31);
    EXPECT_EQ(GameUser::getInstance()->getHospitalData()->getMax(), 500);
    ASSERT_NE(CasinoData::getCasinoData(), nullptr);
    EXPECT_EQ(CasinoData::getCasinoData()->getChips().at("101").asInt(), 9);
}

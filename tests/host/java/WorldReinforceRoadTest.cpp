// Helping and fighting together on the whole road: the map and the
// alliance's wars come from the scripted game server; the reinforce event
// (queued for the GL thread) and joining a rally open the march setup on a
// later frame; monster attacks, once and in full, and the rally dismissal
// reach the server and their answers change the player's marches, while the
// same server refusing them changes nothing, and a refusal on the client
// (no idle march, a rally the player only joined) sends nothing. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/MainScene.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;

const WorldPoint kMonster{12, 22, 1};
const WorldPoint kAllyCity{14, 24, 1};

class WorldReinforceRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-world-reinforce-1");
        openView("reinforce-road");
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
    }
    void TearDown() override {
        alerts.detach();
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logged in on the scenario, in alliance a1, with the map around the
    // city from the server; the alerts recorded by their keys.
    void logIn(const std::string& scenarioName) {
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("world_reinforce/" + scenarioName), {}, [] {
            return GameUser::getInstance()->getMarchQueue(24) != nullptr;
        }));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        joinAllianceAtServerNow();
        // The protection shield's record, for the shield check before a march setup.
        CityBuffDesc::addCityBuffDesc({{"id", Value(1300)}, {"status", Value("100")}});
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/../../../Classes/fixtures/alerts");
        WorldManager::getInstance()->doGetMapData(kAllyCity);
        ASSERT_TRUE(pumpUntil([] {
            return WorldDataManager::getInstance()->getTileData(TileData::generateId(kMonster)) != nullptr;
        })) << HostControl::posted();
    }
    static std::shared_ptr<MarchQueue> march(int id) { return GameUser::getInstance()->getMarchQueue(id); }
    static std::string targetOf(const WorldBattleLayer& setup) {
        const WorldBattleLayer::Target& t = setup.getTarget();
        return std::to_string(static_cast<int>(t.x)) + "," + std::to_string(static_cast<int>(t.y)) + "," +
               std::to_string(static_cast<int>(t.serverId));
    }

    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

}  // namespace

TEST_F(WorldReinforceRoadTest, TheReinforceEventAndARallyJoinedOpenTheMarchSetupOnALaterFrame) {
    ASSERT_NO_FATAL_FAILURE(logIn("world.json"));
    WorldController* world = WorldController::getInstance();
    ASSERT_NE(world, nullptr);
    // The engine's reset between tests drops the observers of the
    // process-wide controller: they are added again as its start adds them.
    if (!engine::NotificationCenter::getInstance().hasObserver(world, "ui_world_reinforce_event")) world->init();
    road::GlPosts posts({"ui_open_layer", "ui_error_message"});

    // The event of the ally's city popup, as the network side queues it.
    const ValueMap event{{"tile_id", Value(static_cast<long long>(TileData::generateId(kAllyCity)))}};
    MTNotificationQueue::postUICopy("ui_world_reinforce_event", &event);
    EXPECT_FALSE(posts.has("ui_open_layer"));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_open_layer"); }))
        << HostControl::posted() << " alerts: " << alerts.size() << (alerts.empty() ? "" : alerts[0]);
    WorldBattleLayer* setup = scene->getBattleLayer();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::REINFORCE);
    EXPECT_EQ(targetOf(*setup), "14,24,1");
    EXPECT_EQ(setup->getUserId(), "lord-3");
    EXPECT_EQ(setup->getAllianceId(), "a1");

    // The alliance's wars from the server, then joining the rally and
    // helping the team defence.
    AllianceManager::getInstance()->doGetAllianceWarList(0, 0);
    ASSERT_TRUE(pumpUntil([] { return AllianceDataManager::getInstance()->getAllianceWarData(931) != nullptr; }))
        << HostControl::posted();
    const struct {
        int warId;
        const char* target;
    } joins[] = {{930, "16,26,1"}, {931, "18,28,1"}};
    for (const auto& join : joins) {
        SCOPED_TRACE(join.warId);
        const int opened = posts.count("ui_open_layer");
        world->joinTeamRally(join.warId);
        EXPECT_EQ(posts.count("ui_open_layer"), opened);
        ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_open_layer") == opened + 1; }));
        EXPECT_EQ(setup->getMode(), WorldBattleLayer::ALLIANCE_WAR);
        EXPECT_EQ(targetOf(*setup), join.target);
        ASSERT_NE(setup->getAllianceWarData(), nullptr);
        EXPECT_EQ(setup->getAllianceWarData()->getId(), join.warId);
    }
    EXPECT_FALSE(posts.has("ui_error_message"));
    EXPECT_TRUE(alerts.empty());
    // The screen asked for the soldiers once: the later openings of the
    // same screen wait for the soldier data again but send nothing new.
    ASSERT_TRUE(pumpUntil([&] { return received("gsi").size() == 1; })) << HostControl::posted();
    EXPECT_TRUE(received("m").empty());
}

TEST_F(WorldReinforceRoadTest, MonsterAttacksAndTheRallyDismissalReachTheServerAndItsAnswersChangeTheMarches) {
    ASSERT_NO_FATAL_FAILURE(logIn("world.json"));
    WorldController* world = WorldController::getInstance();
    road::GlPosts posts({"ui_march_ok", "ui_march_error"});
    const int64_t monster = TileData::generateId(kMonster);

    // Once on the first idle queue, in full on the second.
    world->attackMonster(monster);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_march_ok") == 1; })) << HostControl::posted();
    world->fullAttackMonster(monster);
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_march_ok") == 2; })) << HostControl::posted();
    const auto requests = received("m");
    ASSERT_EQ(requests.size(), 2u);
    const struct {
        int queue;
        int round;
    } sent[] = {{21, 1}, {24, -1}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ValueMap& request = requests.at(i);
        EXPECT_EQ(request.at("queueid").asInt(), sent[i].queue);
        EXPECT_EQ(request.at("attack_monster_round").asInt(), sent[i].round);
        EXPECT_EQ(request.at("endX").asInt(), 12);
        EXPECT_EQ(request.at("endY").asInt(), 22);
        ASSERT_NE(march(sent[i].queue), nullptr);
        EXPECT_TRUE(march(sent[i].queue)->isBusy());
        EXPECT_EQ(march(sent[i].queue)->getEndX(), 12);
    }

    // No idle queue left: the alert on a later frame, nothing sent.
    world->attackMonster(monster);
    EXPECT_TRUE(alerts.empty());
    ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, std::vector<std::string>{"W300000/W101001"});

    // The rally the player only joined is not his to dismiss; the one he
    // leads is, and the server sends its march back idle.
    ASSERT_NE(march(23), nullptr);
    world->cancelTeamRally(*march(23));
    ASSERT_NE(march(22), nullptr);
    world->cancelTeamRally(*march(22));
    ASSERT_TRUE(pumpUntil([] { return march(22)->isIdle(); })) << HostControl::posted();
    ASSERT_EQ(received("atd").size(), 1u);
    EXPECT_EQ(received("atd").at(0).at("warid").asInt(), 912);
    EXPECT_EQ(received("m").size(), 2u);
    EXPECT_FALSE(posts.has("ui_march_error"));
}

TEST_F(WorldReinforceRoadTest, ARefusedMonsterAttackAndARefusedDismissalLeaveTheMarchesAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(logIn("refusals.json"));
    WorldController* world = WorldController::getInstance();
    road::GlPosts posts({"ui_march_ok", "ui_march_error"});

    world->cancelTeamRally(*march(22));
    // The server answers in order: once the attack's refusal is in, so is
    // the dismissal's.
    world->attackMonster(TileData::generateId(kMonster));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_march_error"); })) << HostControl::posted();
    ASSERT_EQ(received("atd").size(), 1u);
    EXPECT_EQ(received("atd").at(0).at("warid").asInt(), 912);
    ASSERT_EQ(received("m").size(), 1u);
    EXPECT_EQ(received("m").at(0).at("attack_monster_round").asInt(), 1);
    EXPECT_FALSE(posts.has("ui_march_ok"));
    EXPECT_TRUE(march(21)->isIdle());
    EXPECT_TRUE(march(22)->isBusy());
    EXPECT_EQ(march(22)->getMarchType(), 16);
}

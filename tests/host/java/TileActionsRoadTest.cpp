// The tile popups' actions on the whole road: the scout march, joining,
// applying to and inviting into an alliance go through the world controller,
// the request managers, the game-server client, the Android transport and the
// Java host's TCP connection to the scripted game server, whose success or
// refusal comes back; the march setup opens on a later frame and asks for the
// soldiers; a refused gate sends nothing. The test thread plays both the
// worker pump and the GL thread.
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
#include "Logic/Battle/BattleManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadStage.h"
#include "WorldRoadFixtures.h"

namespace {

using engine::ValueMap;

struct Answers {
    std::string scout = "{}";
    std::string join = "{}";
    std::string apply = "{}";
    std::string invite = "{}";
};

constexpr const char* kScoutOk = R"({"reply": [{"cmd": "es", "params": {"response_status": 200,
  "id": "${param.queueid}", "uid": "lord-9", "status": 1, "march_type": "${param.march_type}",
  "endX": "${param.endX}", "endY": "${param.endY}", "to_server": "${param.to_server}"}}]})";
constexpr const char* kScoutRefused = R"({"reply": [{"cmd": "es", "params": {"response_status": 500, "error_code": 3}}]})";
// The alliance answers; nothing of the world reads them.
constexpr const char* kJoinOk = R"({"reply": [{"cmd": "eja", "params": {"response_status": 200,
  "alliance_id": "${param.alliance_id}"}}]})";
constexpr const char* kJoinRefused = R"({"reply": [{"cmd": "eja", "params": {"response_status": 500, "error_code": 9}}]})";
constexpr const char* kApplyOk = R"({"reply": [{"cmd": "eaja", "params": {"response_status": 200}}]})";
constexpr const char* kApplyRefused = R"({"reply": [{"cmd": "eaja", "params": {"response_status": 500, "error_code": 9}}]})";
constexpr const char* kInviteOk = R"({"reply": [{"cmd": "eiam", "params": {"response_status": 200}}]})";
constexpr const char* kInviteRefused = R"({"reply": [{"cmd": "eiam", "params": {"response_status": 500, "error_code": 9}}]})";

class TileActionsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-tile-actions-1");
        openView("tile-actions-road");
        ASSERT_NE(WorldController::getInstance(), nullptr);
        WorldDataManager::getInstance()->resetAllData();
        // The protection shield's record, which the scout's shield check reads.
        CityBuffDesc::addCityBuffDesc({{"id", engine::Value(1300)}, {"status", engine::Value("100")}});
    }
    void TearDown() override {
        alerts.detach();
        emptyTablesAtTheEngineReset();
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    void logInWith(const Answers& answers) {
        std::string scenario = road::fixture("tile_actions/world.json");
        scenario = road::replaced(scenario, "\"@SCOUT@\"", answers.scout);
        scenario = road::replaced(scenario, "\"@JOIN@\"", answers.join);
        scenario = road::replaced(scenario, "\"@APPLY@\"", answers.apply);
        scenario = road::replaced(scenario, "\"@INVITE@\"", answers.invite);
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario, {}, [] { return GameUser::getInstance()->getIdleMarchQueue() != nullptr; }));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/../../../Classes/fixtures/alerts");
    }
    // A city of another player on the map near the player's (10, 20).
    static int64_t storeCity(const std::string& alliance, bool open, int guard = 0) {
        WorldDataManager::getInstance()->addTileDatas(
            {{"map_data", engine::ValueVector{engine::Value(ValueMap{{"x", 14}, {"y", 26}, {"server_id", 1},
                                                                     {"type", TileData::City},
                                                                     {"occupied", "lord-7"},
                                                                     {"occupied_name", "Vera"},
                                                                     {"occupied_alliance", alliance},
                                                                     {"is_open", open},
                                                                     {"is_guard", guard}})}}});
        return TileData::generateId({14, 26, 1});
    }
    void syncWith(const std::string& code, std::size_t count) {
        ASSERT_TRUE(pumpUntil([&] { return received(code).size() == count; })) << HostControl::posted();
    }

    void joinApplyAndInvite(bool accepted);

    AlertTexts alerts{AlertWindows::Form::TitleMessage};
};

TEST_F(TileActionsRoadTest, AScoutReachesTheServerAndItsSuccessSetsTheMarchOut) {
    ASSERT_NO_FATAL_FAILURE(logInWith(Answers{kScoutOk}));
    road::GlPosts posts({"ui_march_queues_updated", "ui_error_message"});
    const int64_t tile = storeCity("", false);
    WorldController::getInstance()->scout(tile, 40);
    ASSERT_NO_FATAL_FAILURE(syncWith("s", 1));
    EXPECT_EQ(road::sortedText(received("s")[0]), road::sortedText(road::scoutOfCity(51, 14, 26)));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_march_queues_updated"); })) << HostControl::posted();
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(51)->getStatus(), 1);
    EXPECT_EQ(GameUser::getInstance()->getIdleMarchQueue(), nullptr);

    // With the queue out, a second scout stops at its validator and sends nothing.
    WorldController::getInstance()->scout(tile, 40);
    ASSERT_EQ(posts.count("ui_error_message"), 1);
    EXPECT_EQ(posts.last("ui_error_message")->at("text").asString(), "W101001");
    EXPECT_EQ(posts.last("ui_error_message")->at("icon").asString(), "icon_tip0");
    EXPECT_EQ(received("s").size(), 1u);
}

TEST_F(TileActionsRoadTest, AScoutTheServerRefusesLeavesTheQueueIdle) {
    ASSERT_NO_FATAL_FAILURE(logInWith(Answers{kScoutRefused}));
    road::GlPosts posts({"logic_error_message", "ui_march_queues_updated"});
    // Too little gold: nothing reaches the server.
    const int64_t tile = storeCity("", false);
    WorldController::getInstance()->scout(tile, 101);
    WorldController::getInstance()->scout(tile, 100);
    ASSERT_NO_FATAL_FAILURE(syncWith("s", 1));
    ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
    EXPECT_FALSE(posts.has("ui_march_queues_updated"));
    EXPECT_NE(GameUser::getInstance()->getIdleMarchQueue(), nullptr);
}

// Joins an open alliance, applies to a closed one and invites a player
// without one, on the server's answers; a join on a tile without an alliance
// and an invitation of a player in one send nothing.
void TileActionsRoadTest::joinApplyAndInvite(bool accepted) {
    Answers answers;
    answers.join = accepted ? kJoinOk : kJoinRefused;
    answers.apply = accepted ? kApplyOk : kApplyRefused;
    answers.invite = accepted ? kInviteOk : kInviteRefused;
    ASSERT_NO_FATAL_FAILURE(logInWith(answers));
    road::GlPosts posts({"ui_soldier_data_updated"});
    WorldController* world = WorldController::getInstance();

    world->joinAlliance(storeCity("", true));
    world->joinAlliance(storeCity("a7", true));
    ASSERT_NO_FATAL_FAILURE(syncWith("ja", 1));
    EXPECT_EQ(road::sortedText(received("ja")[0]),
              road::sortedText(ValueMap{{"alliance_id", "a7"}, {"from_invited_letter_id", 0}}));
    world->joinAlliance(storeCity("a7", false));
    ASSERT_NO_FATAL_FAILURE(syncWith("aja", 1));
    EXPECT_EQ(road::sortedText(received("aja")[0]), road::sortedText(ValueMap{{"alliance_id", "a7"}}));
    world->inviteJoinAlliance(storeCity("a7", false));
    world->inviteJoinAlliance(storeCity("", false));
    ASSERT_NO_FATAL_FAILURE(syncWith("iam", 1));
    EXPECT_EQ(road::sortedText(received("iam")[0]), road::sortedText(ValueMap{{"target_uid", "lord-7"}}));
    // The soldiers' answer comes after the three alliance answers: once it
    // is in, they have all come and gone without changing the player.
    if (BattleManager* battle = BattleManager::getInstance()) battle->doGetSoldierInfo();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_soldier_data_updated"); })) << HostControl::posted();
    EXPECT_EQ(received("ja").size(), 1u);
    EXPECT_EQ(received("aja").size(), 1u);
    EXPECT_EQ(received("iam").size(), 1u);
    EXPECT_FALSE(AllianceDataManager::getInstance()->hasAlliance());
}

TEST_F(TileActionsRoadTest, JoiningApplyingAndInvitingReachTheServerWhichAccepts) { joinApplyAndInvite(true); }

TEST_F(TileActionsRoadTest, JoiningApplyingAndInvitingReachTheServerWhichRefuses) { joinApplyAndInvite(false); }

TEST_F(TileActionsRoadTest, TheMarchSetupOpensOnALaterFrameAndAsksForTheSoldiers) {
    ASSERT_NO_FATAL_FAILURE(logInWith(Answers{}));
    WorldController* world = WorldController::getInstance();
    // A guarded city: only the alert, nothing opens or goes out.
    world->showOccupy(storeCity("", false, 1));
    ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, (std::vector<std::string>{"W300000/W101003"}));
    EXPECT_EQ(scene->getBattleLayer()->getTileId(), -1);

    const int64_t tile = storeCity("", false, 0);
    world->showOccupy(tile);
    EXPECT_EQ(scene->getBattleLayer()->getTileId(), -1) << "opens after the current touch";
    ASSERT_NO_FATAL_FAILURE(syncWith("gsi", 1));
    WorldBattleLayer* setup = scene->getBattleLayer();
    EXPECT_EQ(setup->getTileId(), tile);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD);
    EXPECT_EQ(received("gsi")[0], ValueMap{});
    EXPECT_EQ(alerts.size(), 1u);

    // The captive list of that city opens in the common popups.
    useShippedLayouts();
    world->showCaptureListWindow(tile);
    auto* popups = dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    ASSERT_NE(popups, nullptr);
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kCaptureList);
}

}  // namespace

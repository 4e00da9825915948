// The march list on the whole road, driven by taps through the view: the
// list asked for on opening and drawn from the scripted game server's answer,
// then sending a march home, cancelling the player's rally, recalling with
// the recall item, going to a march and speeding it up; and the same server
// refusing the list and a recall. The world map's own recalls on the same
// server, answered and refused. Requests and answers go over the Android
// transport and the Java host's TCP connection. The test thread plays both
// the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "HostControl.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/MarchQueueLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/WorldMapLayer.h"
#include "base/Value.h"
#include "ui/Button.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

class MarchListRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-march-list-1");
        useShippedLayouts();
        LanguageConfig::getInstance()->clearStringMap();
        openView("march-road");
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        RoadTest::TearDown();
    }

    void logIn(const std::string& scenarioName) {
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("march_list/" + scenarioName)));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }

    MarchQueueLayer* list() const { return dynamic_cast<MarchQueueLayer*>(scene->getChildByTag(180)); }
    bool waiting() const {
        MarchQueueLayer* window = list();
        return window != nullptr && RequestingSprite::hasRequestingSprite(window);
    }
    // Opens the list and waits for its spinner to end.
    void openList() {
        scene->showMarchQueueLayer();
        ASSERT_TRUE(waiting());
        ASSERT_TRUE(pumpUntil([&] { return !waiting(); })) << HostControl::posted();
    }
    MarchQueueItemWidget* row(int id) const {
        MarchQueueLayer* window = list();
        if (window == nullptr) return nullptr;
        auto found = window->getRows().find(id);
        return found == window->getRows().end() ? nullptr : found->second;
    }
    void tapRow(int id, const std::string& button) {
        MarchQueueItemWidget* r = row(id);
        ASSERT_NE(r, nullptr) << id;
        ASSERT_TRUE(r->isVisible()) << id;
        tapOn(ui_get_child_widget(r->getRoot(), button));
    }
    // On the way of a recalled march from (33, 43) home to (30, 40), at the
    // share of its time (from 1700000000000 to 4102444800000 ms) gone now.
    static void expectOnTheWayHome(const WorldPoint& at) {
        const double gone = static_cast<double>(GameUser::correctedNow() - 1700000000000LL) /
                            static_cast<double>(4102444800000LL - 1700000000000LL);
        EXPECT_NEAR(at.x, 33 - 3 * gone, 0.01);
        EXPECT_NEAR(at.y, 43 - 3 * gone, 0.01);
        EXPECT_EQ(at.z, 1);
    }
};

}  // namespace

TEST_F(MarchListRoadTest, TheListComesFromTheServerAndEveryActionReachesIt) {
    logIn("marches.json");
    ASSERT_NO_FATAL_FAILURE(openList());
    EXPECT_EQ(received("gmq").size(), 1u);
    ASSERT_EQ(list()->getRows().size(), 3u);
    EXPECT_FALSE(list()->getMask()->isVisible());
    // In id order from the top; a "|" in the owner's name shows whole.
    EXPECT_GT(row(3)->getPositionY(), row(7)->getPositionY());
    EXPECT_GT(row(7)->getPositionY(), row(12)->getPositionY());
    EXPECT_EQ(ui_get_child_text(row(7)->getRoot(), "Label_21")->getString(), game::ui::getText("300912", std::vector<std::string>{"Lord|Nine"}));
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(7)->getNickname(), "Lord|Nine");

    // The gathering march sent home: asked, recalled, the window closes and
    // the answer brings the march on its way home.
    tapRow(3, "Button_2");
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_TRUE(pumpUntil([&] { return list() == nullptr; }));
    ASSERT_TRUE(pumpUntil([&] {
        auto march = GameUser::getInstance()->getMarchQueue(3);
        return march && march->getMarchType() == 10;
    })) << HostControl::posted();
    ASSERT_EQ(received("rt").size(), 1u);
    EXPECT_EQ(received("rt").at(0).at("queueid").asInt(), 3);

    // The player's own rally cancelled.
    ASSERT_NO_FATAL_FAILURE(openList());
    tapRow(12, "Button_1");
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_TRUE(pumpUntil([&] { return received("atd").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("atd").at(0).at("warid").asInt(), 912);
    ASSERT_TRUE(pumpUntil([&] { return list() == nullptr; }));

    // The scout recalled with the recall item the player holds.
    ItemConfig::addItemConfig({{"id", WorldController::kRecallItemId}, {"price", 100}});
    ItemDesc::addItemDesc({{"id", WorldController::kRecallItemId}, {"name", "recall"}, {"icon", "recall"}});
    GameUser::getInstance()->addItem(
        {{"id", 1}, {"uid", "lord-9"}, {"item_id", WorldController::kRecallItemId}, {"item_nums", 1}});
    ASSERT_NO_FATAL_FAILURE(openList());
    tapRow(7, "Button_1");
    ASSERT_NO_FATAL_FAILURE(useItemYes());
    ASSERT_TRUE(pumpUntil([&] { return received("rt").size() == 2; })) << HostControl::posted();
    EXPECT_EQ(received("rt").at(1).at("queueid").asInt(), 7);

    // Going to the scout (as the recall's answer left it) shows where it is
    // on its way home on the world map, closing the list. The answer may come
    // frames after the request: the tap waits for the march on its way home.
    ASSERT_TRUE(pumpUntil([&] {
        auto march = GameUser::getInstance()->getMarchQueue(7);
        return march && march->getMarchType() == 10;
    })) << HostControl::posted();
    ASSERT_TRUE(pumpUntil([&] { return row(7) != nullptr && row(7)->getQueueId() == 7; }));
    tapRow(7, "Button_3");
    ASSERT_TRUE(pumpUntil([&] { return scene->getSceneMode() == MainScene::World; }));
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    expectOnTheWayHome(scene->getWorldMapLayer()->getTarget());
    // The map's first visit: its picture book would take the taps below.
    ASSERT_NO_FATAL_FAILURE(closeWorldMapBook());

    // Speeding the scout up opens the chooser for it.
    ASSERT_NO_FATAL_FAILURE(openList());
    tapRow(7, "Button_4");
    BoostLayer* chooser = scene->getBoostLayer();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->getQueue(), nullptr);
    EXPECT_EQ(chooser->getQueue()->getId(), 7);
    EXPECT_EQ(chooser->getQueueType(), BoostLayer::MARCH);
}

TEST_F(MarchListRoadTest, ARefusedListAndARefusedRecallEndTheWaitAndChangeNothing) {
    logIn("refusals.json");
    road::GlPosts posts({"logic_error_message", "ui_march_queues_error"});
    ASSERT_NO_FATAL_FAILURE(openList());
    EXPECT_EQ(posts.count("ui_march_queues_error"), 1);
    EXPECT_FALSE(list()->getMask()->isVisible());
    EXPECT_TRUE(list()->getRows().empty());

    // A recall the server refuses leaves the march as it was.
    list()->doGoHome(3);
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 2; })) << HostControl::posted();
    EXPECT_EQ(received("rt").size(), 1u);
    EXPECT_EQ(posts.count("ui_march_queues_error"), 2);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(3)->getMarchType(), 5);
}

// The world map's own recalls: of the march on a tile after the player's yes,
// answered with the march on its way home, which the map then follows; and
// with the recall item the player holds, refused by the server.
TEST_F(MarchListRoadTest, TheWorldControllersRecallsReachTheServerAnsweredOrRefused) {
    logIn("marches.json");
    ASSERT_NO_FATAL_FAILURE(openList());
    scene->closeUILayers();
    ASSERT_TRUE(pumpUntil([&] { return list() == nullptr; }));
    WorldController* world = WorldController::getInstance();
    world->troopGoHome(WorldPoint{33, 43, 1});
    ASSERT_TRUE(pumpUntil([&] { return confirmWindow() != nullptr; }));
    EXPECT_TRUE(received("rt").empty());
    ASSERT_NO_FATAL_FAILURE(confirmYes());
    ASSERT_TRUE(pumpUntil([&] { return received("rt").size() == 1; })) << HostControl::posted();
    EXPECT_EQ(received("rt").at(0).at("queueid").asInt(), 3);
    ASSERT_TRUE(pumpUntil([&] {
        auto march = GameUser::getInstance()->getMarchQueue(3);
        return march && march->getMarchType() == 10;
    })) << HostControl::posted();
    world->goToMap(*GameUser::getInstance()->getMarchQueue(3));
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    expectOnTheWayHome(scene->getWorldMapLayer()->getTarget());
}

TEST_F(MarchListRoadTest, ARecallWithTheRecallItemThatTheServerRefusesChangesNothing) {
    logIn("refusals.json");
    road::GlPosts posts({"logic_error_message"});
    ItemConfig::addItemConfig({{"id", WorldController::kRecallItemId}, {"price", 100}});
    ItemDesc::addItemDesc({{"id", WorldController::kRecallItemId}, {"name", "recall"}, {"icon", "recall"}});
    GameUser::getInstance()->addItem(
        {{"id", 1}, {"uid", "lord-9"}, {"item_id", WorldController::kRecallItemId}, {"item_nums", 1}});
    WorldController::getInstance()->showTroopFallback(*GameUser::getInstance()->getMarchQueue(3));
    ASSERT_NO_FATAL_FAILURE(useItemYes());
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 1; })) << HostControl::posted();
    ASSERT_EQ(received("rt").size(), 1u);
    EXPECT_EQ(received("rt").at(0).at("queueid").asInt(), 3);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(3)->getMarchType(), 5);
}

// The building screen on the whole road, driven by taps through the view:
// upgrade, alliance help, speed-up, free finish, cancel, burn-up and
// deconstruction go from the screen through the managers, the game-server
// client, the Android transport and the Java host's TCP connection to the
// scripted game server, whose answers (accepted, refused, or none for the
// help call) come back to the screen; the stronghold level-up push opens
// its windows. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../Classes/View/Building/BuildingTables.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Constants/ui/text.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "HostControl.h"
#include "Logic/Building/BuildingManager.h"
#include "View/Building/BuildingUpdateRewardWindow.h"
#include "View/Building/BuildingUpdateWindow.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Building/NewBuildingProductionLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Common/BoostLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Value.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::ValueMap;
using road::Answer;

std::string text(const ValueMap& map) { return road::sortedText(map); }

constexpr const char* kHelpAccepted = R"({"reply": [{"cmd": "ecah", "params": {"flag": true}}]})";
constexpr const char* kHelpRefused = R"({"reply": [{"cmd": "ecah", "params": {"flag": false}}]})";
constexpr const char* kHelpUnanswered = R"({})";

// The help call's answers: taken, refused, or none.
const char* helpAnswer(Answer answer) {
    switch (answer) {
        case Answer::Accepted: return kHelpAccepted;
        case Answer::Refused: return kHelpRefused;
        case Answer::Unanswered: return kHelpUnanswered;
    }
    return kHelpUnanswered;
}

class BuildingScreenRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override { startCity("road-building-screen-1", building_test::kDatabase, "building-road"); }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in on the scenario with the help answer and the status of the
    // other answers, until the city is filled; the player is in an alliance
    // and the city's clock stands at the server's own now.
    void logIn(const std::string& helpAnswer, int status) {
        std::string scenario = road::fixture("building_screen/city.json");
        scenario = road::replaced(scenario, "\"@CAH@\"", helpAnswer);
        scenario = road::replaced(scenario, "@STATUS@", std::to_string(status));
        ASSERT_NO_FATAL_FAILURE(enterCity(scenario, 6, true));
    }

    static BuildingDataManager* city() { return BuildingDataManager::getInstance(); }
    engine::Widget* frameWidget() const { return buildingFrame() != nullptr ? buildingFrame()->getFrameWidget() : nullptr; }

    bool bright(const char* name) const {
        engine::Widget* widget = ui_get_child_widget(frameWidget(), name);
        return widget != nullptr && widget->isBright();
    }

    // The help call from the farm's screen, its wait and its end.
    void helpRoad(Answer answer) {
        ASSERT_NO_FATAL_FAILURE(logIn(helpAnswer(answer), 200));
        ASSERT_NE(openBuilding(6), nullptr);
        ASSERT_EQ(ui_get_child_button(frameWidget(), "Button_15")->getTitleText(), game::ui::getText("B100008"));
        // Both taps and the look at the wait before any frame: a frame may
        // already carry the answer.
        ASSERT_NO_FATAL_FAILURE(tapOnly(frameWidget(), "Button_15"));
        EXPECT_TRUE(buildingFrame()->isHelpPending());
        EXPECT_FALSE(bright("Button_15"));
        EXPECT_FALSE(bright("Button_14"));
        // A second tap on the greyed button sends nothing.
        ASSERT_NO_FATAL_FAILURE(tapOnly(frameWidget(), "Button_15"));
        ASSERT_TRUE(pumpUntil([&] { return received("cah").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(received("cah")[0]), text(ValueMap{{"queue_type", 1}, {"queue_id", 12}}));
        // With no answer, thirty seconds on the server's clock; a second
        // request would end the quiet part too.
        ASSERT_NO_FATAL_FAILURE(endOfWait(
            answer, [&] { return received("cah").size() > 1 || !buildingFrame()->isHelpPending(); },
            [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(received("cah").size(), 1u);
        EXPECT_EQ(buildingFrame()->getHelpSpinner(), nullptr);
        EXPECT_TRUE(bright("Button_15"));
        EXPECT_TRUE(bright("Button_14"));
    }
    // Deconstruction of the barracks and the prison's burn-up, answered with the status.
    void takeDownRoad(int status) {
        ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, status));
        road::GlPosts posts({"logic_error_message"});

        ASSERT_NE(openBuilding(2), nullptr);
        tapOn(frameWidget(), "Button_14");
        engine::Widget* window = buildingFrame()->getDeconstructWindow();
        ASSERT_NE(window, nullptr);
        tapOn(ui_get_child_widget(window, "Panel_right"), "Button_l");
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return received("br").size() == 1 && buildingFrame() == nullptr; }));
        EXPECT_EQ(text(received("br")[0]), text(ValueMap{{"id", 2}, {"queueid", 11}}));

        // The prison asks twice before it burns.
        ASSERT_NE(openBuilding(4), nullptr);
        tapOn(frameWidget(), "Button_14");
        tapOn(ui_get_child_widget(buildingFrame()->getDeconstructWindow(), "Panel_left"), "Button_l");
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return confirmWindow() != nullptr; }));
        EXPECT_TRUE(received("bbu").empty());
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return received("bbu").size() == 1 && buildingFrame() == nullptr; }));
        EXPECT_EQ(text(received("bbu")[0]), text(ValueMap{{"id", 4}}));

        if (status == 200) {
            ASSERT_TRUE(pumpUntil([&] { return city()->getBuilding(4)->getStatus() == -1; })) << HostControl::posted();
            EXPECT_EQ(city()->getBuilding(2)->getStatus(), 3);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 2; })) << HostControl::posted();
            EXPECT_EQ(city()->getBuilding(4)->getStatus(), 0);
            EXPECT_EQ(city()->getBuilding(2)->getStatus(), 0);
        }
    }
};

}  // namespace

TEST_F(BuildingScreenRoadTest, AnAcceptedHelpCallEndsTheWait) { helpRoad(Answer::Accepted); }

TEST_F(BuildingScreenRoadTest, ARefusedHelpCallEndsTheWaitToo) { helpRoad(Answer::Refused); }

TEST_F(BuildingScreenRoadTest, AnUnansweredHelpCallEndsAfterThirtySeconds) { helpRoad(Answer::Unanswered); }

TEST_F(BuildingScreenRoadTest, UpgradeSpeedUpFreeFinishAndCancelReachTheServerAndTheirAnswersTheCity) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    road::GlPosts posts({"building_ui_upgrade_ok", "building_ui_free_ok", "building_ui_cancel_upgrade_ok"});

    // Upgrade: the requirement screen's command, tapped, sends it and both screens close.
    ASSERT_NE(openBuilding(2), nullptr);
    tapOn(frameWidget(), "Button_15");
    auto* upgrade = dynamic_cast<NewBuildingUpgradeLayer*>(scene->getChildByTag(970));
    ASSERT_NE(upgrade, nullptr);
    tapOn(upgrade->getCommandWidget()->getCommandWidget(), "Button_15");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("building_ui_upgrade_ok") && buildingFrame() == nullptr; }));
    EXPECT_EQ(text(received("bu").at(0)), text(ValueMap{{"id", 2}, {"queueid", 11}}));
    EXPECT_TRUE(city()->getBuilding(2)->isUpgrading());

    // Speed-up of the farm, helped already: the chooser opens for its builder.
    city()->getBuildingQueue(12)->setHelped(1);
    ASSERT_NE(openBuilding(6), nullptr);
    tapOn(frameWidget(), "Button_15");
    auto* boost = dynamic_cast<BoostLayer*>(scene->getChildByTag(1540));
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 12);

    // Cancel, after the confirmation.
    ASSERT_NE(openBuilding(6), nullptr);
    tapOn(frameWidget(), "Button_14");
    confirmYes();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("building_ui_cancel_upgrade_ok"); })) << HostControl::posted();
    EXPECT_EQ(text(received("cbu").at(0)), text(ValueMap{{"queueid", 12}}));
    EXPECT_FALSE(city()->getBuildingQueue(12)->isBusy());
}

TEST_F(BuildingScreenRoadTest, AFreeFinishInTheLastMinutesIsSentAndAnswered) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    // 100 s before the end: within the 300 s of free time.
    passTime(std::chrono::seconds(500));
    road::GlPosts posts({"building_ui_free_ok"});
    ASSERT_NE(openBuilding(6), nullptr);
    EXPECT_EQ(ui_get_child_button(frameWidget(), "Button_15")->getTitleText(), game::ui::getText("B100007"));
    tapOn(frameWidget(), "Button_15");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("building_ui_free_ok"); })) << HostControl::posted();
    EXPECT_EQ(text(received("bf").at(0)), text(ValueMap{{"queueid", 12}}));
    EXPECT_EQ(buildingFrame(), nullptr);
    EXPECT_EQ(city()->getBuilding(6)->getLevel(), 2);
}

TEST_F(BuildingScreenRoadTest, DeconstructionAndTheBurnUpAreSentAfterConfirmationAndAnswered) { takeDownRoad(200); }

TEST_F(BuildingScreenRoadTest, RefusedTakeDownsLeaveTheCityAsItWas) { takeDownRoad(500); }

// The common info window over a building screen takes only its own title
// entry away when it closes: the screen keeps its title and its back button.
TEST_F(BuildingScreenRoadTest, TheUpkeepInfoClosedOverTheFarmLeavesTheScreensTitleAndBackButton) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    auto* farm = openBuildingLayer<NewBuildingProductionLayer>(6);
    ASSERT_NE(farm, nullptr);
    UIMenuTopLayer* bar = scene->getUIMenuTopLayer();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    const std::string title = bar->getTitleText();
    const std::size_t entries = bar->getMenuStack().size();

    tapOn(farm->getUpkeepInfoButton());
    auto* host = dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->getWindowKind(), CommonPopupLayer::kInfo);
    engine::Widget* info = nullptr;
    for (engine::Node* child : host->getChildren()) {
        if (child != host->getMask() && child->isVisible()) info = dynamic_cast<engine::Widget*>(child);
    }
    ASSERT_NE(info, nullptr);
    tapOn(info, "Button_4");
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(CommonPopupLayer::kTag) == nullptr; }));
    EXPECT_EQ(buildingFrame()->getChildLayer(), farm);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getTitleText(), title);
    EXPECT_EQ(bar->getMenuStack().size(), entries);

    // The back button still closes the farm's screen.
    tapOn(bar->getRootWidget(), UIMenuTopLayer::kBackButton);
    ASSERT_TRUE(pumpUntil([&] { return buildingFrame() == nullptr; }));
}

TEST_F(BuildingScreenRoadTest, TheLevelUpPushShowsItsWindowAndThenTheRewards) {
    ASSERT_NO_FATAL_FAILURE(logIn(kHelpAccepted, 200));
    BuildingManager::getInstance()->doGetStrongholdInfo();
    ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<BuildingUpdateWindow>() != nullptr; })) << HostControl::posted();
    BuildingUpdateWindow* levelUp = shownOnPopup<BuildingUpdateWindow>();
    EXPECT_EQ(levelUp->getValues().at("level").asInt(), 3);
    ASSERT_NE(levelUp->getBuildingsWidget(), nullptr);
    tapOn(levelUp->getBottomWidget(), "Button_bt");
    ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<BuildingUpdateRewardWindow>() != nullptr; }));
    EXPECT_EQ(shownOnPopup<BuildingUpdateWindow>(), nullptr);
}

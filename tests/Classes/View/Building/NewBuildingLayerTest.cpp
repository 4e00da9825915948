// The building screen opened through the main scene's opener and driven by
// taps through the view: its frame filled from the tables and the stores, the
// running upgrade with help, speed-up, free finish and cancel, the help
// wait ending on every kind of answer, and the child layer of its type.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <unistd.h>

#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "2d/Image.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "BuildingStage.h"
#include "Data/Building/Building.h"
#include "Data/Queue/BuildingQueue.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"
#include "View/Building/NewBuildingProductionLayer.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/GoldStoreLockedWindow.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Common/BoostLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "Data/User/UserData.h"
#include "Data/User/UserDataManager.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "PictureFile.h"

namespace {

using building_test::kNow;
using engine::Value;
using engine::ValueMap;

// Adds short lookups to the shared stage. They search the widgets by name at the moment of the
// call, so a test sees the state the last step or notification left.
class NewBuildingLayerTest : public building_test::Stage {
protected:
    engine::LoadingBar* bar(engine::Widget* root, const char* name) const { return ui_get_child_loadingbar(root, name); }
    // The farm's child layer on the screen, or null.
    NewBuildingProductionLayer* fieldLayer(NewBuildingLayer* screen) const {
        // The cast also gives null for a child of another class, such as the barracks layer, so a
        // test can tell a replaced child by this call.
        return screen != nullptr ? dynamic_cast<NewBuildingProductionLayer*>(screen->getChildLayer()) : nullptr;
    }
    engine::Button* button(const char* name) const { return ui_get_child_button(frameWidget(), name); }
};

}  // namespace

TEST_F(NewBuildingLayerTest, OpensFilledFromTheTablesAndTheStoresAndIsDrawn) {
    NewBuildingLayer* screen = open(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBuildingId(), 2);
    EXPECT_EQ(screen->getBuildingType(), 100400);
    EXPECT_EQ(screen->getMode(), NewBuildingLayer::kIdle);
    engine::Widget* root = frameWidget();
    ASSERT_NE(root, nullptr);
    // The frame stands above the child layer's room, below the resource bar.
    EXPECT_EQ(root->getPosition(), engine::Vec2(0, getBuildingChildLayerHeight()));
    EXPECT_EQ(textOf(root, "Label_lv"), "1/2");
    // Level 1 of 2 fills 1 / 2 = 50 percent of the bar.
    EXPECT_FLOAT_EQ(bar(root, "ProgressBar_11")->getPercent(), 50);
    EXPECT_EQ(titleOf(root, "Button_15"), game::ui::getText("B100006"));
    EXPECT_EQ(titleOf(root, "Button_14"), game::ui::getText("B100010"));
    EXPECT_TRUE(shown(root, "Button_14"));  // destroy time 90
    // The three stay hidden for their own reasons: the building is below its top level, no upgrade
    // runs on it, and its next level is not locked.
    EXPECT_FALSE(shown(root, "Panel_max"));
    EXPECT_FALSE(shown(root, "Panel_ProgressBar2"));
    EXPECT_FALSE(shown(root, "Image_clock"));

    step(3);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("NewBuildingLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("tag=51"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"1/2\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"" + game::ui::getText("B100006") + "\""), std::string::npos) << dump;

    const engine::ScenePictureResult result = picture_file::write(scene, "KC_BUILDING_PICTURE", "building_screen");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
    EXPECT_EQ(result.height, 1136);
}

TEST_F(NewBuildingLayerTest, ABuildingAtItsTopShowsTheNoticeAndNoUpgradeNorDeconstruct) {
    open(5);  // the wall at level 2 of 2, destroy time 0
    engine::Widget* root = frameWidget();
    // The buttons go for different reasons: Button_15 because level 2 of 2 leaves nothing to
    // build, Button_14 because a destroy time of 0 rules out deconstruction.
    EXPECT_FALSE(shown(root, "Button_15"));
    EXPECT_FALSE(shown(root, "Button_14"));
    EXPECT_TRUE(shown(root, "Panel_max"));
    EXPECT_EQ(textOf(ui_get_child_widget(root, "Panel_max"), "Label_21"), game::ui::getText("140203"));
    EXPECT_FLOAT_EQ(bar(root, "ProgressBar_11")->getPercent(), 100);
}

TEST_F(NewBuildingLayerTest, ATypeWithoutAChildLayerShowsTheFrameAloneAndTapsElsewhereAreNotUsed) {
    // 100500 is outside the factory's table.
    store()->addBuildings(listOf({building(8, 100500, 1, 0, 8)}));
    // Opening goes by id, so building 8 has to be in the store by now. Its type has no row in the
    // factory, and the screen must cope with a null child.
    NewBuildingLayer* screen = open(8);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBuildingType(), 100500);
    EXPECT_EQ(screen->getChildLayer(), nullptr);
    EXPECT_EQ(screen->getChildByTag(400), nullptr);
    EXPECT_TRUE(shown(frameWidget(), "Button_15"));
    engine::Touch* nowhere = touches.at(engine::Vec2(320, 300));
    EXPECT_FALSE(screen->onClick(nowhere));
}

TEST_F(NewBuildingLayerTest, TheChildLayerOfTheTypeIsPlacedShownAndGetsTheTapsTheFrameLeaves) {
    NewBuildingLayer* screen = open(3);
    NewBuildingProductionLayer* child = fieldLayer(screen);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(screen->getChildByTag(400), child);
    EXPECT_EQ(child->getPosition(), engine::Vec2(0, 0));
    // The child starts at the bottom edge and is 150 shorter than the room below the frame, which
    // stands at the full getBuildingChildLayerHeight().
    EXPECT_EQ(child->getContentSize(), engine::Size(640, getBuildingChildLayerHeight() - 150));
    EXPECT_EQ(child->getTouchChainPriority(), 400);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(child->getBuildingId(), 3);

    // The child's own button, below the frame widget, takes its tap.
    ASSERT_NE(child->getActionBar(), nullptr);
    tapOn(child->getActionBar(), "Button_1");
    ASSERT_NE(scene->getItemResourceLayer(), nullptr);
    EXPECT_TRUE(scene->getItemResourceLayer()->isVisible());
}

TEST_F(NewBuildingLayerTest, TheShownBuildingsOpeningIsIgnoredAndAQueueChangeRefreshesTheChild) {
    NewBuildingLayer* screen = open(3);
    NewBuildingProductionLayer* child = fieldLayer(screen);
    ASSERT_NE(child, nullptr);
    engine::Widget* header = child->getHeaderWidget();
    ASSERT_NE(header, nullptr);
    const engine::Vec2 laidOut = header->getPosition();
    // A refresh lays the header out again: moved away, it shows whether one came.
    const engine::Vec2 away(1, 1);
    // If the header were laid out at (1, 1) anyway, the later checks could not tell a refresh from
    // none.
    ASSERT_NE(laidOut, away);
    header->setPosition(away);
    // Building 3 is already shown, so the call leaves child and header alone: the header stays at
    // (1, 1).
    screen->updateBuilding(store()->getBuilding(3), false);
    EXPECT_EQ(screen->getBuildingId(), 3);
    EXPECT_EQ(fieldLayer(screen), child);
    EXPECT_EQ(header->getPosition(), away) << "no refresh for the shown building";
    // Observers run inside postNotification, so the header is back in place without a step in
    // between.
    engine::NotificationCenter::getInstance().postNotification("ui_building_queues_updated");
    EXPECT_EQ(header->getPosition(), laidOut) << "a queue change refreshes the child";
    EXPECT_EQ(child->getBuildingId(), 3);
}

TEST_F(NewBuildingLayerTest, AnOpeningForABuildingOfAnotherTypeReplacesTheChildLayer) {
    NewBuildingLayer* screen = open(2);
    BuildingChildLayer* barracks = screen->getChildLayer();
    ASSERT_NE(dynamic_cast<NewBuildingBarrackLayer*>(barracks), nullptr);
    // Held until compared: a new layer could otherwise take the old one's freed address.
    engine::Node* barracksNode = dynamic_cast<engine::Node*>(barracks);
    ASSERT_NE(barracksNode, nullptr);
    barracksNode->retain();
    // Building 3 has type 101800 where the screen showed 100400, so the child cannot be kept: the
    // old one leaves and a farm layer takes tag 400.
    screen->updateBuilding(store()->getBuilding(3), false);
    EXPECT_EQ(screen->getBuildingId(), 3);
    EXPECT_EQ(screen->getBuildingType(), 101800);
    NewBuildingProductionLayer* farm = fieldLayer(screen);
    ASSERT_NE(farm, nullptr);
    EXPECT_NE(screen->getChildLayer(), barracks);
    EXPECT_EQ(barracksNode->getParent(), nullptr) << "the old child left the screen";
    // Balances the retain above. The node may be freed here, so the checks on the old child come
    // before it.
    barracksNode->release();
    EXPECT_EQ(screen->getChildByTag(400), farm);
    EXPECT_EQ(farm->getBuildingId(), 3);
    // Another building of the same type keeps the child and shows it that building.
    screen->updateBuilding(store()->getBuilding(6), false);
    // The same pointer as before shows that building 6 was handed to the existing layer and no new
    // one was made.
    EXPECT_EQ(fieldLayer(screen), farm);
    EXPECT_EQ(screen->getBuildingId(), 6);
    EXPECT_EQ(farm->getBuildingId(), 6);
}

TEST_F(NewBuildingLayerTest, TheFactoryKnowsEveryTypeAndGivesNothingForTheRest) {
    // A layer held by its interface alone is destroyed whole.
    static_assert(std::has_virtual_destructor_v<BuildingChildLayer>);
    const auto table = BuildingChildLayerFactory::table();
    // A type added to the table or taken from it has to change this count as well.
    EXPECT_EQ(table.size(), 22u);
    for (const auto& row : table) EXPECT_NE(row.create, nullptr) << row.typeId;
    for (int id : {100900, 101800, 101900, 102000, 102500}) {
        EXPECT_EQ(BuildingChildLayerFactory::getClassName(id), "NewBuildingProductionLayer") << id;
    }
    EXPECT_EQ(BuildingChildLayerFactory::getClassName(100400), "NewBuildingBarrackLayer");
    EXPECT_EQ(BuildingChildLayerFactory::getClassName(102900), "BuildingGoldStoreLayer");
    // Outside the table the two lookups answer differently: an empty name here, a null layer
    // below. A null building also gives null.
    EXPECT_EQ(BuildingChildLayerFactory::getClassName(100500), "");
    EXPECT_EQ(BuildingChildLayerFactory::getBuildingChildLayer(nullptr), nullptr);

    auto unknown = std::make_shared<Building>();
    // The type alone decides the lookup: this building is in no store and has nothing but its item
    // id set.
    unknown->setItemId(100500);
    EXPECT_EQ(BuildingChildLayerFactory::getBuildingChildLayer(unknown), nullptr);

    // A type of the table gives a new layer of its row's class each time.
    BuildingChildLayer* first = BuildingChildLayerFactory::getBuildingChildLayer(store()->getBuilding(2));
    BuildingChildLayer* second = BuildingChildLayerFactory::getBuildingChildLayer(store()->getBuilding(2));
    EXPECT_NE(dynamic_cast<NewBuildingBarrackLayer*>(first), nullptr);
    EXPECT_NE(dynamic_cast<NewBuildingBarrackLayer*>(second), nullptr);
    // Both layers are still alive here, so different addresses prove that the factory does not
    // hand out one shared layer.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<NewBuildingProductionLayer*>(
                  BuildingChildLayerFactory::getBuildingChildLayer(store()->getBuilding(7))),
              nullptr);
}

TEST_F(NewBuildingLayerTest, ARunningUpgradeOffersTheOneActionThatFits) {
    struct Case {
        const char* label;
        const char* alliance;
        // Seconds from the test's now until the queue ends; 600 is outside the free time and 200
        // inside it.
        int64_t endFromNow;
        int helped;
        const char* caption;
    };
    // The rows give the order of choice. In an alliance, 600 s with no help yet asks for help,
    // while 200 s offers the free finish though help is still open, so free time wins over help.
    // Speed-up is what remains when neither fits.
    const std::vector<Case> cases = {
        {"help first in an alliance", "a1", 600, 0, "B100008"},
        {"speed-up once helped", "a1", 600, 1, "B100002"},
        {"speed-up outside an alliance", "", 600, 0, "B100002"},
        {"free finish within the free time", "a1", 200, 0, "B100007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetCity();
        AllianceDataManager::getInstance()->setAllianceId(c.alliance);
        // Queue 12 is stored with this row's end and help count before the screen opens, because
        // the frame picks its action while it is filled.
        store()->addBuildingQueue(builder(12, 1, c.endFromNow, 6, c.helped));
        NewBuildingLayer* screen = open(6);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getMode(), NewBuildingLayer::kUpgrading);
        EXPECT_TRUE(shown(frameWidget(), "Panel_ProgressBar2"));
        EXPECT_EQ(titleOf(frameWidget(), "Button_15"), game::ui::getText(c.caption));
        EXPECT_EQ(titleOf(frameWidget(), "Button_14"), game::ui::getText("B100034"));
        EXPECT_TRUE(shown(frameWidget(), "Button_14"));
        // The level being built, the name and the time left.
        EXPECT_EQ(textOf(queuePanel(), "Label_21"),
                  game::ui::getText("140202", std::vector<std::string>{"2", "N_FARM", getTimeDiffDeviationString(c.endFromNow)}));
        scene->closeNewBuildingLayer();
        step(2);
        // The frame has left the scene two steps after the close call; the next row must not open
        // over it.
        ASSERT_EQ(frame(), nullptr);
    }
}

TEST_F(NewBuildingLayerTest, TheQueueBarShowsTheProgressAndTheFrameClosesWhenTheUpgradeRunsOut) {
    LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/building/texts.properties");
    open(6);
    EXPECT_EQ(textOf(queuePanel(), "Label_21"), game::ui::getText("140202", std::vector<std::string>{"2", "N_FARM", "10:00"}));
    // Half full with 600 s left means a 1200 s upgrade. After 300 s more, 900 of 1200 s are done,
    // which gives the 75 percent checked below.
    EXPECT_NEAR(bar(queuePanel(), "ProgressBar_20")->getPercent(), 50, 0.5);
    advance(300);
    step();  // the bar is drawn every second frame
    EXPECT_EQ(textOf(queuePanel(), "Label_21"), game::ui::getText("140202", std::vector<std::string>{"2", "N_FARM", "05:00"}));
    EXPECT_NEAR(bar(queuePanel(), "ProgressBar_20")->getPercent(), 75, 0.5);
    // The second 300 s use up the 600 that were left; the screen then closes itself without a tap.
    advance(300);
    step(2);
    EXPECT_EQ(frame(), nullptr);
}

TEST_F(NewBuildingLayerTest, TheHelpWaitEndsOnEveryAnswerAndATappedHelpGoesOutOnce) {
    struct Case {
        const char* label;
        std::function<void(building_test::Stage&)> end;
    };
    const std::vector<Case> cases = {
        {"accepted", [](building_test::Stage&) { answer("ecah", {{"flag", true}}); }},
        {"refused with flag false", [](building_test::Stage&) { answer("ecah", {{"flag", false}}); }},
        {"an error answer", [](building_test::Stage&) { answer("ecah", {{"response_status", 500}}); }},
        {"no answer in 30 s", [](building_test::Stage&) { advance(30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetCity();
        NewBuildingLayer* screen = open(6);
        ASSERT_NE(screen, nullptr);
        tapOn(frameWidget(), "Button_15");
        ASSERT_EQ(sentOf("cah").size(), 1u);
        EXPECT_EQ(sentOf("cah")[0].getParams(), (ValueMap{{"queue_type", 1}, {"queue_id", 12}}));
        EXPECT_TRUE(screen->isHelpPending());
        // Cancel is greyed along with help, so neither can be used until an answer or the timeout
        // ends the wait.
        EXPECT_FALSE(bright(frameWidget(), "Button_15"));
        EXPECT_FALSE(bright(frameWidget(), "Button_14"));
        ASSERT_NE(screen->getHelpSpinner(), nullptr);
        EXPECT_EQ(screen->getHelpSpinner()->getParent(), button("Button_15"));
        const float before = screen->getHelpSpinner()->getRotation();
        step();
        EXPECT_NE(screen->getHelpSpinner()->getRotation(), before);

        // A second tap on the greyed button sends nothing.
        screen->onClick(touches.on(frameWidget(), "Button_15"));
        // 29 s stays just inside the 30 s wait that the last row runs out.
        advance(29);
        EXPECT_EQ(sentOf("cah").size(), 1u);
        // Takes the 29 s back, in milliseconds. Otherwise the last row would end its wait 59 s
        // after the tap, and the test would not show that 30 s are enough.
        engine::Clock::advance(-29000);

        c.end(*this);
        // A refusal, an error and a timeout unlock the screen just as an acceptance does; if one
        // way were left out, both buttons would stay grey.
        EXPECT_FALSE(screen->isHelpPending());
        EXPECT_EQ(screen->getHelpSpinner(), nullptr);
        EXPECT_TRUE(bright(frameWidget(), "Button_15"));
        EXPECT_TRUE(bright(frameWidget(), "Button_14"));
        scene->closeNewBuildingLayer();
        step(2);
    }
}

TEST_F(NewBuildingLayerTest, TheErrorOfAnotherRequestLeavesTheHelpWaiting) {
    resetCity();
    NewBuildingLayer* screen = open(6);
    ASSERT_NE(screen, nullptr);
    tapOn(frameWidget(), "Button_15");
    ASSERT_EQ(sentOf("cah").size(), 1u);
    // An error ends the wait only if it belongs to ecah. These three carry the same status 500, so
    // the command is the one thing that tells them apart from the answer sent at the end.
    for (const char* other : {"ebu", "ebf", "egaml"}) {
        answer(other, {{"response_status", 500}});
        EXPECT_TRUE(screen->isHelpPending()) << other;
        EXPECT_FALSE(bright(frameWidget(), "Button_15")) << other;
    }
    screen->onClick(touches.on(frameWidget(), "Button_15"));
    EXPECT_EQ(sentOf("cah").size(), 1u) << "the help still out is not asked twice";
    answer("ecah", {{"response_status", 500}});
    EXPECT_FALSE(screen->isHelpPending());
    EXPECT_TRUE(bright(frameWidget(), "Button_15"));
    scene->closeNewBuildingLayer();
    step(2);
}

TEST_F(NewBuildingLayerTest, SpeedUpOpensTheChooserForTheBuildingQueue) {
    // The help count of 1 turns Button_15 to speed-up; with 0 the same tap could ask for help.
    store()->addBuildingQueue(builder(12, 1, 600, 6, 1));
    open(6);
    tapOn(frameWidget(), "Button_15");
    BoostLayer* boost = dynamic_cast<BoostLayer*>(scene->getChildByTag(1540));
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->isVisible());
    ASSERT_NE(boost->getQueue(), nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 12);
    EXPECT_EQ(boost->getQueueType(), 1);
    EXPECT_EQ(boost->getTitleKey(), "201800");
    EXPECT_FALSE(boost->isKeepOpen());
    // The chooser asks only for the player's item list.
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "gil");
}

TEST_F(NewBuildingLayerTest, FreeFinishSendsTheRequestAndCloses) {
    // 200 s left puts the upgrade within the free time, so the first button finishes it.
    store()->addBuildingQueue(builder(12, 1, 200, 6));
    open(6);
    tapOn(frameWidget(), "Button_15");
    ASSERT_EQ(sentOf("bf").size(), 1u);
    EXPECT_EQ(sentOf("bf")[0].getParams(), (ValueMap{{"queueid", 12}}));
    // No answer is sent back here: the screen closes on sending, not on the reply.
    step(2);
    EXPECT_EQ(frame(), nullptr);
}

TEST_F(NewBuildingLayerTest, CancelAsksFirstAndSendsNothingForAQueueThatWentMeanwhile) {
    open(6);
    tapOn(frameWidget(), "Button_14");
    ASSERT_NE(confirmWindow(), nullptr);
    // Button_14 opens a question; the yes sends the one cbu request, with the queue's id, and
    // closes the screen.
    confirmYes();
    ASSERT_EQ(sentOf("cbu").size(), 1u);
    EXPECT_EQ(sentOf("cbu")[0].getParams(), (ValueMap{{"queueid", 12}}));
    step(2);
    EXPECT_EQ(frame(), nullptr);

    // Drops the first run's cbu, which would otherwise still be counted by the check for none.
    transport.clear();
    open(6);
    tapOn(frameWidget(), "Button_14");
    // The queue goes while the question stands open, so the yes handler has to look it up again.
    // Finding none, it sends nothing and leaves the screen open.
    store()->getBuildingQueues().erase(12);
    confirmYes();
    EXPECT_TRUE(sentOf("cbu").empty());
    EXPECT_NE(frame(), nullptr);
}

TEST_F(NewBuildingLayerTest, UpgradeOpensTheRequirementScreenAndALockedLevelTheLockedWindow) {
    open(2);
    tapOn(frameWidget(), "Button_15");
    auto* upgrade = dynamic_cast<NewBuildingUpgradeLayer*>(scene->getChildByTag(970));
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->isVisible());
    EXPECT_EQ(upgrade->getCommandWidget()->getBuildingDataId(), 2);
    // Its command sends the upgrade and closes both screens.
    tapOn(upgrade->getCommandWidget()->getCommandWidget(), "Button_15");
    ASSERT_EQ(sentOf("bu").size(), 1u);
    // The id is the building to raise and queueid the queue that takes the work: 11, as 12 is busy
    // with building 6.
    EXPECT_EQ(sentOf("bu")[0].getParams(), (ValueMap{{"id", 2}, {"queueid", 11}}));
    step(2);
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(scene->getChildByTag(970), nullptr);
}

TEST_F(NewBuildingLayerTest, TheIconPanelOpensTheDetailPopup) {
    open(2);
    tapOn(frameWidget(), "Panel_icon");
    auto* detail = dynamic_cast<NewBuildingDetailPopupLayer*>(scene->getChildByTag(10022));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getDetailBuildingId(), 2);
    EXPECT_EQ(detail->getDetailBuildingType(), 100400);
}

TEST_F(NewBuildingLayerTest, AnAcceptedUpgradeRefreshesOnlyAShownFrameAQueueChangeAlways) {
    NewBuildingLayer* screen = open(2);
    EXPECT_EQ(screen->getMode(), NewBuildingLayer::kIdle);
    // The store changes without a notification, so the screen keeps its old mode until one that it
    // heeds arrives.
    store()->addBuildingQueue(builder(11, 1, 600, 2));
    screen->setVisible(false);
    // A hidden frame ignores this one: the mode stays idle though the queue in the store already
    // runs.
    engine::NotificationCenter::getInstance().postNotification("building_ui_upgrade_ok");
    EXPECT_EQ(screen->getMode(), NewBuildingLayer::kIdle);
    // The queue notice does not depend on visibility, so the still hidden frame changes to
    // upgrading.
    engine::NotificationCenter::getInstance().postNotification("ui_building_queues_updated");
    EXPECT_EQ(screen->getMode(), NewBuildingLayer::kUpgrading);
    EXPECT_EQ(titleOf(frameWidget(), "Button_14"), game::ui::getText("B100034"));
    // Queue 11 again, now ended 60 s ago and with no building: the store has no upgrade left for
    // building 2.
    store()->addBuildingQueue(builder(11, 0, -60, 0));
    screen->setVisible(true);
    engine::NotificationCenter::getInstance().postNotification("building_ui_upgrade_immediate_ok");
    EXPECT_EQ(screen->getMode(), NewBuildingLayer::kIdle);
    // The upgrade ended elsewhere: the button deconstructs again and says so.
    EXPECT_EQ(titleOf(frameWidget(), "Button_14"), game::ui::getText("B100010"));
    EXPECT_FALSE(shown(frameWidget(), "Panel_ProgressBar2"));
}

TEST_F(NewBuildingLayerTest, ALevelLockedForUpgradeShowsTheClockAndOpensTheLockedWindow) {
    // Level 2 of the barracks asks for 50.
    UserDataManager::getInstance()->addUserData({{"purchase_price_max", 10}});
    // 10 is short of the 50 asked for, so level 2 is locked. The value is in place before opening
    // because the clock is set while the frame is filled.
    open(2);
    EXPECT_TRUE(shown(frameWidget(), "Image_clock"));
    tapOn(frameWidget(), "Button_15");
    // The same tap opens the upgrade screen, tag 970, when the level is not locked; here the
    // locked window comes instead.
    EXPECT_EQ(scene->getChildByTag(970), nullptr);
    GoldStoreLockedWindow* locked = window<GoldStoreLockedWindow>();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(textOf(locked->getRootWidget(), "Label_top"), game::ui::getText("143700", std::vector<std::string>{"2"}));
    // The two longer texts wrap within their labels' widths.
    for (const char* name : {"Label_text", "Label_down"}) {
        auto* label = engine::seekWidgetByName<engine::Text>(locked->getRootWidget(), name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GT(label->getTextAreaSize().width, 0) << name;
        EXPECT_EQ(label->getTextAreaSize().height, 0) << name;
        EXPECT_FALSE(label->isLineBreakWithoutSpaces()) << name;
    }
    EXPECT_EQ(textOf(locked->getRootWidget(), "Label_text"),
              game::ui::getText("143701", std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(titleOf(locked->getRootWidget(), "Button_down"), game::ui::getText("B100216"));
    tapOn(locked->getRootWidget(), "Button_down");
    // The button closes the window as well as opening the shop, so the shop does not lie under it.
    EXPECT_EQ(window<GoldStoreLockedWindow>(), nullptr);
    EXPECT_NE(scene->getChildByTag(170), nullptr);  // the gem shop
}

TEST_F(NewBuildingLayerTest, AnUpgradeWhoseFinishIsOnItsWayOffersNothing) {
    // Opened before the flag is set: the frame was filled for an ordinary running upgrade, so the
    // tap itself must read the queue's state afresh.
    open(6);
    store()->getBuildingQueue(12)->setPending(true);  // neither help, speed-up nor free finish
    tapOn(frameWidget(), "Button_15");
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_EQ(scene->getChildByTag(1540), nullptr);
    EXPECT_FALSE(frame()->isHelpPending());
    EXPECT_NE(frame(), nullptr);
}

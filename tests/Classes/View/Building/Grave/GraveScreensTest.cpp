// The grave's building screen and the per-player grave screen: the request
// and its wait, the view waiting for its sprite sheet, the two tabs with
// their lists or empty texts, and the row's name and icon placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "Constants/ui/text.h"
#include "2d/Sprite.h"
#include "Data/Building/GraveData.h"
#include "Data/Building/PrisonDataManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Grave/GraveLayer.h"
#include "View/Building/Grave/NewBuildingGraveLayer.h"
#include "View/Building/Grave/NewBuildingGraveTableViewLayer.h"
#include "View/Building/Grave/NewBuildingGraveTableWidget.h"
#include "ui/Button.h"

namespace {

// The stronghold has a second row for level 15 because the grave needs that level; its id is the
// type plus the level less one, 100000 + 14 = 100014. The position table puts the grave at 8, the
// number the fixture opens and refreshes by.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="100014" type="100000" level="15" build="" time="0" num="1"/>
    <row id="102800" type="102800" level="1" build="" time="30" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD"/>
    <row id="102800" name="N_GRAVE" des_fuction="F_GRAVE"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="8" building="102800" lock="1"/>
  </table>
</database>
)";

// One record as the server lists it. Both names carry the id, so a test can tell which record a
// row came from: id 7 gives "Hero7" and "Nick|7". An empty short name with rank 0 stands for a
// player without an alliance.
engine::ValueMap hero(int id, const std::string& shortName, int rank, int vip, int64_t updated) {
    return {{"id", id},          {"hero_name", "Hero" + std::to_string(id)}, {"nickname", "Nick|" + std::to_string(id)},
            {"alliance_short_name", shortName}, {"alliance_privilege", rank}, {"vip", vip},
            {"hero_head", 1},    {"level", 1200},                            {"updatetime", updated}};
}

// Each test drives two independent events by hand, the server's answer and the arrival of the
// sprite sheet, and may send them in either order. The content shows only after both, so a test
// that reads texts or visibility must have caused both first.
class GraveScreensTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the lines below would run on a half-built stage.
        if (HasFatalFailure()) return;
        GameUser::getInstance()->resetAllData();
        // The id has to be set after the reset. The own grave's request carries it as
        // "target_uid".
        GameUser::getInstance()->setId("me");
        PrisonDataManager::getInstance()->resetAllData();
        // The grave opens from stronghold level 15.
        store()->addBuildings(listOf({building(1, 100000, 15, 0, 1), building(8, 102800, 1, 0, 8)}));
        // Drops whatever the set-up sent, so the request counts in the tests start at zero.
        transport.clear();
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test; its grave records must not reach the
        // next one.
        PrisonDataManager::getInstance()->resetAllData();
        building_test::Stage::TearDown();
    }
    // Gives null both when no screen opens and when its child layer is of another type, so callers
    // assert on the result. With a connection, opening already sends the "gci" request.
    NewBuildingGraveLayer* openGrave() {
        NewBuildingLayer* screen = open(8);
        return screen != nullptr ? dynamic_cast<NewBuildingGraveLayer*>(screen->getChildLayer()) : nullptr;
    }
    static void sheetLoaded() {
        // Posts the loader's event directly instead of waiting for a real image load; the step
        // then lets the scene run on with it.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        step();
    }
    // The order of the lists matters: executed first, fallen second. Both have the same type, so
    // swapped arguments would compile and fill the wrong tabs.
    static void answerGrave(const std::string& uid, const engine::ValueVector& executed, const engine::ValueVector& fallen) {
        answer("egci", {{"response_status", 200}, {"target_uid", uid}, {"execute_list", executed}, {"bekill_list", fallen}});
    }
    // The shown rows of the list, by their name texts.
    static std::vector<std::string> names(NewBuildingGraveLayer* grave) {
        std::vector<std::string> out;
        NewBuildingGraveTableViewLayer* list = grave->getList();
        // A missing list gives the same empty result as a list without records.
        if (list == nullptr || list->getList() == nullptr) return out;
        for (const auto& record : *list->getList()) out.push_back(record->getHeroName());
        return out;
    }
};

TEST_F(GraveScreensTest, TheOwnGraveWaitsForItsAnswerAndSheetThenShowsItsTabs) {
    NewBuildingGraveLayer* grave = openGrave();
    ASSERT_NE(grave, nullptr);
    ASSERT_EQ(sentOf("gci").size(), 1u);
    EXPECT_EQ(sentOf("gci")[0].getParams().at("target_uid").asString(), "me");
    EXPECT_TRUE(grave->isRequesting());
    ASSERT_NE(grave->getSpinner(), nullptr);
    // One step turns the spinner by 30 degrees and the angle wraps at 360: 350 + 30 = 380, read
    // back as 20.
    grave->getSpinner()->setRotation(350);
    step();
    EXPECT_FLOAT_EQ(grave->getSpinner()->getRotation(), 20);
    // A refresh during the wait must not send a second request.
    grave->updateBuilding(store()->getBuilding(8));
    EXPECT_EQ(sentOf("gci").size(), 1u);

    // The answer before the sheet: nothing shows until the sheet is in.
    answerGrave("me", {engine::Value(hero(1, "RVN", 3, 2, 0)), engine::Value(hero(2, "", 0, 0, 0))}, {});
    EXPECT_FALSE(grave->isRequesting());
    EXPECT_EQ(grave->getSpinner(), nullptr);
    // The sheet may already be loaded at this point, and then the tabs need not be hidden, so the
    // check is made only while it is still missing.
    if (!grave->areImagesLoaded()) {
        EXPECT_FALSE(grave->getTabsWidget()->isVisible());
    }
    sheetLoaded();
    EXPECT_TRUE(grave->getTabsWidget()->isVisible());
    EXPECT_EQ(textOf(grave->getDescWidget(), "Label_3"), game::ui::getText("F_GRAVE"));
    EXPECT_TRUE(grave->getExecutedTab()->isBright());
    EXPECT_FALSE(grave->getFallenTab()->isBright());
    EXPECT_EQ(names(grave), (std::vector<std::string>{"Hero1", "Hero2"}));
    EXPECT_TRUE(grave->getList()->isVisible());
    EXPECT_FALSE(grave->getEmptyWidget()->isVisible());
    EXPECT_NE(scene->dump().find("NewBuildingGraveLayer"), std::string::npos);

    // The fallen tab is empty; a tap on the selected tab is taken and changes nothing.
    stagefixture::tapThroughView(view, building_test::kViewHeight, grave->getFallenTab());
    step();
    EXPECT_TRUE(grave->getFallenTab()->isBright());
    EXPECT_FALSE(grave->getList()->isVisible());
    EXPECT_EQ(textOf(grave->getEmptyWidget(), "Label_2"), game::ui::getText("141407"));
    // Handed straight to the layer so that its return value, true for a taken touch, can be
    // checked.
    EXPECT_TRUE(grave->onClick(touches.at(grave->getFallenTab()->getWorldPosition())));
    EXPECT_TRUE(grave->getFallenTab()->isBright());
    stagefixture::tapThroughView(view, building_test::kViewHeight, grave->getExecutedTab());
    step();
    EXPECT_TRUE(grave->getExecutedTab()->isBright());
    EXPECT_TRUE(grave->getList()->isVisible());
}

TEST_F(GraveScreensTest, ARefusalOrTheTimeOutEndsTheWaitAndAnEmptyTabShowsItsText) {
    NewBuildingGraveLayer* grave = openGrave();
    ASSERT_NE(grave, nullptr);
    sheetLoaded();
    answer("egci", {{"response_status", 500}, {"error_code", 2}});
    EXPECT_FALSE(grave->isRequesting());
    EXPECT_EQ(textOf(grave->getEmptyWidget(), "Label_2"), game::ui::getText("141400"));
    EXPECT_TRUE(grave->getEmptyWidget()->isVisible());

    // The refusal ended the wait, so the same refresh that is ignored during a wait now sends
    // request number two.
    grave->updateBuilding(store()->getBuilding(8));
    EXPECT_EQ(sentOf("gci").size(), 2u);
    // The two advances stand on either side of the limit: after 29 s the wait still holds, after
    // 29 + 1 = 30 s it is over.
    advance(29);
    EXPECT_TRUE(grave->isRequesting());
    advance(1);
    EXPECT_FALSE(grave->isRequesting());
}

// The wait stands only for a request that went out; either kind of refusal
// ends it, and of the clocks only 30 s of the client's: a jump of the
// server's clock does not.
TEST_F(GraveScreensTest, TheWaitStandsOnlyForARequestThatWentAndEndsOnItsOwnRefusalOrTheClientClock) {
    // Must come before the opening, which would otherwise send the request.
    transport.connected = false;
    NewBuildingGraveLayer* grave = openGrave();
    ASSERT_NE(grave, nullptr);
    EXPECT_TRUE(sentOf("gci").empty());
    EXPECT_FALSE(grave->isRequesting());
    EXPECT_EQ(grave->getSpinner(), nullptr);

    transport.connected = true;
    grave->updateBuilding(store()->getBuilding(8));
    ASSERT_EQ(sentOf("gci").size(), 1u);
    // The other kind of refusal: a status other than 200 with no "error_code".
    answer("egci", {{"response_status", 300}});
    EXPECT_FALSE(grave->isRequesting());

    grave->updateBuilding(store()->getBuilding(8));
    ASSERT_EQ(sentOf("gci").size(), 2u);
    // 40 s in milliseconds, more than the 30 s limit, so a wait measured by the server's clock
    // would end here.
    GameUser::getInstance()->setTimeDiff(40 * 1000);
    step(2);
    EXPECT_TRUE(grave->isRequesting());
    EXPECT_NE(grave->getSpinner(), nullptr);
    advance(30);
    EXPECT_FALSE(grave->isRequesting());
    EXPECT_EQ(grave->getSpinner(), nullptr);
}

TEST_F(GraveScreensTest, APlayersGraveAndTheRowsNameAndIconPlaces) {
    GraveLayer* screen = GraveLayer::create();
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen, 1580, 1580);
    // Here the player is named by the caller, so the request carries "rival" and not the user's
    // own "me".
    screen->updateGrave("rival");
    ASSERT_EQ(sentOf("gci").size(), 1u);
    EXPECT_EQ(sentOf("gci")[0].getParams().at("target_uid").asString(), "rival");
    NewBuildingGraveLayer* grave = screen->getGrave();
    ASSERT_NE(grave, nullptr);
    EXPECT_EQ(grave->getTargetUserId(), "rival");
    sheetLoaded();
    answerGrave("rival", {}, {engine::Value(hero(5, "IRN", 3, 0, 0))});
    // The executed tab is the one selected at first, so its empty text stands although the fallen
    // list has a record.
    EXPECT_EQ(textOf(grave->getEmptyWidget(), "Label_2"), game::ui::getText("141400"));

    struct Case {
        std::string shortName;
        int rank;
        int vip;
        float nameX;
        const char* name;
    };
    // Each icon shown pushes the name to the right: 210 with none, 25 more for the rank icon makes
    // 235, and 35 more for the vip icon makes 270. The short name goes before the nickname in
    // brackets.
    for (const Case& c : {Case{"", 0, 0, 210, "Nick|7"}, Case{"IRN", 3, 0, 235, "(IRN)Nick|7"},
                          Case{"IRN", 3, 2, 270, "(IRN)Nick|7"}}) {
        SCOPED_TRACE(c.nameX);
        auto record = std::make_shared<GraveData>();
        record->fromValueMap(hero(7, c.shortName, c.rank, c.vip, 0));
        NewBuildingGraveTableWidget* row = NewBuildingGraveTableWidget::create();
        ASSERT_NE(row, nullptr);
        scene->addChild(row);
        row->updateCell(record);
        engine::Widget* layout = row->getRowLayout();
        ASSERT_NE(layout, nullptr);
        // The name as written: a "|" in it is no separator.
        EXPECT_EQ(textOf(layout, "Label_24"), c.name);
        EXPECT_FLOAT_EQ(ui_get_child_widget(layout, "Label_24")->getPositionX(), c.nameX);
        EXPECT_EQ(shown(layout, "Image_21"), c.rank > 0);
        EXPECT_EQ(shown(layout, "Image_22"), c.vip > 0);
        // An update time of 0 gives an empty time.
        EXPECT_EQ(textOf(layout, "Label_23"), game::ui::getText("141406", std::vector<std::string>{""}));
        // Takes the row out of the scene before the next case adds its own.
        row->removeFromParent();
    }
}

}  // namespace

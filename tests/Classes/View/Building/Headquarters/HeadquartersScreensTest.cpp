// The headquarters' part of the building screen opened by taps: its detail
// page waiting for the stronghold information (answer, refusal, time-out),
// the city card and the summary cards, the overview of the buildings by
// side of the walls, and the city statistics the cards open.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Controller/BattleController.h"
#include "Data/Building/Building.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "PictureFile.h"
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersDetailLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersOverviewLayer.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// The stronghold on lot 1 (inside), farms on lots 3 and 8 (outside), a wall
// on lot 5 (inside), a building on lot 9 without a lot record.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="100001" type="100000" level="2" build="" time="0" num="1"/>
    <row id="101800" type="101800" level="1" build="" time="5" num="3" para1="1200"/>
    <row id="101801" type="101800" level="2" build="" time="5" num="3" para1="2500"/>
    <row id="101700" type="101700" level="1" build="" time="5" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" des_fuction="D_STRONGHOLD"/>
    <row id="101800" name="N_FARM" des_fuction="D_FARM"/>
    <row id="101700" name="N_WALL"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1" outside="0"/>
    <row id="3" building="101800" lock="1" outside="1"/>
    <row id="5" building="101700" lock="1" outside="0"/>
    <row id="8" building="101800" lock="1" outside="1"/>
  </table>
  <table name="arms">
    <row id="1001" type="1" level="1" upkeep="4"/>
  </table>
  <table name="arms_des">
    <row id="1001" name="ARM_1001"/>
  </table>
</database>
)";

// Each test drives the headquarters' pages over one small city: SetUp fills the player, the
// buildings and the village on top of the shared stage, openHeadquarters opens lot 1, and the test
// then feeds answers, taps widgets or moves time and reads the texts back. The detail page's
// traffic is followed by command name: "gshi" is the request it waits on, "egshi" the answer that
// ends the wait. The user and the string table are singletons, so each run starts from a reset
// user and ends with the strings cleared.
class HeadquartersScreensTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the lines below would run on a half-built stage.
        if (HasFatalFailure()) return;
        // The real English texts are loaded, and the tests look their expected texts up in the
        // same table. A changed wording therefore breaks nothing, while a wrong key or argument
        // does.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        GameUser* user = GameUser::getInstance();
        // The reset comes before the ids and the lord are set; the other way round it would wipe
        // them.
        user->resetAllData();
        user->setId("lord-1");
        user->setWorldServerId(7);
        // The target_id equals the id set above, which makes this the player's own lord. The
        // nickname holds "|" and "{0}" on purpose, characters a text template could take for its
        // own syntax.
        user->addLordInfo({{"target_id", "lord-1"}, {"nickname", "Ann|{0} Key"}});
        // The two listed farms differ in level, 1 on lot 3 and 2 on lot 8, so a row's level or
        // production tells which farm it shows.
        store()->addBuildings(listOf({building(1, 100000, 2, 0, 1), building(3, 101800, 1, 0, 3),
                                      building(5, 101700, 1, 0, 5), building(8, 101800, 2, 0, 8),
                                      building(9, 101800, 1, 0, 9)}));
        // Food of 9999.9 separates rounding down (9,999) from rounding to the nearest (10,000).
        user->getVillage()->fromValueMap({{"x", 120}, {"y", 340}, {"food", 9999.9}, {"gold", 500}, {"wood", 70},
                                          {"stone", 80}, {"iron", 90}});
        // Drops whatever was sent up to here, so that sentOf counts only the requests of the test
        // itself.
        transport.clear();
    }
    void TearDown() override {
        // Also removes the longer description that useLongDescription may have loaded, which would
        // otherwise reach the tests that run later.
        LanguageConfig::getInstance()->clearStringMap();
        building_test::Stage::TearDown();
    }
    // Gives null both when no screen opened and when the screen holds another kind of page, so
    // callers assert on the result before using it.
    BuildingHeadquartersLayer* openHeadquarters() {
        NewBuildingLayer* screen = open(1);
        return screen != nullptr ? dynamic_cast<BuildingHeadquartersLayer*>(screen->getChildLayer()) : nullptr;
    }
    // One troop kind with 1,200 idle and 300 away. The figures expected elsewhere follow from it:
    // 1,500 soldiers in all, and 1,500 x 4 = 6,000 upkeep.
    static engine::ValueMap strongholdInfo() {
        return {{"response_status", 200},
                {"barracks", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
                                 {"soldier_id", 1001}, {"soldier_nums", 1200}, {"military_nums", 300}})})}};
    }
    // Finds the statistics layer by its tag in the scene; null as long as it has not been opened.
    BuildingHeadquartersBuffLayer* statistics() const {
        return dynamic_cast<BuildingHeadquartersBuffLayer*>(scene->getChildByTag(52));
    }
    // Without arguments the plain lookup is used, so a text is formatted only when the test passes
    // values for it.
    static std::string t(const std::string& key, std::vector<std::string> args = {}) {
        return args.empty() ? game::ui::getText(key) : game::ui::getText(key, args);
    }
    static float titleHeight(BuildingHeadquartersBuffLayer* s) { return static_cast<float>(s->getSectionTitles().size()); }
    // World-space bottom and top edges of a node.
    static float bottomOf(const engine::Node* node) { return node->convertToWorldSpace(engine::Vec2(0, 0)).y; }
    // Both edges are taken in world space because the compared widgets may have different parents,
    // where local positions could not be set against each other.
    static float topOf(const engine::Node* node) {
        return node->convertToWorldSpace(engine::Vec2(0, node->getContentSize().height)).y;
    }
    // The stronghold's function text long enough to wrap over three lines.
    static void useLongDescription() {
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + "hq_long_tip.properties";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before loadPath reads it.
        std::ofstream(path) << "D_STRONGHOLD=The stronghold rules the city: it sets the highest level your "
                               "buildings can reach and how many troops march at once.\n";
        // Loaded after the English file of SetUp, this replaces the one key. It has to run before
        // the page is opened, since the page lays itself out with the text it finds.
        LanguageConfig::getInstance()->loadPath(path);
    }
    // The tip holds its whole text, and its text ends above the first widget under it.
    static void expectTipClearOf(engine::Widget* tip, engine::Widget* below) {
        // These assertions leave only this helper; the calling test goes on after a failure.
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(below, nullptr);
        auto* text = engine::seekWidgetByName<engine::Text>(tip, "Label_3");
        ASSERT_NE(text, nullptr);
        // Guards the checks below: a text on a single line would meet them without showing
        // anything about wrapping.
        EXPECT_GT(text->getContentSize().height, 45);  // wrapped
        // Y grows upwards, so a text inside the tip has the larger bottom and the smaller top.
        EXPECT_GE(bottomOf(text), bottomOf(tip));
        EXPECT_LE(topOf(text), topOf(tip));
        // Equality is allowed: the two widgets may touch but not overlap.
        EXPECT_GE(bottomOf(tip), topOf(below));
        engine::Widget* background = ui_get_child_widget(tip, "Image_2");
        ASSERT_NE(background, nullptr);
        // The background has to reach at least as far down as the text, so that no line stands
        // outside it.
        EXPECT_LE(bottomOf(background), bottomOf(text));
    }
};

// Follows one opening from the request through the answer to the redraws, and counts "gshi" along
// the way to show that neither a refresh while waiting nor a later showing sends a second one.
TEST_F(HeadquartersScreensTest, TheDetailPageAsksOnceThenShowsTheCityAndItsCards) {
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    ASSERT_NE(hq->getDetailPage(), nullptr);
    // The overview page does not exist until its tab is first tapped; the bright tab marks the
    // page in front.
    EXPECT_EQ(hq->getOverviewPage(), nullptr);
    EXPECT_TRUE(hq->getDetailTab()->isBright());
    EXPECT_FALSE(hq->getOverviewTab()->isBright());
    BuildingHeadquartersDetailLayer* detail = hq->getDetailPage();
    EXPECT_EQ(sentOf("gshi").size(), 1u);
    EXPECT_TRUE(detail->isWaiting());
    ASSERT_NE(detail->getSpinner(), nullptr);
    // The city card stays hidden until the answer is in, so no unfilled values are shown.
    EXPECT_FALSE(detail->getCityCard()->isVisible());
    // The frame's refresh while waiting sends nothing more.
    hq->updateBuilding(store()->getBuilding(1));
    EXPECT_EQ(sentOf("gshi").size(), 1u);

    answer("egshi", strongholdInfo());
    EXPECT_FALSE(detail->isWaiting());
    EXPECT_EQ(detail->getSpinner(), nullptr);
    // Fatal, because the cards read below are there only once the page is shown.
    ASSERT_TRUE(detail->isShown());
    engine::Widget* city = detail->getCityCard();
    EXPECT_TRUE(city->isVisible());
    // The lord's name shows as written, "|" and braces included.
    EXPECT_EQ(textOf(city, "Label_font1"), t("140502", {"Ann|{0} Key"}));
    // Server 7 and the position 120, 340 come from SetUp, not from the answer.
    EXPECT_EQ(textOf(city, "Label_font3"), t("140504", {"7", "120", "340"}));
    ASSERT_EQ(detail->getCards().size(), 6u);
    engine::Widget* army = *detail->getCards()[0].widget;
    // The army card counts idle and absent soldiers together: 1,200 + 300.
    EXPECT_EQ(textOf(army, "Label_font2"), t("140506", {"1,500"}));
    engine::Widget* food = *detail->getCards()[1].widget;
    // Rounded down, never to the nearest.
    EXPECT_EQ(textOf(food, "Label_font4"), t("140532", {"9,999"}));
    // The expected upkeep is asked from the same controller, so the check holds whatever effects
    // apply to it.
    EXPECT_EQ(textOf(food, "Label_font3"),
              t("140531", {toThousandSeparatorString(BattleController::getInstance()->getAllUpkeepWithEffects())}));
    for (const auto& card : detail->getCards()) EXPECT_TRUE((*card.widget)->isVisible());
    picture_file::write(scene, "KC_HEADQUARTERS_DETAIL_PICTURE", "headquarters_detail");

    // Showing the tab again never asks again; the page redraws every tenth frame.
    hq->updateBuilding(store()->getBuilding(1));
    // Changed without telling the page; only the periodic redraw can bring 1,234 to the gold card,
    // and ten frames are sure to include one.
    GameUser::getInstance()->getVillage()->fromValueMap({{"gold", 1234}});
    step(10);
    EXPECT_EQ(sentOf("gshi").size(), 1u);
    EXPECT_EQ(textOf(*detail->getCards()[2].widget, "Label_font3"), t("140532", {"1,234"}));
    EXPECT_NE(scene->dump().find("BuildingHeadquartersDetailLayer"), std::string::npos);

    // The food stock blinks while the upkeep exceeds the production, one blink at a time.
    Village* village = GameUser::getInstance()->getVillage().get();
    // An upkeep of 500 against a production of 100 meets the condition for the blink.
    village->getFoodConsumption()->totalValue = 500;
    village->getFoodProductivity()->totalValue = 100;
    // Updated twice on purpose: if each update started its own blink, the stock would have two
    // running actions instead of one.
    detail->updateDetail();
    detail->updateDetail();
    engine::Widget* stock = ui_get_child_widget(*detail->getCards()[1].widget, "Label_font4");
    EXPECT_EQ(stock->getNumberOfRunningActions(), 1u);
    // The soldiers go: the upkeep the city counts is 0 and the blink stops.
    GameUser::getInstance()->addBarrackDatas({engine::Value(engine::ValueMap{
        {"soldier_id", 1001}, {"soldier_nums", 0}, {"military_nums", 0}})});
    village->getFoodConsumption()->totalValue = 0;
    detail->updateDetail();
    EXPECT_EQ(stock->getNumberOfRunningActions(), 0u);
}

// Starts from a user without lord information and sends the login answer through its handler, so
// the name on the card can come from nowhere else.
TEST_F(HeadquartersScreensTest, TheCityCardNamesTheLordFromTheLoginBeforeAnyProfileAnswer) {
    GameUser* user = GameUser::getInstance();
    user->resetAllData();
    // Makes sure that the lord from SetUp is gone; his name would otherwise hide a missing one.
    ASSERT_EQ(user->getLordInfo(), nullptr);
    JoinZoneHandler::getInstance()->onSuccess(
        {{"user", engine::ValueMap{{"id", "lord-1"}, {"sid", 3}, {"world_server_id", 7}, {"nickname", "Bera"}}},
         {"general", engine::ValueMap{{"target_id", "lord-1"}}},
         {"village", engine::ValueMap{{"x", 120}, {"y", 340}}},
         {"queue", engine::ValueMap{{"march_queue", engine::ValueVector{}}}}});
    // Added again after the reset, since openHeadquarters needs the stronghold on lot 1.
    store()->addBuildings(listOf({building(1, 100000, 2, 0, 1)}));
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    answer("egshi", strongholdInfo());
    BuildingHeadquartersDetailLayer* detail = hq->getDetailPage();
    ASSERT_TRUE(detail->isShown());
    // No "gu" request went out, so the name was not fetched separately.
    EXPECT_EQ(sentOf("gu").size(), 0u);
    EXPECT_EQ(textOf(detail->getCityCard(), "Label_font1"), t("140502", {"Bera"}));
    // The card shows world_server_id 7, not the sid 3 of the same answer; the two differ so that a
    // mix-up is noticed.
    EXPECT_EQ(textOf(detail->getCityCard(), "Label_font2"), t("140503", {"7"}));
}

// Checks both pages with the same long text, as each has its own tip and its own first widget
// beneath it.
TEST_F(HeadquartersScreensTest, AWrappedFunctionTextStaysClearOfTheCityCardAndTheOverviewRows) {
    useLongDescription();
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    answer("egshi", strongholdInfo());
    BuildingHeadquartersDetailLayer* detail = hq->getDetailPage();
    ASSERT_TRUE(detail->isShown());
    expectTipClearOf(detail->getTip(), detail->getCityCard());
    // The tip's top stays where the page starts, under the tab bar.
    EXPECT_FLOAT_EQ(detail->getTip()->getPositionY() + detail->getTip()->getContentSize().height,
                    building_test::kViewHeight - detail->getTopBorder() - detail->getBottomBorder());

    stagefixture::tapThroughView(view, building_test::kViewHeight, hq->getOverviewTab());
    step();
    BuildingHeadquartersOverviewLayer* overview = hq->getOverviewPage();
    ASSERT_NE(overview, nullptr);
    expectTipClearOf(overview->getTip(), overview->getOuterHeader());
    // The header is placed relative to the tip, 50 below its position, so it moves down when a
    // longer text makes the tip taller.
    EXPECT_FLOAT_EQ(overview->getOuterHeader()->getPositionY(), overview->getTip()->getPositionY() - 50);
}

// Ends the wait first by a refusal and then by time, and after each shows the page again: the
// request count goes from 1 to 2 to 3.
TEST_F(HeadquartersScreensTest, ARefusedOrUnansweredRequestEndsItsWaitAndTheNextShowingAsksAgain) {
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    BuildingHeadquartersDetailLayer* detail = hq->getDetailPage();
    answer("egshi", {{"response_status", 500}, {"error_code", 3}});
    EXPECT_FALSE(detail->isWaiting());
    EXPECT_EQ(detail->getSpinner(), nullptr);
    // A refusal ends the wait without counting as an answer, so the page stays empty and is free
    // to ask again.
    EXPECT_FALSE(detail->isShown());
    EXPECT_FALSE(detail->getCityCard()->isVisible());

    hq->updateBuilding(store()->getBuilding(1));
    EXPECT_EQ(sentOf("gshi").size(), 2u);
    // 29 s are still within the limit of 30 and the 2 more pass it, which pins the limit from both
    // sides.
    advance(29);
    EXPECT_TRUE(detail->isWaiting());
    advance(2);
    EXPECT_FALSE(detail->isWaiting());
    EXPECT_EQ(detail->getSpinner(), nullptr);
    hq->updateBuilding(store()->getBuilding(1));
    EXPECT_EQ(sentOf("gshi").size(), 3u);
}

// The wait stands only for a request that went out; either kind of refusal
// ends it, and of the clocks only 30 s of the client's: a jump of the
// server's clock does not.
TEST_F(HeadquartersScreensTest, TheWaitStandsOnlyForARequestThatWentAndEndsOnItsOwnRefusalOrTheClientClock) {
    // Without a connection nothing is sent. A wait started here would block the page for a request
    // that no answer can ever end.
    transport.connected = false;
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    BuildingHeadquartersDetailLayer* detail = hq->getDetailPage();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(sentOf("gshi").empty());
    EXPECT_FALSE(detail->isWaiting());
    EXPECT_EQ(detail->getSpinner(), nullptr);

    transport.connected = true;
    hq->updateBuilding(store()->getBuilding(1));
    ASSERT_EQ(sentOf("gshi").size(), 1u);
    // Another refusal status than the 500 of the test before, this time without an error code; it
    // ends the wait just the same.
    answer("egshi", {{"response_status", 300}});
    EXPECT_FALSE(detail->isWaiting());

    hq->updateBuilding(store()->getBuilding(1));
    ASSERT_EQ(sentOf("gshi").size(), 2u);
    // Moves the server's clock by 40 s, more than the limit. If the wait were measured on that
    // clock, the two frames below would end it.
    GameUser::getInstance()->setTimeDiff(40 * 1000);
    step(2);
    EXPECT_TRUE(detail->isWaiting());
    EXPECT_NE(detail->getSpinner(), nullptr);
    advance(30);
    EXPECT_FALSE(detail->isWaiting());
    EXPECT_EQ(detail->getSpinner(), nullptr);
}

// Opens the second page by a real tap, checks rows, texts and positions, then switches back and
// forth to show that the page and its list are kept.
TEST_F(HeadquartersScreensTest, TheOverviewListsTheBuildingsOutsideThenInsideTheWallsOnce) {
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    stagefixture::tapThroughView(view, building_test::kViewHeight, hq->getOverviewTab());
    step();
    BuildingHeadquartersOverviewLayer* overview = hq->getOverviewPage();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_FALSE(hq->getDetailPage()->isVisible());
    EXPECT_TRUE(hq->getOverviewTab()->isBright());
    EXPECT_FALSE(hq->getDetailTab()->isBright());

    // Column titles, then farms 3 and 8; building 9 has no lot record.
    ASSERT_EQ(overview->getOuterRows().size(), 3u);
    EXPECT_EQ(textOf(overview->getOuterRows()[1], "Label_left"), t("N_FARM"));
    // Building 8 has level 2.
    EXPECT_EQ(textOf(overview->getOuterRows()[2], "Label_right"), "2");
    // Again the column titles first, then the two buildings inside the walls, the stronghold and
    // the wall.
    ASSERT_EQ(overview->getInnerRows().size(), 3u);
    EXPECT_EQ(textOf(overview->getInnerRows()[1], "Label_left"), t("N_STRONGHOLD"));
    EXPECT_EQ(textOf(overview->getInnerRows()[2], "Label_left"), t("N_WALL"));
    EXPECT_EQ(textOf(overview->getOuterHeader(), "Label_4"), t("140562"));
    EXPECT_EQ(textOf(overview->getInnerHeader(), "Label_4"), t("140563"));
    const float tipY = overview->getTip()->getPositionY();
    EXPECT_FLOAT_EQ(overview->getOuterHeader()->getPositionY(), tipY - 50);
    EXPECT_FLOAT_EQ(overview->getOuterRows()[0]->getPositionY(), tipY - 82);
    // The outer rows stand at 82, 114 and 146 below the tip's position, 32 apart. The inner header
    // follows 50 under the last: 146 + 50 = 196 = 100 + 32 x 3.
    EXPECT_FLOAT_EQ(overview->getInnerHeader()->getPositionY(), tipY - 100 - 32 * 3);
    // Rows alternate from the column-title row.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown(overview->getOuterRows()[i], "Image_black"), i % 2 == 0) << i;
        EXPECT_EQ(shown(overview->getOuterRows()[i], "Image_white"), i % 2 == 1) << i;
        EXPECT_FALSE(shown(overview->getOuterRows()[i], "Label_middle")) << i;
    }

    // A tap on the active tab changes nothing; the list is built once.
    EXPECT_TRUE(hq->onClick(touches.at(hq->getOverviewTab()->convertToWorldSpace(engine::Vec2(10, 10)))));
    stagefixture::tapThroughView(view, building_test::kViewHeight, hq->getDetailTab());
    step();
    EXPECT_TRUE(hq->getDetailPage()->isVisible());
    // Changed while the overview is hidden. The row still reads "1" afterwards because the list is
    // not built again when the tab returns.
    store()->getBuilding(3)->setLevel(9);
    stagefixture::tapThroughView(view, building_test::kViewHeight, hq->getOverviewTab());
    step();
    // The same object as before: switching tabs hides and shows the page instead of creating a new
    // one.
    EXPECT_EQ(hq->getOverviewPage(), overview);
    EXPECT_EQ(textOf(overview->getOuterRows()[1], "Label_right"), "1");
    EXPECT_NE(scene->dump().find("BuildingHeadquartersOverviewLayer"), std::string::npos);
}

// Walks one statistics layer through the battle page, the food page and back, checking that each
// change replaces all rows of the page before.
TEST_F(HeadquartersScreensTest, TheArmyCardOpensTheBattleStatisticsAndTheFoodCardItsResourcePage) {
    BuildingHeadquartersLayer* hq = openHeadquarters();
    ASSERT_NE(hq, nullptr);
    answer("egshi", strongholdInfo());
    BuildingHeadquartersDetailLayer* detail = hq->getDetailPage();
    ASSERT_TRUE(detail->isShown());
    stagefixture::tapThroughView(view, building_test::kViewHeight, *detail->getCards()[0].widget);
    step(2);
    BuildingHeadquartersBuffLayer* stats = statistics();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->getShownCategory(), BuildingHeadquartersBuffLayer::kBattleCategory);
    ASSERT_EQ(stats->getValueRows().size(), 9u);
    EXPECT_EQ(textOf(stats->getValueRows()[0], "Label_left"), t("140512"));
    EXPECT_EQ(textOf(stats->getValueRows()[0], "Label_right"), "1,500");
    // Taken from the controller, so the check does not depend on how the trap limit is worked out.
    EXPECT_EQ(textOf(stats->getValueRows()[6], "Label_right"), "+" + toThousandSeparatorString(BattleController::getInstance()->getTrapMax()));
    // The soldiers' section: 1,200 idle and 300 away at upkeep 4.
    ASSERT_EQ(stats->getSectionTitles().size(), 1u);
    // The column titles and a single troop kind.
    ASSERT_EQ(stats->getSectionRows().size(), 2u);
    EXPECT_EQ(textOf(stats->getSectionRows()[1], "Label_left"), t("140524", {t("ARM_1001"), "1,500"}));
    EXPECT_EQ(textOf(stats->getSectionRows()[1], "Label_right"), "6,000");
    EXPECT_TRUE(shown(stats->getSectionRows()[0], "Image_black"));
    EXPECT_TRUE(shown(stats->getSectionRows()[1], "Image_white"));
    // The fixed parts are 7, two gaps of 5 and 90; then come nine value rows of 32, one section
    // title of 50 and two section rows of 32. Beyond the borders that makes 7 + 10 + 90 + 288 + 50
    // + 64 = 509.
    EXPECT_FLOAT_EQ(stats->getActualHeight(), stats->getTopBorder() + stats->getBottomBorder() + 7 + 5 * 2 + 90 +
                                                  9 * 32 + 50 * 1 + 32 * 2);
    EXPECT_FALSE(stats->onClick(touches.at(engine::Vec2(320, 600))));
    picture_file::write(scene, "KC_CITY_STATISTICS_PICTURE", "city_statistics");

    // The food page: ten rows, the upkeep fourth and in red; the farms below.
    scene->showBuildingHeadquartersBuffLayer(FOOD);
    step();
    // Read through the pointer from before: the open layer is refilled, not replaced by a second
    // one.
    ASSERT_EQ(stats->getValueRows().size(), 10u);
    EXPECT_EQ(textOf(stats->getValueRows()[3], "Label_left"), t("140545"));
    EXPECT_EQ(textOf(stats->getValueRows()[1], "Label_right"), "9,999");
    // Column titles and farms 3 and 8 (building 9 stands on no lot of the city).
    ASSERT_EQ(stats->getSectionRows().size(), 3u);
    EXPECT_EQ(textOf(stats->getSectionRows()[1], "Label_middle"), t("140561", {"1,200"}));
    // The production follows the building's level: farm 8 at level 2 takes 2,500 from its table
    // row, farm 3 at level 1 takes 1,200.
    EXPECT_EQ(textOf(stats->getSectionRows()[2], "Label_middle"), t("140561", {"2,500"}));
    // The stock follows the city every tenth frame.
    GameUser::getInstance()->getVillage()->fromValueMap({{"food", 12345}});
    step(10);
    const double food = GameUser::getInstance()->getVillage()->getResource(FOOD);
    EXPECT_GT(food, 12000);
    // Within the production of the few frames since the redraw.
    EXPECT_NEAR(fromThousandSeparatorString(textOf(stats->getValueRows()[1], "Label_right")), food, 5);

    // Back to the battle page: no resource row or farm is left.
    scene->showBuildingHeadquartersBuffLayer();
    step();
    EXPECT_EQ(stats->getValueRows().size(), 9u);
    for (const auto* row : stats->getSectionRows()) EXPECT_NE(textOf(const_cast<engine::Widget*>(row), "Label_left"), t("N_FARM"));
}

// Covers the figures' format on its own, then the statistics of a city for which no troops were
// ever received.
TEST_F(HeadquartersScreensTest, BonusFiguresAndPagesWithoutTroops) {
    struct Case {
        double base;
        double percent;
        const char* text;
    };
    // The bonus is base x percent / 100 with a plus sign only above zero: 1,000 at 10 gives
    // "+100". A fraction gets two decimals, so 1,234 at 10 gives "+123.40", and a zero result has
    // no sign.
    for (const Case& c : {Case{1000, 10, "+100"}, Case{1000, 0, "0"}, Case{1000, -5, "-50"}, Case{1234, 10, "+123.40"},
                          Case{0, 50, "0"}}) {
        EXPECT_EQ(BuildingHeadquartersBuffLayer::bonusText(c.base, c.percent), c.text) << c.base << " " << c.percent;
    }
    scene->showBuildingHeadquartersBuffLayer();
    step();
    BuildingHeadquartersBuffLayer* stats = statistics();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->getSectionTitles().empty());
    // Less by 119 than the page with soldiers: one gap of 5, the title of 50 and two rows of 32
    // are gone with the section.
    EXPECT_FLOAT_EQ(stats->getActualHeight(), stats->getTopBorder() + stats->getBottomBorder() + 7 + 5 + 90 + 9 * 32);
    EXPECT_EQ(textOf(stats->getValueRows()[4], "Label_right"), "0");
    // A type without a page changes nothing.
    stats->updateResource(static_cast<ResourceType>(42));
    EXPECT_EQ(stats->getShownCategory(), BuildingHeadquartersBuffLayer::kBattleCategory);
    stats->updateResource(GOLD);
    EXPECT_EQ(stats->getValueRows().size(), 9u);
}

}  // namespace

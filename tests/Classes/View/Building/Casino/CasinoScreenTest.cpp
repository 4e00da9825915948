// The casino building's part of the building screen opened by taps: the
// events requested once the sheet is in, the wait ending on the answer, its
// refusal or the time-out, one request at a time, the rows with their
// countdowns, and the open button taking the player to the event's lottery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "2d/ColorLayer.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Data/Building/CasinoData.h"
#include "PictureFile.h"
#include "LogCapture.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "platform/FileUtils.h"
#include "2d/SpriteFrameCache.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "View/Building/Casino/BuildingCasinoLayer.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Button.h"

namespace {

// Drives the casino layer with hand-fed notices and answers, and checks what it sends and shows. A
// test opens building 6, posts the image notice, which releases one gcin request, then feeds an
// egcin answer that fills the rows. The order matters: before the notice no request goes out, so
// an answer would meet no wait. The fixture clears the shared singletons around each test so that
// events and texts don't leak into the next one. The tables hold just a stronghold and type 102700
// on lot 6.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="102700" type="102700" level="1" build="" time="30" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD"/>
    <row id="102700" name="N_CASINO"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="6" building="102700" lock="1"/>
  </table>
</database>
)";

// Builds one entry of casino_list. The three times are milliseconds written as decimal strings,
// while id, type and status stay numbers.
engine::Value casino(int id, int type, int status, int64_t ready, int64_t start, int64_t end) {
    return engine::Value(engine::ValueMap{{"id", id},
                                          {"type", type},
                                          {"status", status},
                                          {"name", "205310"},
                                          {"description", "205311"},
                                          {"image", "icon_casino_" + std::to_string(id)},
                                          {"ready_time", std::to_string(ready)},
                                          {"start_time", std::to_string(start)},
                                          {"end_time", std::to_string(end)}});
}

// Wraps the entries in a successful answer; the refusal test sends status 500 instead.
engine::ValueMap casinoInfo(engine::ValueVector list) {
    return {{"response_status", 200},
            {"casino_list", engine::Value(list)},
            {"user_casino", engine::Value(engine::ValueMap{{"free_times", 1}})}};
}

class CasinoScreenTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure must
        // be checked here before the stage is used.
        if (HasFatalFailure()) return;
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        GameUser::getInstance()->resetAllData();
        CasinoData::resetCasinoData();
        store()->addBuildings(listOf({building(1, 100000, 1, 0, 1), building(6, 102700, 1, 0, 6)}));
        // Drops whatever was sent during set-up, so the gcin counts in the tests start from zero.
        transport.clear();
    }
    void TearDown() override {
        CasinoData::resetCasinoData();
        LanguageConfig::getInstance()->clearStringMap();
        building_test::Stage::TearDown();
    }
    // Gives null both when no screen opens and when its child layer is of another class, so
    // callers assert the result before using it.
    BuildingCasinoLayer* openCasino() {
        NewBuildingLayer* screen = open(6);
        return screen != nullptr ? dynamic_cast<BuildingCasinoLayer*>(screen->getChildLayer()) : nullptr;
    }
    // Posts by hand the notice that the layer waits for, then steps once so that its effects are
    // in place before the checks.
    void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        step();
    }
    static std::string t(const std::string& key, std::vector<std::string> args = {}) {
        return args.empty() ? game::ui::getText(key) : game::ui::getText(key, args);
    }
    // The lottery is found by its tag in the scene; with no such child the cast passes the null
    // on, which is how the tests see that nothing opened.
    CasinoLotteryLayer* lottery() const { return dynamic_cast<CasinoLotteryLayer*>(scene->getChildByTag(1755)); }
    // The row of the event; the events come in the store's order.
    static CasinoEventWidget* rowOf(BuildingCasinoLayer* screen, int id) {
        for (CasinoEventWidget* row : screen->getRows()) {
            if (row->getTag() == id) return row;
        }
        return nullptr;
    }
};

TEST_F(CasinoScreenTest, TheEventsArriveAfterTheSheetAndEachRowShowsItsKindAndCountdown) {
    EXPECT_EQ(BuildingChildLayerFactory::getClassName(102700), "BuildingCasinoLayer");
    BuildingCasinoLayer* screen = openCasino();
    ASSERT_NE(screen, nullptr);
    // Nothing goes before the sheet is in.
    EXPECT_TRUE(sentOf("gcin").empty());
    sheetLoaded();
    ASSERT_EQ(sentOf("gcin").size(), 1u);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen));
    EXPECT_TRUE(screen->getMask()->isVisible());
    // A second showing while the answer is awaited sends nothing more.
    screen->updateBuilding(store()->getBuilding(6));
    EXPECT_EQ(sentOf("gcin").size(), 1u);

    // Event 1 has no times; event 2 has yet to start; event 3 is running and counts to its end.
    // All the expected countdowns follow from these numbers.
    answer("egcin", casinoInfo({casino(1, 0, 0, 0, 0, 0), casino(2, 1, 1, 1000, 3662000, 9000000),
                                casino(3, 1, 0, 1000, 0, 90062000)}));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen));
    EXPECT_FALSE(screen->getMask()->isVisible());
    // Fatal on purpose: the height check below indexes the first row.
    ASSERT_EQ(screen->getRows().size(), 3u);
    ASSERT_NE(rowOf(screen, 1), nullptr);
    ASSERT_NE(rowOf(screen, 2), nullptr);
    ASSERT_NE(rowOf(screen, 3), nullptr);
    engine::Widget* always = rowOf(screen, 1)->getRoot();
    engine::Widget* waiting = rowOf(screen, 2)->getRoot();
    engine::Widget* running = rowOf(screen, 3)->getRoot();
    EXPECT_FALSE(shown(always, "Image_3"));
    EXPECT_FALSE(shown(always, "Label_time"));
    EXPECT_TRUE(ui_get_child_button(always, "Button_ok")->isBright());
    EXPECT_EQ(textOf(always, "Label_top"), t("205310"));
    EXPECT_TRUE(shown(waiting, "Label_time"));
    EXPECT_FALSE(ui_get_child_button(waiting, "Button_ok")->isBright());
    // Counted from the ready time to the start: 3662000 - 1000 = 3661000 ms, which is 3661 s, or 1
    // h 1 min 1 s.
    EXPECT_EQ(textOf(waiting, "Label_time"), t("205300", {"01:01:01"}));
    // Counted to the end instead: 90062000 - 1000 gives 90061 s, one day of 86400 s plus 3661 s.
    // The day count and its unit text stand before the clock part.
    EXPECT_EQ(textOf(running, "Label_time"), t("205301", {"1" + t("900600") + " 01:01:01"}));
    EXPECT_FLOAT_EQ(screen->getActualHeight(),
                    screen->getTopBorder() + screen->getBottomBorder() + 3 * screen->getRows()[0]->getContentSize().height);
    EXPECT_NE(scene->dump().find("CasinoEventWidget"), std::string::npos);
    picture_file::write(scene, "KC_CASINO_PICTURE", "casino");

    // A new answer moves the countdown within a second and replaces the rows.
    CasinoEventWidget* oldRow = rowOf(screen, 2);
    // The next answer takes this row off the screen; the extra reference keeps it alive so that
    // its parent can still be read, and is given back at the end.
    oldRow->retain();
    // Moves the ready time to 59 s before the start: 3662000 - 3603000 = 59000 ms. The row picks
    // this up without a new answer, and the hours drop out of the text below one hour.
    CasinoDesc::getCasinoDesc(2)->setReadyTime(3603000);
    step(70);
    EXPECT_EQ(textOf(waiting, "Label_time"), t("205300", {"00:59"}));
    answer("egcin", casinoInfo({casino(1, 0, 0, 0, 0, 0)}));
    ASSERT_EQ(screen->getRows().size(), 1u);
    EXPECT_EQ(oldRow->getParent(), nullptr);
    oldRow->release();
}

TEST_F(CasinoScreenTest, TheShippedCasinoSheetLoadsWithoutAMissingFileLog) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The notices must be on before the screen opens, or a missing sheet file would leave no line
    // for the capture to find.
    files.setFileNotFoundNoticesEnabled(true);
    LogCapture log;
    BuildingCasinoLayer* screen = openCasino();
    ASSERT_NE(screen, nullptr);
    sheetLoaded();
    files.setFileNotFoundNoticesEnabled(false);
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(BuildingCasinoLayer::kSheetList));
    EXPECT_FALSE(log.contains("casino-0")) << log.errorLines();
    EXPECT_EQ(sentOf("gcin").size(), 1u);
}

TEST_F(CasinoScreenTest, TheOpenButtonOpensTheLotteryOfARunningEventOnly) {
    BuildingCasinoLayer* screen = openCasino();
    ASSERT_NE(screen, nullptr);
    sheetLoaded();
    answer("egcin", casinoInfo({casino(1, 0, 0, 0, 0, 0), casino(2, 1, 1, 1000, 3662000, 9000000)}));
    ASSERT_EQ(screen->getRows().size(), 2u);
    // The event not yet started: the tap is taken, nothing opens.
    engine::Widget* waitingButton = ui_get_child_widget(rowOf(screen, 2)->getRoot(), "Button_ok");
    // Calls the row's handler directly with a point just inside the button, turned into world
    // coordinates, so the result of the click itself can be checked.
    EXPECT_FALSE(rowOf(screen, 2)->onClick(touches.at(waitingButton->convertToWorldSpace(engine::Vec2(5, 5)))));
    EXPECT_EQ(lottery(), nullptr);
    // This tap goes through the view instead, covering the way from the touch to the button as
    // well.
    stagefixture::tapThroughView(view, building_test::kViewHeight, ui_get_child_widget(rowOf(screen, 1)->getRoot(), "Button_ok"));
    step(2);
    ASSERT_NE(lottery(), nullptr);
    EXPECT_EQ(lottery()->getCasinoId(), 1);
}

TEST_F(CasinoScreenTest, ARefusalOrTheTimeOutEndsTheWaitAndTheNextShowingAsksAgain) {
    BuildingCasinoLayer* screen = openCasino();
    ASSERT_NE(screen, nullptr);
    sheetLoaded();
    // An answer with an error must lift the indicator and the mask just as a good one does, but
    // leaves no rows.
    answer("egcin", {{"response_status", 500}, {"error_code", 2}});
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen));
    EXPECT_FALSE(screen->getMask()->isVisible());
    EXPECT_TRUE(screen->getRows().empty());

    screen->updateBuilding(store()->getBuilding(6));
    // The count runs over the whole test: the refused request plus this one.
    EXPECT_EQ(sentOf("gcin").size(), 2u);
    // The wait still holds after 29 and is over after 31 in total, so the time-out is pinned
    // between the two.
    advance(29);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(screen));
    advance(2);
    step();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(screen));
    EXPECT_FALSE(screen->getMask()->isVisible());
    screen->updateBuilding(store()->getBuilding(6));
    // The third request shows that a timed-out wait no longer blocks a new one.
    EXPECT_EQ(sentOf("gcin").size(), 3u);
}

}  // namespace

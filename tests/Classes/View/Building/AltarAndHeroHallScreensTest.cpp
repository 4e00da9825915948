// The altar's and the hero hall's building screens opened through the main
// scene's opener: the altar's figures at its level and its city buff
// following the clock, the hero hall's two percentages.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SimpleBuildingStage.h"
#include "Constants/ui/text.h"
#include "View/Building/NewBuildingAltarLayer.h"
#include "View/Building/NewBuildingHeroHallLayer.h"
#include "ui/LoadingBar.h"

namespace {

using simple_building_test::SimpleStage;

// Both screens are opened by building number, 12 for the altar and 11 for the hero hall, and read
// back through their widgets. Buffs are placed relative to the stage's fixed time, so shares and
// remaining times come out as exact numbers.
class AltarAndHeroHallScreensTest : public SimpleStage {
protected:
    // A buff of the type from start to end, in seconds from now.
    static void buff(int id, int type, int64_t startFromNow, int64_t endFromNow) {
        // kNow is in milliseconds and the buff times in seconds, hence the division. Negative
        // offsets lie in the past: buff(1, 502, -1800, 1800) is an hour long and half over.
        EffectDataManager::getInstance()->addCityBuffData({{"id", id},
                                                           {"uid", "u"},
                                                           {"buff_type", type},
                                                           {"starttime", building_test::kNow / 1000 + startFromNow},
                                                           {"endtime", building_test::kNow / 1000 + endFromNow}});
    }
    // Gives null if the opened screen holds no altar layer, so each test asserts on it first.
    NewBuildingAltarLayer* openAltar() { return childOf<NewBuildingAltarLayer>(open(12)); }
    static float percentOf(engine::Widget* root) {
        auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, "ProgressBar_71"));
        // -1 is no possible share, so a missing bar cannot pass for an empty one at 0 percent.
        return bar != nullptr ? bar->getPercent() : -1;
    }
};

TEST_F(AltarAndHeroHallScreensTest, TheAltarShowsItsFiguresAtItsLevelByTheColumnsFormat) {
    NewBuildingAltarLayer* altar = openAltar();
    ASSERT_NE(altar, nullptr);
    engine::Widget* root = altar->getLayoutWidget();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textOf(altar->getTipWidget(), "Label_3"), "F_ALTAR");
    EXPECT_EQ(textOf(ui_get_child_widget(root, "Panel_1"), "Label_1"), game::ui::getText("143500"));
    EXPECT_EQ(textOf(ui_get_child_widget(root, "Panel_2"), "Label_1"), game::ui::getText("143505"));
    struct Row {
        const char* panel;
        const char* name;
        const char* value;
    };
    // Column 1 percent, "Panel_4" column 3 (format 2: left as laid out),
    // "Panel_5" column 2 plain, column 4 percent.
    for (const Row& row : {Row{"Panel_3", "143501", "+10%"}, Row{"Panel_4", "143502", "Label_31"},
                           Row{"Panel_5", "143503", "100"}, Row{"Panel_6", "143504", "+5%"}}) {
        engine::Widget* panel = ui_get_child_widget(root, row.panel);
        EXPECT_EQ(textOf(panel, "Label_30"), game::ui::getText(row.name)) << row.panel;
        // "Panel_4" expects the label's own name as its text, which shows that the layer never
        // wrote to it.
        EXPECT_EQ(textOf(panel, "Label_31"), row.value) << row.panel;
    }
    EXPECT_EQ(textOf(root, "Label_71"), game::ui::getText("143506"));
    // With no buff added, the section shows its idle state: an empty bar, no time and the text
    // "143506" instead of "143507".
    EXPECT_FLOAT_EQ(percentOf(root), 0);
    EXPECT_EQ(textOf(root, "Label_72"), "00:00");
    // The layer does not claim a touch on its surface.
    EXPECT_FALSE(altar->onClick(touches.at(engine::Vec2(320, 500))));
    EXPECT_NE(scene->dump().find("NewBuildingAltarLayer"), std::string::npos);
}

TEST_F(AltarAndHeroHallScreensTest, ARunningBuffShowsItsShareAndTimeLeftAndFollowsTheClock) {
    // 1800 of 3600 seconds have passed, which gives 50 percent and 30:00 left.
    buff(1, 502, -1800, 1800);
    NewBuildingAltarLayer* altar = openAltar();
    ASSERT_NE(altar, nullptr);
    engine::Widget* root = altar->getLayoutWidget();
    EXPECT_TRUE(altar->hasBuff());
    EXPECT_EQ(textOf(root, "Label_71"), game::ui::getText("143507"));
    EXPECT_FLOAT_EQ(percentOf(root), 50);
    EXPECT_EQ(textOf(root, "Label_72"), "30:00");
    EXPECT_TRUE(shown(root, "ProgressBar_71"));
    writePicture("building_altar_screen");

    // Ten minutes on: the bar and the time follow within two frames, the state text waits.
    engine::Clock::advance(600 * 1000);
    // The section is refreshed on every second frame, so two frames include one refresh whatever
    // the count was.
    step(2);
    EXPECT_NEAR(percentOf(root), 66, 1);
    EXPECT_EQ(textOf(root, "Label_72"), "20:00");

    // Past its end: 0 percent and "00:00"; "143506" at the next refresh.
    engine::Clock::advance(1201 * 1000);
    step(2);
    EXPECT_FALSE(altar->hasBuff());
    EXPECT_FLOAT_EQ(percentOf(root), 0);
    EXPECT_EQ(textOf(root, "Label_72"), "00:00");
    EXPECT_EQ(textOf(root, "Label_71"), game::ui::getText("143507"));
    // The state text is written by updateBuilding(), not by the per-frame refresh, so it changes
    // only here.
    altar->updateBuilding(store()->getBuilding(12));
    EXPECT_EQ(textOf(root, "Label_71"), game::ui::getText("143506"));
}

// The altar's description lists its types as 501|502, and that order decides. Buff 2 of type 501
// wins although buff 1 was added earlier and ends sooner; type 777 is not in the list, so its
// longer run does not matter. 900 seconds left read as 15:00.
TEST_F(AltarAndHeroHallScreensTest, TheFirstRunningStatusTypeInTheListIsTheBuffShown) {
    buff(1, 502, -100, 100);
    buff(2, 501, -300, 900);
    buff(3, 777, -10, 5000);
    NewBuildingAltarLayer* altar = openAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_NE(altar->getBuff(), nullptr);
    EXPECT_EQ(altar->getBuff()->getId(), 2);
    EXPECT_EQ(textOf(altar->getLayoutWidget(), "Label_72"), "15:00");

    // A buff whose start and end are equal and still ahead counts as 0 percent.
    EffectDataManager::getInstance()->resetAllData();
    // A buff of zero length has no share to compute, since dividing by its duration would be a
    // division by zero; 0 percent is expected instead.
    buff(4, 501, 60, 60);
    step(2);
    EXPECT_FLOAT_EQ(percentOf(altar->getLayoutWidget()), 0);
}

TEST_F(AltarAndHeroHallScreensTest, TheBuffSectionIsRefreshedOnEverySecondFrame) {
    NewBuildingAltarLayer* altar = openAltar();
    ASSERT_NE(altar, nullptr);
    engine::Widget* root = altar->getLayoutWidget();
    const uint64_t start = altar->getFrameCount();
    // Lined up so that the next frame's count is odd: that frame leaves the section alone.
    if (start % 2 == 0) step();
    // Added after the frames are lined up, so the first step falls on a skipped frame and the bar
    // stays at 0 although the buff is already running. The second step refreshes it to 50.
    buff(1, 502, -1800, 1800);
    step();
    EXPECT_FLOAT_EQ(percentOf(root), 0);
    step();
    EXPECT_FLOAT_EQ(percentOf(root), 50);
}

// The same stage with tables that lack the altar's buff description.
class AltarWithoutItsBuffDescriptionTest : public AltarAndHeroHallScreensTest {
protected:
    // The text is built once and kept in a static string, so the returned pointer stays valid
    // after the call.
    const char* database() const override {
        static const std::string tables = [] {
            std::string all = simple_building_test::kSimpleDatabase;
            const std::string row = "<row id=\"1320\" name=\"ALTAR\" status=\"501|502\"/>";
            // The row must match the stage's table text exactly: if find() came back empty-handed,
            // erase() would throw, so a changed table cannot quietly turn this into the ordinary
            // setup.
            all.erase(all.find(row), row.size());
            return all;
        }();
        return tables.c_str();
    }
};

// The same buff gives 50 percent with the full tables. Here the record exists, but there is no
// list of types to match it against, so the altar behaves as if idle.
TEST_F(AltarWithoutItsBuffDescriptionTest, WithoutTheAltarsBuffDescriptionThereIsNoBuff) {
    buff(1, 502, -1800, 1800);
    NewBuildingAltarLayer* altar = openAltar();
    ASSERT_NE(altar, nullptr);
    EXPECT_FALSE(altar->hasBuff());
    EXPECT_EQ(altar->getBuff(), nullptr);
    step(2);
    EXPECT_FLOAT_EQ(percentOf(altar->getLayoutWidget()), 0);
    EXPECT_EQ(textOf(altar->getLayoutWidget(), "Label_72"), "00:00");
}

// Both rows are built from the same widget names, so the row getters, not the labels, decide which
// percentage is read.
TEST_F(AltarAndHeroHallScreensTest, TheHeroHallShowsItsTwoPercentagesAndDescriptions) {
    auto* hall = childOf<NewBuildingHeroHallLayer>(open(11));
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(textOf(hall->getTipWidget(), "Label_3"), "F_HEROHALL");
    EXPECT_EQ(textOf(hall->getFirstRowWidget(), "Label_4"), game::ui::getText("141000"));
    EXPECT_EQ(textOf(hall->getFirstRowWidget(), "Label_6"), "25%");
    EXPECT_EQ(textOf(hall->getFirstRowWidget(), "Label_5"), game::ui::getText("141001"));
    EXPECT_EQ(textOf(hall->getSecondRowWidget(), "Label_4"), game::ui::getText("141002"));
    EXPECT_EQ(textOf(hall->getSecondRowWidget(), "Label_6"), "30%");
    EXPECT_EQ(textOf(hall->getSecondRowWidget(), "Label_5"), game::ui::getText("141003"));
    EXPECT_FALSE(hall->onClick(touches.at(engine::Vec2(320, 600))));
    EXPECT_NE(scene->dump().find("NewBuildingHeroHallLayer"), std::string::npos);
}

TEST_F(AltarAndHeroHallScreensTest, ALongerFunctionTextMovesBothRowsDownByItsExtraHeight) {
    auto* hall = childOf<NewBuildingHeroHallLayer>(open(11));
    ASSERT_NE(hall, nullptr);
    // Positions and height are taken with the short text, before anything is laid out again.
    const float firstY = hall->getFirstRowWidget()->getPositionY();
    const float secondY = hall->getSecondRowWidget()->getPositionY();
    const float tipHeight = ui_get_child_widget(hall->getTipWidget(), "Image_2")->getContentSize().height;

    const std::string texts = engine::FileUtils::getInstance().getWritablePath() + "hero_hall_texts.properties";
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before loadPath() reads it.
    std::ofstream(texts) << "F_HEROHALL=A hall of heroes where the lords of the city gather their captains and "
                            "where every captain rests between marches and battles, healing and training for "
                            "the next war.\n";
    LanguageConfig::getInstance()->loadPath(texts);
    // Loading the texts does not by itself move the rows; this call lays the screen out again with
    // the longer one.
    hall->updateBuilding(store()->getBuilding(11));
    const float grown = ui_get_child_widget(hall->getTipWidget(), "Image_2")->getContentSize().height - tipHeight;
    // Without real growth the two comparisons below would hold trivially as 0 equals 0.
    EXPECT_GT(grown, 0);
    // The y axis points up, so a row that moves down has a smaller y, and old minus new gives the
    // distance moved.
    EXPECT_FLOAT_EQ(firstY - hall->getFirstRowWidget()->getPositionY(), grown);
    EXPECT_FLOAT_EQ(secondY - hall->getSecondRowWidget()->getPositionY(), grown);
    // Each row is as tall as its description plus 60.
    engine::Widget* row = hall->getFirstRowWidget();
    EXPECT_FLOAT_EQ(ui_get_child_widget(row, "Image_2")->getContentSize().height,
                    ui_get_child_widget(row, "Label_5")->getContentSize().height + 60);
    // Both rows moved by the same amount, so their old distance still applies: it equals one row's
    // height, meaning they are stacked without a gap.
    EXPECT_FLOAT_EQ(firstY - secondY, ui_get_child_widget(row, "Image_2")->getContentSize().height);
}

}  // namespace

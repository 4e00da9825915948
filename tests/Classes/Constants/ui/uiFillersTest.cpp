/*
 * Calls the ui helpers that place cells in grids, fill the forge table, gate the alliance features
 * and pick flag colours, then reads the outcome back from widgets, alerts or return values. The
 * fixtures build on UiStage, whose SetUp has to run first because layouts are hung in the scene it
 * opens. Forge records live in process-wide tables, so that fixture empties them before and after
 * each test. The gate test sets up alliance and city afresh for every case and watches which
 * alerts open.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../Config/TableLoads.h"
#include "AlertWindows.h"
#include "Config/Effect/EffectDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Equipment/GameMaterialData.h"
#include "LogCapture.h"
#include "UiStage.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using engine::Color3B;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

// Loads the grid layout and makes cells for it. The layout hangs in the scene and the cells hang
// in the layout, so the pointers kept here are for access only and stay usable while those parents
// hold the widgets.
class GridTest : public UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        layout_ = load("grid");
        // A fatal failure in SetUp keeps the test body from running, so the tests use layout_
        // without checking it again.
        ASSERT_NE(layout_, nullptr);
    }
    // Cells in the layout, each first at (1, 999).
    std::vector<Widget*> cells(int count) {
        std::vector<Widget*> made;
        for (int i = 0; i < count; ++i) {
            Widget* cell = engine::Layout::create();
            // No expected grid place has x 1 or y 999, so a coordinate that a helper left alone
            // can be recognised afterwards.
            cell->setPosition(1, 999);
            layout_->addChild(cell);
            made.push_back(cell);
        }
        return made;
    }
    Widget* layout_ = nullptr;
};

// Comparing whole lists checks the count and the order of the cells together with their places.
std::vector<Vec2> positions(const std::vector<Widget*>& cells) {
    std::vector<Vec2> out;
    for (Widget* cell : cells) out.push_back(cell->getPosition());
    return out;
}

}  // namespace

TEST_F(GridTest, ItemGridSizesThePanelsAndCentresTheLastRow) {
    struct Case {
        int count;
        std::optional<float> panelHeight;  // none: the panels are left alone
        std::vector<Vec2> at;
    };
    // Five columns lie 117 apart from x 35, and rows 153 apart. One row needs a panel of 260 and
    // each further row 150 more, so 7 cells take two rows and 410. A short last row is centred:
    // one cell at 269, two at 203 and 339, three in the middle columns. With two or four cells the
    // places lie between the normal columns, 136 apart.
    const Case cases[] = {
        {1, 260, {Vec2(269, 53)}},
        {5, 260, {Vec2(35, 53), Vec2(152, 53), Vec2(269, 53), Vec2(386, 53), Vec2(503, 53)}},
        {7, 410,
         {Vec2(35, 203), Vec2(152, 203), Vec2(269, 203), Vec2(386, 203), Vec2(503, 203), Vec2(203, 50),
          Vec2(339, 50)}},
        {13, 560,
         {Vec2(35, 353), Vec2(152, 353), Vec2(269, 353), Vec2(386, 353), Vec2(503, 353), Vec2(35, 200),
          Vec2(152, 200), Vec2(269, 200), Vec2(386, 200), Vec2(503, 200), Vec2(152, 47), Vec2(269, 47),
          Vec2(386, 47)}},
        {19, 710, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<Widget*> grid = cells(c.count);
        ui_stronghold_2_add_stronghold_1(layout_, grid);
        Widget* panel = ui_get_child_widget(layout_, "Panel_14");
        EXPECT_TRUE(panel->isVisible());
        // Each case above gives a height, which the dereference needs.
        EXPECT_EQ(panel->getContentSize(), Size(640, *c.panelHeight));
        // The text sits 54 below the panel's top, and the rows count down from it: with a height
        // of 260 it is at 206 and the first row at 206 - 153 = 53.
        const float top = *c.panelHeight - 54;
        EXPECT_EQ(ui_get_child_widget(layout_, "Panel_text")->getPosition(), Vec2(166, top));
        if (!c.at.empty()) {
            EXPECT_EQ(positions(grid), c.at);
        }
        // 19 cells fill three rows and leave indices 15 to 18 for the fourth, which lies 4 x 153 =
        // 612 below the text.
        if (c.count == 19) {  // four cells in the last row
            EXPECT_EQ(grid[15]->getPosition(), Vec2(67, top - 612));
            EXPECT_EQ(grid[18]->getPosition(), Vec2(475, top - 612));
        }
        // The layout then holds no cells of this case when the next one makes its own.
        for (Widget* cell : grid) cell->removeFromParent();
    }
}

TEST_F(GridTest, ItemGridPastFourRowsPlacesOnlyColumns) {
    Widget* panel = ui_get_child_widget(layout_, "Panel_14");
    // 21 cells need a fifth row. From there on the helper sets x alone, so y keeps its starting
    // 999, and the panel is hidden. The last cell is alone in its row and goes to the middle
    // column, 35 + 2 x 117 = 269.
    std::vector<Widget*> grid = cells(21);
    ui_stronghold_2_add_stronghold_1(layout_, grid);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getContentSize(), Size(640, 100));
    EXPECT_EQ(grid[0]->getPosition(), Vec2(35, 999));
    EXPECT_EQ(grid[19]->getPosition(), Vec2(503, 999));
    EXPECT_EQ(grid[20]->getPosition(), Vec2(35 + 234, 999));
    // No cells: the panels stay as they are.
    ui_stronghold_2_add_stronghold_1(layout_, {});
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(GridTest, InfoGridHangsBelowItsTextAndGrowsTheLayout) {
    Widget* text = ui_get_child_widget(layout_, "text_2");
    std::vector<Widget*> twelve = cells(12);
    // The first row lies 153 below the text, so 447 means the text is at 600; the next rows follow
    // at 294 and 141. The wanted height fits 740 - 600 + 3 x 153 = 599, and as that is not above
    // 740 the layout keeps its size.
    ui_info_1_add_stronghold_1(layout_, twelve);
    EXPECT_EQ(twelve[0]->getPosition(), Vec2(35, 447));
    EXPECT_EQ(twelve[9]->getPosition(), Vec2(503, 294));
    EXPECT_EQ(twelve[10]->getPosition(), Vec2(203, 141));
    EXPECT_EQ(twelve[11]->getPosition(), Vec2(339, 141));
    EXPECT_EQ(layout_->getContentSize(), Size(640, 300));  // 599 is not above 740

    // Lowering the text moves the grid with it and raises the wanted height: 740 - 100 + 3 x 153 =
    // 1099, now above 740. Ten cells fill two rows, the second at 100 - 306 = -206, but count as
    // three rows for the height.
    text->setPositionY(100);
    std::vector<Widget*> ten = cells(10);
    ui_info_1_add_stronghold_1(layout_, ten);
    EXPECT_EQ(ten[9]->getPosition(), Vec2(503, -206));
    EXPECT_EQ(layout_->getContentSize(), Size(640, 1099));  // a full last row counts one more

    std::vector<Widget*> one = cells(1);
    ui_info_1_add_stronghold_1(layout_, one);
    EXPECT_EQ(one[0]->getPosition(), Vec2(269, -53));

    // Without the text there is nothing to hang the grid on: the call is logged and the cell keeps
    // the place it got from the call before.
    text->removeFromParent();
    LogCapture log;
    ui_info_1_add_stronghold_1(layout_, one);
    EXPECT_TRUE(log.contains("function:ui_info_1_add_stronghold_1 line:"));
    EXPECT_EQ(one[0]->getPosition(), Vec2(269, -53));
}

namespace {

// Loads the forge layout and supplies the materials and effects that its tests combine with their
// own equipment records. The widgets belong to the layout in the scene.
class ForgeTableTest : public UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        // Records left by another test could share ids with those added below, so filling starts
        // from empty tables.
        clearTables();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/texts/en.properties");
        layout_ = load("forge");
        ASSERT_NE(layout_, nullptr);
        // Materials of kinds 5 and 7: id = kind * 100 + colour.
        for (int kind : {5, 7}) {
            // Colour 6 is defined as well, so that a test can own a material whose colour has no
            // place in the rate table.
            for (int colour = 0; colour <= 6; ++colour) {
                MaterialDesc::addMaterialDesc({{"id", kind * 100 + colour}, {"type", kind}, {"color", colour}});
            }
        }
        // The names are language keys; with the texts loaded above, 900402 reads "Iron" and 900403
        // "Food".
        EffectDesc::addEffectDesc({{"id", 202}, {"effect", 202}, {"name", "900402"}});
        EffectDesc::addEffectDesc({{"id", 203}, {"effect", 203}, {"name", "900403"}});
    }
    void TearDown() override {
        clearTables();
        UiStage::TearDown();
    }
    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }
    // The material id also serves as the record's id, which gives one stack per material. A count
    // of 0 makes a stack that exists but is empty, a different case from owning no record.
    static void own(int id, int count) {
        EquipmentDataManager::getInstance()->addMaterialData(engine::ValueMap{{"id", id}, {"material_id", id}, {"material_nums", count}});
    }
    engine::Text* text(const std::string& name) const { return ui_get_child_text(layout_, name); }
    Widget* layout_ = nullptr;
};

}  // namespace

TEST_F(ForgeTableTest, ShowsEffectValuesByQualityAndTheChances) {
    // Effect 201 has no description: its column b stays hidden, 202 takes c.
    EquipmentConfig::addEquipmentConfig({{"id", 9},
                                         {"material", "5|5|7"},
                                         {"effect", "201|202|203"},
                                         {"value1", "1|2|3"},
                                         {"value2", "4|5|6"},
                                         {"value3", "7|8|9"},
                                         {"value4", "10|11|12"},
                                         {"value5", "13|14|15"},
                                         {"value6", "16|1500|18"}});
    // Best owned of kind 5 is colour 3 (the stack of colour 5 is empty, colour
    // 6 is outside the table); none of kind 7: colour counts 0:1, 3:2.
    own(502, 1);
    own(503, 2);
    own(505, 0);
    own(506, 4);
    // The row is found by the mix of colours: num1 counts colour 0 and num4 colour 3. The slots
    // 5|5|7 give two of colour 3 and, for the kind not owned, one of colour 0, so the row with
    // num1 = 1 and num4 = 2 matches.
    ASSERT_TRUE(readTableOfRows(RateEquipmentConfig::TABLE_NAME,
                                {{{"id", "1"}, {"num1", "1"}, {"num2", "0"}, {"num3", "0"}, {"num4", "2"},
                                  {"num5", "0"}, {"num6", "0"}, {"rate1", "10"}, {"rate2", "20.5"},
                                  {"rate3", "30"}, {"rate4", "40"}, {"rate5", "0"}, {"rate6", "0"}}}));
    // Takes up the rows read just before, so it has to follow that step and come before the table
    // is filled.
    RateEquipmentConfig::loadRateEquipmentConfig();
    ui_set_forge_table(layout_, 9);

    // A key without a text is shown as the key itself, which is why bare numbers are expected in
    // text_a and text_g.
    EXPECT_EQ(text("text_a")->getString(), "100429");
    EXPECT_TRUE(text("text_f")->isVisible());
    EXPECT_EQ(text("text_g")->getString(), "100431");
    EXPECT_FALSE(text("text_b")->isVisible());
    EXPECT_EQ(text("text_c")->getString(), "Iron");
    EXPECT_EQ(text("text_d")->getString(), "Food");
    EXPECT_FALSE(text("text_e")->isVisible());
    for (int q = 1; q <= 6; ++q) {
        // Value columns 1 to 4 belong to text_b to text_e. The first is hidden because effect 201
        // has no description, the fourth because there are only three effects.
        EXPECT_FALSE(text("text_Probability_" + std::to_string(q) + "_1")->isVisible()) << q;
        EXPECT_FALSE(text("text_Probability_" + std::to_string(q) + "_4")->isVisible()) << q;
    }
    // The first number in the name is the quality, the second the column. Quality 1, column 2 is
    // the second entry of value1, so 2; quality 4, column 3 is the third entry of value4, so 12.
    // 1500 is shortened to 1.5K before the percent sign is added.
    EXPECT_EQ(text("text_Probability_1_2")->getString(), "2%");
    EXPECT_EQ(text("text_Probability_4_3")->getString(), "12%");
    EXPECT_EQ(text("text_Probability_6_2")->getString(), "1.5K%");
    // The chances come from rate1 to rate6 in order of quality. Decimals are kept, and a chance of
    // 0 is still shown.
    const char* chances[] = {"10%", "20.5%", "30%", "40%", "0%", "0%"};
    for (int q = 1; q <= 6; ++q) {
        engine::Text* chance = text("text_Probability_" + std::to_string(q));
        EXPECT_TRUE(chance->isVisible()) << q;
        EXPECT_EQ(chance->getString(), chances[q - 1]) << q;
    }
}

TEST_F(ForgeTableTest, RecordsThatDoNotFitLeaveTheTable) {
    // Two effects but one value per quality short of six rows.
    EquipmentConfig::addEquipmentConfig({{"id", 4}, {"effect", "202|203"}, {"value1", "1|2"}, {"value2", "3|4"}});
    // Shown by hand, so that hiding it by mistake would be noticed. Both calls have to return
    // before they touch the layout: text_a stays hidden and text_b visible.
    text("text_b")->setVisible(true);
    ui_set_forge_table(layout_, 4);
    ui_set_forge_table(layout_, 77);  // no such equipment
    EXPECT_FALSE(text("text_a")->isVisible());
    EXPECT_TRUE(text("text_b")->isVisible());

    // One chance text is missing: this is logged, yet the values are still filled down to quality
    // 6. Effect 202 is first in its list this time and so takes column b, where it took c before;
    // the position in the list decides the column.
    text("text_Probability_3")->removeFromParent();
    EquipmentConfig::addEquipmentConfig({{"id", 5}, {"effect", "202"}, {"value1", "1"}, {"value2", "1"},
                                         {"value3", "1"}, {"value4", "1"}, {"value5", "1"}, {"value6", "1"}});
    LogCapture log;
    ui_set_forge_table(layout_, 5);
    EXPECT_TRUE(log.contains("function:ui_set_forge_table line:"));
    EXPECT_EQ(text("text_b")->getString(), "Iron");
    EXPECT_EQ(text("text_Probability_6_1")->getString(), "1%");
}

namespace {

// The stage with a list that records the alerts opened on it, so a test can count them and read
// their keys.
class AllianceGateTest : public UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        alerts_.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    AlertList alerts_;
};

}  // namespace

TEST_F(AllianceGateTest, RefusalsSayWhyWhenAsked) {
    // The three gates share one signature, so a case can hold the gate as a plain function
    // pointer. Its argument tells whether a refusal opens an alert.
    struct Case {
        bool alliance;
        bool warHall;
        bool tradeHall;
        bool (*gate)(bool);
        bool allowed;
        const char* message;  // "" when allowed
    };
    // War needs the alliance and the war hall, resource help the alliance and the trade hall, and
    // the plain alliance gate ignores both buildings. With everything missing the alliance is
    // named first: W103003 for war and W103001 for help. The cases that have just the other hall
    // show that the two halls do not stand in for each other.
    const Case cases[] = {
        {false, true, true, &ui_can_use_alliance_function, false, "100082"},
        {true, false, false, &ui_can_use_alliance_function, true, ""},
        {false, false, false, &ui_can_use_alliance_war, false, "W103003"},  // the alliance first
        {true, false, true, &ui_can_use_alliance_war, false, "W103009"},
        {true, true, false, &ui_can_use_alliance_war, true, ""},
        {false, false, false, &ui_can_use_resource_help, false, "W103001"},
        {true, true, false, &ui_can_use_resource_help, false, "W103002"},
        {true, false, true, &ui_can_use_resource_help, true, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        BuildingDataManager* city = BuildingDataManager::getInstance();
        // A hall from the case before would otherwise open the gate in this one.
        city->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId(c.alliance ? "a17" : "");
        // This building is added in every case and merely marked as gone when the hall should be
        // missing, which shows that a gone building does not count. The trade hall covers the
        // other way: its record is left out.
        city->addBuilding({{"id", 1}, {"pos", 1}, {"itemid", 101300}, {"level", 1},
                           {"status", c.warHall ? Building::STATUS_IDLE : Building::STATUS_GONE}});
        if (c.tradeHall) city->addBuilding({{"id", 2}, {"pos", 2}, {"itemid", 101200}, {"level", 1}, {"status", 0}});

        alerts_.clear();
        // The silent call comes first and has to leave the list empty, so an alert found later can
        // only come from the second call. Both calls must give the same answer.
        EXPECT_EQ(c.gate(false), c.allowed);
        EXPECT_TRUE(alerts_.empty());
        EXPECT_EQ(c.gate(true), c.allowed);
        if (c.allowed) {
            EXPECT_TRUE(alerts_.empty());
            continue;
        }
        // A fatal check, because the lines below read the first entry and would go past the end of
        // an empty list.
        ASSERT_EQ(alerts_.size(), 1u);
        EXPECT_EQ(alerts_[0].titleKey, "A200036");
        EXPECT_EQ(alerts_[0].message, c.message);
        EXPECT_EQ(alerts_[0].buttonKey, "B100033");
        // The alert carries no action, so its button has nothing further to run.
        EXPECT_FALSE(alerts_[0].action);
    }
}

TEST(FlagColourTest, EightColoursAndColourZeroOutOfRange) {
    EXPECT_EQ(ui_flag_colors_size(), 8);
    struct Case {
        int index;
        Color3B colour;
    };
    // 7 is the last valid index and 8 the first beyond it. INT32_MIN is included since its
    // magnitude does not fit in an int, which would catch a check that takes the absolute value
    // first.
    const Case cases[] = {{0, Color3B(214, 40, 41)}, {1, Color3B(171, 65, 187)}, {2, Color3B(68, 98, 186)},
                          {3, Color3B(1, 205, 216)}, {4, Color3B(0, 163, 254)},  {5, Color3B(63, 142, 77)},
                          {6, Color3B(231, 158, 1)}, {7, Color3B(103, 103, 103)}, {8, Color3B(214, 40, 41)},
                          {-1, Color3B(214, 40, 41)}, {INT32_MIN, Color3B(214, 40, 41)}};
    for (const Case& c : cases) EXPECT_EQ(ui_get_flag_color(c.index), c.colour) << c.index;
}

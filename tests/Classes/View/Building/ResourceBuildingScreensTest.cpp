// The resource fields' and the warehouse's building screens opened through
// the main scene's opener: figures from the level rows, the city and its
// effects, rows hidden without taking space, and the two buttons.
#include <gtest/gtest.h>

#include <string>

#include "SimpleBuildingStage.h"
#include "Constants/ui/text.h"
#include "View/Building/NewBuildingProductionLayer.h"
#include "View/Building/NewBuildingWarehouseLayer.h"
#include "View/Item/ItemResourceLayer.h"
#include "ui/Button.h"

namespace {

using simple_building_test::SimpleStage;

// Fixture for the production and warehouse screens on the simple city. Each test opens a screen by
// building id and reads its texts, icons and row positions from the live widgets, so the expected
// figures depend on the rule tables and on the effects a test adds.
class ResourceBuildingScreensTest : public SimpleStage {
protected:
    // The effect of the id raising the resource by the building percent.
    static void boost(int effectId, double percent) {
        // One entry serves as both record id and effect id, so each effect id a test boosts is a
        // record of its own. The percent is added to the base: 25 turns an output of 100 into 125,
        // and -100 turns 50 into 0.
        EffectDataManager::getInstance()->addEffectData(
            {{"id", effectId}, {"uid", "u"}, {"effect_id", effectId}, {"detail_percent_building", percent}});
    }
    // Opens the building's screen and returns the production layer inside it, or null if the child
    // layer is of another kind.
    NewBuildingProductionLayer* openField(int buildingId) {
        auto* layer = childOf<NewBuildingProductionLayer>(open(buildingId));
        // EXPECT rather than ASSERT, because a gtest ASSERT needs a function returning void. The
        // null is therefore handed back, and callers must assert on it before using the layer.
        EXPECT_NE(layer, nullptr) << buildingId;
        return layer;
    }
};

TEST_F(ResourceBuildingScreensTest, TheFarmShowsItsOutputUpkeepInRedStorageOfAllFarmsAndTotal) {
    // The boost is added before the screen opens, so the first figures drawn already include it.
    boost(1002, 25);
    NewBuildingProductionLayer* farm = openField(3);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->getBuildingId(), 3);
    EXPECT_EQ(farm->getResourceType(), FOOD);

    EXPECT_EQ(textOf(farm->getHeaderWidget(), "Label_3"), "F_FARM");
    EXPECT_EQ(textOf(farm->getOutputRow(), "Label_font1"), game::ui::getText("140900"));
    // Only this farm counts here: level 1 gives 100, and 100 x 1.25 = 125. The level 2 farm enters
    // the storage and total rows further down.
    EXPECT_EQ(textOf(farm->getOutputRow(), "Label_font2"), "125");
    EXPECT_EQ(imageOf(farm->getOutputRow(), "Image_icon"), "frame:food_icon.png");
    ASSERT_TRUE(farm->getUpkeepRow()->isVisible());
    EXPECT_EQ(textOf(farm->getUpkeepRow(), "Label_font1"), game::ui::getText("140901"));
    // The minus sign is part of the text even when the upkeep is zero, so the expected text is
    // "-0" and not "0".
    EXPECT_EQ(textOf(farm->getUpkeepRow(), "Label_font2"), "-0");
    // The colour can be read only from the text widget itself, hence the cast and its own null
    // check before the colour is compared.
    auto* upkeep = dynamic_cast<engine::Text*>(ui_get_child_widget(farm->getUpkeepRow(), "Label_font2"));
    ASSERT_NE(upkeep, nullptr);
    EXPECT_EQ(upkeep->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(imageOf(farm->getUpkeepRow(), "Image_icon"), "frame:upkeep_icon.png");
    // Storage: both farms' para2, no effect; total: both farms' para1 with the boost.
    EXPECT_EQ(textOf(farm->getCapacityRow(), "Label_font1"), game::ui::getText("140902"));
    // 5000 + 8000 = 13,000, with a thousands separator. The 25 percent boost raises output only
    // and leaves storage alone.
    EXPECT_EQ(textOf(farm->getCapacityRow(), "Label_font2"), "13,000");
    EXPECT_EQ(textOf(farm->getTotalRow(), "Label_font1"), game::ui::getText("140903"));
    // (100 + 200) x 1.25 = 375, so the boost reaches the farm whose screen is not open as well.
    EXPECT_EQ(textOf(farm->getTotalRow(), "Label_font2"), "375");
    EXPECT_EQ(titleOf(farm->getActionBar(), "Button_1"), game::ui::getText("B100182"));
    // A field offers one action, so the second button and the extra panel of the shared bar must
    // stay hidden.
    EXPECT_FALSE(shown(farm->getActionBar(), "Button_2"));
    EXPECT_FALSE(shown(farm->getActionBar(), "Panel_5"));
    ASSERT_NE(farm->getUpkeepInfoButton(), nullptr);
    EXPECT_TRUE(farm->getUpkeepInfoButton()->isVisible());
    // Rows stacked 60 apart under the tip.
    EXPECT_FLOAT_EQ(farm->getOutputRow()->getPositionY() - farm->getUpkeepRow()->getPositionY(), 60);
    EXPECT_FLOAT_EQ(farm->getUpkeepRow()->getPositionY() - farm->getCapacityRow()->getPositionY(), 60);

    // The dump quotes the texts it lists, so searching with the quotes matches the whole label and
    // not part of a longer one.
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("NewBuildingProductionLayer"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"13,000\""), std::string::npos) << dump;
    writePicture("building_farm_screen");
}

// One row of the parameterized test: the effect to add, then what the screen must show. The output
// and storage members are the finished label texts, separators included, while the two keys are
// looked up in the game's texts. The icon is the frame name without ".png".
struct FieldCase {
    const char* name;
    int buildingId;
    int effectId;
    double percent;
    ResourceType resource;
    const char* icon;
    const char* storageKey;
    const char* actionKey;
    const char* output;
    const char* storage;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of FieldCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from gtest's Test, so only WithParamInterface is added.
// TestWithParam would bring in Test a second time.
class ResourceFieldCases : public ResourceBuildingScreensTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ResourceFieldCases, OtherFieldsHideTheUpkeepRowAndMoveTheirStorageUp) {
    const FieldCase& c = GetParam();
    boost(c.effectId, c.percent);
    NewBuildingProductionLayer* field = openField(c.buildingId);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getResourceType(), c.resource);
    EXPECT_EQ(textOf(field->getOutputRow(), "Label_font2"), c.output);
    EXPECT_EQ(imageOf(field->getOutputRow(), "Image_icon"), std::string("frame:") + c.icon + ".png");
    EXPECT_EQ(imageOf(field->getTotalRow(), "Image_icon"), std::string("frame:") + c.icon + ".png");
    EXPECT_FALSE(field->getUpkeepRow()->isVisible());
    // The info button belongs to the upkeep row, so the getter returns null for these fields
    // rather than a hidden button.
    EXPECT_EQ(field->getUpkeepInfoButton(), nullptr);
    EXPECT_EQ(textOf(field->getCapacityRow(), "Label_font1"), game::ui::getText(c.storageKey));
    EXPECT_EQ(textOf(field->getCapacityRow(), "Label_font2"), c.storage);
    // One step of 60 from output to storage shows that the hidden upkeep row leaves no gap. On the
    // farm the same two rows are 120 apart.
    EXPECT_FLOAT_EQ(field->getOutputRow()->getPositionY() - field->getCapacityRow()->getPositionY(), 60);
    EXPECT_EQ(titleOf(field->getActionBar(), "Button_1"), game::ui::getText(c.actionKey));
}

// The cases pair each field with effects that do or do not apply. Effect 1003 leaves the sawmill
// at 1,001 but takes the silver mine from 50 to 0, and 1004 at 10 percent gives 50 x 1.1 = 55.
// Storage stays at the table's value throughout. The last argument turns each name into a test
// name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, ResourceFieldCases,
    ::testing::Values(
        // 1001 x 123.37% = 1234.93: cut, not rounded.
        FieldCase{"SawmillOutputIsTruncated", 7, 1000, 23.37, WOOD, "wood_icon", "140905", "B100184", "1,234", "1,000"},
        FieldCase{"SawmillWithoutBoost", 7, 1003, 50, WOOD, "wood_icon", "140905", "B100184", "1,001", "1,000"},
        FieldCase{"SilverMineAtMinusHundredShowsZero", 9, 1003, -100, GOLD, "silver_icon", "140907", "B100186",
                  "0", "2,000"},
        FieldCase{"SilverMineWithAllResourcesBoost", 9, 1004, 10, GOLD, "silver_icon", "140907", "B100186", "55",
                  "2,000"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST_F(ResourceBuildingScreensTest, TheFarmsUpkeepInfoButtonExplainsUpkeep) {
    NewBuildingProductionLayer* farm = openField(3);
    ASSERT_NE(farm, nullptr);
    // Checking that the explanation is absent first proves that the tap brings it up, and that it
    // was not on the scene from the start.
    EXPECT_EQ(scene->dump().find("\"" + game::ui::getText("A200029") + "\""), std::string::npos);
    tapOn(farm->getUpkeepRow(), "Button_12");
    EXPECT_NE(scene->dump().find("\"" + game::ui::getText("A200029") + "\""), std::string::npos);
}

TEST_F(ResourceBuildingScreensTest, TheActionButtonOpensTheItemScreenOfTheFieldsResource) {
    NewBuildingProductionLayer* mill = openField(7);
    ASSERT_NE(mill, nullptr);
    tapOn(mill->getActionBar(), "Button_1");
    ItemResourceLayer* items = scene->getItemResourceLayer();
    ASSERT_NE(items, nullptr);
    // The item screen must open on the tab of the field's own resource, which for building 7 is
    // wood.
    EXPECT_EQ(items->getSelectedResourceTab(), WOOD);
    EXPECT_NE(items->getParent(), nullptr);
    EXPECT_TRUE(items->isVisible());
}

TEST_F(ResourceBuildingScreensTest, BeforeTheFirstRefreshNoUpkeepButtonTakesATap) {
    // Created directly and not through the opener, so no building has been set and the upkeep
    // button does not exist yet. A tap must cope with that null and report itself as not taken.
    NewBuildingProductionLayer* layer = NewBuildingProductionLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getUpkeepInfoButton(), nullptr);
    engine::Touch* touch = touches.at(engine::Vec2(330, 500));
    EXPECT_FALSE(layer->onClick(touch));
}

TEST_F(ResourceBuildingScreensTest, ARefreshLaysTheRowsOutAgainWithoutGrowing) {
    NewBuildingProductionLayer* farm = openField(3);
    ASSERT_NE(farm, nullptr);
    // Height and lowest row are recorded before the refresh. If updateBuilding moved rows on from
    // their current places instead of laying them out afresh, both values would drift with every
    // call.
    const float height = farm->getActualHeight();
    const float totalY = farm->getTotalRow()->getPositionY();
    boost(1002, 100);
    farm->updateBuilding(store()->getBuilding(3));
    EXPECT_FLOAT_EQ(farm->getActualHeight(), height);
    EXPECT_FLOAT_EQ(farm->getTotalRow()->getPositionY(), totalY);
    // The farm opened without a boost at 100, and the effect added afterwards doubles it to 200
    // once updateBuilding runs.
    EXPECT_EQ(textOf(farm->getOutputRow(), "Label_font2"), "200");
}

TEST_F(ResourceBuildingScreensTest, TheWarehouseListsItsPositiveAmountsInResourceOrderWithoutGaps) {
    // The table gives wood, iron and food in that order, while the screen lists food, wood, iron.
    // The rows thus follow the screen's own order and not the columns of the level row.
    auto* warehouse = childOf<NewBuildingWarehouseLayer>(open(10));
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(warehouse->getBuildingId(), 10);
    EXPECT_EQ(textOf(warehouse->getHeaderWidget(), "Label_3"), "F_WAREHOUSE");
    EXPECT_EQ(textOf(warehouse->getSummaryWidget(), "Label_3"), game::ui::getText("140600"));
    EXPECT_FALSE(shown(warehouse->getSummaryWidget(), "Label_4"));

    EXPECT_EQ(textOf(warehouse->getFoodRow(), "Label_font1"), game::ui::getText("140601"));
    EXPECT_EQ(textOf(warehouse->getFoodRow(), "Label_font2"), "5,000");
    EXPECT_EQ(imageOf(warehouse->getFoodRow(), "Image_icon"), "frame:food_icon.png");
    EXPECT_EQ(textOf(warehouse->getWoodRow(), "Label_font2"), "1,000");
    EXPECT_EQ(textOf(warehouse->getIronRow(), "Label_font1"), game::ui::getText("140604"));
    EXPECT_EQ(textOf(warehouse->getIronRow(), "Label_font2"), "2,500");
    EXPECT_EQ(imageOf(warehouse->getIronRow(), "Image_icon"), "frame:iron_icon.png");
    // Stone 0 and a one-piece gold text: hidden, taking no space.
    EXPECT_FALSE(warehouse->getStoneRow()->isVisible());
    EXPECT_FALSE(warehouse->getGoldRow()->isVisible());
    EXPECT_TRUE(warehouse->getFoodRow()->isVisible());
    // Food to wood and wood to iron are one step of 60 each, so the hidden rows add nothing
    // between the visible ones.
    EXPECT_FLOAT_EQ(warehouse->getFoodRow()->getPositionY() - warehouse->getWoodRow()->getPositionY(), 60);
    EXPECT_FLOAT_EQ(warehouse->getWoodRow()->getPositionY() - warehouse->getIronRow()->getPositionY(), 60);
    // Button_12 is the info button on the farm's upkeep row. The warehouse rows have the same
    // button but nothing to explain, so it must be hidden.
    for (engine::Widget* row : {warehouse->getFoodRow(), warehouse->getWoodRow(), warehouse->getIronRow()}) {
        EXPECT_FALSE(shown(row, "Button_12"));
    }
    EXPECT_FALSE(warehouse->onClick(touches.at(engine::Vec2(320, 600))));
    EXPECT_NE(scene->dump().find("NewBuildingWarehouseLayer"), std::string::npos);
}

// The amount is parsed by a static function, so a plain TEST without the stage is enough. "3;5000"
// gives 5000, while one piece, three pieces, an empty text or a second piece that is not a number
// gives 0. A negative amount passes through unchanged as -20, so a caller must test for greater
// than zero and not merely for nonzero.
TEST(WarehouseAmounts, OnlyATextOfTwoPiecesGivesItsSecondPiece) {
    struct Case {
        const char* text;
        int amount;
    };
    for (const Case& c : {Case{"3;5000", 5000}, Case{"5000", 0}, Case{"1;2;3", 0}, Case{"", 0}, Case{"3;", 0},
                          Case{"3;abc", 0}, Case{"3;-20", -20}}) {
        EXPECT_EQ(NewBuildingWarehouseLayer::protectedAmount(c.text), c.amount) << c.text;
    }
}

}  // namespace

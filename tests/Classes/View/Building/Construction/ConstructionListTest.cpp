// The construction list of an empty lot: its order and unlock test over a
// small rule table, the tip of the lot's side, the types at their maximum
// left out, a tall description, a row opening the construction form, and the
// tutorial's scroll to a row.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "../../../Config/Tutorial/TutorialSteps.h"
#include "../BuildingStage.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/text.h"
#include "View/Building/Construction/BuildingConstructionItemsLayer.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "ui/ScrollView.h"

namespace {

// Stronghold 1-3; farm (3 allowed, no condition); mill (needs the stronghold
// at 2); barracks (needs it at 3); prison (needs an embassy); an embassy type
// without a level row; 999999 without a description. Lots: 30 inside (barracks,
// farm, mill), 31 outside (farm, mill), 32 (no record, prison, farm), 33
// (stronghold only), 34 (every type, for a list longer than the screen).
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="100001" type="100000" level="2" build="" time="60" num="1"/>
    <row id="100002" type="100000" level="3" build="" time="600" num="1"/>
    <row id="101800" type="101800" level="1" build="" time="5" num="3"/>
    <row id="102000" type="102000" level="1" build="100000;2" time="5" num="1"/>
    <row id="100400" type="100400" level="1" build="100000;3" time="30" num="2"/>
    <row id="101500" type="101500" level="1" build="101100;1" time="30" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold" tips="T_STRONGHOLD"/>
    <row id="100400" name="N_BARRACKS" icon="icon_barracks" tips="T_BARRACKS"/>
    <row id="101100" name="N_EMBASSY" icon="icon_embassy" tips="T_EMBASSY"/>
    <row id="101500" name="N_PRISON" icon="icon_prison" tips="T_PRISON"/>
    <row id="101800" name="N_FARM" icon="icon_farm" tips="T_FARM"/>
    <row id="102000" name="N_MILL" icon="icon_mill" tips="The mill grinds the wood of the forests around the city into planks for every building that the city raises, and its stock grows with each level of the mill, so that builders never wait for their wood"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="10" building="101800" lock="1" outside="1"/>
    <row id="11" building="101800" lock="1" outside="1"/>
    <row id="12" building="101800" lock="1" outside="1"/>
    <row id="30" building="100400|101800|102000" lock="1"/>
    <row id="31" building="101800|102000" lock="1" outside="1"/>
    <row id="32" building="999999|101500|101800|101100" lock="1"/>
    <row id="33" building="100000" lock="1"/>
    <row id="34" building="100400|101500|101800|101800|101800|101800|101800|101800|101800|101800|102000" lock="1"/>
  </table>
</database>
)";

class ConstructionListTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }

    void SetUp() override {
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        setCity(2, 1);
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        building_test::Stage::TearDown();
    }
    // The stronghold at the level and that many farms.
    void setCity(int strongholdLevel, int farms) {
        GameUser::getInstance()->resetAllData();
        engine::ValueVector list = listOf({building(1, 100000, strongholdLevel, 0, 1)});
        for (int i = 0; i < farms; ++i) list.push_back(engine::Value(building(10 + i, 101800, 1, 0, 10 + i)));
        store()->addBuildings(list);
    }
    // The list opened for the lot as the city view opens it.
    BuildingConstructionItemsLayer* openList(int lot) {
        BuildingConstructionListLayer* screen = scene->getBuildingConstructionListLayer();
        if (screen == nullptr) return nullptr;
        screen->updateBuildingItems(lot);
        scene->showBuildingConstructionListLayer();
        step();
        return screen->getItemsLayer();
    }
    static std::vector<int> typesOf(const BuildingConstructionItemsLayer* list) {
        std::vector<int> types;
        for (const auto& item : list->getRows()) types.push_back(item.buildingType);
        return types;
    }
    static engine::Widget* rowOf(const BuildingConstructionItemsLayer* list, int type) {
        for (const auto& item : list->getRows()) {
            if (item.buildingType == type) return item.row;
        }
        return nullptr;
    }
};

TEST_F(ConstructionListTest, UnlockedTypesComeFirstInTableOrderAndLockedOnesAreMarked) {
    BuildingConstructionItemsLayer* list = openList(30);
    ASSERT_NE(list, nullptr);
    // The barracks wait for stronghold 3; the mill's stronghold 2 is met exactly.
    EXPECT_EQ(typesOf(list), (std::vector<int>{101800, 102000, 100400}));
    EXPECT_EQ(textOf(list->getTipWidget(), "Label_3"), game::ui::getText("140001"));
    for (int type : {101800, 102000}) {
        EXPECT_FALSE(shown(rowOf(list, type), "Label_6")) << type;
    }
    engine::Widget* barracks = rowOf(list, 100400);
    EXPECT_TRUE(shown(barracks, "Label_6"));
    EXPECT_EQ(textOf(barracks, "Label_6"), game::ui::getText("140003"));
    EXPECT_EQ(textOf(barracks, "Label_4"), game::ui::getText("N_BARRACKS"));
    EXPECT_EQ(textOf(barracks, "Label_5"), game::ui::getText("T_BARRACKS"));
    // Rows run down from under the tip, each right below the one before.
    const auto& rows = list->getRows();
    EXPECT_LT(rows[0].row->getPositionY() + rows[0].row->getContentSize().height, list->getTipWidget()->getPositionY());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i].row->getPositionY() + rows[i].row->getContentSize().height,
                        rows[i - 1].row->getPositionY());
    }
    EXPECT_NE(scene->dump().find("BuildingConstructionItemsLayer"), std::string::npos);

    // At stronghold 3 every type is open and the lot's order holds.
    scene->closeUILayers();
    step();
    setCity(3, 1);
    list = openList(30);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(typesOf(list), (std::vector<int>{100400, 101800, 102000}));
}

TEST_F(ConstructionListTest, TheUnlockTestAndTheTypesAtTheirMaximum) {
    struct Case {
        int stronghold;
        int farms;
        int lot;
        std::vector<int> listed;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {2, 2, 31, {101800, 102000}, game::ui::getText("140002")},  // one farm below the maximum: listed
        {2, 3, 31, {102000}, game::ui::getText("140002")},          // at the maximum: left out
        {1, 0, 31, {101800, 102000}, game::ui::getText("140002")},  // one level below the mill's condition: locked, last
        // No description, no level row: left out; a missing prerequisite type locks.
        {2, 0, 32, {101800, 101500}, game::ui::getText("140001")},
        {2, 0, 33, {}, game::ui::getText("140001")},  // the one stronghold stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lot " + std::to_string(c.lot) + " stronghold " + std::to_string(c.stronghold) + " farms " +
                     std::to_string(c.farms));
        setCity(c.stronghold, c.farms);
        BuildingConstructionItemsLayer* list = openList(c.lot);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(typesOf(list), c.listed);
        EXPECT_EQ(textOf(list->getTipWidget(), "Label_3"), c.tip);
        scene->closeUILayers();
        step();
    }
    EXPECT_FALSE(BuildingConstructionItemsLayer::isBuidingUnlocked(999999));
    EXPECT_FALSE(BuildingConstructionItemsLayer::isBuidingUnlocked(101100));
    setCity(1, 0);
    EXPECT_FALSE(BuildingConstructionItemsLayer::isBuidingUnlocked(102000));
    setCity(2, 0);
    EXPECT_TRUE(BuildingConstructionItemsLayer::isBuidingUnlocked(102000));

    // A lot without a record leaves the list empty: no tip, no rows.
    BuildingConstructionItemsLayer* list = openList(99);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTipWidget(), nullptr);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_TRUE(list->getSortedBuildings().empty());
}

TEST_F(ConstructionListTest, AWrappedDescriptionMakesItsRowAndButtonTaller) {
    BuildingConstructionItemsLayer* list = openList(30);
    ASSERT_NE(list, nullptr);
    engine::Widget* farm = rowOf(list, 101800);
    engine::Widget* mill = rowOf(list, 102000);
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(mill, nullptr);
    const float growth = mill->getContentSize().height - farm->getContentSize().height;
    EXPECT_GT(growth, 0);
    EXPECT_FLOAT_EQ(ui_get_child_widget(mill, "Button_2")->getContentSize().height -
                        ui_get_child_widget(farm, "Button_2")->getContentSize().height,
                    growth);
    // The barracks below the mill moved down by the whole taller row.
    EXPECT_FLOAT_EQ(rowOf(list, 100400)->getPositionY(), mill->getPositionY() - farm->getContentSize().height);
}

TEST_F(ConstructionListTest, ARowTapOpensTheConstructionFormLockedOrNot) {
    BuildingConstructionItemsLayer* list = openList(30);
    ASSERT_NE(list, nullptr);
    engine::Widget* locked = rowOf(list, 100400);
    ASSERT_NE(locked, nullptr);
    stagefixture::tapThroughView(view, building_test::kViewHeight, ui_get_child_widget(locked, "Button_2"));
    step();
    NewBuildingUpgradeLayer* form = scene->getNewBuildingUpgradeLayer();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(scene->getBuildingConstructionListLayer()->isVisible());
    // Closing the form shows the list again, as it was.
    scene->closeNewBuildingUpgradeLayer();
    step(2);
    EXPECT_TRUE(scene->getBuildingConstructionListLayer()->isVisible());
    EXPECT_EQ(typesOf(list), (std::vector<int>{101800, 102000, 100400}));
    // A tap beside every row opens nothing.
    EXPECT_FALSE(list->onClick(touches.at(engine::Vec2(320, 170))));
}

TEST_F(ConstructionListTest, TheTutorialScrollsToItsRowUntilTheButtonClearsTheBottomBar) {
    BuildingConstructionItemsLayer* list = openList(34);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->getRows().size(), 9u);
    // The mill sorts below the farms, under the bottom of the screen (step
    // 1); the common key (2); a type not listed (3); another screen's step (4).
    ASSERT_TRUE(tutorial_steps::load({{{"id", "1"}, {"type_area", "0"}, {"area", "ui|button_newbuilding_1|102000"}},
                                      {{"id", "2"}, {"type_area", "0"}, {"area", "ui|button_newbuilding"}},
                                      {{"id", "3"}, {"type_area", "0"}, {"area", "ui|button_newbuilding_1|100000"}},
                                      {{"id", "4"}, {"type_area", "0"}, {"area", "ui|button_building_build"}}}));
    tutorial_steps::play(1);
    engine::Widget* mill = rowOf(list, 102000);
    ASSERT_NE(mill, nullptr);
    ASSERT_LT(ui_get_child_widget(mill, "Panel_1")->getWorldPosition().y, 150);
    const float before = list->getScrollView()->getInnerContainerPosition().y;
    int32_t index = -1;
    engine::Widget* button = list->getUIButton(&index);
    ASSERT_EQ(button, ui_get_child_widget(mill, "Panel_1"));
    EXPECT_EQ(index, 0);
    EXPECT_GE(button->getWorldPosition().y, 150);
    // By whole row heights, or to the list's bottom end.
    const float after = list->getScrollView()->getInnerContainerPosition().y;
    const float rowHeight = mill->getContentSize().height;
    const float steps = (after - before) / rowHeight;
    EXPECT_GT(after, before);
    EXPECT_TRUE(after == 0 || steps == static_cast<float>(static_cast<int>(steps))) << after << " from " << before;

    // The common key answers with the row registered for the tutorial: the
    // last farm row filled.
    engine::Widget* lastFarm = nullptr;
    for (const auto& item : list->getRows()) {
        if (item.buildingType == 101800) lastFarm = item.row;
    }
    tutorial_steps::play(2);
    EXPECT_EQ(list->getUIButton(&index), ui_get_child_widget(lastFarm, "Panel_1"));
    // A type not listed, or a step of another screen: nothing.
    tutorial_steps::play(3);
    EXPECT_EQ(list->getUIButton(&index), nullptr);
    tutorial_steps::play(4);
    ASSERT_EQ(tutorial_steps::playing(), 4);
    EXPECT_EQ(list->getUIButton(&index), nullptr);
}

TEST_F(ConstructionListTest, TheTutorialScrollStopsWhereTheListCannotMoveFurther) {
    // The whole list pushed below the screen: no scroll brings the button up,
    // and the lookup ends at the list's bottom end.
    BuildingConstructionItemsLayer* list = openList(34);
    ASSERT_NE(list, nullptr);
    list->setPositionY(-3000);
    ASSERT_TRUE(tutorial_steps::load({{{"id", "1"}, {"type_area", "0"}, {"area", "ui|button_newbuilding_1|102000"}}}));
    tutorial_steps::play(1);
    engine::Widget* button = list->getUIButton(nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_LT(button->getWorldPosition().y, 150);
    EXPECT_FLOAT_EQ(list->getScrollView()->getInnerContainerPosition().y, 0);
}

}  // namespace

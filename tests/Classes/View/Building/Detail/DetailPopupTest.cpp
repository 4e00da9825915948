// The detail popup of a building type or a technology through its static
// openers: the spinner's frames, the description and the tables laid out by
// their column count with the current level highlighted, the watchtower's
// rule, the cell formats, and tables the row layouts cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "Constants/ui/text.h"
#include "2d/ColorLayer.h"
#include "Data/Building/Building.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/Detail/NewBuildingDetailScrollLayer.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

namespace {

// Farm 3: a main table of levels 1-4 (whole numbers, percent, text key) and
// an extra table keyed by level; tower 9 at level 7 with thresholds 1, 5,
// 10; a type of one column, one of six, one of uneven parts, and one with
// a long cell.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1"/>
    <row id="101800" type="101800" level="1" build="" time="5" num="3"/>
    <row id="100300" type="100300" level="1" build="" time="5" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" des_more="D_STRONGHOLD"/>
    <row id="101800" name="N_FARM" des_more="D_FARM" inf_more="H_LEVEL;0;1;2;3;4|H_OUTPUT;0;100;12345;20000;30000|H_BONUS;1;5;10;15;20|H_NOTE;2;K_A;K_B;K_C;K_D" inf_extra="H_LEVEL;0;2;4|H_MORE;0;7;9"/>
    <row id="100300" name="N_TOWER" des_more="D_TOWER" inf_more="H_LEVEL;0;1;5;10|H_SIGHT;0;1;2;3"/>
    <row id="200001" name="N_ONE" inf_more="H_ONLY;0;1;2"/>
    <row id="200002" name="N_SIX" inf_more="A;0;1|B;0;1|C;0;1|D;0;1|E;0;1|F;0;1"/>
    <row id="200003" name="N_UNEVEN" inf_more="A;0;1;2;3;4;5|B;0;7"/>
    <row id="200004" name="N_WIDE" inf_more="A;0;1;2;3|B;2;K_A;A text of a cell that is far too long to fit on one line of its column, so it wraps onto more lines;K_C"/>
    <row id="200005" name="N_EMPTY"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1"/>
    <row id="3" building="101800" lock="1"/>
    <row id="9" building="100300" lock="1"/>
  </table>
</database>
)";

class DetailPopupTest : public building_test::Stage {
protected:
    const char* database() const override { return kDatabase; }
    void SetUp() override {
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        GameUser::getInstance()->resetAllData();
        store()->addBuildings(listOf({building(1, 100000, 1, 0, 1), building(3, 101800, 2, 0, 3),
                                      building(9, 100300, 7, 0, 9)}));
    }
    static NewBuildingDetailPopupLayer* popupOnScene(MainScene* scene) {
        return dynamic_cast<NewBuildingDetailPopupLayer*>(scene->getChildByTag(10022));
    }
    // Opens the building's details and lets the list build.
    NewBuildingDetailScrollLayer* openBuilt(int id, int type) {
        NewBuildingDetailPopupLayer::showBuildingDetailInfo(id, type);
        step(5);
        NewBuildingDetailPopupLayer* popup = popupOnScene(scene);
        return popup != nullptr ? popup->getDetailList() : nullptr;
    }
    // The container's blocks from the top down.
    static std::vector<engine::Widget*> blocks(NewBuildingDetailScrollLayer* list) {
        std::vector<engine::Widget*> out;
        for (engine::Node* child : list->getContainer()->getChildren()) {
            if (auto* w = dynamic_cast<engine::Widget*>(child)) out.push_back(w);
        }
        return out;
    }
    static engine::Color3B colourOf(engine::Widget* row) {
        auto* bg = dynamic_cast<engine::ImageView*>(ui_get_child_widget(row, "Image_bg"));
        return bg != nullptr ? bg->getColor() : engine::Color3B(0, 0, 0);
    }
    static bool same(const engine::Color3B& a, const engine::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

const engine::Color3B kCurrent(50, 100, 130);
const engine::Color3B kOdd(71, 71, 71);
const engine::Color3B kEven(51, 51, 51);

TEST_F(DetailPopupTest, OpenersWithoutAnIdOpenNothingAndTheListBuildsInItsFifthFrame) {
    NewBuildingDetailPopupLayer::showBuildingDetailInfo(0, 0);
    NewBuildingDetailPopupLayer::showBuildingDetailInfo(-5, 0);
    NewBuildingDetailPopupLayer::showScienceDetailInfo(0);
    step();
    EXPECT_EQ(popupOnScene(scene), nullptr);

    NewBuildingDetailPopupLayer::showBuildingDetailInfo(3, 101800);
    NewBuildingDetailPopupLayer* popup = popupOnScene(scene);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isWindowShowing());
    EXPECT_TRUE(popup->getMask()->isVisible());
    EXPECT_EQ(textOf(popup->getWindowWidget(), "Label_text"), game::ui::getText("N_FARM"));
    NewBuildingDetailScrollLayer* list = popup->getDetailList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getSpinner(), nullptr);
    for (int frame = 1; frame <= 4; ++frame) {
        step();
        ASSERT_TRUE(list->isRefreshPending()) << frame;
        EXPECT_FLOAT_EQ(list->getSpinner()->getRotation(), static_cast<float>(30 * frame));
    }
    step();
    EXPECT_FALSE(list->isRefreshPending());
    EXPECT_EQ(list->getSpinner(), nullptr);
    EXPECT_FALSE(blocks(list).empty());
    EXPECT_NE(scene->dump().find("NewBuildingDetailScrollLayer"), std::string::npos);

    // A tap on the window does nothing; the close button closes.
    EXPECT_FALSE(popup->onClick(touches.at(engine::Vec2(100, 900))));
    stagefixture::tapThroughView(view, building_test::kViewHeight, ui_get_child_widget(popup->getWindowWidget(), "Button_close"));
    step(2);
    EXPECT_EQ(popupOnScene(scene), nullptr);
}

TEST_F(DetailPopupTest, TheTitleAndTheCloseButtonStandInTheBandAboveTheList) {
    NewBuildingDetailPopupLayer::showBuildingDetailInfo(3, 101800);
    NewBuildingDetailPopupLayer* popup = popupOnScene(scene);
    ASSERT_NE(popup, nullptr);
    step(6);
    // The list's rows start 70 points under the screen's top.
    const float band = building_test::kViewHeight - 70;
    for (const char* name : {"Label_text", "Button_close"}) {
        engine::Widget* widget = ui_get_child_widget(popup->getWindowWidget(), name);
        ASSERT_NE(widget, nullptr) << name;
        const engine::Vec2 corner = widget->convertToWorldSpace(engine::Vec2());
        EXPECT_GE(corner.y, band) << name;
        EXPECT_LE(corner.y + widget->getContentSize().height, building_test::kViewHeight) << name;
        EXPECT_GE(corner.x, 0) << name;
        EXPECT_LE(corner.x + widget->getContentSize().width, 640) << name;
    }
}

TEST_F(DetailPopupTest, TheMainTableHighlightsTheLevelRowAndStripesTheOthersAndTheExtraTableKeysByValue) {
    NewBuildingDetailScrollLayer* list = openBuilt(3, 101800);
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Widget*> all = blocks(list);
    // Description, title, header + 4 rows, title, header + 2 rows.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(textOf(all[0], "Label_name"), game::ui::getText("D_FARM"));
    EXPECT_EQ(textOf(all[1], "Label_name"), game::ui::getText("143100", std::vector<std::string>{game::ui::getText("N_FARM")}));
    EXPECT_EQ(textOf(all[2], "Label_1"), game::ui::getText("H_LEVEL"));
    EXPECT_EQ(textOf(all[2], "Label_4"), game::ui::getText("H_NOTE"));
    // Level 2 of the farm: row 2 highlighted, odd and even stripes around it.
    EXPECT_TRUE(same(colourOf(all[3]), kOdd));
    EXPECT_TRUE(same(colourOf(all[4]), kCurrent));
    EXPECT_TRUE(same(colourOf(all[5]), kOdd));
    EXPECT_TRUE(same(colourOf(all[6]), kEven));
    // Whole numbers with separators, percent, a text key looked up.
    EXPECT_EQ(textOf(all[4], "Label_2"), "12,345");
    EXPECT_EQ(textOf(all[4], "Label_3"), "10%");
    EXPECT_EQ(textOf(all[4], "Label_4"), game::ui::getText("K_B"));
    EXPECT_EQ(textOf(all[7], "Label_name"), game::ui::getText("143101"));
    // The extra table's row whose first value is 2 is highlighted; no stripes.
    EXPECT_TRUE(same(colourOf(all[9]), kCurrent));
    EXPECT_FALSE(same(colourOf(all[10]), kCurrent));
    EXPECT_FALSE(same(colourOf(all[10]), kEven));
    // A short list fills the layer and does not scroll.
    EXPECT_FLOAT_EQ(list->getActualHeight(), building_test::kViewHeight);

    // The type without a building record: only stripes.
    NewBuildingDetailPopupLayer* popup = popupOnScene(scene);
    popup->closeLayer();
    step(2);
    list = openBuilt(0, 101800);
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Widget*> fresh = blocks(list);
    for (std::size_t i = 3; i <= 6; ++i) EXPECT_FALSE(same(colourOf(fresh[i]), kCurrent)) << i;
    for (std::size_t i = 9; i <= 10; ++i) EXPECT_FALSE(same(colourOf(fresh[i]), kCurrent)) << i;
}

TEST_F(DetailPopupTest, TheWatchtowerMarksTheHighestThresholdItsLevelReached) {
    struct Case {
        int level;
        int marked;  // the threshold, or 0 for none
    };
    for (const Case& c : {Case{7, 5}, Case{10, 10}, Case{0, 0}}) {
        SCOPED_TRACE(c.level);
        store()->getBuilding(9)->setLevel(c.level);
        NewBuildingDetailScrollLayer* list = openBuilt(9, 100300);
        ASSERT_NE(list, nullptr);
        for (int threshold : {1, 5, 10}) {
            EXPECT_EQ(list->highlightTowerRow(threshold), threshold == c.marked) << threshold;
        }
        popupOnScene(scene)->closeLayer();
        step(2);
    }
}

TEST_F(DetailPopupTest, TablesTheRowLayoutsCannotHoldAndMissingRecordsShowWithoutACrash) {
    for (int type : {200001, 200002, 200003, 200005, 999999}) {
        SCOPED_TRACE(type);
        NewBuildingDetailScrollLayer* list = openBuilt(0, type);
        NewBuildingDetailPopupLayer* popup = popupOnScene(scene);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isWindowShowing());
        if (list != nullptr) {
            EXPECT_FALSE(list->isRefreshPending());
        }
        popup->closeLayer();
        step(2);
    }
    // A technology without a record keeps its window without a list.
    NewBuildingDetailPopupLayer::showScienceDetailInfo(4242);
    step(5);
    ASSERT_NE(popupOnScene(scene), nullptr);
    EXPECT_EQ(popupOnScene(scene)->getDetailList(), nullptr);
}

TEST_F(DetailPopupTest, AWrappedCellMakesItsRowTallerAndMovesTheLaterRowsDown) {
    NewBuildingDetailScrollLayer* list = openBuilt(0, 200004);
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Widget*> all = blocks(list);
    // Description, title, header, three rows.
    ASSERT_EQ(all.size(), 6u);
    const float tall = all[4]->getContentSize().height;
    EXPECT_GT(tall, NewBuildingDetailScrollLayer::kRowHeight);
    EXPECT_FLOAT_EQ(all[3]->getContentSize().height, NewBuildingDetailScrollLayer::kRowHeight);
    // Rows hang from their tops: the next one starts below the taller row.
    EXPECT_FLOAT_EQ(all[3]->getPositionY() - all[4]->getPositionY(), NewBuildingDetailScrollLayer::kRowHeight);
    EXPECT_FLOAT_EQ(all[4]->getPositionY() - all[5]->getPositionY(), tall);
}

}  // namespace

// The stronghold level-up windows after the push "psl": the level-up window
// on the popup host with its reward icon, the buildings the level opens and
// the two pictures; its confirm button gives way to the reward window, whose
// list shows every granted resource and item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingStage.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "View/Building/BuildingUpdateRewardItemsWidget.h"
#include "View/Building/BuildingUpdateRewardWindow.h"
#include "View/Building/BuildingUpdateWindow.h"
#include "ui/ImageView.h"
#include "ui/TableCell.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Fixture for the two windows of a stronghold level-up. Tests either send the push and look the
// window up by type, or create a window and call showWindow themselves when only its content
// matters.
class StrongholdLevelUpWindowsTest : public building_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // Files under the fixtures' building folder can then be found by their plain names. The
        // macro must expand to a C string, which is wrapped in std::string so that the folder can
        // be appended.
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/building/");
        // The icons, as the game's sprite sheets give them.
        engine::Texture* texture = engine::Texture::createWithSize("icons", 64, 64);
        // All the frames share one blank texture, so the tests tell icons apart by frame name and
        // not by picture. An icon a new test expects has to be added to this list.
        for (const char* icon : {"icon_item_10", "icon_item_20", "icon_item_30", "icon_material_0000", "icon_farm",
                                 "icon_prison", "wood_icon", "food_icon"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), std::string(icon) + ".png");
        }
    }
    // The picture the named image view shows.
    static std::string imageOf(engine::Widget* root, const std::string& name) {
        engine::ImageView* image = ui_get_child_imageview(root, name);
        // A missing view yields a text that matches no frame name, so the comparison fails with a
        // readable message instead of a crash on null.
        return image != nullptr ? image->getImage().describe() : "<missing>";
    }
    // The push as the game server sends it.
    static void push(const ValueMap& params) { answer("psl", params); }
    static ValueMap rewards(std::initializer_list<std::pair<const std::string, Value>> entries) {
        return ValueMap(entries.begin(), entries.end());
    }
};

}  // namespace

TEST_F(StrongholdLevelUpWindowsTest, ThePushShowsTheLevelUpWindowWithItsRewardAndTheBuildingItOpens) {
    // The push carries only the level and no granted rewards, which is enough for the level-up
    // window to open.
    push({{"level", 2}});
    BuildingUpdateWindow* levelUp = window<BuildingUpdateWindow>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(textOf(levelUp->getTopWidget(), "Label_top"), game::ui::getText("202005"));
    EXPECT_EQ(textOf(levelUp->getTopWidget(), "Label_level"), game::ui::getText("202006"));
    EXPECT_EQ(textOf(levelUp->getBottomWidget(), "Label_top"), game::ui::getText("202001"));
    EXPECT_EQ(titleOf(levelUp->getBottomWidget(), "Button_bt"), game::ui::getText("B100058"));
    // The level picks the entry of the reward list counted from one, so level 2 shows the second,
    // item 20.
    EXPECT_EQ(imageOf(levelUp->getBottomWidget(), "Image_icon"), "frame:icon_item_20.png");
    // Level 2 opens the farm.
    engine::Widget* buildings = levelUp->getBuildingsWidget();
    // The panel exists only when the level opens a building, so it is checked for null before its
    // children are read.
    ASSERT_NE(buildings, nullptr);
    EXPECT_EQ(textOf(buildings, "Label_top"), game::ui::getText("202007"));
    EXPECT_TRUE(shown(buildings, "Panel_3"));
    // A single new building uses Panel_3 alone; the neighbouring panels and the arrows stay
    // hidden.
    for (const char* hidden : {"Panel_2", "Panel_4", "Button_left", "Button_right"}) {
        EXPECT_FALSE(shown(buildings, hidden)) << hidden;
    }
    // The buildings panel stands directly on the bottom panel, so its y equals that panel's
    // height.
    EXPECT_EQ(buildings->getPosition().y, levelUp->getBottomWidget()->getContentSize().height);
    // The background covers the screen; the stronghold keeps the scale it
    // would have without the buildings panel and is centred above it.
    EXPECT_FLOAT_EQ(levelUp->getBackgroundImage()->getScale(), 1136.0f / 960.0f);
    // The free height counts from 50 below the top panel's full height, so the picture may reach
    // that far behind the panel.
    const float top = levelUp->getTopWidget()->getContentSize().height - 50;
    const float bottom = levelUp->getBottomWidget()->getContentSize().height;
    // The smaller of the width and height ratios wins, then shrinks to 65 percent. If 656 were
    // free between the panels, the ratios would be 1.6 and about 2.19, giving 0.65 x 1.6 = 1.04.
    const float scale = 0.65f * std::min(640.0f / 400.0f, (1136 - top - bottom) / 300.0f);
    EXPECT_FLOAT_EQ(levelUp->getBuildingImage()->getScale(), scale);
    // Unlike the scale, the position does count the buildings panel: the space to centre in starts
    // at its upper edge.
    const float free = bottom + buildings->getContentSize().height;
    // The expected y is the middle of that space less half the drawn height, so the position marks
    // the picture's lower edge. At a scale of 1.04 the half height is 300 x 1.04 / 2 = 156.
    EXPECT_FLOAT_EQ(levelUp->getBuildingImage()->getPosition().y,
                    free + (1136 - top - free) / 2 - 300 * scale / 2);
}

TEST_F(StrongholdLevelUpWindowsTest, TheRewardIconAndTheBuildingsFollowTheLevel) {
    struct Case {
        const char* label;
        ValueMap push;
        std::string icon;
        bool buildingsPanel;
    };
    // The cases cover both ends of the reward list: a missing level falls back to the first
    // reward, and level 12, which has no entry, gets the general material icon. A level that opens
    // nothing must leave the buildings panel null, not merely hidden.
    const std::vector<Case> cases = {
        {"level 1: the first reward, no new building", {{"level", 1}}, "icon_item_10.png", false},
        {"no level: the first reward", {}, "icon_item_10.png", false},
        {"level 3: the third reward", {{"level", 3}}, "icon_item_30.png", true},
        {"a level without a reward entry", {{"level", 12}}, "icon_material_0000.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh window for each case, so that no icon or panel from the level before can carry
        // over.
        BuildingUpdateWindow* levelUp = BuildingUpdateWindow::create();
        ASSERT_NE(levelUp, nullptr);
        levelUp->showWindow(c.push);
        EXPECT_EQ(imageOf(levelUp->getBottomWidget(), "Image_icon"), "frame:" + c.icon);
        EXPECT_EQ(levelUp->getBuildingsWidget() != nullptr, c.buildingsPanel);
    }
    // Of several listed types the last one with a description is shown.
    BuildingUpdateWindow* levelUp = BuildingUpdateWindow::create();
    levelUp->showWindow({{"level", 3}});
    engine::Widget* panel = ui_get_child_widget(levelUp->getBuildingsWidget(), "Panel_3");
    EXPECT_EQ(imageOf(panel, "Image_icon"), "frame:icon_prison.png");
}

TEST_F(StrongholdLevelUpWindowsTest, WithoutAStrongholdTheWindowStaysEmptyAndNeverCloses) {
    BuildingUpdateWindow* empty = BuildingUpdateWindow::create();
    // The stronghold is removed after the window is created but before showWindow, which is the
    // call that needs it. Without it neither panel is built, so there is no confirm button and a
    // tap must not close the window.
    store()->getBuildings().erase(1);
    empty->showWindow({{"level", 2}});
    EXPECT_EQ(empty->getTopWidget(), nullptr);
    EXPECT_EQ(empty->getBottomWidget(), nullptr);
    EXPECT_FALSE(empty->onClickAndClose(touches.nowhere()));
}

TEST_F(StrongholdLevelUpWindowsTest, ConfirmGivesWayToTheRewardWindowAndItsList) {
    // Amounts of zero are dropped from the list, which is why iron is included. Items arrive as an
    // array of id and count beside the plain resource amounts.
    ValueMap content{{"wood", 500}, {"food", 2000}, {"iron", 0},
                     {"item_array", ValueVector{Value(ValueMap{{"id", 20}, {"nums", 3}})}}};
    push({{"level", 2}, {"reward_content", content}});
    BuildingUpdateWindow* levelUp = window<BuildingUpdateWindow>();
    ASSERT_NE(levelUp, nullptr);
    // Taps elsewhere keep the window.
    tap(320, 700);
    EXPECT_EQ(window<BuildingUpdateWindow>(), levelUp);
    // Only the confirm button leads on. The scene is then stepped so that the old window is gone
    // and the reward window is up before either is looked up.
    tapOn(levelUp->getBottomWidget(), "Button_bt");
    step(2);
    EXPECT_EQ(window<BuildingUpdateWindow>(), nullptr);
    BuildingUpdateRewardWindow* reward = window<BuildingUpdateRewardWindow>();
    ASSERT_NE(reward, nullptr);
    engine::Widget* root = reward->getRootWidget();
    // The level is filled into the text as an argument, so the expected title is built with "2" as
    // well.
    EXPECT_EQ(textOf(root, "Label_top"), game::ui::getText("202008", std::vector<std::string>{"2"}));
    EXPECT_EQ(textOf(root, "Label_10"), game::ui::getText("202009"));
    EXPECT_EQ(textOf(root, "Label_8"), game::ui::getText("202001"));
    EXPECT_EQ(imageOf(root, "Image_14"), "frame:icon_item_20.png");

    BuildingUpdateRewardItemsWidget* list = reward->getItemsWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPosition(), engine::Vec2(0, 12));
    ASSERT_EQ(list->getItems().size(), 3u);  // wood, food, the item; no iron
    engine::TableView* table = list->getTableView();
    ASSERT_EQ(table->getCellCount(), 3);
    // The row widget hangs in its table cell under tag 100. The helper returns null if the cell or
    // the widget is absent, and the assertion after it stops the test before a null row is read.
    auto rowOf = [table](int index) {
        engine::TableCell* cell = table->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<engine::Widget*>(cell->getChildByTag(100)) : nullptr;
    };
    ASSERT_NE(rowOf(0), nullptr);
    // Rows keep the order wood, food, item. Amounts get a thousands separator, so 2000 reads
    // "2,000", and the item's count stands in the same label as a resource amount.
    EXPECT_EQ(textOf(rowOf(0), "Label_32"), game::ui::getText("900401"));
    EXPECT_EQ(textOf(rowOf(0), "Label_33"), "500");
    EXPECT_EQ(textOf(rowOf(1), "Label_33"), "2,000");
    EXPECT_EQ(textOf(rowOf(2), "Label_33"), "3");
    EXPECT_FALSE(shown(rowOf(0), "Panel_font2"));
    // The row above the others: the first line at the top.
    EXPECT_GT(table->offsetFromIndex(0).y, table->offsetFromIndex(1).y);

    // The reward window also ignores taps elsewhere and goes only by its close button.
    tap(320, 700);
    EXPECT_EQ(window<BuildingUpdateRewardWindow>(), reward);
    tapOn(root, "Button_close");
    step(2);
    EXPECT_EQ(window<BuildingUpdateRewardWindow>(), nullptr);
}

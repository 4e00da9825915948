// The research tree over the table of one category: the technologies that
// have their configuration, their grid places under the tip (a three-way
// line pushing the deeper rows down once), the lines in their targets'
// looks and re-skinned when the research data changes, the technology
// window by status and value type with its buttons, and the page's title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../BuildingStage.h"
#include "2d/ColorLayer.h"
#include "2d/NineSliceSprite.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Constants/ui/text.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "PictureFile.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Building/Research/BuildingResearchTreeLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Category 0: 6000 -> 6100 straight down, 6100 -> 6200 one bend, 6300 -> 6400
// around a row, 6500 -> 6600 | 6700 | 6800 the three-way picture. 6900 has
// no configuration and 7000 is of category 1: both stay out.
const char* const kResearchDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100"/>
    <row id="100001" type="100000" level="2" build="" wood="500" time="60" num="1" destroy_time="0" power="250"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold"/>
  </table>
  <table name="science_des">
    <row id="6000" tab="0" name="T_A" description="T_A_D" icon="tech_a" position="1;1" value_type="1" relation="6100;1"/>
    <row id="6100" tab="0" name="T_B" description="T_B_D" icon="tech_b" position="2;1" value_type="1" relation="6200;3"/>
    <row id="6200" tab="0" name="T_C" description="T_C_D" icon="tech_c" position="3;3" value_type="1"/>
    <row id="6300" tab="0" name="T_D" description="T_D_D" icon="tech_d" position="1;3" value_type="2" relation="6400;0"/>
    <row id="6400" tab="0" name="T_E" description="T_E_D" icon="tech_e" position="3;2" value_type="1"/>
    <row id="6500" tab="0" name="T_F" description="T_F_D" icon="tech_f" position="4;2" value_type="1" relation="6600;6|6700;6|6800;6"/>
    <row id="6600" tab="0" name="T_G" description="T_G_D" icon="tech_g" position="5;1" value_type="1"/>
    <row id="6700" tab="0" name="T_H" description="T_H_D" icon="tech_h" position="5;2" value_type="1"/>
    <row id="6800" tab="0" name="T_I" description="T_I_D" icon="tech_i" position="5;3" value_type="1"/>
    <row id="6900" tab="0" name="T_NONE" icon="tech_x" position="2;2" value_type="1"/>
    <row id="7000" tab="1" name="T_OTHER" icon="tech_y" position="1;2" value_type="1"/>
    <row id="7100" tab="1" name="T_TABLE" description="T_TABLE_D" icon="tech_t" position="1;3" value_type="3" inf_more="HEAD;h1;h2|ROW;r1;r2"/>
  </table>
  <table name="science">
    <row id="6000" lv_science="1" lv_max="2" condition_science="" condition_building="100000;1" para2="10" time="60" type="1"/>
    <row id="6001" lv_science="2" lv_max="2" condition_science="" condition_building="100000;1" para2="25" time="60" type="1"/>
    <row id="6100" lv_science="1" lv_max="1" condition_science="6000;1" condition_building="" para2="5" time="60" type="1"/>
    <row id="6200" lv_science="1" lv_max="1" condition_science="6100;1" condition_building="" para2="7" time="60" type="1"/>
    <row id="6300" lv_science="1" lv_max="3" condition_science="" condition_building="" para2="2" time="60" type="1"/>
    <row id="6301" lv_science="2" lv_max="3" condition_science="" condition_building="" para2="5" time="60" type="1"/>
    <row id="6302" lv_science="3" lv_max="3" condition_science="" condition_building="" para2="9" time="60" type="1"/>
    <row id="6400" lv_science="1" lv_max="1" condition_science="6300;1" condition_building="" time="60" type="1"/>
    <row id="6500" lv_science="1" lv_max="1" condition_science="" condition_building="" time="60" type="1"/>
    <row id="6600" lv_science="1" lv_max="1" condition_science="" condition_building="" time="60" type="1"/>
    <row id="6700" lv_science="1" lv_max="1" condition_science="6200;1" condition_building="" time="60" type="1"/>
    <row id="6800" lv_science="1" lv_max="1" condition_science="" condition_building="" time="60" type="1"/>
    <row id="7000" lv_science="1" lv_max="1" condition_science="" condition_building="" time="60" type="1"/>
    <row id="7100" lv_science="1" lv_max="2" condition_science="" condition_building="" time="60" type="1"/>
  </table>
</database>
)";

// Each test opens the page through open() and works on the tree it returns. Technologies without a
// stored level count as level 0, so with 6000 at 2 and 6300 at 1 the others start unresearched,
// and their conditions alone decide whether they are locked.
class BuildingResearchTreeLayerTest : public building_test::Stage {
protected:
    // Puts the value into the text of the key, so an expectation compares with whatever wording is
    // loaded and a test checks only the key and the number.
    static std::string fill(const char* key, const std::string& value) {
        return game::ui::getText(key, std::vector<std::string>{value});
    }
    const char* database() const override { return kResearchDatabase; }

    void SetUp() override {
        building_test::Stage::SetUp();
        // A fatal failure in the base set-up does not end this function by itself, so it must be
        // checked before going on.
        if (HasFatalFailure()) return;
        // The line sheets' frames.
        for (const char* frame : {"ui_9p_21.png", "ui_9p_22.png", "science_levelup_10.png", "science_levelup_11.png"}) {
            // Registered before any page is opened, because the lines look their frames up by name
            // when the tree is built.
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(engine::Texture::createWithSize(frame, 40, 40), engine::Rect(0, 0, 40, 40)),
                frame);
        }
        // 6000 at its top level, 6300 at level 1.
        GameUser::getInstance()->addTechDatas({{"6000", Value(2)}, {"6300", Value(1)}});
    }
    // Follows the order the page needs: category first, then showing it, then a step, and only
    // then the event that the pictures have arrived, on which the tree is built. The last step
    // lets the layout settle. The result is null without a page, and callers must also expect a
    // null tree, so each test asserts on it before use.
    BuildingResearchTreeLayer* open(int category) {
        page = scene->getBuildingResearchLayer();
        if (page == nullptr) return nullptr;
        page->updateResearch(category, nullptr);
        scene->showBuildingResearchLayer();
        step();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        step();
        return page->getTreeLayer();
    }
    // Sends the tap through the view and not to the node's handler, so a node that is hidden or
    // covered does not react as it would to a direct call. The assertion on null leaves only this
    // helper: the calling test goes on after it.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, node);
        step();
    }
    std::string title() const {
        UIMenuTopLayer* bar = scene->getUIMenuTopLayer();
        return bar != nullptr && bar->hasMenu() ? bar->getMenuStack().back().titleKey : "<none>";
    }
    // The research answer ("er") naming the technology, as the server sends it
    // when a research starts.
    static void techUpdated(int techId) {
        // Sends back the level the store already holds, or 0 for a technology it does not know, so
        // the answer causes a refresh without changing a level. For 6100 at the start it is node
        // {"6100": 0}. A test that wants a new level must put it into the store first.
        const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(techId);
        const int level = tech != nullptr ? tech->getLevel() : 0;
        answer("er", ValueMap{{"node", Value(ValueMap{{std::to_string(techId), Value(level)}})}});
    }

    // Null until open() has run; the scene hands it out, so the fixture does not delete it.
    BuildingResearchLayer* page = nullptr;
};

TEST_F(BuildingResearchTreeLayerTest, TheCategorysTechnologiesStandOnTheirGridUnderTheTip) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(title(), "142400");
    const auto& items = tree->getTreeItems();
    // Of the twelve described technologies, 6900 has no row in the science table and 7000 and 7100
    // belong to category 1, which leaves nine.
    EXPECT_EQ(items.size(), 9u) << "no configuration and the other category stay out";
    EXPECT_EQ(tree->getTreeItem(6900), nullptr);
    EXPECT_EQ(tree->getTreeItem(7000), nullptr);
    // The first row stands 210 below the tip, so the expected places follow the tip and not a
    // fixed height.
    const float top = tree->getTipWidget()->getPositionY() - 210;
    EXPECT_FLOAT_EQ(tree->getTreeTop(), top);
    struct Case {
        int id;
        float x;
        float y;
    };
    // Positions are "row;column" counted from 1, with x = 30 + 220 per further column and y = top
    // - 270 per further row. So 6200 at "3;3" is at 30 + 440 = 470 and top - 540. Row 5 would be
    // at top - 1080; the extra 60 is added once although three relations lead there.
    for (const Case& c : {Case{6000, 30, top}, Case{6300, 470, top}, Case{6100, 30, top - 270},
                          Case{6200, 470, top - 540}, Case{6500, 250, top - 810},
                          // Below the three-way line: 60 further down, once.
                          Case{6600, 30, top - 1080 - 60}, Case{6800, 470, top - 1080 - 60}}) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(tree->getTreeItem(c.id), nullptr);
        EXPECT_FLOAT_EQ(tree->getTreeItem(c.id)->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(tree->getTreeItem(c.id)->getPositionY(), c.y);
    }
    // Statuses: full, unlocked, locked.
    struct Look {
        int id;
        TreeItemStatus status;
        std::string level;
    };
    // 6100 is unlocked because it asks for 6000 at level 1 and that is at 2. 6200 asks for 6100 at
    // level 1, which is still at 0, so it is locked. The level text is the reached level over
    // lv_max.
    for (const Look& l : {Look{6000, TreeItemStatus::Full, "2/2"}, Look{6100, TreeItemStatus::Unlocked, "0/1"},
                          Look{6200, TreeItemStatus::Locked, "0/1"}, Look{6300, TreeItemStatus::Unlocked, "1/3"}}) {
        SCOPED_TRACE(l.id);
        engine::Widget* item = tree->getTreeItem(l.id);
        EXPECT_EQ(tree->getTreeItemStatus(l.id), l.status);
        EXPECT_EQ(textOf(item, "Label_2"), l.level);
        EXPECT_EQ(shown(item, "Image_v"), l.status == TreeItemStatus::Full);
        EXPECT_EQ(shown(item, "Image_lock"), l.status == TreeItemStatus::Locked);
        EXPECT_EQ(shown(item, "Image_an"), l.status == TreeItemStatus::Locked);
    }
    // The content reaches down to the lowest item.
    EXPECT_GE(tree->getActualHeight(), tree->getContentSize().height - tree->getTreeItem(6600)->getPositionY());
    picture_file::write(scene, "KC_RESEARCH_TREE_PICTURE", "research_tree");
}

TEST_F(BuildingResearchTreeLayerTest, EveryColumnsItemsLieWithinTheTreesWidthInTheDump) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    const float width = tree->getContentSize().width;
    ASSERT_FLOAT_EQ(width, building_test::kViewWidth);
    // Item lines of the tree's dump: "... name=\"science_new_02_1\" ... pos=(x,y) size=(w,h) ...".
    std::istringstream lines(tree->dump());
    std::string line;
    int items = 0;
    float rightmost = 0;
    while (std::getline(lines, line)) {
        // The item widgets are picked out by their name in the dump; the other nodes of the tree
        // are passed over.
        if (line.find("name=\"science_new_02_1\"") == std::string::npos) continue;
        ++items;
        float x = 0, y = 0, w = 0, h = 0;
        // The blank in front belongs to the search, so that a longer attribute name merely ending
        // in "pos" does not match.
        const std::size_t pos = line.find(" pos=(");
        const std::size_t size = line.find(" size=(");
        // Must come before the offset is added to the line's start below, as npos would lead
        // outside the string.
        ASSERT_NE(pos, std::string::npos) << line;
        ASSERT_NE(size, std::string::npos) << line;
        // sscanf returns the number of values it read, so 2 means that both coordinates were
        // there.
        ASSERT_EQ(std::sscanf(line.c_str() + pos, " pos=(%f,%f)", &x, &y), 2) << line;
        ASSERT_EQ(std::sscanf(line.c_str() + size, " size=(%f,%f)", &w, &h), 2) << line;
        EXPECT_GE(x, 0) << line;
        EXPECT_LE(x + w, width) << line;
        rightmost = std::max(rightmost, x + w);
    }
    // Without this count the test would pass if the name matched nothing, as the checks in the
    // loop would never run.
    EXPECT_EQ(items, 9);
    // Column 3 starts at 30 + 2 x 220 and keeps the left margin on its right.
    EXPECT_FLOAT_EQ(rightmost, width - 30);
    // A container shifted sideways could push items out of sight even though their own x values
    // fit the width.
    EXPECT_FLOAT_EQ(tree->getContainer()->getPositionX(), 0);
}

TEST_F(BuildingResearchTreeLayerTest, LinesTakeTheirTargetsLookAndChangeWithTheResearchData) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    const auto& straight = tree->getStraightLines();
    // The key is the starting id, "_" and the relation as the table writes it, so the direction
    // after the semicolon is part of it: "6100;1" on 6000 becomes "6000_6100;1".
    ASSERT_EQ(straight.count("6000_6100;1"), 1u);
    engine::NineSliceSprite* down = straight.at("6000_6100;1");
    // One row of the grid, from row 1 to row 2.
    EXPECT_FLOAT_EQ(down->getContentSize().height, 270);
    EXPECT_FLOAT_EQ(down->getContentSize().width, 37) << "its target is unlocked";
    // A line carries the id of its target, the technology whose status decides its look.
    EXPECT_EQ(down->getDataIndex(), 6100);

    const auto& nodes = tree->getLineNodes();
    ASSERT_EQ(nodes.count("6100_6200;3"), 1u);
    TreeLineNode* bend = nodes.at("6100_6200;3");
    ASSERT_EQ(bend->lines.size(), 2u);
    ASSERT_EQ(bend->points.size(), 1u);
    EXPECT_FLOAT_EQ(bend->lines[0]->getContentSize().width, 16) << "its target is locked";
    // The bend first runs across from column 1 to column 3, 2 x 220.
    EXPECT_FLOAT_EQ(bend->lines[0]->getContentSize().height, 440);
    EXPECT_FLOAT_EQ(bend->points[0]->getScale(), 0.42f);
    ASSERT_EQ(nodes.count("6300_6400;0"), 1u);
    // 6300 is in row 1, column 3 and 6400 in row 3, column 2, so the way needs two turns, with a
    // joint at each.
    EXPECT_EQ(nodes.at("6300_6400;0")->lines.size(), 3u) << "down, across and in";
    EXPECT_EQ(nodes.at("6300_6400;0")->points.size(), 2u);

    // The three-way picture: 6700 locked between two open targets.
    engine::Widget* special = tree->getSpecialLineWidget();
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(shown(special, "line_1_lock"));
    EXPECT_TRUE(shown(special, "line_1_unlock"));
    // This part follows 6700, which asks for 6200 at level 1 and is locked while that is at 0.
    // Each part has a locked and an unlocked picture, of which one is shown.
    EXPECT_TRUE(shown(special, "line_7_lock"));
    EXPECT_FALSE(shown(special, "line_7_unlock"));

    // 6100 researched: its target 6200 and then 6700 open.
    GameUser::getInstance()->addTechDatas({{"6100", Value(1)}, {"6200", Value(1)}});
    // The answer names 6100 alone, yet the bend to 6200 and the part of the three-way picture for
    // 6700 must change as well. A refresh limited to the named technology would leave them in
    // their old look.
    techUpdated(6100);
    const float length = bend->lines[0]->getContentSize().height;
    EXPECT_FLOAT_EQ(bend->lines[0]->getContentSize().width, 37);
    EXPECT_FLOAT_EQ(bend->lines[0]->getContentSize().height, length);
    EXPECT_FLOAT_EQ(bend->points[0]->getScale(), 1.0f);
    EXPECT_EQ(textOf(tree->getTreeItem(6100), "Label_2"), "1/1");
    EXPECT_FALSE(shown(special, "line_7_lock"));
    EXPECT_TRUE(shown(special, "line_7_unlock"));
}

TEST_F(BuildingResearchTreeLayerTest, ARefreshKeepsAnIconsWaitAndAsksAgainOnlyAfterItEndedWithoutThePicture) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    engine::Widget* icon = engine::seekWidgetByName<engine::Widget>(tree->getTreeItem(6100), "Image_icon");
    ASSERT_NE(icon, nullptr);
    // "tech_b" is not shipped: the item waits for its download.
    engine::Node* wait = icon->getChildByTag(ImageDownloaderNode::kTag);
    ASSERT_NE(wait, nullptr);
    techUpdated(6100);
    // Comparing the pointers tells a wait that goes on from one that was removed and started anew,
    // which a check for any child with the tag would not.
    EXPECT_EQ(icon->getChildByTag(ImageDownloaderNode::kTag), wait) << "the same wait goes on";
    // The wait ended without the file (as a failed download leaves it): the next refresh asks again.
    wait->removeFromParent();
    techUpdated(6100);
    engine::Node* again = icon->getChildByTag(ImageDownloaderNode::kTag);
    // Checked only for being there: a new node may get the address of the removed one, so
    // comparing the pointers would prove nothing.
    ASSERT_NE(again, nullptr);
    // The static cast relies on kTag being given only to downloader nodes among the icon's
    // children.
    EXPECT_EQ(static_cast<ImageDownloaderNode*>(again)->getImageName(), "tech_b");
}

TEST_F(BuildingResearchTreeLayerTest, TheWindowShowsATechnologyByItsStatusAndValueType) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    // Opened by a real tap here; the later cases call showTechWindow directly, since they are
    // about the content.
    tapNode(tree->getTreeItem(6100));
    engine::Widget* window = tree->getTechWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(tree->getMaskLayer()->isVisible());
    EXPECT_FALSE(tree->getScrollView()->isTouchEnabled()) << "the tree is not dragged under the window";
    EXPECT_EQ(window->getDataIndex(), 6100);
    EXPECT_EQ(textOf(window, "Label_2"), "0/1");
    // No level is reached yet, so the left value is 0 and the right one comes from para2 of the
    // level 1 row.
    EXPECT_EQ(textOf(window, "Label_tleft"), fill("142600", "0"));
    EXPECT_EQ(textOf(window, "Label_tright"), fill("142601", "5"));
    EXPECT_TRUE(shown(window, "Panel_5"));
    EXPECT_TRUE(shown(window, "Panel_6"));
    EXPECT_FALSE(shown(window, "Label_red"));
    EXPECT_FALSE(shown(window, "Image_lock"));

    // A tap beside the buttons keeps it; the close button hides it.
    tapNode(ui_get_child_widget(window, "Label_text"));
    EXPECT_TRUE(window->isVisible());
    tapNode(ui_get_child_widget(window, "Button_c"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(tree->getMaskLayer()->isVisible());
    EXPECT_TRUE(tree->getScrollView()->isTouchEnabled());

    // At its top level: the done mark, the red line and the single button.
    tree->showTechWindow(6000);
    // The same window widget is filled again for each technology, so the pointer taken above stays
    // good, and marks of the one shown before have to be switched off as well as new ones on.
    EXPECT_TRUE(shown(window, "Image_v"));
    EXPECT_TRUE(shown(window, "Label_red"));
    EXPECT_TRUE(shown(window, "Button_zhong"));
    // At 2 of 2 there is no next level, so the value panel and the panel with the usual buttons
    // both go.
    EXPECT_FALSE(shown(window, "Panel_6"));
    EXPECT_FALSE(shown(window, "Panel_5"));

    // Locked: both locks, a grey name, the value panel from 0.
    tree->showTechWindow(6200);
    EXPECT_TRUE(shown(window, "Image_lock"));
    EXPECT_TRUE(shown(window, "Image_lock1"));
    EXPECT_EQ(ui_get_child_text(window, "Label_1")->getColor(), engine::Color3B(153, 153, 153));
    EXPECT_EQ(textOf(window, "Label_tleft"), fill("142600", "0"));

    // A percentage: level 1 of 2 %, the next 5 %.
    tree->showTechWindow(6300);
    EXPECT_EQ(textOf(window, "Label_tleft"), fill("142600", "2%"));
    // The right text is the gain of the next level, not its value: para2 is 2 at level 1 and 5 at
    // level 2, so it shows 3%. For 6100 the gain from 0 equals the value 5. The percent sign comes
    // with value_type 2.
    EXPECT_EQ(textOf(window, "Label_tright"), fill("142601", "3%"));
    // The grey set for the locked technology before must be taken back, as the label is reused.
    EXPECT_EQ(ui_get_child_text(window, "Label_1")->getColor(), engine::Color3B(255, 255, 255));
    picture_file::write(scene, "KC_RESEARCH_WINDOW_PICTURE", "research_window");

    // A table technology: a cell of its table instead of the values.
    tree->showTechWindow(7100);
    // 7100 is of category 1 and has no item in this tree; the window finds a technology by its id
    // and does not need one.
    EXPECT_FALSE(shown(window, "Panel_5"));
    // inf_more splits into records at "|" and into cells at ";", so the text is the last cell of
    // the second record, ROW;r1;r2.
    EXPECT_EQ(textOf(window, "Label_text"), "r2");
    // Goes back to a technology below its top level, because the research button tapped next has
    // to be on show.
    tree->showTechWindow(6300);

    // Research opens the build screen for the technology and hides the window.
    tapNode(ui_get_child_widget(window, "Button_right"));
    EXPECT_FALSE(window->isVisible());
    // The dynamic cast gives null both when no child has the tag and when the child is of another
    // type, so the one assertion covers both.
    auto* upgrade = dynamic_cast<NewBuildingUpgradeLayer*>(scene->getChildByTag(screen_tag::kNewBuildingUpgradeLayer));
    ASSERT_NE(upgrade, nullptr);
}

TEST_F(BuildingResearchTreeLayerTest, AnUpdateOfTheShownTechnologyClosesItsWindowOnlyWithoutAResearchQueue) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    tree->showTechWindow(6100);
    // The queue is running for the shown technology, begun 60 s ago and ending in 600 s. Its times
    // are strings in seconds, so the millisecond clock is divided by 1000.
    store()->addResearchQueues(listOf({ValueMap{{"id", 21}, {"uid", "u"}, {"type", 0}, {"techid", 6100}, {"status", 1},
                                                {"starttime", std::to_string(building_test::kNow / 1000 - 60)},
                                                {"endtime", std::to_string(building_test::kNow / 1000 + 600)}}}));
    techUpdated(6100);
    EXPECT_TRUE(tree->getTechWindow()->isVisible()) << "still being researched";
    techUpdated(6300);
    EXPECT_TRUE(tree->getTechWindow()->isVisible()) << "another technology refreshes it";
    EXPECT_EQ(tree->getTechWindow()->getDataIndex(), 6100);
    // The same record id 21 with status 0 and techid 0 turns that queue idle again.
    store()->addResearchQueues(listOf({ValueMap{{"id", 21}, {"uid", "u"}, {"type", 0}, {"techid", 0}, {"status", 0}}}));
    // The level sent is 0 as before; what differs from the first answer is the queue, so the
    // closing depends on that and not on a level gained.
    techUpdated(6100);
    EXPECT_FALSE(tree->getTechWindow()->isVisible());
}

TEST_F(BuildingResearchTreeLayerTest, OpeningThePageAgainOnlyChangesTheTitle) {
    BuildingResearchTreeLayer* tree = open(0);
    ASSERT_NE(tree, nullptr);
    // The page already has its tree for category 0, so only the type and the title change with
    // this call.
    page->updateResearch(2, nullptr);
    step();
    // No second sheet load: a later arrival of pictures leaves the tree as it is.
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
    step();
    // The title keys run with the category: 142400 for 0 and 142402 for 2.
    EXPECT_EQ(title(), "142402");
    EXPECT_EQ(page->getTechType(), 2);
    EXPECT_EQ(page->getTreeLayer(), tree);
    // The table has no technology of category 2, so a tree built again would have lost its nine
    // items.
    EXPECT_EQ(tree->getTreeItems().size(), 9u);
}

}  // namespace

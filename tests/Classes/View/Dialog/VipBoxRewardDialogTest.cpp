// The VIP box reward dialog opened by the popup host's notice: the reward by
// its kind (item, material, gem), the swallowed outside tap, the close
// button, and a box without an item.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>

#include "../Main/PopupStage.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "WidgetQueries.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "ui/Widget.h"

namespace {

using engine::Value;
using engine::ValueMap;
using stagefixture::WidgetQueries;

// Each test posts "ui_tick_task_vip_box_reward" with a box map, steps the stage once, and then
// finds the dialog in the scene by its tag. SetUp fills a text table and one row in each of three
// config tables, and the id put in the box decides which of them the reward is read from. The
// labels are checked through WidgetQueries, so a test covers the whole way from the notice to the
// drawn text. TearDown empties the tables before the base stage goes down.
class VipBoxRewardDialogTest : public popup_test::PopupStage {
protected:
    void SetUp() override {
        PopupStage::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "vip_box_test.properties";
        // In "900303={1} x{0}" the count is argument 0 and the name argument 1, so 1500 of
        // item_name reads "Speed-up x1,500". A failed write ends SetUp here, before any table is
        // filled.
        ASSERT_TRUE(files.writeStringToFile("900303={1} x{0}\nitem_name=Speed-up\ngem_name=Ruby\nmat_name=Iron Ore\n"
                                            "202100=Reward\nB100058=OK\n",
                                            path));
        LanguageConfig::getInstance()->loadPath(path);
        // Each of the three ids stands in one table only, so the id given to open() settles the
        // kind. The names are keys of the text file above, not texts.
        ItemDesc::addItemDesc({{"id", Value(1000070)}, {"name", Value("item_name")}, {"icon", Value("item_icon")}});
        GemConfig::addGemConfig({{"id", Value(5001)}, {"name", Value("gem_name")}, {"icon", Value("gem_icon")}});
        MaterialDesc::addMaterialDesc({{"id", Value(6001)}, {"name", Value("mat_name")}, {"icon", Value("mat_icon")},
                                       {"color", Value(1)}});
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        PopupStage::TearDown();
    }
    // Builds {"item": {id: count}}. The notice gets only the address of the local map, which stays
    // alive until the step is over.
    VipBoxRewardDialog* open(const std::string& id, int count) {
        ValueMap box{{"item", Value(ValueMap{{id, Value(count)}})}};
        post("ui_tick_task_vip_box_reward", &box);
        step();
        return dialog();
    }
    // The cast gives null both for no node at the tag and for a node of another type, so null
    // serves as "no dialog" in the tests.
    VipBoxRewardDialog* dialog() const {
        return dynamic_cast<VipBoxRewardDialog*>(scene->getChildByTag(20060));
    }
};

}  // namespace

TEST_F(VipBoxRewardDialogTest, AnItemRewardShowsItsNameAndCountAndTheButtonClosesTheDialog) {
    VipBoxRewardDialog* shown = open("1000070", 1500);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isWindowShowing());
    engine::Widget* root = shown->getRootWidget();
    EXPECT_EQ(WidgetQueries::textOf(root, "Label_13"), "Reward");
    EXPECT_EQ(WidgetQueries::textOf(root, "Label_13_0_1"), "Speed-up x1,500");
    EXPECT_EQ(WidgetQueries::titleOf(root, "Button_17"), "OK");
    EXPECT_TRUE(WidgetQueries::shown(root, "Panel_30"));
    EXPECT_FALSE(WidgetQueries::shown(root, "Panel_31"));
    EXPECT_FALSE(WidgetQueries::shown(root, "Image_lv"));

    tap(20, 20);  // the dimmed area: swallowed
    step();
    // Comparing the pointer as well shows that the tap did not replace the dialog with a new one.
    ASSERT_EQ(dialog(), shown);
    EXPECT_TRUE(shown->isWindowShowing());

    engine::Widget* button = ui_get_child_widget(root, "Button_17");
    ASSERT_NE(button, nullptr);
    tapOn(button);
    step(1.0f / 60, 2);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(VipBoxRewardDialogTest, GemsAndMaterialsShowTheirOwnFrames) {
    VipBoxRewardDialog* gem = open("5001", 2);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(WidgetQueries::textOf(gem->getRootWidget(), "Label_13_0_1"), "Ruby x2");
    EXPECT_FALSE(WidgetQueries::shown(gem->getRootWidget(), "Image_16"));
    EXPECT_FALSE(WidgetQueries::shown(gem->getRootWidget(), "Image_lv"));

    // The gem dialog is not closed first, so this notice arrives while a reward is still up. The
    // gem pointer is not used after this line.
    VipBoxRewardDialog* material = open("6001", 3);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(WidgetQueries::textOf(material->getRootWidget(), "Label_13_0_1"), "Iron Ore x3");
    EXPECT_TRUE(WidgetQueries::shown(material->getRootWidget(), "Image_lv"));
}

TEST_F(VipBoxRewardDialogTest, ABoxWithoutAnItemOpensNoWindow) {
    ValueMap empty{{"diamond", Value(5)}};
    // Two forms of a box without an item go out before one step: a map with another key, and no
    // map at all.
    post("ui_tick_task_vip_box_reward", &empty);
    post("ui_tick_task_vip_box_reward");
    step();
    ASSERT_NE(dialog(), nullptr);
    // The dialog node is still expected in the scene; only its window stays unopened.
    EXPECT_FALSE(dialog()->isWindowShowing());
}

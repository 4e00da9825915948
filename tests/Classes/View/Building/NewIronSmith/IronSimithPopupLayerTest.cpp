// The smithy's popup layer: made on the first show under tag 10023 and
// removed by its close, which runs the kept callback once; the text window
// (plain or with the qualities) from the combine screen's help; a gem's
// window growing by 40 points per further effect with a row per effect, a
// second show while it is up changing nothing; a material's window back at
// the loaded sizes; the material a decomposition gave.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Config/Equipment/GemConfig.h"
#include "SmithyStage.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/MainSceneRegistry.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Calls the popup layer's static show functions, lets the scene step, and reads the resulting
// windows by widget name. A show adds one layer to the scene, and layer() finds it by tag, so null
// stands for closed. Sizes are compared with the loaded window size and row origin that the layer
// itself reports, which keeps the checks independent of the layout's own numbers. Expected texts
// come from the language table, to which SetUp adds a few entries. A show has no effect while a
// window is up, so each one needs a close and a step before the next.
class IronSimithPopupLayerTest : public smithy_test::Stage {
protected:
    void SetUp() override {
        smithy_test::Stage::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be asked for before the stage is used.
        if (HasFatalFailure()) return;
        // A gem of three effects besides the stage's gems.
        GemConfig::addGemConfig({{"id", 602}, {"type", 8}, {"color", 3}, {"name", "GEM_GREEN3"}, {"icon", "icon_green3"},
                                 {"description", "GEM_GREEN_DESC"}, {"effects", "3000;1|3030;2|3040;3"}});
        const std::string path = ::testing::TempDir() + "smithy_popup.properties";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadPath reads it.
        std::ofstream(path) << "900308={0} x Lv.{1} {2}\n161005=Lv.{0} {1}\n142304=Four make one.\n142305=Top stays.\n";
        LanguageConfig::getInstance()->loadPath(path);
        std::remove(path.c_str());
    }
    IronSimithPopupLayer* layer() const {
        return dynamic_cast<IronSimithPopupLayer*>(scene->getChildByTag(screen_tag::kIronSimithPopupLayer));
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<missing>";
    }
    static int copies(engine::Widget* panel) {
        int n = 0;
        // Each comparison adds 0 or 1, so the sum is the number of row copies among the panel's
        // direct children.
        for (engine::Node* child : panel->getChildren()) n += child->getTag() == IronSimithPopupLayer::kRowCopyTag;
        return n;
    }
};

TEST_F(IronSimithPopupLayerTest, AGemWindowGrowsByFortyPerFurtherEffectWithARowForEach) {
    // One effect uses the row already in the layout, and each further one adds a copy and 40
    // points. Gem 602 has three effects, so it expects 2 copies and 80 points; gem 601 expects 1
    // copy and 40 points.
    struct Case {
        int gemId;
        int count;
        float extra;
        int copies;
        const char* header;
    };
    // The counts 5 and 0 also show that the window opens for a gem of which none is held.
    for (const Case& c : {Case{602, 5, 80, 2, "GEM_GREEN3"}, Case{601, 0, 40, 1, "GEM_RED4"}}) {
        SCOPED_TRACE(c.gemId);
        IronSimithPopupLayer::showGem(c.gemId, [] {}, c.count);
        step();
        IronSimithPopupLayer* popup = layer();
        ASSERT_NE(popup, nullptr);
        engine::Widget* window = popup->getGemMaterialWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FLOAT_EQ(window->getContentSize().height, popup->getWindowSize().height + c.extra);
        engine::Widget* items = ui_get_child_widget(window, "Panel_2");
        EXPECT_EQ(copies(items), c.copies);
        engine::Widget* row = ui_get_child_widget(items, "Panel_tiao");
        // The layout's own row moves up by the whole growth and the copies fill the space below
        // it. For 602 the row stands 80 above its loaded position, and no copy lies lower than
        // that position.
        EXPECT_FLOAT_EQ(row->getPositionY(), popup->getRowOrigin().y + c.extra);
        for (engine::Node* child : items->getChildren()) {
            if (child->getTag() == IronSimithPopupLayer::kRowCopyTag) {
                EXPECT_LT(child->getPositionY(), row->getPositionY());
                EXPECT_GE(child->getPositionY(), popup->getRowOrigin().y);
            }
        }
        EXPECT_EQ(textOf(window, "Label_tabl"), smithy_test::text("142300"));
        EXPECT_NE(textOf(items, "Label_top").find(c.header), std::string::npos) << textOf(items, "Label_top");
        EXPECT_EQ(textOf(row, "Label_left"), smithy_test::text("EF_ATTACK"));
        // Without this close the next case's show would meet a window that is still up and change
        // nothing.
        IronSimithPopupLayer::close();
        step();
        EXPECT_EQ(layer(), nullptr);
    }
}

TEST_F(IronSimithPopupLayerTest, ASecondShowWhileTheWindowIsUpChangesNothingAndTheFirstCallbackRunsOnce) {
    int first = 0;
    int second = 0;
    // All three shows run before the first step, so the later two meet a layer that has only just
    // been made.
    IronSimithPopupLayer::showGem(602, [&first] { ++first; }, 1);
    IronSimithPopupLayer::showMaterial(701, [&second] { ++second; }, 3);
    IronSimithPopupLayer::showGem(601, [&second] { ++second; }, 3);
    step();
    engine::Widget* window = layer()->getGemMaterialWindow();
    // Text 142300 is the gem title, where a material would have brought 142301. The two copies
    // belong to 602; had 601 replaced it, there would be one.
    EXPECT_EQ(textOf(window, "Label_tabl"), smithy_test::text("142300"));
    EXPECT_EQ(copies(ui_get_child_widget(window, "Panel_2")), 2);

    tapOn(window, "Button_close");
    EXPECT_EQ(layer(), nullptr);
    // The close runs the callback of the show that opened the window; those of the ignored shows
    // are dropped, not queued.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(IronSimithPopupLayerTest, AMaterialOnANewLayerStartsFromTheLoadedSizesWithoutTheEffectRow) {
    // This gem makes its window 80 points taller and adds two row copies, so anything carried over
    // to the next layer would show in the checks below.
    IronSimithPopupLayer::showGem(602, [] {}, 1);
    IronSimithPopupLayer::close();
    step();
    IronSimithPopupLayer::showMaterial(703, [] {}, 0);
    step();
    IronSimithPopupLayer* popup = layer();
    engine::Widget* window = popup->getGemMaterialWindow();
    EXPECT_FLOAT_EQ(window->getContentSize().height, popup->getWindowSize().height);
    engine::Widget* items = ui_get_child_widget(window, "Panel_2");
    EXPECT_EQ(copies(items), 0);
    // A material has no effects, so the layout's own effect row is hidden as well, not just left
    // without copies.
    EXPECT_FALSE(ui_get_child_widget(items, "Panel_tiao")->isVisible());
    EXPECT_EQ(textOf(window, "Label_tabl"), smithy_test::text("142301"));
    EXPECT_NE(textOf(items, "Label_top").find("MAT_IRON2"), std::string::npos) << textOf(items, "Label_top");
    EXPECT_TRUE(ui_get_child_widget(items, "Image_bg1")->isVisible());
}

TEST_F(IronSimithPopupLayerTest, TheCombineHelpOpensThePlainTextWindowAndItsCloseButtonRemovesTheLayer) {
    CombineLayer* combine = scene->getCombineLayer();
    // The combine screen is filled, shown and given its "eob" answer before its help button is
    // tapped.
    combine->updateCombine();
    scene->showCombineLayer();
    answer("eob", dataAnswer());
    tapOn(combine->getCommandWidget()->getCommandBar(), "Button_5");
    IronSimithPopupLayer* popup = layer();
    ASSERT_NE(popup, nullptr);
    engine::Widget* info = popup->getInfoWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(popup->isSelfWindowShowing());
    EXPECT_EQ(textOf(info, "Label_1"), smithy_test::text("141901"));
    // The two texts are joined by a blank line: "Four make one.", an empty line, then "Top stays."
    EXPECT_EQ(textOf(popup->getQualityPanel(), "Label_text"),
              smithy_test::text("142304") + "\n\n" + smithy_test::text("142305"));
    EXPECT_FALSE(ui_get_child_widget(popup->getQualityPanel(), "Panel_3")->isVisible());
    EXPECT_NE(scene->dump().find("Popup_window_new_01_1"), std::string::npos);

    tap(5, 5);
    EXPECT_NE(layer(), nullptr) << "a tap beside the close button keeps the window";
    // The popup has to leave the scene within this tap, as layer() is read straight after it.
    tapOn(info, "Button_4");
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(IronSimithPopupLayerTest, TheRecipeHelpShowsTheSixQualities) {
    IronSimithPopupLayer::showRecipeInfo("142200", "142204");
    step();
    engine::Widget* qualities = ui_get_child_widget(layer()->getQualityPanel(), "Panel_3");
    EXPECT_TRUE(qualities->isVisible());
    // The label numbers fall as the text keys rise: Label_26 shows 900700 and Label_21 shows
    // 900705. Checking both ends catches a reversed order.
    EXPECT_EQ(textOf(qualities, "Label_26"), smithy_test::text("900700"));
    EXPECT_EQ(textOf(qualities, "Label_21"), smithy_test::text("900705"));
}

TEST_F(IronSimithPopupLayerTest, ADecompositionShowsTheMaterialItGaveUntilItsButton) {
    IronSimithPopupLayer::showDecomposedMaterial(702);
    step();
    engine::Widget* window = layer()->getDecomposedWindow();
    ASSERT_NE(window, nullptr);
    // The window holds two panels, and the result is shown by making Panel_3 visible and hiding
    // Panel_2.
    engine::Widget* result = ui_get_child_widget(window, "Panel_3");
    EXPECT_TRUE(result->isVisible());
    EXPECT_FALSE(ui_get_child_widget(window, "Panel_2")->isVisible());
    EXPECT_EQ(textOf(window, "Label_tabl"), smithy_test::text("A200062"));
    EXPECT_EQ(textOf(result, "Label_top"), smithy_test::text("A200063"));
    // The lookup returns a plain widget; the cast gives access to the title and fails the test if
    // the node is not a button.
    auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(result, "Button_d"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), smithy_test::text("B100033"));
    tapOn(result, "Button_d");
    EXPECT_EQ(layer(), nullptr);
}

}  // namespace

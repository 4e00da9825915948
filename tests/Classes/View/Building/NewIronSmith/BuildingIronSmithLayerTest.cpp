// The smithy's building screen: its four functions below the function tip,
// each opening its screen with one equipment data fetch at a time; the forge
// strip while a forge runs, moving the list down; a cancel after the
// confirmation that waits on the dimmed button until its answer, its refusal
// or the time-out; the speed-up through the chooser.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "platform/FileUtils.h"
#include "Constants/ui/widget_util.h"
#include "PictureFile.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "SmithyStage.h"
#include "View/Building/BuildingChildLayerFactory.h"
#include "View/Building/NewIronSmith/BuildingIronSmithLayer.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/RequestWait.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using ItemMode = BuildingIronSmithItemsLayer::ItemMode;

// Shared steps and probes for the smithy tests. A test sets up the forge queue first, then opens
// the screen, and acts on it with real taps and faked server answers. The probes take the layer or
// widget they read as an argument, so each test holds its own pointer and must check it for null
// before passing it on.
class BuildingIronSmithLayerTest : public smithy_test::Stage {
protected:
    // Gives the smithy as it stands before its sheets have arrived, when it has no items layer
    // yet. Null comes back when the frame does not open or when its child layer is of another
    // class.
    BuildingIronSmithLayer* openSmithy() {
        NewBuildingLayer* screen = open(smithy_test::kSmithy);
        return screen != nullptr ? dynamic_cast<BuildingIronSmithLayer*>(screen->getChildLayer()) : nullptr;
    }
    // Finishes the sheet load even if the smithy did not open, so a null passes straight through
    // and the caller has to assert on the result.
    BuildingIronSmithLayer* openLoaded() {
        BuildingIronSmithLayer* smithy = openSmithy();
        sheetsLoaded();
        return smithy;
    }
    // A missing widget gives a marker text instead of a null access, so the comparison fails with
    // a readable message.
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<missing>";
    }
    static std::string imageOf(engine::Widget* root, const std::string& name) {
        engine::ImageView* image = ui_get_child_imageview(root, name);
        return image != nullptr ? image->getImage().describe() : "<missing>";
    }
    // The height taken from the top of the view while no forge runs. The list begins right below
    // it, and a shown strip adds kQueueHeight to it.
    static float menuBand() { return getUIResourceMenuHeight() + BuildingIronSmithLayer::kHeaderBand; }
    // Sends the tap through the view rather than calling a handler, so a hidden or dimmed button
    // gets its chance to refuse it. The assert leaves only this helper: after a null widget the
    // calling test is marked as failed but runs on.
    void tapWidget(engine::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        stagefixture::tapThroughView(view, building_test::kViewHeight, widget);
        step();
    }
    // All signs of a running cancel must agree: the flag, a spinner that is a child of the cancel
    // button, and the button dimmed.
    static bool waitingOnCancel(BuildingIronSmithLayer* smithy) {
        return smithy->isCancelling() && smithy->getSpinner() != nullptr &&
               smithy->getSpinner()->getParent() == smithy->getCancelButton() &&
               !smithy->getCancelButton()->isBright();
    }
    // Not the plain opposite of waitingOnCancel. A wait that ended halfway, say with the flag
    // cleared but the spinner left behind, fails both checks.
    static bool idleCancel(BuildingIronSmithLayer* smithy) {
        return !smithy->isCancelling() && smithy->getSpinner() == nullptr && smithy->getCancelButton()->isBright();
    }
    // The server's answer to a cancel that went through: the queue with id 31, the same id the
    // cancel request names, now with status 0.
    static ValueMap idleQueueAnswer() {
        return {{"equipment_forge_queue", Value(ValueMap{{"id", 31}, {"uid", "u"}, {"process", 0}, {"status", 0}})}};
    }
};

TEST_F(BuildingIronSmithLayerTest, TheFactoryMakesTheSmithyScreenWhichLoadsItsSheetsOnce) {
    EXPECT_EQ(BuildingChildLayerFactory::getClassName(101400), "BuildingIronSmithLayer");
    BuildingIronSmithLayer* smithy = openSmithy();
    ASSERT_NE(smithy, nullptr);
    ASSERT_NE(smithy->getImagesLoader(), nullptr);
    EXPECT_EQ(smithy->getImagesLoader()->getLoaderCount(), 3u);
    // The items layer is built only once the sheets are in, so it must not exist here.
    EXPECT_EQ(smithy->getItemsLayer(), nullptr);

    // A refresh of the frame starts no second load.
    const auto loader = smithy->getImagesLoader();
    smithy->updateBuilding(store()->getBuilding(smithy_test::kSmithy));
    // Comparing the pointers shows that the running loader was kept and not replaced by a fresh
    // one.
    EXPECT_EQ(smithy->getImagesLoader(), loader);

    sheetsLoaded();
    BuildingIronSmithItemsLayer* items = smithy->getItemsLayer();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(textOf(items->getTipWidget(), "Label_3"), "F_SMITHY");
    // The four functions from the top, in their order, each with its icon and name.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"crafting_icon", "141900"}, {"combine_icon", "141901"}, {"equipment_icon", "141902"},
        {"gemmaterials_icon", "141903"}};
    ASSERT_EQ(items->getRows().size(), 4u);
    // Starts higher than any row can lie, so the first row passes the order check, and the
    // distance check below is skipped until there is a row above to measure from.
    float lastY = 1e9f;
    std::size_t i = 0;
    for (const auto& entry : items->getRows()) {
        engine::Widget* row = entry.second;
        // The key of a row is its mode, so this pins the numbering of ItemMode to the order on the
        // screen, from 0 to 3.
        EXPECT_EQ(static_cast<int>(entry.first), static_cast<int>(i));
        // Looks for the icon's name inside the description, so whatever else describe() puts
        // around it does not matter.
        EXPECT_NE(imageOf(row, "Image_icon").find(expected[i].first), std::string::npos) << imageOf(row, "Image_icon");
        EXPECT_EQ(textOf(row, "Label_name"), game::ui::getText(expected[i].second));
        EXPECT_LT(row->getPositionY(), lastY);
        if (lastY < 1e9f) {
            EXPECT_FLOAT_EQ(lastY - row->getPositionY(), BuildingIronSmithItemsLayer::kRowStep);
        }
        lastY = row->getPositionY();
        ++i;
    }
    EXPECT_FLOAT_EQ(items->getTopBorder(), menuBand());
    // With no forge since the opening the strip is not even created. After a forge has ended it
    // exists but is hidden, so code that uses it has to handle both.
    EXPECT_EQ(smithy->getQueueWidget(), nullptr);
}

TEST_F(BuildingIronSmithLayerTest, EachFunctionOpensItsScreenWithOneDataFetchAtATime) {
    struct Case {
        ItemMode mode;
        int tag;
        void (*updateAgain)(MainScene&);  // the open screen's own update, as its other callers run it
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {ItemMode::RECIPES, screen_tag::kRecipeCategoryLayer,
         [](MainScene& s) { s.getRecipeCategoryLayer()->updateReceipes(); }},
        {ItemMode::COMBINE, screen_tag::kCombineLayer, [](MainScene& s) { s.getCombineLayer()->updateCombine(); }},
        {ItemMode::INVENTORY, screen_tag::kInventoryLayer,
         [](MainScene& s) { s.getInventoryLayer()->updateInventory(); }},
        {ItemMode::GEM_MATERIAL_INVENTORY, screen_tag::kGemMaterialInventoryLayer,
         [](MainScene& s) { s.getGemMaterialInventoryLayer()->updateInventory(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Every round starts with the screens of the last one closed and the sent list emptied, so
        // the counts below belong to this function alone.
        scene->closeUILayers();
        step();
        transport.clear();
        BuildingIronSmithLayer* smithy = openLoaded();
        ASSERT_NE(smithy, nullptr);
        ASSERT_NE(smithy->getItemsLayer(), nullptr);
        // A mode without a row makes at() throw, which fails the test here instead of tapping
        // nothing.
        tapWidget(smithy->getItemsLayer()->getRows().at(c.mode));
        engine::Node* target = scene->getChildByTag(c.tag);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isVisible());
        // The count starts from the clear above, so it would also catch a fetch sent by opening
        // the smithy itself.
        EXPECT_EQ(sentOf("ob").size(), 1u);
        EXPECT_TRUE(RequestingSprite::hasRequestingSprite(target));

        // Updated again while the fetch runs: nothing more is sent.
        c.updateAgain(*scene);
        step();
        // Still one in total: the second update has to notice the running fetch and join its wait.
        EXPECT_EQ(sentOf("ob").size(), 1u);
        // The answer ends the wait.
        answer("eob", dataAnswer());
        step(2);
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(target));
    }
}

TEST_F(BuildingIronSmithLayerTest, TheDataFetchEndsOnItsRefusalOrTheTimeOut) {
    // The second round also checks the first. No fetch goes out while another is running, so the
    // single request counted after the time-out case needs the refused one to have ended properly.
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "time-out");
        CombineLayer* combine = scene->getCombineLayer();
        ASSERT_NE(combine, nullptr);
        transport.clear();
        combine->updateCombine();
        step();
        ASSERT_TRUE(RequestingSprite::hasRequestingSprite(combine));
        if (refused) {
            answer("eob", {{"response_status", 400}});
        } else {
            // The division gives whole seconds and the extra one steps past the limit: for a limit
            // of 30000 ms the clock moves 31 s.
            advance((RequestWait::kTimeoutMs / 1000) + 1);
        }
        step(2);
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(combine));
        // Neither ending makes the screen send the fetch again by itself.
        EXPECT_EQ(sentOf("ob").size(), 1u);
    }
}

TEST_F(BuildingIronSmithLayerTest, TheForgeStripShowsWhileForgingAndMovesTheListDown) {
    const std::string texts = engine::FileUtils::getInstance().getWritablePath() + "smithy_strip_texts.properties";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before loadPath reads it.
    std::ofstream(texts) << "B100002=Speed Up\n";
    LanguageConfig::getInstance()->loadPath(texts);
    // A running forge of equipment 801 with 300 s left. It has to be set before the screen opens,
    // as the strip is expected right after loading.
    forge(1, 801, 300);
    BuildingIronSmithLayer* smithy = openLoaded();
    ASSERT_NE(smithy, nullptr);
    engine::Widget* strip = smithy->getQueueWidget();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    // Heights count up from the bottom of the view, so the strip's lower edge lies one strip
    // height below the menu band, which puts its top right against the band.
    EXPECT_FLOAT_EQ(strip->getPositionY(), building_test::kViewHeight - menuBand() - BuildingIronSmithLayer::kQueueHeight);
    for (const char* hidden : {"Button_5", "Label_help", "ProgressBar_2"}) {
        EXPECT_FALSE(ui_get_child_widget(strip, hidden)->isVisible()) << hidden;
    }
    EXPECT_EQ(textOf(strip, "Label_10"), "EQ_SWORD");
    // The speed-up shows its text, not its key.
    EXPECT_EQ(smithy->getSpeedupButton()->getTitleText(), "Speed Up");
    // The bar shows the part already done: of 900 s in all, 300 are left, so 600 / 900 gives about
    // 66.7 percent. The tolerance leaves room for rounding.
    EXPECT_NEAR(ui_get_child_loadingbar(strip, "ProgressBar_1")->getPercent(), 600.0 / 900 * 100, 0.5);
    EXPECT_EQ(textOf(strip, "Label_11"), getTimestampDeviationString((building_test::kNow / 1000 + 300) * 1000, true));
    EXPECT_FLOAT_EQ(smithy->getItemsLayer()->getTopBorder(), menuBand() + BuildingIronSmithLayer::kQueueHeight);

    // The time left follows the clock.
    advance(60);
    step();
    // The end of the forge is still the same moment, but the expected text is worked out anew
    // after the clock moved, so it now stands for 300 - 60 = 240 s.
    EXPECT_EQ(textOf(strip, "Label_11"), getTimestampDeviationString((building_test::kNow / 1000 + 300) * 1000, true));

    // A queue that is not forging counts as none: the strip goes, the list moves up, the buttons take no taps.
    forge(2, 801, 300);
    // Changing the queue alone does not reach the open screen here; this notice tells it to look
    // at the queue again.
    engine::NotificationCenter::getInstance().postNotification("ui_equipment_forge_queue_updated", nullptr);
    step();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FLOAT_EQ(smithy->getItemsLayer()->getTopBorder(), menuBand());
    // The button still exists inside the hidden strip, so the tap is aimed at where it was.
    tapWidget(smithy->getCancelButton());
    EXPECT_EQ(confirmWindow(), nullptr);

    // A forge that starts while the screen is open brings it back.
    forge(1, 801, 300);
    engine::NotificationCenter::getInstance().postNotification("ui_equipment_forge_queue_updated", nullptr);
    step();
    // Checked on the pointer taken at the start: the strip is shown again, not built a second
    // time.
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FLOAT_EQ(smithy->getItemsLayer()->getTopBorder(), menuBand() + BuildingIronSmithLayer::kQueueHeight);
    picture_file::write(scene, "KC_SMITHY_PICTURE", "smithy");
}

TEST_F(BuildingIronSmithLayerTest, TheCancelAsksFirstThenWaitsOnTheDimmedButtonUntilItsAnswer) {
    forge(1, 801, 300);
    BuildingIronSmithLayer* smithy = openLoaded();
    ASSERT_NE(smithy, nullptr);
    ASSERT_NE(smithy->getCancelButton(), nullptr);

    tapWidget(smithy->getCancelButton());
    ASSERT_NE(confirmWindow(), nullptr);
    // Opening the confirmation must send nothing; the request leaves only with the yes.
    EXPECT_TRUE(sentOf("cef").empty());
    confirmYes();
    ASSERT_EQ(sentOf("cef").size(), 1u);
    EXPECT_EQ(sentOf("cef")[0].getParams().at("queueid").asInt(), 31);
    // An assert, because the next line reads the spinner and would fail on a null one.
    ASSERT_TRUE(waitingOnCancel(smithy));
    // The value lies 10000 below the largest 32-bit int, which keeps the spinner drawn above the
    // button's other children.
    EXPECT_EQ(smithy->getSpinner()->getLocalZOrder(), 2147473647);

    // The dimmed button takes no tap: no second confirmation, nothing sent.
    tapWidget(smithy->getCancelButton());
    EXPECT_EQ(confirmWindow(), nullptr);
    EXPECT_EQ(sentOf("cef").size(), 1u);

    // The answer ends the wait and hides the strip of the ended forge.
    answer("ecef", idleQueueAnswer());
    EXPECT_TRUE(idleCancel(smithy));
    // No update notice is posted by the test here, so handling the answer must itself bring the
    // strip up to date with the idle queue.
    EXPECT_FALSE(smithy->getQueueWidget()->isVisible());
    EXPECT_FLOAT_EQ(smithy->getItemsLayer()->getTopBorder(), menuBand());
}

TEST_F(BuildingIronSmithLayerTest, ACancelWaitEndsOnItsOwnRefusalOrTheTimeOutOnly) {
    forge(1, 801, 300);
    BuildingIronSmithLayer* smithy = openLoaded();
    ASSERT_NE(smithy, nullptr);
    // Only performs the two steps. Whether a wait really began is checked by the lines after each
    // call.
    const auto startCancel = [&] {
        tapWidget(smithy->getCancelButton());
        confirmYes();
    };
    startCancel();
    ASSERT_TRUE(waitingOnCancel(smithy));
    // The refusal of another request leaves the wait standing.
    answer("eob", {{"response_status", 400}});
    // A refusal counts only for the command it answers, so one for the data fetch must not free
    // the cancel button.
    EXPECT_TRUE(waitingOnCancel(smithy));
    answer("ecef", {{"response_status", 400}});
    EXPECT_TRUE(idleCancel(smithy));
    // A refused cancel changes nothing about the forge, so its strip stays.
    EXPECT_TRUE(smithy->getQueueWidget()->isVisible());

    // Unanswered, the wait ends after 30 s of server time, and a new cancel can go out.
    startCancel();
    ASSERT_TRUE(waitingOnCancel(smithy));
    // The two moves pin the limit from both sides: after 29 s the wait still stands, and after 29
    // + 1 = 30 s it is over.
    advance(29);
    EXPECT_TRUE(waitingOnCancel(smithy));
    advance(1);
    EXPECT_TRUE(idleCancel(smithy));
    startCancel();
    // The sent list is not cleared in this test, so the count takes in the refused cancel, the one
    // that timed out and the new one.
    EXPECT_EQ(sentOf("cef").size(), 3u);
}

TEST_F(BuildingIronSmithLayerTest, AConfirmationAcceptedAfterTheForgeEndedSendsNothing) {
    forge(1, 801, 300);
    BuildingIronSmithLayer* smithy = openLoaded();
    ASSERT_NE(smithy, nullptr);
    tapWidget(smithy->getCancelButton());
    ASSERT_NE(confirmWindow(), nullptr);
    // The queue ends behind the open window and no notice is posted, so accepting has to check the
    // queue again at that moment rather than rely on what held when the window opened.
    forge(0, 801, 300);
    confirmYes();
    EXPECT_TRUE(sentOf("cef").empty());
    EXPECT_FALSE(smithy->isCancelling());
}

TEST_F(BuildingIronSmithLayerTest, TheSpeedUpOpensTheChooserForTheForgeQueue) {
    forge(1, 801, 300);
    BuildingIronSmithLayer* smithy = openLoaded();
    ASSERT_NE(smithy, nullptr);
    tapWidget(smithy->getSpeedupButton());
    BoostLayer* boost = scene->getBoostLayer();
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->isVisible());
    EXPECT_EQ(boost->getQueueType(), BoostLayer::FORGE);
    EXPECT_EQ(boost->getTitleKey(), "201806");
    EXPECT_FALSE(boost->isKeepOpen());
    // The chooser must work on the very queue the data manager hands out, as the speed-up applies
    // to that one.
    EXPECT_EQ(boost->getQueue(), EquipmentDataManager::getInstance()->getEquipmentForgeQueue());
}

TEST_F(BuildingIronSmithLayerTest, TheSpinnerTurnsThirtyDegreesAFrameWithinAFullTurn) {
    forge(1, 801, 300);
    BuildingIronSmithLayer* smithy = openLoaded();
    ASSERT_NE(smithy, nullptr);
    tapWidget(smithy->getCancelButton());
    confirmYes();
    ASSERT_NE(smithy->getSpinner(), nullptr);
    // Set by hand because the frames since the confirmation may already have turned it. From 350
    // one frame gives 380, which wraps to 380 - 360 = 20.
    smithy->getSpinner()->setRotation(350);
    step();
    EXPECT_FLOAT_EQ(smithy->getSpinner()->getRotation(), 20);
}

// The same stage on a database that lacks the smithy's description row. It inherits the helpers
// but none of the tests, since each TEST_F belongs to the fixture it names.
class SmithyWithoutDescriptionTest : public BuildingIronSmithLayerTest {
protected:
    // The pointer stays good because the string behind it is static and constant.
    const char* database() const override { return kDatabase.c_str(); }
    static inline const std::string kDatabase = [] {
        std::string tables = smithy_test::kSmithyDatabase;
        // Must match the row in the smithy database to the character, with its leading spaces and
        // the line end, so a change there has to be repeated here.
        const std::string row = R"(    <row id="101400" name="N_SMITHY" icon="icon_smithy" des_fuction="F_SMITHY"/>)"
                                "\n";
        // If the row is not found, find() gives npos and erase() throws. That happens while
        // statics are set up, so the whole test program stops before its first test.
        tables.erase(tables.find(row), row.size());
        return tables;
    }();
};

TEST_F(SmithyWithoutDescriptionTest, TheListStaysEmptyAndTakesNoTaps) {
    // The frame needs the description itself; the smithy's layer stands alone here.
    BuildingIronSmithLayer* smithy = BuildingIronSmithLayer::create();
    ASSERT_NE(smithy, nullptr);
    scene->addChild(smithy, 7777);
    // The priority is set before the layer joins the touch chain, and the same number takes it out
    // again at the end.
    smithy->setTouchChainPriority(7777);
    scene->addTouchChainNode(smithy);
    smithy->updateBuilding(store()->getBuilding(smithy_test::kSmithy));
    sheetsLoaded();
    BuildingIronSmithItemsLayer* items = smithy->getItemsLayer();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getTipWidget(), nullptr);
    // Without the description there is no tip, and without the tip no rows are laid out, though
    // the sheets did load and the items layer exists.
    EXPECT_TRUE(items->getRows().empty());
    transport.clear();
    // A fixed point, because there is no row to aim at.
    tap(320, 600);
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_EQ(scene->getChildByTag(screen_tag::kRecipeCategoryLayer), nullptr);
    // Leaves the touch chain first, while the scene still holds the layer. Removing it from its
    // parent may free it.
    scene->removeTouchChainNode(7777);
    smithy->removeFromParent();
}

}  // namespace

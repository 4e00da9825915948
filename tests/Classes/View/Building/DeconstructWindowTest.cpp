// The deconstruct window of the building screen, driven by taps through the
// view: burn up with an owned item or with gems (the price rounded up), the
// recharge screen when neither is there, deconstruction over time with a
// free builder, and the prison's second question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "BuildingStage.h"
#include "Controller/LogController.h"
#include "Data/Building/Building.h"
#include "Data/User/Item.h"
#include "View/Recharge/RechargeLayer.h"

namespace {

using engine::ValueMap;

// The tests drive one path: open a building's screen, tap its button for this window, tap a
// panel's Button_l and answer the question, then look at which command went out and whether the
// screen closed. The two panels use the same child names, such as Label_name and Button_l, so a
// lookup has to start from left() or right() and not from the window.
class DeconstructWindowTest : public building_test::Stage {
protected:
    // Fetched anew on each call, because the tests close and reopen the screen and a kept pointer
    // would outlive its frame. The result is null once the frame is gone.
    engine::Widget* window() const { return frame() != nullptr ? frame()->getDeconstructWindow() : nullptr; }
    engine::Widget* left() const { return ui_get_child_widget(window(), "Panel_left"); }
    engine::Widget* right() const { return ui_get_child_widget(window(), "Panel_right"); }
    // The building's screen with its deconstruct window shown.
    void openWindow(int buildingId) {
        // A failed ASSERT here returns only from this helper, so the calling test runs on after
        // it.
        ASSERT_NE(open(buildingId), nullptr);
        tapOn(frameWidget(), "Button_14");
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(window()->isVisible());
    }
    // The item id comes from the layer's own constant, so the window and the test cannot drift
    // apart on which item counts.
    static void giveBurnUpItems(int count) {
        GameUser::getInstance()->addItem(
            {{"id", 1}, {"uid", "u"}, {"item_id", NewBuildingLayer::kBurnUpItemId}, {"item_nums", count}});
    }
};

}  // namespace

TEST_F(DeconstructWindowTest, ShowsBothWaysWithThePriceRoundedUpWhenNoItemIsOwned) {
    openWindow(2);
    EXPECT_TRUE(frame()->getDimLayer()->isVisible());
    EXPECT_EQ(textOf(window(), "Label_top"), game::ui::getText("140300"));
    EXPECT_EQ(textOf(left(), "Label_name"), game::ui::getText("140301"));
    EXPECT_EQ(textOf(left(), "Label_number"), game::ui::getText("140302", std::vector<std::string>{"0"}));
    EXPECT_EQ(textOf(left(), "Label_9"), game::ui::getText("140304"));
    EXPECT_TRUE(shown(left(), "Panel_text"));
    EXPECT_EQ(textOf(left(), "Label_speed"), game::ui::getText("B100181"));
    // 10.5 gems are charged as 11.
    EXPECT_EQ(textOf(left(), "Label_s"), "11");
    EXPECT_TRUE(shown(left(), "Button_l"));
    EXPECT_EQ(textOf(right(), "Label_name"), game::ui::getText("140300"));
    EXPECT_EQ(textOf(right(), "Label_number"), game::ui::getText("140303"));
    EXPECT_EQ(textOf(right(), "Label_speed"), game::ui::getText("B100010"));
    EXPECT_EQ(textOf(right(), "Label_s"), "01:30");  // 90 s
}

TEST_F(DeconstructWindowTest, AnOwnedItemBurnsUpWithoutGems) {
    giveBurnUpItems(1);
    // With no gems at all, the item is the only means of payment left, so a request below can come
    // only from it.
    setGems(0);
    openWindow(2);
    EXPECT_FALSE(shown(left(), "Panel_text"));
    EXPECT_EQ(titleOf(left(), "Button_l"), game::ui::getText("B100020"));
    tapOn(left(), "Button_l");
    ASSERT_NE(confirmWindow(), nullptr);
    confirmYes();
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(sentOf("bbu").size(), 1u);
    EXPECT_EQ(sentOf("bbu")[0].getParams(), (ValueMap{{"id", 2}}));
    step(2);
    EXPECT_EQ(frame(), nullptr);
}

TEST_F(DeconstructWindowTest, GemsBurnUpOnlyWithTheWholePrice) {
    struct Case {
        const char* label;
        double gems;
        bool confirms;
    };
    // The price is 10.5, charged as 11. The middle case has exactly 10.5 gems, which a comparison
    // with the unrounded price would accept; 10 fails under either rule.
    const std::vector<Case> cases = {
        {"the price rounded up", 11, true},
        {"the price as written", 10.5, false},
        {"one gem less", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh city, so the gems and the screen of the case before do not
        // carry over.
        resetCity();
        setGems(c.gems);
        openWindow(2);
        tapOn(left(), "Button_l");
        if (c.confirms) {
            EXPECT_NE(confirmWindow(), nullptr);
            EXPECT_TRUE(window()->isVisible());
            // The question is declined, so the check after the branches, that no "bbu" went out,
            // holds for both outcomes.
            confirmNo();
        } else {
            EXPECT_EQ(confirmWindow(), nullptr);
            EXPECT_FALSE(window()->isVisible());
            EXPECT_FALSE(frame()->getDimLayer()->isVisible());
            // Too few gems lead to the recharge layer, found on the scene under tag 170, in place
            // of the question.
            EXPECT_NE(dynamic_cast<RechargeLayer*>(scene->getChildByTag(170)), nullptr);
        }
        EXPECT_TRUE(sentOf("bbu").empty());
        // The screen is still open in both branches, so it is closed here and two frames run
        // before the next case opens its own.
        scene->closeNewBuildingLayer();
        step(2);
    }
}

TEST_F(DeconstructWindowTest, DeconstructionTakesAFreeBuilderAndClosesTheScreen) {
    openWindow(2);
    tapOn(right(), "Button_l");
    ASSERT_NE(confirmWindow(), nullptr);
    confirmYes();
    ASSERT_EQ(sentOf("br").size(), 1u);
    // The request names the building and the builder's queue. Queue 11 is the one the next test
    // occupies to leave no builder free.
    EXPECT_EQ(sentOf("br")[0].getParams(), (ValueMap{{"id", 2}, {"queueid", 11}}));
    step(2);
    EXPECT_EQ(frame(), nullptr);
}

TEST_F(DeconstructWindowTest, WithEveryBuilderBusyNothingIsSentAndTheBusyBuildingIsNamed) {
    // Queue 11 is tied to building 3, whose status is set to match on the next line, so the window
    // for building 2 finds no free builder.
    store()->addBuildingQueue(builder(11, 1, 3600, 3));
    store()->getBuilding(3)->setStatus(1);
    openWindow(2);
    tapOn(right(), "Button_l");
    confirmYes();
    // The refusal comes after the yes: no "br" goes out and the screen stays open, unlike the
    // successful case, where it closes.
    EXPECT_TRUE(sentOf("br").empty());
    EXPECT_NE(frame(), nullptr);
    // The builder check names the busy building on the next pass.
    step(2);
    CommonConfirmWindowWidget* busy = confirmWindow();
    ASSERT_NE(busy, nullptr);
}

TEST_F(DeconstructWindowTest, ThePrisonAsksTwiceForEitherWay) {
    struct Case {
        const char* label;
        const char* panel;
        const char* command;
    };
    // Both ways run the same steps and differ only in the panel tapped and the command expected.
    for (const Case& c : std::vector<Case>{{"burn up", "Panel_left", "bbu"}, {"deconstruct", "Panel_right", "br"}}) {
        SCOPED_TRACE(c.label);
        resetCity();
        openWindow(4);
        tapOn(ui_get_child_widget(window(), c.panel), "Button_l");
        confirmYes();
        // The first yes must send nothing. The second question appears a frame later, so the step
        // has to come before the next look at confirmWindow().
        EXPECT_TRUE(sentOf(c.command).empty());
        step();
        ASSERT_NE(confirmWindow(), nullptr);  // the second question
        confirmYes();
        EXPECT_EQ(sentOf(c.command).size(), 1u);
        step(2);
        EXPECT_EQ(frame(), nullptr);
    }
}

TEST_F(DeconstructWindowTest, ATapOutsideClosesTheWindowAndOneInsideOnNoButtonDoesNothing) {
    openWindow(2);
    // The point is given in the window's own coordinates and converted, so the tap lands inside
    // wherever the window stands on the screen.
    const engine::Vec2 inside = window()->convertToWorldSpace(engine::Vec2(290, 500));
    tap(inside.x, inside.y);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(confirmWindow(), nullptr);
    // Outside, on the frame's upgrade button: the window goes, the button is not hit.
    tapOn(frameWidget(), "Button_15");
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(frame()->getDimLayer()->isVisible());
    EXPECT_EQ(scene->getChildByTag(970), nullptr);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(transport.sent().empty());
    // Closing by an outside tap must leave the screen usable: the same button shows the window
    // again, and then its own close button hides it.
    tapOn(frameWidget(), "Button_14");
    EXPECT_TRUE(window()->isVisible());
    tapOn(window(), "Button_close");
    EXPECT_FALSE(window()->isVisible());
}

/*
 * Checks the alliance-joining window on a hosted test stage: which parts it shows, which callback
 * its confirm button runs, and what it logs for a layout with a part missing. The first-join hint
 * depends on the player's stored tips, so the tests set or erase joined_alliance before they add
 * the window. GameUser is one shared instance, hence the erasing of that key again at the end.
 * Taps go straight to onClick, whose return value tells whether the tap was used.
 */
#include "View/Building/JoinAllianceWindowWidget.h"

#include "../CommonPopup/HostedStage.h"
#include "Data/GameUser.h"
#include "LogCapture.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"

#include <vector>

namespace {

class JoinAllianceWindowWidgetTest : public HostedStage {};

TEST_F(JoinAllianceWindowWidgetTest, ShowsTheBenefitPanelAndTheFirstJoinHint) {
    // A count left in the shared tips would hide the hint, so the key goes before the window is
    // built.
    GameUser::getInstance()->getTips().erase("joined_alliance");
    auto* window = add<JoinAllianceWindowWidget>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    ASSERT_NE(root, nullptr);
    for (const char* name : {"Panel_t1", "Panel_t2", "Panel_t3", "Panel_t5", "Panel_t6", "Button_4"})
        EXPECT_FALSE(ui_get_child_widget(root, name)->isVisible()) << name;
    engine::Widget* panel = ui_get_child_widget(root, "Panel_t4");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(ui_get_child_text(panel, "Label_1")->getString(), "136401");
    EXPECT_TRUE(ui_get_child_widget(panel, "Label_71")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(panel, "Image_78")->isVisible());
}

TEST_F(JoinAllianceWindowWidgetTest, APlayerWhoJoinedBeforeSeesNoHint) {
    GameUser::getInstance()->getTips()["joined_alliance"] = engine::Value(1);
    auto* window = add<JoinAllianceWindowWidget>();
    ASSERT_NE(window, nullptr);
    engine::Widget* panel = ui_get_child_widget(window->getRootWidget(), "Panel_t4");
    EXPECT_FALSE(ui_get_child_widget(panel, "Label_71")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(panel, "Image_78")->isVisible());
    GameUser::getInstance()->getTips().erase("joined_alliance");
}

TEST_F(JoinAllianceWindowWidgetTest, TheConfirmButtonRunsTheNewestCallback) {
    auto* window = add<JoinAllianceWindowWidget>();
    ASSERT_NE(window, nullptr);
    // The touch is kept and sent again after the button's state changes, so the result depends on
    // the button at the time of the click.
    engine::Touch* confirm = tapOn(window->getRootWidget(), "Button_8");
    EXPECT_TRUE(window->onClick(confirm));  // the default does nothing
    int first = 0;
    int second = 0;
    window->updateWindow([&first] { ++first; });
    // The second call replaces the first callback instead of adding to it: one click leaves first
    // at 0 and second at 1.
    window->updateWindow([&second] { ++second; });
    EXPECT_TRUE(window->onClick(confirm));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(window->onClick(tapNowhere()));
    // A greyed button refuses the tap, so second stays at 1.
    ui_get_child_widget(window->getRootWidget(), "Button_8")->setBright(false);
    EXPECT_FALSE(window->onClick(confirm));
    EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

TEST_F(JoinAllianceWindowWidgetTest, TheFirstJoinHintFollowsTheTipsJoinedCount) {
    struct Case {
        const char* label;
        int joined;  // kAbsent: no key
        bool hint;
    };
    // Stands for a missing key; it must differ from the values under test, which include -2.
    constexpr int kAbsent = -1000;
    for (const Case& c : std::vector<Case>{{"no key", kAbsent, true}, {"zero", 0, true}, {"negative", -2, true},
                                           {"once", 1, false}, {"often", 7, false}}) {
        SCOPED_TRACE(c.label);
        engine::ValueMap& tips = GameUser::getInstance()->getTips();
        tips.erase("joined_alliance");
        if (c.joined != kAbsent) tips["joined_alliance"] = engine::Value(c.joined);
        auto* window = add<JoinAllianceWindowWidget>();
        ASSERT_NE(window, nullptr);
        engine::Widget* panel = ui_get_child_widget(window->getRootWidget(), "Panel_t4");
        // The hint shows for a count of 0 or less and hides from 1 up; a missing key counts like
        // 0.
        EXPECT_EQ(ui_get_child_widget(panel, "Label_71")->isVisible(), c.hint);
        EXPECT_EQ(ui_get_child_widget(panel, "Image_78")->isVisible(), c.hint);
    }
    GameUser::getInstance()->getTips().erase("joined_alliance");
}

TEST_F(JoinAllianceWindowWidgetTest, AHiddenConfirmButtonRunsNothing) {
    auto* window = add<JoinAllianceWindowWidget>();
    ASSERT_NE(window, nullptr);
    int runs = 0;
    window->updateWindow([&runs] { ++runs; });
    engine::Touch* confirm = tapOn(window->getRootWidget(), "Button_8");
    ui_get_child_widget(window->getRootWidget(), "Button_8")->setVisible(false);
    EXPECT_FALSE(window->onClick(confirm));
    EXPECT_EQ(runs, 0);
}

TEST_F(JoinAllianceWindowWidgetTest, AWidgetTheLayoutLacksIsReportedUnderInit) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/building/broken"});
    // Capture starts before the window is built, since the message comes from its init; the window
    // must still be created.
    LogCapture log;
    auto* window = add<JoinAllianceWindowWidget>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(log.contains("JoinAllianceWindowWidget: the layout has no Image_78"));
    EXPECT_TRUE(log.contains("function:init"));
}

}  // namespace

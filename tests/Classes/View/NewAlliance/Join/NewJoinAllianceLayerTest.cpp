// The join-alliance screen: its three tabs, each made on first use and kept,
// the late sprite sheet, and the welcome after a creation.

#include "AllianceJoinStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainSceneRegistry.h"
#include "View/Main/PopupLayer.h"
#include "View/NewAlliance/Join/NewAllianceSearchLayer.h"
#include "View/NewAlliance/Join/NewCreateAllianceScrollLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Opens the join-alliance screen through the scene, posts the image-loaded event by hand so that
// the tabs get built, then taps the tab bar and reads the frame's layers back. Opening and event
// are separate steps, so a test can inspect the frame, or close it, between the two. The tab
// layers belong to one frame that stays open until it is closed, so several tests compare pointers
// to tell a kept layer from a new one. The welcome test also fills AllianceDataManager first and
// follows the window's button to the alliance home.
class NewJoinAllianceLayerTest : public AllianceJoinStage {
protected:
    // Does not post the sheet event, so a test that needs the tabs calls sheetLoaded() next. The
    // result is null when no screen carries the tag or it has another type, hence the assertion
    // after the call.
    NewJoinAllianceLayer* open(bool showJoinWindow = true) {
        scene->showNewJoinAllianceLayer(showJoinWindow);
        frames();
        return dynamic_cast<NewJoinAllianceLayer*>(screenAt(screen_tag::kNewJoinAllianceLayer));
    }
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
    }
    // The bright button of the tab bar; "" when none or more than one.
    static std::string brightTab(NewJoinAllianceLayer* join) {
        std::string bright;
        for (const char* name : {"Button_3", "Button_4", "Button_5"}) {
            engine::Widget* button = ui_get_child_widget(join->getTabBar(), name);
            if (button == nullptr || !button->isBright()) continue;
            // A second bright button ends the search with "", so a tab left bright by mistake
            // fails the comparison too: Button_3 and Button_4 both bright give "", not "Button_4".
            if (!bright.empty()) return "";
            bright = name;
        }
        return bright;
    }
    // Being shown takes both the visible flag and the touch chain; the negative form holds as soon
    // as one of the two is off.
    static bool shown(TouchChainNode* screen) {
        return screen != nullptr && screen->isVisible() && screen->isTouchChainEnabled();
    }
    CommonAlertWindowWidget* alert() const {
        PopupLayer* popup = scene->getPopupLayer();
        // The list is tested for emptiness first because back() on an empty container is
        // undefined.
        if (popup == nullptr || popup->getWindows().empty()) return nullptr;
        return dynamic_cast<CommonAlertWindowWidget*>(popup->getWindows().back());
    }
};

TEST_F(NewJoinAllianceLayerTest, TheTabsWaitForTheSheetThenTheFindTabOpensWithTheFlag) {
    // Opened directly and not through open(), so that no frame runs before the checks below read
    // the first state.
    scene->showNewJoinAllianceLayer(false);
    auto* join = dynamic_cast<NewJoinAllianceLayer*>(screenAt(screen_tag::kNewJoinAllianceLayer));
    ASSERT_NE(join, nullptr);
    // Before the sheet: the background only, no tab, no tap handled.
    EXPECT_EQ(join->getTabBar(), nullptr);
    EXPECT_EQ(join->getSearchLayer(), nullptr);
    EXPECT_FALSE(join->onClick(nullptr));

    sheetLoaded();
    ASSERT_NE(join->getTabBar(), nullptr);
    const std::pair<const char*, const char*> titles[] = {
        {"Button_3", "135023"}, {"Button_4", "B100061"}, {"Button_5", "B100073"}};
    for (const auto& [name, key] : titles) {
        auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(join->getTabBar(), name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_EQ(button->getTitleText(), text(key)) << name;
    }
    EXPECT_EQ(brightTab(join), "Button_4");
    ASSERT_NE(join->getSearchLayer(), nullptr);
    // The search layer is made only after the sheet, so the false given at opening must have been
    // kept by the frame until now.
    EXPECT_FALSE(join->getSearchLayer()->isShowJoinAllianceWindow());
    EXPECT_TRUE(shown(join->getSearchLayer()));
    EXPECT_EQ(join->getCreateLayer(), nullptr);
    EXPECT_EQ(join->getInvitationLayer(), nullptr);
}

TEST_F(NewJoinAllianceLayerTest, ATapSelectsItsTabAndKeepsTheOthersHidden) {
    NewJoinAllianceLayer* join = open();
    ASSERT_NE(join, nullptr);
    sheetLoaded();
    // One height serves the three tabs: the screen less the resource menu and the two fixed
    // amounts.
    const float height = kHeight - getUIResourceMenuHeight() - 86 - 54;
    struct Case {
        const char* button;
        int order;
    };
    // Button_4 is already selected when the loop starts, so the first two taps each make a new
    // layer and the last two return to layers that exist.
    const Case cases[] = {{"Button_3", 100}, {"Button_5", 102}, {"Button_4", 101}, {"Button_3", 100}};
    NewCreateAllianceScrollLayer* firstCreate = nullptr;
    for (const Case& c : cases) {
        tap(join->getTabBar(), c.button);
        EXPECT_EQ(brightTab(join), c.button);
        // Read again after each tap, because a layer stays null until its tab is first selected.
        // The order here must follow the order numbers: 102 - 100 = 2 picks the invitation layer.
        TouchChainNode* screens[] = {join->getCreateLayer(), join->getSearchLayer(), join->getInvitationLayer()};
        const int selected = c.order - 100;
        ASSERT_NE(screens[selected], nullptr) << c.button;
        EXPECT_TRUE(shown(screens[selected])) << c.button;
        // Drawing order and touch priority carry the same number, so the tab drawn in front is
        // also ranked by that number for touches.
        EXPECT_EQ(screens[selected]->getLocalZOrder(), c.order);
        EXPECT_EQ(screens[selected]->getTouchChainPriority(), c.order);
        EXPECT_EQ(screens[selected]->getContentSize(), engine::Size(kWidth, height));
        EXPECT_EQ(screens[selected]->getParent(), join);
        for (int other = 0; other < 3; ++other) {
            // After the first tap the invitation layer is still null, which counts as hidden.
            if (other != selected && screens[other] != nullptr) { EXPECT_FALSE(shown(screens[other])) << c.button; }
        }
    }
    // The create screen made on the first tap is the one shown again.
    firstCreate = join->getCreateLayer();
    // The loop ended on Button_3, so this tap hits the tab that is already selected; it must
    // neither rebuild the layer nor dim the button.
    tap(join->getTabBar(), "Button_3");
    EXPECT_EQ(join->getCreateLayer(), firstCreate);
    EXPECT_EQ(brightTab(join), "Button_3");
}

TEST_F(NewJoinAllianceLayerTest, ASecondOpeningReusesTheFrameAndItsSearchScreen) {
    NewJoinAllianceLayer* join = open(true);
    ASSERT_NE(join, nullptr);
    sheetLoaded();
    NewAllianceSearchLayer* search = join->getSearchLayer();
    ASSERT_NE(search, nullptr);
    // The frame is still open, so a second request with the other flag gives back the same
    // pointer.
    EXPECT_EQ(open(false), join);
    EXPECT_EQ(join->getSearchLayer(), search);
    EXPECT_TRUE(search->isShowJoinAllianceWindow()) << "the flag reaches only a search screen made later";
    // The frame itself takes the new false while its search layer keeps the true it was made with,
    // so the two flags may differ.
    EXPECT_FALSE(join->isShowJoinAllianceWindow());
}

TEST_F(NewJoinAllianceLayerTest, ClosingBeforeTheSheetBuildsNothingLater) {
    scene->showNewJoinAllianceLayer(true);
    ASSERT_NE(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr);
    // Removed at once, before the load's completion reaches the frame.
    scene->doCloseLayer(screen_tag::kNewJoinAllianceLayer);
    // The event now arrives with the frame gone, and must not bring it back.
    sheetLoaded();
    EXPECT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr);
    // A new opening builds a new frame that gets its own tabs.
    scene->showNewJoinAllianceLayer(true);
    auto* again = dynamic_cast<NewJoinAllianceLayer*>(screenAt(screen_tag::kNewJoinAllianceLayer));
    ASSERT_NE(again, nullptr);
    // The event posted earlier does not count for this frame: its bar stays null until the event
    // comes again.
    EXPECT_EQ(again->getTabBar(), nullptr);
    sheetLoaded();
    EXPECT_NE(again->getSearchLayer(), nullptr);
}

TEST_F(NewJoinAllianceLayerTest, TheWelcomeNamesTheNewAllianceRawAndLeadsHome) {
    struct Case {
        const char* shortName;
        const char* name;
        std::string shown;
    };
    // A short name goes in brackets before the name, and an empty one leaves no "()" behind. The
    // {0} inside the first name must survive being inserted into a text that takes an argument
    // itself.
    const Case cases[] = {{"IRN", "Iron {0} Wolves", "(IRN)Iron {0} Wolves"}, {"", "Iron", "Iron"}};
    for (const Case& c : cases) {
        AllianceDataManager::getInstance()->resetAllData();
        // The member record points to alliance a42, and the record added next supplies the names
        // for that id. The reset before it keeps the previous round's names out.
        AllianceDataManager::getInstance()->addMemberInfo({{"id", "lord-1"}, {"alliance_id", "a42"}, {"privilege", 5}});
        AllianceDataManager::getInstance()->addAlianceData(
            {{"id", "a42"}, {"name", c.name}, {"short_name", c.shortName}});
        NewJoinAllianceLayer* join = open();
        ASSERT_NE(join, nullptr);
        sheetLoaded();
        join->showWelcomeWindow();
        frames();
        CommonAlertWindowWidget* window = alert();
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(ui_get_child_text(window->getRootWidget(), "Label_text")->getString(),
                  ui_get_string_with_arg_1("W400001", c.shown));
        // The button closes the join screen and opens the home, so the next round's open() has to
        // build a new frame.
        tapNode(window->getOkButton());
        frames();
        EXPECT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr) << c.name;
        EXPECT_NE(dynamic_cast<NewAllianceLayer*>(screenAt(screen_tag::kNewAllianceLayer)), nullptr) << c.name;
    }
}

TEST_F(NewJoinAllianceLayerTest, NoWelcomeWhileTheAllianceHasNoId) {
    NewJoinAllianceLayer* join = open();
    ASSERT_NE(join, nullptr);
    // This test adds no alliance record, so the call must show no window and leave the join screen
    // open.
    join->showWelcomeWindow();
    frames();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), join);
}

}  // namespace

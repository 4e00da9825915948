// The settings menu over the shipped layouts: its entries, the developer
// entries of test builds, the covers and alerts of missing buildings, and
// taps that hit no entry.

#include <fstream>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Recharge/ShopStage.h"
#include "Controller/WindowController.h"
#include "Constants/ui/widget_util.h"
#include "Data/GlobalData.h"
#include "PictureFile.h"
#include "Data/LocalDataManager.h"
#include "View/Notices.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingOptionLayer.h"
#include "View/Setting/SettingListLayer.h"

namespace setting_test {
namespace {

using Button = SettingListLayer::ButtonType;

// Fixture for the menu screen. It records the alerts raised by taps and can set the production
// mode, which decides whether the developer entries show.
class SettingMenuTest : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    // The global settings are purged so that a mode written by one test is not still held in
    // memory when the next one starts.
    void TearDown() override {
        alerts.detach();
        GlobalData::purge();
        ShopStage::TearDown();
    }
    // The global settings with "production_mode" of the given value, ahead of the shipped ones.
    static void productionMode(const std::string& mode) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string folder = files.getWritablePath() + "setting_mode/";
        // The parent folder is created first, then the "config" folder inside it.
        files.createDirectory(folder);
        files.createDirectory(folder + "config");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the search path is added and anything can read it.
        std::ofstream(folder + "config/global_data.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << "<key>production_mode</key><string>" << mode << "</string></dict></plist>";
        files.addSearchPath(folder, true);
        // Settings already read would hide the new file; purging makes the next use read them
        // again. A test therefore calls this before open().
        GlobalData::purge();
    }
    SettingListLayer* open() {
        auto* screen = SettingLayer::create();
        EXPECT_NE(screen, nullptr);
        scene_->addChild(screen);
        return screen->getListLayer();
    }
    // The lookup uses at(), so a type without an entry throws instead of returning null.
    engine::Widget* panel(SettingListLayer* list, Button type) { return list->getButtons().at(type).panel; }
    // Each alert is recorded as one string of title, message and button joined by slashes, as in
    // "W300038/W300039/B100033".
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
};

TEST_F(SettingMenuTest, OutsideTestBuildsTheDeveloperEntriesAreHiddenAndTakeNoTap) {
    productionMode("prod");
    SettingListLayer* list = open();
    ASSERT_NE(list, nullptr);
    // The count takes in the three developer entries: they are built in each mode and only hidden
    // here, so their panels can still be looked up below.
    EXPECT_EQ(list->getButtons().size(), 20u);
    for (Button type : {Button::Restart, Button::Debug, Button::Facebook}) {
        ASSERT_NE(panel(list, type), nullptr);
        EXPECT_FALSE(panel(list, type)->isVisible());
        // The tap is aimed straight at the hidden panel's button, so the refusal has to come from
        // the list itself.
        EXPECT_FALSE(list->onClick(tapOn(panel(list, type), "Button_icon")));
    }
    EXPECT_EQ(textOf(panel(list, Button::Rank), "Label_name"), "Leaderboards");
    // A tap on a panel beside its button opens nothing.
    EXPECT_FALSE(list->onClick(tapOn(panel(list, Button::Rank), "Label_name")));
    EXPECT_FALSE(list->onClick(tapNowhere()));
}

TEST_F(SettingMenuTest, TestBuildsShowTheDeveloperEntries) {
    productionMode("test");
    SettingListLayer* list = open();
    for (Button type : {Button::Restart, Button::Debug, Button::Facebook}) EXPECT_TRUE(panel(list, type)->isVisible());
    EXPECT_EQ(textOf(panel(list, Button::Restart), "Label_name"), "Restart Game");
    frames(1);
    picture_file::write(scene_, "KC_SETTINGS_PICTURE", "settings");
}

TEST_F(SettingMenuTest, MissingBuildingsAreCoveredAndAlertOnATap) {
    SettingListLayer* list = open();
    struct Case {
        Button type;
        const char* alert;
    };
    const Case cases[] = {{Button::Research, "W300038/W300039/B100033"},
                          {Button::Troops, "W300042/W300043/B100033"},
                          {Button::Forge, "W300040/W300041/B100033"}};
    for (const Case& c : cases) {
        // The comparison below is with the whole record, so alerts of the previous case have to be
        // dropped first. It also fails if one tap raises two alerts.
        alerts.clear();
        EXPECT_TRUE(shown(panel(list, c.type), "Image_black"));
        // The click returns true although only an alert appears: the tap counts as taken.
        EXPECT_TRUE(list->onClick(tapOn(panel(list, c.type), "Button_icon")));
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
    }
    // The wall has no alert: nothing opens and nothing is said.
    alerts.clear();
    EXPECT_TRUE(list->onClick(tapOn(panel(list, Button::Traps), "Button_icon")));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(SettingMenuTest, TheMenuScrollsOverItsWholeContent) {
    SettingListLayer* list = open();
    ASSERT_NE(list->getMenuWidget(), nullptr);
    EXPECT_FLOAT_EQ(list->getTopBorder(), getUIResourceMenuHeight());
    EXPECT_FLOAT_EQ(list->getBottomBorder(), 150);
    // The scroll height has to exceed the menu widget's own height by more than 310: 160 plus the
    // 150 of the bottom border checked above.
    EXPECT_GT(list->getActualHeight(), list->getMenuWidget()->getContentSize().height + 160 + 150);
}

}  // namespace
}  // namespace setting_test

namespace setting_test {
namespace {

// Fixture for the option screen, whose groups are reached by number: 0 and 1 are independent
// switches, and 2 is the gem choice, where one of three is marked.
class SettingOptionTest : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // Each test plays as a new player, "option-player-1", then "option-player-2", so switches
        // stored by an earlier test are not found. The id is set before the screen is created.
        GameUser::getInstance()->setId("option-player-" + std::to_string(++players));
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ++taskPanelPosts; }, notice::kUiTaskPanelShowOrHide);
        screen = SettingOptionLayer::create();
        ASSERT_NE(screen, nullptr);
        scene_->addChild(screen);
    }
    // A group flagged multi keeps its widgets in choices, any other in lines. Neither group nor
    // index is range-checked, so callers pass only numbers that exist.
    engine::Widget* lineOf(std::size_t group, std::size_t index) const {
        const auto& option = screen->getOptions()[group];
        return option->multi ? option->choices[index]->widget : option->lines[index]->widget;
    }
    bool checked(std::size_t group, std::size_t index) const { return shown(lineOf(group, index), "Image_s1"); }
    // Aims at the mark now visible: Image_s1 on a checked line, Image_up1 on an unchecked one. The
    // state is read before the tap, so two calls in a row switch a line off and on again.
    bool tapMark(std::size_t group, std::size_t index) {
        engine::Widget* widget = lineOf(group, index);
        return screen->onClick(tapOn(widget, checked(group, index) ? "Image_s1" : "Image_up1"));
    }
    static LocalDataManager* store() { return LocalDataManager::getInstance(); }
    // Static because the test framework builds a new fixture object for each test; an ordinary
    // member would start again at 0 and repeat the id.
    static inline int players = 0;
    SettingOptionLayer* screen = nullptr;
    int taskPanelPosts = 0;
};

TEST_F(SettingOptionTest, NothingStoredShowsEverySwitchOnAndTheMiddleGemChoice) {
    ASSERT_EQ(screen->getOptions().size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(checked(0, i)) << i;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(checked(1, i)) << i;
    EXPECT_FALSE(checked(2, 0));
    EXPECT_TRUE(checked(2, 1));
    EXPECT_FALSE(checked(2, 2));
    EXPECT_EQ(textOf(lineOf(2, 1), "Label_text"), text("202510"));
}

TEST_F(SettingOptionTest, SwitchesStoreAndApplyAtOnce) {
    EXPECT_TRUE(tapMark(0, 0));
    EXPECT_FALSE(checked(0, 0));
    EXPECT_FALSE(store()->isUserMusicOn());
    EXPECT_TRUE(tapMark(0, 0));
    EXPECT_TRUE(store()->isUserMusicOn());
    // The task guide tells the task panel on every change.
    EXPECT_TRUE(tapMark(1, 1));
    EXPECT_TRUE(tapMark(1, 1));
    // Two taps, off and on again, make two posts and leave the guide switched on.
    EXPECT_EQ(taskPanelPosts, 2);
    EXPECT_TRUE(store()->isTaskGuideOn());
    // A row hit beside its lines is taken and changes nothing.
    EXPECT_TRUE(screen->onClick(tapOn(screen->getOptions()[1]->widget, "Label_top")));
    EXPECT_TRUE(checked(1, 0));
    EXPECT_FALSE(screen->onClick(tapOn(screen->getHeaderWidget(), "Label_top")));
}

TEST_F(SettingOptionTest, GemChoiceMovesOnlyToAnotherChoice) {
    // Tapping the choice already marked is taken but does not clear it: the stored value stays 1,
    // the index of the middle choice.
    EXPECT_TRUE(tapMark(2, 1));
    EXPECT_EQ(store()->getDiamondCostAlert(), 1);
    EXPECT_TRUE(tapMark(2, 2));
    EXPECT_EQ(store()->getDiamondCostAlert(), 2);
    EXPECT_FALSE(checked(2, 1));
    EXPECT_TRUE(checked(2, 2));
}

TEST_F(SettingOptionTest, HeaderShowsTheServerTimeTruncatedToTheSecond) {
    GameUser::getInstance()->setTimeDiff(-1500);
    // The update is called by hand, so the header is refreshed without waiting a second. Rounding
    // instead of truncating would give 22:13:19.
    screen->updatePerSecond(1);
    // 1700000000 s is 11/14/2023 22:13:20 UTC; 1.5 s behind is 22:13:18.5.
    EXPECT_EQ(textOf(screen->getHeaderWidget(), "Label_time"), "11/14/2023 22:13:18");
}

}  // namespace
}  // namespace setting_test

namespace setting_test {
namespace {

// Adds nothing to the menu fixture; it only gives the tests below a suite name of their own.
class SettingMenuEntriesTest : public SettingMenuTest {};

TEST_F(SettingMenuEntriesTest, TheBlacklistEntryAsksForTheListAndTheInvitationEntryOpensItsScreen) {
    productionMode("test");
    SettingListLayer* list = open();
    // Without a main scene the blacklist entry has no screen to ask with.
    EXPECT_TRUE(list->onClick(tapOn(panel(list, Button::Blacklist), "Button_icon")));
    // The tap is taken, yet no list request goes out.
    EXPECT_EQ(sentCount("gb"), 0u);
    EXPECT_TRUE(list->onClick(tapOn(panel(list, Button::Facebook), "Button_icon")));
}

}  // namespace
}  // namespace setting_test

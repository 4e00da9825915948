/*
 * Checks the alliance menu in a running scene: which rows it shows, what their badges count, where
 * the rows lie, and how it reacts to taps and to a window above it. Tests set switches, membership
 * and counters first, and the menu picks them up at updateList or at a notification. Items and row
 * widgets share one index, which is how the helpers get from a title key to the widget to read or
 * tap. The top border is static state, so it is set before a menu is created and put back to 0
 * after each test.
 */
#include "AllianceHomeStage.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "ui/ScrollView.h"

namespace {

class NewAllianceListLayerTest : public AllianceHomeStage {
protected:
    void TearDown() override {
        // The menu is still null if a test ends before opening it. Otherwise it leaves the scene
        // while the stage below it still exists.
        if (menu != nullptr) menu->removeFromParent();
        NewAllianceListLayer::listTopBorder = 0;
        AllianceHomeStage::TearDown();
    }
    NewAllianceListLayer* openMenu(int topBorder = 400) {
        // Set ahead of create and updateList, so that both run with this test's border and not
        // with the 0 left by the last teardown.
        NewAllianceListLayer::listTopBorder = topBorder;
        menu = NewAllianceListLayer::create();
        scene->addChild(menu, 400);
        menu->updateList();
        return menu;
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < menu->getItems().size(); ++i) out.push_back(textOf(menu->getRowWidget(i), "Label_7"));
        return out;
    }
    engine::Widget* rowTitled(const std::string& key) const {
        for (size_t i = 0; i < menu->getItems().size(); ++i) {
            // Compares the key kept in the item, not the translated label, so the lookup does not
            // depend on the language.
            if (menu->getItems()[i].titleKey == key) return menu->getRowWidget(i);
        }
        return nullptr;
    }

    NewAllianceListLayer* menu = nullptr;
};

TEST_F(NewAllianceListLayerTest, RowsFollowTheNewsSwitchAndTheRank) {
    const std::vector<std::string> middle = {"135007", "135008", "135009", "135010", "135011",
                                             "135012", "135013", "135014", "135015"};
    // In these cases the first row follows the news switch and the last one is missing at rank 5.
    // News with rank 3 gives 1 + 9 + 1 = 11 rows; no news with rank 5 gives the middle 9.
    const struct {
        bool news;
        int rank;
        bool first;
        bool last;
    } cases[] = {{true, 3, true, true}, {false, 3, false, true}, {false, 5, false, false}, {true, 5, true, false},
                 {true, 1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("news " + std::to_string(c.news) + " rank " + std::to_string(c.rank));
        useSwitches(c.news);
        AllianceDataManager::getInstance()->resetAllData();
        joinAlliance(c.rank, 1, 0, 1);
        // One menu serves all the cases, so every pass after the first refills a list that still
        // holds the rows of the case before.
        if (menu == nullptr) openMenu();
        menu->updateList();
        std::vector<std::string> expected;
        if (c.first) expected.push_back(text("137100"));
        for (const std::string& key : middle) expected.push_back(text(key));
        if (c.last) expected.push_back(text("135016"));
        EXPECT_EQ(titles(), expected);
        // Rows go down from the top of the list area, 90 apart.
        const float area = kHeight - 400 - NewAllianceListLayer::kBottomBorder;
        for (size_t i = 0; i < menu->getItems().size(); ++i) {
            EXPECT_FLOAT_EQ(menu->getRowWidget(i)->getPosition().y, area - 90.0f * static_cast<float>(i + 1)) << i;
        }
        // Catches rows that a refill leaves behind: going from 11 rows to 10, the titles could
        // match while an old widget stays in the container.
        EXPECT_EQ(menu->getContainer()->getChildrenCount(), static_cast<ssize_t>(expected.size()));
    }
}

TEST_F(NewAllianceListLayerTest, WithoutMembershipThereIsNoLeaveRow) {
    useSwitches(false);
    openMenu();
    // No joinAlliance call comes first, so with the news off as well only the nine middle rows
    // remain.
    ASSERT_EQ(menu->getItems().size(), 9u);
    EXPECT_EQ(menu->getItems().back().titleKey, "135015");
}

TEST_F(NewAllianceListLayerTest, BadgesShowTheCountersAndFollowTheirUpdates) {
    useSwitches(true);
    joinAlliance(3, 1, 0, 1);
    setCounter("alliance_news_nums", 1234);
    setCounter("alliance_comment_nums", 0);
    setCounter("alliance_help_times", 7);
    setCounter("alliance_war_attack_nums", 2);
    setCounter("alliance_war_defense_nums", 1);
    openMenu();
    // The war row adds both counters, 2 attacks + 1 defense = 3. A zero hides the badge and its
    // label but is still written as "0". An empty count stands for a row whose text is not
    // compared.
    const struct {
        const char* key;
        bool shownBadge;
        const char* count;
    } before[] = {{"137100", true, "1,234"}, {"135008", false, "0"}, {"135011", true, "7"}, {"135013", true, "3"},
                  {"135007", false, ""},     {"135016", false, ""}};
    for (const auto& c : before) {
        SCOPED_TRACE(c.key);
        engine::Widget* row = rowTitled(c.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shown(row, "Image_5"), c.shownBadge);
        EXPECT_EQ(shown(row, "Label_6"), c.shownBadge);
        if (c.shownBadge || std::string(c.count) == "0") { EXPECT_EQ(textOf(row, "Label_6"), c.count); }
    }
    setCounter("alliance_news_nums", 0);
    setCounter("alliance_comment_nums", 5);
    // The menu has to refresh from this notification alone, as updateList is not called again. The
    // rows are looked up anew afterwards, so the checks hold even if the refresh replaces the
    // widgets.
    engine::NotificationCenter::getInstance().postNotification("ui_main_ui_updated");
    EXPECT_FALSE(shown(rowTitled("137100"), "Image_5"));
    EXPECT_TRUE(shown(rowTitled("135008"), "Image_5"));
    EXPECT_EQ(textOf(rowTitled("135008"), "Label_6"), "5");
}

TEST_F(NewAllianceListLayerTest, ATapOnARowOpensItsScreen) {
    useSwitches(false);
    const struct {
        const char* key;
        int tag;
    } cases[] = {{"135007", screen_tag::kNewAllianceShopLayer},
                 {"135014", screen_tag::kNewAllianceSummaryLayer},
                 {"135015", screen_tag::kNewAllianceManageLayer},
                 {"135016", screen_tag::kAllianceManageQuitLayer},
                 {"135012", screen_tag::kNewAllianceMemberLayer}};
    joinAlliance(3, 1, 0, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        if (menu == nullptr) openMenu(200);
        menu->updateList();
        // Without this check, a screen already open before the tap would make the last check of
        // the pass succeed.
        ASSERT_EQ(screenAt(c.tag), nullptr);
        stagefixture::Touches touches(kHeight);
        EXPECT_TRUE(menu->onClick(touches.onNode(rowTitled(c.key))));
        frames();
        EXPECT_NE(screenAt(c.tag), nullptr);
    }
    stagefixture::Touches touches(kHeight);
    // With a border of 200 the list begins at kHeight - 200, so this point is 100 above it and the
    // tap must not be taken.
    EXPECT_FALSE(menu->onClick(touches.at(engine::Vec2(320, kHeight - 100))));  // above the list
}

TEST_F(NewAllianceListLayerTest, RowsNeedingTheMembershipDoNothingWithoutIt) {
    useSwitches(false);
    openMenu(200);
    for (const char* key : {"135008", "135010", "135012", "135014"}) {
        SCOPED_TRACE(key);
        stagefixture::Touches touches(kHeight);
        // The row still takes the tap without a membership; what must not follow is a screen.
        EXPECT_TRUE(menu->onClick(touches.onNode(rowTitled(key))));
        frames();
        EXPECT_EQ(screenAt(screen_tag::kNewAllianceMemberLayer), nullptr);
        EXPECT_EQ(screenAt(screen_tag::kNewAllianceSummaryLayer), nullptr);
    }
}

TEST_F(NewAllianceListLayerTest, AListLongerThanItsAreaScrollsFromTheTop) {
    useSwitches(true);
    joinAlliance(3, 1, 0, 1);
    openMenu(800);  // room for two rows
    const float area = kHeight - 800 - NewAllianceListLayer::kBottomBorder;
    // Border, 150 and eleven rows of 90: 800 + 150 + 990 = 1940.
    EXPECT_FLOAT_EQ(menu->getActualHeight(), 800 + 150 + 90 * 11);
    ASSERT_NE(menu->getScrollView(), nullptr);
    EXPECT_GT(menu->getScrollView()->getInnerContainerSize().height, area);
    engine::Widget* first = menu->getRowWidget(0);
    // The y axis points up, so the local point at the row's full height is its top edge. It must
    // meet the top of the list area, which shows that the list starts unscrolled.
    const engine::Vec2 top = first->convertToWorldSpace(engine::Vec2(0, first->getContentSize().height));
    EXPECT_FLOAT_EQ(top.y, kHeight - 800);
}

TEST_F(NewAllianceListLayerTest, AWindowOverTheSceneStopsTheScrolling) {
    useSwitches(false);
    openMenu();
    frames();
    EXPECT_TRUE(menu->getScrollView()->isTouchEnabled());
    UIManager::getInstance()->showConfirm("120088", 1, [] {}, nullptr);
    // The scroll state is read only after frames have run, since the menu is not told about the
    // window directly.
    frames();
    EXPECT_FALSE(menu->getScrollView()->isTouchEnabled());
}

}  // namespace

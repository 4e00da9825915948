/*
 * Feeds item records to a city buff row and checks the layout, height, bar and arrow that result.
 * A record built with a start and an end time gives the running layout, and one built with only a
 * show type gives the static layout; the row holds one of them at a time. The engine clock is
 * moved by hand, so progress is checked without waiting. The last test covers a row of five slots
 * whose owner fills them and answers taps through callbacks.
 */
#include "View/Widget/CityBuffItemWidget.h"

#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "WidgetStage.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

using Info = CityBuffItemWidget::ItemInfo;

class CityBuffItemWidgetTest : public WidgetStage {
protected:
    CityBuffItemWidget* make() {
        CityBuffItemWidget* row = CityBuffItemWidget::create();
        if (row != nullptr) scene_->addChild(row);
        return row;
    }
    // Works out the height a long description adds: whatever Label_6 has beyond 30, never less
    // than 0. A label 90 high gives 60, so a running row would be 160 high and a static one 134.
    // Call it after updateItem, which sets the label.
    static float labelExtra(engine::Widget* layout) {
        const float h = ui_get_child_widget(layout, "Label_6")->getContentSize().height - 30;
        return h > 0 ? h : 0;
    }
};

TEST_F(CityBuffItemWidgetTest, RunningBuffBarEmptiesOverItsDuration) {
    CityBuffItemWidget* row = make();
    ASSERT_NE(row, nullptr);
    const int64_t now = client_timestamp();
    // The bar shows the time left: 5000 of 10000 is 50%, and after another 2500 on the clock 2500
    // of 10000 is 25%.
    row->updateItem(Info(7, "a.png", "name", "d", now - 5000, now + 5000, 0, 0));
    ASSERT_NE(row->getRunningRow(), nullptr);
    auto* bar = ui_get_child_loadingbar(row->getRunningRow(), "ProgressBar_9");
    EXPECT_NEAR(bar->getPercent(), 50, 0.01);
    engine::Clock::advance(2500);
    row->updateProgress();
    EXPECT_NEAR(bar->getPercent(), 25, 0.01);
    // Start and end are equal, so there is no duration to divide by and the bar must read 0. The
    // bar pointer from before is used again, which relies on the running layout staying in place.
    row->updateItem(Info(7, "a.png", "name", "d", now, now, 0, 0));
    EXPECT_EQ(bar->getPercent(), 0);
    EXPECT_EQ(row->getContentSize().height, 100);
}

TEST_F(CityBuffItemWidgetTest, StatusOneHidesTimeAndBarOnly) {
    CityBuffItemWidget* row = make();
    ASSERT_NE(row, nullptr);
    // The last argument is the status. The end time is given as usual, so it is the status that
    // hides the time widgets.
    row->updateItem(Info(7, "a.png", "name", "d", 0, 1000, 0, 1));
    engine::Widget* layout = row->getRunningRow();
    ASSERT_NE(layout, nullptr);
    for (const char* name : {"Image_8", "ProgressBar_9", "Label_10"})
        EXPECT_FALSE(ui_get_child_widget(layout, name)->isVisible()) << name;
    EXPECT_TRUE(ui_get_child_widget(layout, "Label_5")->isVisible());
    EXPECT_TRUE(ui_get_child_widget(layout, "Image_4")->isVisible());
}

TEST_F(CityBuffItemWidgetTest, HeightGrowsWithTheDescriptionAndKindsSwapLayouts) {
    CityBuffItemWidget* row = make();
    ASSERT_NE(row, nullptr);
    const std::string longText(200, 'w');
    row->updateItem(Info(7, "a.png", "n", longText, 0, 1000, 0, 0));
    engine::Widget* running = row->getRunningRow();
    ASSERT_NE(running, nullptr);
    const float extra = labelExtra(running);
    EXPECT_GT(extra, 0);
    EXPECT_EQ(row->getContentSize().height, extra + 100);
    // The shorter constructor makes a static record: the running layout goes and the base height
    // drops from 100 to 74.
    row->updateItem(Info(7, "a.png", "n", longText, 3));
    EXPECT_EQ(row->getRunningRow(), nullptr);
    ASSERT_NE(row->getStaticRow(), nullptr);
    EXPECT_EQ(row->getStaticRow()->getParent(), row);
    EXPECT_EQ(row->getContentSize().height, labelExtra(row->getStaticRow()) + 74);
    row->updateItem(Info(7, "a.png", "n", "short", 0));
    EXPECT_EQ(row->getContentSize().height, 74);
    // Another kind keeps the layout.
    Info odd;
    // Kind 5 selects neither layout, so the static one from the update before must remain.
    odd.kind = 5;
    row->updateItem(odd);
    EXPECT_NE(row->getStaticRow(), nullptr);
}

TEST_F(CityBuffItemWidgetTest, ArrowHiddenForShowTypeThreeAndBuff1320) {
    CityBuffItemWidget* row = make();
    ASSERT_NE(row, nullptr);
    const struct {
        int id, showType;
        bool arrow;
    } cases[] = {{7, 0, true}, {7, 3, false}, {1320, 0, false}};
    for (const auto& c : cases) {
        row->updateItem(Info(c.id, "a.png", "n", "d", c.showType));
        EXPECT_EQ(ui_get_child_widget(row->getStaticRow(), "Image_3")->isVisible(), c.arrow) << c.id;
        EXPECT_EQ(row->getCityBuffDescId(), c.id);
    }
}

TEST_F(CityBuffItemWidgetTest, SlotsAreHiddenBeforeTheOwnerFillsThemAndHiddenOnesIgnoreTaps) {
    ItemSlotsWidget* row = ItemSlotsWidget::create("slot_item");
    ASSERT_NE(row, nullptr);
    scene_->addChild(row);
    EXPECT_EQ(row->getContentSize(), engine::Size(640, 120));
    ASSERT_NE(row->getSlot(4), nullptr);
    EXPECT_EQ(row->getSlot(1)->getPosition(), engine::Vec2(14, 10));
    std::vector<bool> hiddenAtCallback;
    // The owner's callback decides what is visible. Each slot is recorded as hidden on entry, and
    // then only slot 1 is shown.
    row->updateItemCallback = [&](engine::Widget* slot, int index) {
        hiddenAtCallback.push_back(!slot->isVisible());
        slot->setVisible(index == 1);
    };
    row->updateItems();
    EXPECT_EQ(hiddenAtCallback, std::vector<bool>(5, true));
    EXPECT_FALSE(row->onClick(touchAt(150, 60)));  // no click callback yet
    std::vector<int> tapped;
    row->clickItemCallback = [&](engine::Widget*, int index) {
        tapped.push_back(index);
        return true;
    };
    EXPECT_FALSE(row->onClick(touchAt(60, 60)));  // slot 0 is hidden
    EXPECT_TRUE(row->onClick(touchAt(150, 60)));
    // The default click reports slot 0 although it is hidden, unlike a tap at its place.
    row->onClickDefaultWidget();
    EXPECT_EQ(tapped, (std::vector<int>{1, 0}));
    EXPECT_EQ(ItemSlotsWidget::create("missing_item")->getSlot(0), nullptr);
}

}  // namespace

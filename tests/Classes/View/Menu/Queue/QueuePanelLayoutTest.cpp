// Where the queue panel and its parts sit, the clipping of the running rows
// and folding over 0.12 s against the clock.
#include <gtest/gtest.h>

#include "2d/ClipRectNode.h"
#include "Config/LanguageConfig.h"
#include "QueuePanelStage.h"
#include "ui/Text.h"

namespace {

// The test layouts: toggle bar 30, idle strip 90 x 70, idle slot 70 wide,
// rows 50 high, the frame 300 x 600 (12 rows); the panel 300 x 700.
constexpr float kToggle = 30;
constexpr float kIdle = 70;
constexpr float kRow = 50;
constexpr float kHeight = 700;

class QueuePanelLayoutTest : public QueuePanelStage {
protected:
    void SetUp() override {
        QueuePanelStage::SetUp();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/queue/texts.properties");
    }
    void addRunningRows(int count) {
        addBuilding(3, 101800, 1, 1);
        for (int i = 0; i < count; ++i) addBuildingQueue(11 + i, 3, 1, now() - 1000 * (i + 1), now() + 3600000);
    }
    std::string toggleText() const {
        return static_cast<engine::Text*>(ui_get_child_widget(panel_->getToggleBar(), "Label_text"))->getString();
    }
    static float offset(int rows) { return kToggle + kIdle + rows * kRow; }
    engine::Rect region() const { return panel_->getClipNode()->getClippingRegion(); }
};

TEST_F(QueuePanelLayoutTest, OneRowFoldedSitsOneRowLowerAndStillClipsTwoRows) {
    addRunningRows(1);
    addPanel();
    frames();
    EXPECT_FLOAT_EQ(panel_->getContentSize().height, kHeight);
    EXPECT_FLOAT_EQ(panel_->getListFrame()->getPosition().y, offset(11));
    EXPECT_FALSE(panel_->getToggleBar()->isVisible());
    EXPECT_FALSE(panel_->getIdleSection()->isVisible());
    EXPECT_FLOAT_EQ(region().size.height, 2 * kRow);
    EXPECT_FLOAT_EQ(region().origin.y, kHeight - 2 * kRow);
    // The top edge at the base height.
    EXPECT_FLOAT_EQ(panel_->getPosition().y, kTop - kHeight);
    // The row sits one row below the top, 3 lower.
    EXPECT_FLOAT_EQ(rowWidget(1, 11)->getPosition().y, kHeight - kRow - 3);
}

TEST_F(QueuePanelLayoutTest, IdleSlotsAloneShowTheStripUnderTheFullFrameSideBySide) {
    addBuildingQueue(11, 0, 0, 0, 0);
    addBuilding(2, 100400, 1, 0, 2);
    addTrainingQueue(41, 0, 0, 0);
    addTrainingQueue(42, 0, 0, 0);
    addPanel();
    frames();
    EXPECT_FALSE(panel_->getListFrame()->isVisible());
    EXPECT_TRUE(panel_->getIdleSection()->isVisible());
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_FLOAT_EQ(panel_->getIdleSection()->getPosition().y, offset(12) - kIdle);
    // Three slots: three slot widths beside the strip's own.
    EXPECT_FLOAT_EQ(panel_->getIdleSection()->getContentSize().width, 3 * 70 + 90);
    EXPECT_FLOAT_EQ(ui_get_child_widget(panel_->getIdleSection(), "bg")->getContentSize().width, 3 * 70 + 90);
    EXPECT_FLOAT_EQ(idleWidget(4, 42)->getPosition().x, 2 * 70 + 90);


    // The barracks goes: its slots go with their widgets, the builder's stays.
    city()->getBuilding(2)->setStatus(-1);
    frames();
    EXPECT_EQ(panel_->getIdleQueueInfos().size(), 1u);
    EXPECT_EQ(panel_->getIdleQueueWidgets().size(), 1u);
    EXPECT_FLOAT_EQ(panel_->getIdleSection()->getContentSize().width, 70 + 90);
}

TEST_F(QueuePanelLayoutTest, ThreeRowsUnfoldOverTwelveHundredthsOfASecondAndFoldBack) {
    addRunningRows(3);
    addPanel();
    frames();
    EXPECT_TRUE(panel_->getToggleBar()->isVisible());
    EXPECT_EQ(toggleText(), "+1 more");
    EXPECT_FLOAT_EQ(panel_->getListFrame()->getPosition().y, offset(10));

    EXPECT_TRUE(panel_->onClick(tapOnNode(panel_->getToggleBar())));
    EXPECT_EQ(panel_->getFoldState(), QueuePanelWidget::Open);
    EXPECT_TRUE(panel_->isOpening());
    EXPECT_EQ(toggleText(), "Fold");
    // A tap while the move runs does nothing.
    frames(1, 0.03f);
    EXPECT_TRUE(panel_->onClick(tapOnNode(panel_->getToggleBar())));
    EXPECT_EQ(panel_->getFoldState(), QueuePanelWidget::Open);
    frames(1, 0.03f);
    EXPECT_GT(region().size.height, 2 * kRow);
    EXPECT_LT(region().size.height, 3 * kRow);
    frames(4, 0.03f);
    EXPECT_FALSE(panel_->isOpening());
    EXPECT_FLOAT_EQ(region().size.height, 3 * kRow);
    EXPECT_FLOAT_EQ(region().origin.y, kHeight - 3 * kRow);
    EXPECT_FLOAT_EQ(panel_->getListFrame()->getPosition().y, offset(9));
    EXPECT_FLOAT_EQ(rowWidget(1, 13)->getPosition().y, kHeight - 3 * kRow - 3);

    EXPECT_TRUE(panel_->onClick(tapOnNode(panel_->getToggleBar())));
    EXPECT_EQ(panel_->getFoldState(), QueuePanelWidget::Folded);
    frames(6, 0.03f);
    EXPECT_FALSE(panel_->isFolding());
    EXPECT_FLOAT_EQ(region().size.height, 2 * kRow);
    EXPECT_FLOAT_EQ(panel_->getListFrame()->getPosition().y, offset(10));
    EXPECT_EQ(toggleText(), "+1 more");
}

// Thousands of marches: rows are made only down to the screen's bottom, the
// latest started first, and the toggle bar counts every running row.
TEST_F(QueuePanelLayoutTest, ThousandsOfMarchesMakeRowsOnlyDownToTheScreensBottom) {
    for (int id = 1; id <= 5000; ++id) addMarch(id, 1, now() - 1000 * id, now() + 3600000);
    addPanel();
    frames();
    EXPECT_EQ(panel_->getRunningRowCount(), 5000u);
    EXPECT_EQ(toggleText(), "+4998 more");
    EXPECT_TRUE(panel_->onClick(tapOnNode(panel_->getToggleBar())));
    frames(6, 0.03f);
    EXPECT_EQ(panel_->getFoldState(), QueuePanelWidget::Open);

    const std::vector<QueueInfo>& rows = panel_->getQueueInfos();
    // The frame's twelve rows and as many as the screen holds below the panel's top.
    EXPECT_EQ(rows.size(), 12u + static_cast<std::size_t>(kTop / kRow));
    EXPECT_EQ(panel_->getQueueWidgets().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].queueId, static_cast<int>(i + 1)) << i;
    // The last row made already lies below the screen: a row after it could not be seen.
    engine::Widget* last = rowWidget(QueueInfo::MarchRow, rows.back().queueId);
    ASSERT_NE(last, nullptr);
    EXPECT_LT(last->getParent()->convertToWorldSpace(last->getPosition()).y + kRow, 0);
    // And so does the frame, pushed down by the rows as before.
    engine::Widget* frame = panel_->getListFrame();
    EXPECT_LE(frame->getParent()->convertToWorldSpace(frame->getPosition()).y + frame->getContentSize().height, 0);
}

TEST_F(QueuePanelLayoutTest, TheServerMapAndALostParentHideThePanel) {
    addRunningRows(1);
    addPanel();
    frames();
    EXPECT_TRUE(panel_->isVisible());
    scene_->switchToServerMapMode();
    frames(3);
    EXPECT_FALSE(panel_->isVisible());
    scene_->switchToCityMode();
    frames(3);
    EXPECT_TRUE(panel_->isVisible());
    // Without a parent the panel never shows.
    panel_->retain();
    panel_->removeFromParentAndCleanup(false);
    panel_->updateQueues(false);
    EXPECT_FALSE(panel_->isVisible());
    panel_->release();
}

TEST_F(QueuePanelLayoutTest, TheKingdomMapHidesThePanel) {
    addRunningRows(1);
    addPanel();
    frames();
    EXPECT_TRUE(panel_->isVisible());
    scene_->switchToKingdomMapMode();
    frames(3);
    EXPECT_FALSE(panel_->isVisible());
}

TEST_F(QueuePanelLayoutTest, TheHudsFullScreenMapHidesThePanel) {
    NewMenuLayer* hud = scene_->getMenuLayer();
    ASSERT_NE(hud, nullptr);
    addRunningRows(1);
    addPanel();
    frames();
    EXPECT_TRUE(hud->isShowWorldMapAllMenu());
    EXPECT_TRUE(panel_->isVisible());
    // The world map in full screen: the HUD hides its menus, and the panel with them.
    scene_->switchToWorldMode();
    hud->hideWorldMapAllMenu();
    frames(3);
    ASSERT_FALSE(hud->isShowWorldMapAllMenu());
    EXPECT_FALSE(panel_->isVisible());
    scene_->switchToCityMode();
    frames(3);
    EXPECT_TRUE(panel_->isVisible());
}

}  // namespace

namespace {

TEST_F(QueuePanelLayoutTest, TheSceneDumpShowsEachRowsTimeLeftAndAction) {
    addBuilding(3, 101800, 1, 1);
    addBuildingQueue(11, 3, 1, now() - 60000, now() + 3599000);
    addBuildingQueue(12, 3, 1, now() - 120000, now() + 100000);
    addPanel();
    frames();
    const std::string dump = panel_->dump();
    EXPECT_NE(dump.find("59:59"), std::string::npos) << dump;
    EXPECT_NE(dump.find("01:40"), std::string::npos) << dump;
    EXPECT_NE(dump.find("B100002"), std::string::npos) << dump;
    EXPECT_NE(dump.find("B100007"), std::string::npos) << dump;
}

}  // namespace

namespace {

TEST_F(QueuePanelLayoutTest, EveryQueueNotificationRefreshesAndClipsAtOnce) {
    addRunningRows(3);
    addPanel();
    frames();
    ASSERT_TRUE(panel_->onClick(tapOnNode(panel_->getToggleBar())));
    frames(6, 0.03f);
    ASSERT_FLOAT_EQ(region().size.height, 3 * kRow);
    int rows = 3;
    for (const char* name : {"ui_building_queues_updated", "ui_research_queues_updated",
                             "ui_equipment_forge_queue_updated", "ui_training_queues_updated",
                             "ui_recover_queues_updated", "ui_trap_queues_updated", "ui_march_queues_updated",
                             "ui_tick_task_list_updated"}) {
        SCOPED_TRACE(name);
        addBuildingQueue(20 + rows, 3, 1, now() - 1000 * (rows + 1), now() + 3600000);
        ++rows;
        engine::NotificationCenter::getInstance().postNotification(name);
        EXPECT_EQ(panel_->getQueueInfos().size(), static_cast<size_t>(rows));
        EXPECT_FLOAT_EQ(region().size.height, rows * kRow);
    }
}

}  // namespace

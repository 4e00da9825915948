#include "View/Menu/Side/SystemNoticeWidget.h"

#include <fstream>
#include <string>
#include <vector>

#include "../../../Config/OneTable.h"
#include "Config/LanguageConfig.h"
#include "Controller/SystemNoticeController.h"
#include "platform/FileUtils.h"
#include "SideStage.h"
#include "ui/Text.h"

namespace {

using side_test::SideStage;

class SystemNoticeWidgetTest : public SideStage {
protected:
    void SetUp() override {
        SideStage::SetUp();
        // Description 1 queues, 2 overlays; 9 has no row; 31100 is a
        // countdown shown an hour and a minute ahead.
        ASSERT_TRUE(one_table::loadSystemNotices({{{"id", "1"}, {"overlay", "0"}},
                                                  {{"id", "2"}, {"overlay", "1"}},
                                                  {{"id", "31100"},
                                                   {"type_des", "0"},
                                                   {"content", "N_STRIP"},
                                                   {"num2", "1"},
                                                   {"distance", "3600,60"}}}));
        // Registered first, so it sees the text that ended before the next one starts.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ended.push_back(widget->getNoticeText()->getString()); },
            SystemNoticeWidget::kPlayingEnded);
        widget = add<SystemNoticeWidget>();
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->getNoticeText(), nullptr);
    }
    static void notice(const std::string& text, int desc, int64_t at, int times) {
        side::addNotice(side::Notice{text, desc, at, times});
    }
    std::string shown() const { return widget->getNoticeText()->getString(); }
    // Steps 0.1 s frames until the text's end notification or the bound.
    void runFor(float seconds) { step(0.1f, static_cast<int>(seconds * 10 + 0.5f)); }

    SystemNoticeWidget* widget = nullptr;
    std::vector<std::string> ended;
};

TEST_F(SystemNoticeWidgetTest, StartsHiddenWithTheStripAsStartAndSeventyFivePointsASecond) {
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FLOAT_EQ(widget->getStartPosition().x, 400);
    EXPECT_EQ(widget->getNoticeText()->getFontName(), "Thonburi");
    EXPECT_FALSE(widget->getNoticeText()->isVisible());
    EXPECT_FALSE(ui_get_child_widget(widget->getRootWidget(), "Label_1")->isVisible());
}

TEST_F(SystemNoticeWidgetTest, ACrossingOfFourHundredPointsTakesTenAndTwoThirdsSecondsAndRepeats) {
    notice("three times", 1, now(), 3);
    step(0.1f);
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(shown(), "three times");
    step(0.1f, 10);
    EXPECT_TRUE(widget->isVisible());
    // Half way through the first crossing: the text is at the strip's left edge.
    const float x0 = widget->getNoticeText()->getPositionX();
    step(0.1f, 43);
    EXPECT_NEAR(widget->getNoticeText()->getPositionX(), x0 - 75 * 4.3f, 1.0f);
    // Three crossings of 800 / 75 s: not ended at 31.5 s, ended by 32.2 s.
    runFor(31.5f - 5.4f);
    EXPECT_TRUE(ended.empty());
    runFor(0.7f);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(widget->isPlaying());
    step(1.0f / 60, 11);
    EXPECT_FALSE(widget->isVisible());
}

TEST_F(SystemNoticeWidgetTest, AFutureNoticeWaitsForItsTimeAndAMissingDescriptionIsDropped) {
    notice("later", 1, now() + 5000, 1);
    notice("no row", 9, now(), 1);
    step(0.1f, 2);
    EXPECT_FALSE(widget->isPlaying());
    ASSERT_EQ(side::noticeSource().list().size(), 1u);
    EXPECT_EQ(side::noticeSource().list()[0].text, "later");
    step(0.1f, 50);
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(shown(), "later");
    EXPECT_TRUE(side::noticeSource().list().empty());
}

TEST_F(SystemNoticeWidgetTest, NoticesDueTogetherQueueAndPlayInTurn) {
    notice("first", 1, now(), 1);
    notice("second", 1, now(), 1);
    step(0.1f);
    EXPECT_EQ(shown(), "first");
    EXPECT_EQ(widget->getQueueSize(), 1u);
    runFor(10.8f);
    ASSERT_EQ(ended, std::vector<std::string>{"first"});
    EXPECT_EQ(shown(), "second");
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(widget->getQueueSize(), 0u);
    runFor(10.8f);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SystemNoticeWidgetTest, AnUrgentNoticeInterruptsAndTheQueueMovesOnAfterIt) {
    notice("plain", 1, now(), 1);
    step(0.1f);
    // Polls come every tenth frame.
    notice("waiting", 1, now(), 1);
    step(0.1f, 10);
    EXPECT_EQ(widget->getQueueSize(), 1u);
    step(0.1f, 20);
    notice("urgent", 2, now(), 1);
    step(0.1f, 10);
    EXPECT_EQ(shown(), "urgent");
    EXPECT_TRUE(ended.empty());
    // On screen: the strip shows the urgent text only.
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("texts=[\"urgent\"]"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("plain"), std::string::npos);
    EXPECT_EQ(widget->getQueueSize(), 1u);
    runFor(10.8f);
    // The replaced notice never ends nor comes back; the queue follows the urgent one.
    ASSERT_EQ(ended, std::vector<std::string>{"urgent"});
    EXPECT_EQ(shown(), "waiting");
    runFor(10.8f);
    EXPECT_EQ(ended, (std::vector<std::string>{"urgent", "waiting"}));
}

TEST_F(SystemNoticeWidgetTest, AnEmptyQueuedTextIsDroppedAndTheRestWaitsForTheNextEnd) {
    notice("one", 1, now(), 1);
    notice("", 1, now(), 1);
    notice("three", 1, now(), 1);
    step(0.1f);
    EXPECT_EQ(widget->getQueueSize(), 2u);
    runFor(10.8f);
    EXPECT_EQ(ended, std::vector<std::string>{"one"});
    EXPECT_FALSE(widget->isPlaying());
    EXPECT_EQ(widget->getQueueSize(), 1u);
    notice("four", 1, now(), 1);
    step(0.1f, 10);
    EXPECT_EQ(shown(), "four");
    runFor(10.8f);
    EXPECT_EQ(shown(), "three");
}

}  // namespace

namespace {

// A countdown pushed by the server reaches the strip through the notice
// controller: the notice due now scrolls its text, the later ones wait.
TEST_F(SystemNoticeWidgetTest, APushedCountdownScrollsWhenDueAndItsLaterNoticesWait) {
    const std::string file = engine::FileUtils::getInstance().getWritablePath() + "strip.properties";
    std::ofstream(file) << "N_STRIP=The gates open in {0}\n";
    LanguageConfig::getInstance()->loadPath(file);
    engine::ValueMap push{{"notice_id", 31100},
                          {"notice_status", 1},
                          {"notice_params", engine::ValueVector{engine::Value(std::to_string(now() + 600'000))}}};
    engine::NotificationCenter::getInstance().postNotification("ui_system_notice_updated", &push);
    step(0.1f);
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(shown(), "The gates open in 10:00");
    ASSERT_EQ(SystemNoticeController::getInstance()->getSystemNotices().size(), 1u) << "the due one was taken";
    EXPECT_EQ(SystemNoticeController::getInstance()->getSystemNotices().front()->getNotice(),
              "The gates open in 01:00");
}

}  // namespace

#include "View/Menu/Side/SystemNoticeWidget.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../../../Config/OneTable.h"
#include "Config/LanguageConfig.h"
#include "Controller/SystemNoticeController.h"
#include "Logic/User/UserManager.h"
#include "platform/FileUtils.h"
#include "SideStage.h"
#include "ui/Text.h"

namespace {

using side_test::SideStage;

std::vector<std::pair<std::string, std::string>> desc(int id, int type, int times, int overlay,
                                                      const char* content = "N_ANY", const char* leads = "") {
    return {{"id", std::to_string(id)}, {"type_des", std::to_string(type)}, {"content", content},
            {"num2", std::to_string(times)}, {"overlay", std::to_string(overlay)}, {"distance", leads}};
}

// The strip fed as the game does: the server's notice pushes ("pn") reach the
// notice controller's list, which the strip polls.
class SystemNoticeWidgetTest : public SideStage {
protected:
    void SetUp() override {
        SideStage::SetUp();
        // The pushes' handlers and the list they fill, as the game makes them at start.
        UserManager::getInstance();
        SystemNoticeController::getInstance();
        // Description 1 queues and 3 plays three times, 2 overlays; 4 counts
        // down with one notice 5 s before its target; 31100 counts down an hour
        // and a minute ahead; 9 has no row.
        ASSERT_TRUE(one_table::loadSystemNotices({desc(1, 1, 1, 0), desc(2, 1, 1, 1), desc(3, 1, 3, 0),
                                                  desc(4, 0, 1, 0, "N_LATER", "5"),
                                                  desc(31100, 0, 1, 0, "N_STRIP", "3600,60")}));
        const std::string file = engine::FileUtils::getInstance().getWritablePath() + "strip.properties";
        std::ofstream(file) << "N_ANY={0}\nN_LATER=later\nN_STRIP=The gates open in {0}\n";
        LanguageConfig::getInstance()->loadPath(file);
        // Registered first, so it sees the text that ended before the next one starts.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ended.push_back(widget->getNoticeText()->getString()); },
            SystemNoticeWidget::kPlayingEnded);
        widget = add<SystemNoticeWidget>();
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->getNoticeText(), nullptr);
    }
    // The server's push of a notice of the description showing the text; it
    // is due from the frame that applies it.
    static void notice(const std::string& text, int descId) {
        receive("pn", {{"notice_id", descId}, {"notice_params", engine::ValueVector{engine::Value(text)}}});
    }
    // A countdown push of description 4: its one notice is due 5 s before the target.
    static void countdown(int64_t targetMs) {
        receive("pn", {{"notice_id", 4},
                       {"notice_status", 1},
                       {"notice_params", engine::ValueVector{engine::Value(std::to_string(targetMs))}}});
    }
    static std::vector<std::string> listed() {
        std::vector<std::string> texts;
        for (const side::Notice& n : side::notices()) texts.push_back(n.text);
        return texts;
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
    notice("three times", 3);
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
    step(0.1f);  // the strip's first poll
    countdown(now() + 10'000);
    notice("no row", 9);
    step(0.1f, 10);
    EXPECT_FALSE(widget->isPlaying());
    EXPECT_EQ(listed(), std::vector<std::string>{"later"}) << "the due one without a row was dropped";
    step(0.1f, 50);
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(shown(), "later");
    EXPECT_TRUE(listed().empty());
}

TEST_F(SystemNoticeWidgetTest, NoticesDueTogetherQueueAndPlayInTurn) {
    notice("first", 1);
    notice("second", 1);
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
    notice("plain", 1);
    step(0.1f);
    // Polls come every tenth frame.
    notice("waiting", 1);
    step(0.1f, 10);
    EXPECT_EQ(widget->getQueueSize(), 1u);
    step(0.1f, 20);
    notice("urgent", 2);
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
    notice("one", 1);
    notice("", 1);
    notice("three", 1);
    step(0.1f);
    EXPECT_EQ(widget->getQueueSize(), 2u);
    runFor(10.8f);
    EXPECT_EQ(ended, std::vector<std::string>{"one"});
    EXPECT_FALSE(widget->isPlaying());
    EXPECT_EQ(widget->getQueueSize(), 1u);
    notice("four", 1);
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
    receive("pn", {{"notice_id", 31100},
                   {"notice_status", 1},
                   {"notice_params", engine::ValueVector{engine::Value(std::to_string(now() + 600'000))}}});
    step(0.1f);
    EXPECT_TRUE(widget->isPlaying());
    EXPECT_EQ(shown(), "The gates open in 10:00");
    ASSERT_EQ(SystemNoticeController::getInstance()->getSystemNotices().size(), 1u) << "the due one was taken";
    EXPECT_EQ(SystemNoticeController::getInstance()->getSystemNotices().front()->getNotice(),
              "The gates open in 01:00");
}

}  // namespace

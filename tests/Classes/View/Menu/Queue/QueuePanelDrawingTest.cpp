// The drawing of the queue panel's rows: looks by action, the request
// marks, progress and time left, the alternating name and the idle slots.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "2d/Sprite.h"
#include "QueuePanelStage.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// Drives the panel's row drawing directly with hand-made records, without putting queues in the
// store. The fixture adds a panel and stops its per-frame update. The tests then build a
// QueueInfo, draw it and read the labels, bars, button and images back from the returned widget.
// Several tests draw the same type and queue id again with changed fields, so they check what a
// redraw undoes as well as what it sets. Idle slots go through their own pair of panel calls.
class QueuePanelDrawingTest : public QueuePanelStage {
protected:
    // The order matters: the panel must exist before its update can be stopped.
    void SetUp() override {
        QueuePanelStage::SetUp();
        addPanel();
        // Rows drawn by hand here: no store pass may prune them.
        panel_->unscheduleUpdate();
    }
    // A record of a running row of one minute left out of three.
    static QueueInfo record(int colorType, const char* buttonKey) {
        // Type and queueId are fixed here, so records from separate calls still describe one row,
        // and a test can swap the whole record while holding the widget it got earlier. The two
        // nameTexts are what the label alternates between.
        QueueInfo info;
        info.type = QueueInfo::TrainingRow;
        info.queueId = 41;
        info.colorType = colorType;
        info.contentKey = "1001";
        info.nameKey = "140404";
        info.nameTexts = {"140404", "1,200 x"};
        info.buttonKey = buttonKey;
        info.icon = "train_icon";
        info.startTime = now() - 120000;
        info.endTime = now() + 60000;
        return info;
    }
    // Fetches the row's widget and draws into it, as one step. Drawing the same type and id again
    // must land on the same widget, since callers go on checking the pointer from their first
    // draw.
    engine::Widget* draw(QueueInfo& info, bool force = false) {
        engine::Widget* row = panel_->getQueueWidget(info);
        panel_->updateQueue(row, info, 0, 1, force);
        return row;
    }
    static engine::Button* button(engine::Widget* row) { return ui_get_child_button(row, "Button_bt1"); }
    // Puts the button in the state of a row whose request is under way: a child found by its tag,
    // its data index telling a help mark from a free one, and a dimmed button. Tests then check
    // whether a redraw clears both the mark and the dimming.
    static void putMark(engine::Widget* row, int64_t index) {
        engine::Sprite* mark = engine::Sprite::create();
        mark->setTag(QueuePanelWidget::kRequestMarkTag);
        mark->setDataIndex(index);
        button(row)->addChild(mark);
        button(row)->setBright(false);
    }
    // Looks for the tag alone, so it is true for either kind of mark.
    static bool marked(engine::Widget* row) {
        return button(row)->getChildByTag(QueuePanelWidget::kRequestMarkTag) != nullptr;
    }
    static std::string text(engine::Widget* row, const char* name) {
        return ui_get_child_text(row, name)->getString();
    }
    static bool shown(engine::Widget* row, const char* name) { return ui_get_child_widget(row, name)->isVisible(); }
};

TEST_F(QueuePanelDrawingTest, ThePlainLookShowsTheSecondPanelAndGivesTheButtonBack) {
    QueueInfo info = record(QueueInfo::ColorSpeedup, "B100002");
    engine::Widget* row = draw(info);
    // A free mark is the harder case: it survives a change to the speedup look, yet the plain look
    // must remove it and brighten the button again.
    putMark(row, QueuePanelWidget::kMarkFree);
    info.colorType = QueueInfo::ColorNone;
    info.nameKey = "140424";
    draw(info);
    EXPECT_FALSE(shown(row, "Panel_1"));
    EXPECT_TRUE(shown(row, "Panel_2"));
    EXPECT_EQ(text(row, "Label_19"), "140424");
    EXPECT_FALSE(marked(row));
    EXPECT_TRUE(button(row)->isBright());
    EXPECT_EQ(button(row)->getTag(), 0);
    EXPECT_EQ(row->getTag(), QueueInfo::TrainingRow);
    EXPECT_EQ(row->getDataIndex(), 41);
}

TEST_F(QueuePanelDrawingTest, TheButtonFollowsTheActionAndItsColourIsLoadedOnlyOnChange) {
    const struct {
        int color;
        const char* key;
        const char* image;
        const char* bar;
    } cases[] = {{QueueInfo::ColorFree, "B100007", "frame:mianban_icon_button_z.png", "ProgressBar_1"},
                 {QueueInfo::ColorHelp, "B100008", "frame:mianban_icon_button_y.png", "ProgressBar_2"},
                 {QueueInfo::ColorSpeedup, "B100002", "frame:mianban_icon_button_b.png", "ProgressBar_3"}};
    // The three records share type and id, so one row passes from look to look, and each round
    // also checks that the previous bar was hidden.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QueueInfo info = record(c.color, c.key);
        engine::Widget* row = draw(info);
        EXPECT_TRUE(shown(row, "Panel_1"));
        EXPECT_FALSE(shown(row, "Panel_2"));
        EXPECT_TRUE(button(row)->isVisible());
        EXPECT_EQ(button(row)->getTitleText(), c.key);
        // The button's tag carries the colour type, while the row's own tag carries the queue
        // type.
        EXPECT_EQ(button(row)->getTag(), c.color);
        EXPECT_EQ(button(row)->getNormalImage().describe(), c.image);
        for (const char* bar : {"ProgressBar_1", "ProgressBar_2", "ProgressBar_3"}) {
            EXPECT_EQ(shown(row, bar), std::string(bar) == c.bar) << bar;
        }
    }
    QueueInfo info = record(QueueInfo::ColorSpeedup, "");
    EXPECT_FALSE(button(draw(info))->isVisible());
}

TEST_F(QueuePanelDrawingTest, AHelpMarkGoesWhenTheRowStopsOfferingHelpAFreeMarkStays) {
    QueueInfo info = record(QueueInfo::ColorHelp, "B100008");
    engine::Widget* row = draw(info);
    putMark(row, QueuePanelWidget::kMarkHelp);
    draw(info);
    EXPECT_TRUE(marked(row));
    EXPECT_FALSE(button(row)->isBright());
    // The mark put on for help must not outlive the help look, even though the new look has a
    // button of its own.
    info = record(QueueInfo::ColorFree, "B100007");
    draw(info);
    EXPECT_FALSE(marked(row));
    EXPECT_TRUE(button(row)->isBright());

    // The opposite case: a free mark stays, and the button stays dim, when the row turns to
    // speedup.
    putMark(row, QueuePanelWidget::kMarkFree);
    info = record(QueueInfo::ColorSpeedup, "B100002");
    draw(info);
    EXPECT_TRUE(marked(row));
    EXPECT_FALSE(button(row)->isBright());
}

TEST_F(QueuePanelDrawingTest, ProgressCountsTheSavedTimeAndAnEndedQueueHidesBarAndTime) {
    QueueInfo info = record(QueueInfo::ColorSpeedup, "B100002");
    info.startTime = now() - 100000;
    info.endTime = now() + 100000;
    info.reducedTime = 100000;
    engine::Widget* row = draw(info);
    // Saved time counts as both elapsed and total: 100 s run plus 100 s saved is 200 s, out of 200
    // s planned plus 100 s saved, about 66.67 percent. Leaving it out would give 50. The tolerance
    // of 0.01 equals some 30 ms of clock movement.
    EXPECT_NEAR(ui_get_child_loadingbar(row, "ProgressBar_3")->getPercent(), 200.0 * 100 / 300, 0.01);
    EXPECT_EQ(text(row, "Label_time1"), "01:40");
    EXPECT_TRUE(shown(row, "Label_time1"));
    // With the end at the present moment nothing is left to count, so bar and time go, but the
    // button remains.
    info.endTime = now();
    draw(info);
    EXPECT_FALSE(shown(row, "ProgressBar_3"));
    EXPECT_FALSE(shown(row, "Label_time1"));
    EXPECT_TRUE(shown(row, "Button_bt1"));
}

// Plain 64-bit arithmetic would overflow here: most minus least does not fit, nor does a span with
// most added to it. In the last case the span is just 2 s, but the saved time makes the total
// hugely negative. Every end lies in the future, so the time label must still show.
TEST_F(QueuePanelDrawingTest, RowTimesAtTheSixtyFourBitLimitsDrawAFiniteBar) {
    const int64_t least = std::numeric_limits<int64_t>::min();
    const int64_t most = std::numeric_limits<int64_t>::max();
    const struct {
        int64_t start;
        int64_t end;
        int64_t reduced;
    } cases[] = {
        {least, most, 0},
        {least, most, most},
        {now() - 1000, most, most},
        {least, now() + 1000, least},
        {now() - 1000, now() + 1000, least},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.end) + " " + std::to_string(c.reduced));
        QueueInfo info = record(QueueInfo::ColorSpeedup, "B100002");
        info.startTime = c.start;
        info.endTime = c.end;
        info.reducedTime = c.reduced;
        engine::Widget* row = draw(info, true);
        EXPECT_TRUE(shown(row, "Label_time1"));
        EXPECT_TRUE(std::isfinite(ui_get_child_loadingbar(row, "ProgressBar_3")->getPercent()));
    }
}

TEST_F(QueuePanelDrawingTest, TheNameAlternatesAndRestartsOnlyWhenForcedOrItsContentChanges) {
    QueueInfo info = record(QueueInfo::ColorSpeedup, "B100002");
    engine::Widget* row = draw(info);
    EXPECT_EQ(text(row, "Label_name1"), "1,200 x");
    // The name changes although the panel's own update is stopped, so the alternation does not
    // depend on that update. It starts with the second text and moves to the first.
    frames(2, 0.2f);  // past the first fade out
    EXPECT_EQ(text(row, "Label_name1"), "140404");
    // An ordinary redraw must leave the alternation where it is, otherwise frequent redraws would
    // hold the label on its starting text.
    draw(info);
    EXPECT_EQ(text(row, "Label_name1"), "140404");
    draw(info, true);
    EXPECT_EQ(text(row, "Label_name1"), "1,200 x");
    // Moves on to the first text again, so that seeing the new second text below proves a restart.
    frames(2, 0.2f);
    info.contentKey = "1002";
    info.nameTexts = {"140404", "30 y"};
    draw(info);
    EXPECT_EQ(text(row, "Label_name1"), "30 y");
    // Without alternatives the key's text alone.
    info.nameTexts.clear();
    // The contentKey stays "1002" here, so dropping the alternatives must take effect without a
    // new key.
    info.nameKey = "140410";
    draw(info);
    EXPECT_EQ(text(row, "Label_name1"), "140410");
}

TEST_F(QueuePanelDrawingTest, IdleSlotsSitSideBySideWithTheImagesOfTheirKind) {
    const struct {
        int type;
        const char* normal;
        const char* pressed;
    } cases[] = {{1, "frame:idle_build_icon1.png", "frame:idle_build_icon2.png"},
                 {101, "frame:idle_build_icon3.png", "frame:idle_build_icon4.png"},
                 {2, "frame:idle_research_icon1.png", "frame:idle_research_icon2.png"},
                 {102, "frame:idle_research_icon3.png", "frame:idle_research_icon4.png"},
                 {4, "frame:idle_train_icon1.png", "frame:idle_train_icon2.png"},
                 // Another kind keeps the template's images.
                 {7, "frame:idle_build_icon1.png", ""}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        QueueInfo info;
        info.type = c.type;
        // Each case differs in id as well as type, so no two describe the same slot.
        info.queueId = index;
        engine::Widget* row = panel_->getIdleQueueWidget(info);
        panel_->updateIdleQueue(row, info, index);
        // Slots are 70 apart starting at 90: index 0 sits at 90, index 1 at 160 and index 5 at
        // 440.
        EXPECT_FLOAT_EQ(row->getPosition().x, index * 70.0f + 90);
        EXPECT_EQ(row->getTag(), c.type);
        engine::Button* frame = ui_get_child_button(row, "Button_kuang");
        EXPECT_EQ(frame->getNormalImage().describe(), c.normal);
        EXPECT_EQ(frame->getPressedImage().describe(), c.pressed);
        ++index;
    }
}

}  // namespace

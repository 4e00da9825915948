// The headline in a label's place: a plain text scrolls as a ticker of two
// copies on the stepped clock, any other text stands still, an empty one hides
// both, the same text set again keeps the ticker running, and a second widget
// over the same layout reuses the copies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../NewAlliance/Comment/CommentStage.h"
#include "Constants/ui/ui.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace comment_test {
namespace {

// Places a label in a panel of 300 by 40. The ticker's padding and the raised line are worked out
// from this size, so the numbers in the tests depend on it.
class AllianceHeadlineWidgetTest : public CommentStage {
protected:
    void SetUp() override {
        CommentStage::SetUp();
        panel = engine::Layout::create();
        panel->setContentSize(engine::Size(300, 40));
        scene_->addChild(panel);
        label = engine::Text::create("layout text", "Arial", 20);
        label->setName("Label_23");
        label->setPosition(engine::Vec2(150, 20));
        panel->addChild(label);
    }
    // The widget is added to the label's own parent, with both offsets at zero, so the expected
    // positions are plain panel coordinates.
    AllianceHeadlineWidget* make(bool alignTop = false) {
        AllianceHeadlineWidget* widget = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), alignTop);
        EXPECT_NE(widget, nullptr);
        panel->addChild(widget);
        return widget;
    }
    // Finds the second copy by name in the panel, without asking the widget. It gives null while
    // there is none, so tests assert it before use.
    engine::Text* second() const {
        return dynamic_cast<engine::Text*>(panel->getChildByName(AllianceHeadlineWidget::kSecondCloneName));
    }

    engine::Layout* panel = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(AllianceHeadlineWidgetTest, TakesTheLabelsPlaceWithAnEmptyPrimaryCopy) {
    AllianceHeadlineWidget* widget = make();
    EXPECT_FALSE(label->isVisible());
    engine::Text* primary = widget->getClone();
    ASSERT_NE(primary, nullptr);
    // The copy hangs in the panel beside the label, not under the widget, which is what lets
    // another widget find it again.
    EXPECT_EQ(primary->getParent(), panel);
    EXPECT_EQ(primary->getName(), "text_clone_1");
    EXPECT_EQ(primary->getString(), "");
    EXPECT_EQ(primary->getFontName(), "Thonburi");
    EXPECT_EQ(primary->getTextHorizontalAlignment(), engine::HAlign::Left);
    EXPECT_EQ(primary->getTextVerticalAlignment(), engine::VAlign::Center);
    EXPECT_EQ(primary->getTextAreaSize().width, 1000.0f);
    EXPECT_TRUE(primary->isLineBreakWithoutSpaces());
    EXPECT_EQ(primary->getPosition(), engine::Vec2(0, 0));
}

TEST_F(AllianceHeadlineWidgetTest, APlainTextScrollsLeftAtFortyPointsASecondAsAnEndlessTicker) {
    AllianceHeadlineWidget* widget = make();
    widget->setText("Hold the pass!");
    EXPECT_TRUE(widget->isScrolling());
    EXPECT_EQ(widget->getText(), "Hold the pass!");
    engine::Text* primary = widget->getClone();
    ASSERT_NE(second(), nullptr);
    EXPECT_EQ(widget->getSecondClone(), second());
    EXPECT_TRUE(primary->isVisible());
    EXPECT_TRUE(second()->isVisible());
    EXPECT_EQ(primary->getTextDataId(), "Hold the pass!");
    EXPECT_EQ(primary->getString(), widget->getDisplayText());
    EXPECT_EQ(second()->getString(), widget->getDisplayText());
    // rfind with start 0 matches only at the beginning: the display text is the given text
    // followed by padding.
    EXPECT_EQ(widget->getDisplayText().rfind("Hold the pass!", 0), 0u);
    const float wide = primary->getContentSize().width;
    ASSERT_GT(wide, 0.0f);
    EXPECT_EQ(second()->getContentSize().width, wide);

    // Sixty frames make one second, so at 40 points a second the first copy stands at -40. The
    // second follows exactly one width behind, at wide - 40, so no gap opens between them.
    frames(60);
    EXPECT_NEAR(primary->getPositionX(), -40.0f, 0.5f);
    EXPECT_NEAR(second()->getPositionX(), wide - 40.0f, 0.5f);
    // The same text again leaves the ticker where it is.
    widget->setText("Hold the pass!");
    EXPECT_NEAR(primary->getPositionX(), -40.0f, 0.5f);
    frames(30);
    // Thirty more frames add 20 points, giving -60. Had the same text restarted the ticker, it
    // would stand at -20.
    EXPECT_NEAR(primary->getPositionX(), -60.0f, 0.5f);
    EXPECT_GT(primary->getNumberOfRunningActions(), 0u);
}

TEST_F(AllianceHeadlineWidgetTest, AnyCharacterFromCode127UpStandsStillAndStopsTheTicker) {
    // The last text is plain but for its final character, code 127 itself, which pins the lower
    // bound: one such character is enough to stop the scrolling.
    const char* texts[] = {"Caf\xc3\xa9", "\xe5\x8c\x97\xe6\x96\xb9", "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", "del\x7f"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        AllianceHeadlineWidget* widget = make();
        widget->setText("scrolling first");
        // The ticker runs first, about 6.7 points in ten frames, so the position of 0 checked
        // below must come from a reset and not from a copy that had not moved.
        frames(10);
        widget->setText(text);
        EXPECT_FALSE(widget->isScrolling());
        engine::Text* primary = widget->getClone();
        EXPECT_EQ(primary->getString(), text);
        EXPECT_TRUE(primary->isVisible());
        EXPECT_EQ(primary->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(primary->getNumberOfRunningActions(), 0u);
        ASSERT_NE(second(), nullptr);
        EXPECT_FALSE(second()->isVisible());
        EXPECT_EQ(second()->getNumberOfRunningActions(), 0u);
        // More frames show that no action is left that would still move the copy.
        frames(10);
        EXPECT_EQ(primary->getPosition(), engine::Vec2(0, 0));
        widget->removeFromParent();
    }
}

TEST_F(AllianceHeadlineWidgetTest, AnEmptyTextHidesBothCopiesAndALaterTextShowsThemAgain) {
    AllianceHeadlineWidget* widget = make();
    widget->setText("Rally");
    widget->setText("");
    // The second copy must go as well, or the old text would stay on the screen. The actions are
    // stopped too, not just hidden.
    EXPECT_FALSE(widget->getClone()->isVisible());
    EXPECT_FALSE(second()->isVisible());
    EXPECT_EQ(widget->getClone()->getString(), "");
    EXPECT_EQ(widget->getClone()->getNumberOfRunningActions(), 0u);
    widget->setText("Rally");
    EXPECT_TRUE(widget->getClone()->isVisible());
    EXPECT_TRUE(second()->isVisible());
}

TEST_F(AllianceHeadlineWidgetTest, TextThatIsNoUtf8LeavesTheCopiesAsTheyWere) {
    AllianceHeadlineWidget* widget = make();
    // A valid text that stands still comes first, so there is a known state which the broken texts
    // must not change.
    widget->setText("\xe5\x8c\x97");
    // "ab\xc3" begins with valid letters, so the whole string must be checked before the copies
    // are touched; a partial text must not appear.
    for (const char* broken : {"\xff", "ab\xc3", "\xe5\x8c", "\xc0\xaf", "\xed\xa0\x80"}) {
        widget->setText(broken);
        EXPECT_EQ(widget->getClone()->getString(), "\xe5\x8c\x97");
        EXPECT_TRUE(widget->getClone()->isVisible());
    }
}

TEST_F(AllianceHeadlineWidgetTest, PaddingBringsTheTickerNearAWholeMultipleOfTheArea) {
    struct Case {
        float text;
        float area;
        int spaces;
    };
    // The gap runs up to the next whole multiple of the area, and the numbers fit one space for
    // every 6 points begun. Text 100 in 300 leaves 200, so 34 spaces; text 301 goes up to 600 and
    // leaves 299, so 50. An exact fit, an empty text or an area of 0 gives no spaces.
    const Case cases[] = {{100, 300, 34}, {300, 300, 0}, {301, 300, 50}, {0, 300, 0}, {50, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(AllianceHeadlineWidget::paddingSpaces(c.text, c.area), c.spaces) << c.text << " in " << c.area;
    }
    AllianceHeadlineWidget* widget = make();
    widget->setText("Go");
    // The primary copy holds the padded text, so the natural width is measured on a separate clone
    // with the same font settings.
    engine::Text* probe = text_clone(widget->getClone());
    ASSERT_NE(probe, nullptr);
    probe->setString("Go");
    const float natural = probe->getRenderedSize().width;
    ASSERT_GT(natural, 0.0f);
    EXPECT_EQ(widget->getDisplayText(),
              "Go" + std::string(static_cast<std::size_t>(AllianceHeadlineWidget::paddingSpaces(natural, 300)), ' '));
}

TEST_F(AllianceHeadlineWidgetTest, ASecondWidgetOverTheSameLayoutReusesTheCopies) {
    AllianceHeadlineWidget* first = make();
    first->setText("Rally");
    // Counted after the first widget has made both copies, so any further copy from the second
    // widget would show in the total.
    const std::size_t children = panel->getChildrenCount();
    AllianceHeadlineWidget* again = make();
    again->setText("Hold");
    EXPECT_EQ(again->getClone(), first->getClone());
    EXPECT_EQ(again->getSecondClone(), second());
    // Only the widget itself was added.
    EXPECT_EQ(panel->getChildrenCount(), children + 1);
}

TEST_F(AllianceHeadlineWidgetTest, AlignTopRaisesTheScrollLineToTheAreasTop) {
    AllianceHeadlineWidget* widget = make(true);
    widget->setText("Top");
    frames(1);
    const float h = widget->getClone()->getContentSize().height;
    // The panel is 40 high, so 40 less the copy's height puts the copy's top edge at the panel's
    // top; a copy 24 high would stand at 16.
    EXPECT_NEAR(widget->getClone()->getPositionY(), 40.0f - h, 0.01f);
}

TEST_F(AllianceHeadlineWidgetTest, WithoutALabelTheWidgetTakesTextsAndShowsNothing) {
    // With no label there is nothing to copy and no parent to add to. Creation must still succeed,
    // and both setText calls must do without the copies.
    AllianceHeadlineWidget* widget = AllianceHeadlineWidget::create(nullptr, engine::Vec2(), engine::Vec2(), false);
    ASSERT_NE(widget, nullptr);
    widget->setText("Rally");
    widget->setText("");
    EXPECT_EQ(widget->getClone(), nullptr);
}

}  // namespace
}  // namespace comment_test

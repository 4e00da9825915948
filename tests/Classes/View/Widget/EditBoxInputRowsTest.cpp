/*
 * Types into two input rows, one for a headline and one for a number, through the stage's view as
 * a keyboard would. Each row is opened with openInput, edits in an edit box and reports through
 * onCompleteEdit when return is pressed. The headline row also follows the keyboard notifications,
 * which carry sizes in screen pixels.
 */
#include "View/Widget/EditBoxInputRows.h"

#include "Constants/DeviceConstants.h"
#include "Constants/ui/ui.h"
#include "WidgetStage.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

class EditBoxInputRowsTest : public WidgetStage {
protected:
    template <typename Row>
    Row* make() {
        Row* row = Row::create();
        if (row != nullptr) scene_->addChild(row);
        return row;
    }
    static std::string counterOf(HeadLineTextInputWidget* row) {
        return ui_get_child_text(row->getRootWidget(), "Label_4")->getString();
    }
    // The map is a parameter passed on by address, so it exists only during the call and a
    // receiver has to read it before returning.
    static void post(const char* name, engine::ValueMap values) {
        engine::NotificationCenter::getInstance().postNotification(name, &values);
    }
};

// The layout's text field serves only as a template: the box copies its parent, place, size and
// font size, and the field is then hidden and disabled. The row must be the box's delegate to hear
// about its edits.
TEST_F(EditBoxInputRowsTest, EditBoxTakesTheFieldsPlace) {
    HeadLineTextInputWidget* row = make<HeadLineTextInputWidget>();
    ASSERT_NE(row, nullptr);
    engine::TextField* field = ui_get_child_textfield(row->getRootWidget(), "TextField_10");
    engine::EditBox* box = row->getEditBox();
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(box->getParent(), field->getParent());
    EXPECT_EQ(box->getPosition(), field->getPosition());
    EXPECT_EQ(box->getContentSize(), field->getContentSize());
    EXPECT_EQ(box->getFontSize(), field->getFontSize());
    EXPECT_EQ(box->getBackgroundFrameName(), "build_new_9patch_03.png");
    EXPECT_EQ(box->getDelegate(), row);
    EXPECT_TRUE(ui_get_child_widget(row->getRootWidget(), "Button_8")->isVisible());
}

TEST_F(EditBoxInputRowsTest, HeadlineCounterCountsBytes) {
    HeadLineTextInputWidget* row = make<HeadLineTextInputWidget>();
    ASSERT_NE(row, nullptr);
    row->openInput("abc", 20);
    EXPECT_EQ(counterOf(row), "3/20");
    EXPECT_TRUE(row->getEditBox()->isEditing());
    EXPECT_TRUE(row->onClick(touchAt(400, 40)));  // clear image
    EXPECT_EQ(row->getText(), "");
    // Two characters of three bytes each, so the counter reads 6 and not 2.
    ASSERT_TRUE(view_->typeText("\xE4\xB8\xAD\xE6\x96\x87"));
    EXPECT_EQ(counterOf(row), "6/20");
}

// Closing with the end button must not report the text, even if the box sends its return event
// afterwards. Opening the row again has to lift that block, or the next real return would be lost;
// so "again" is reported and "slogan" is not.
TEST_F(EditBoxInputRowsTest, EndButtonSuppressesTheNextReturnUntilTheNextInput) {
    HeadLineTextInputWidget* row = make<HeadLineTextInputWidget>();
    ASSERT_NE(row, nullptr);
    std::vector<std::string> reported;
    row->onCompleteEdit = [&](const std::string& text) { reported.push_back(text); };
    row->openInput("slogan", 20);
    EXPECT_TRUE(row->onClick(touchAt(580, 40)));  // end button
    EXPECT_FALSE(row->getEditBox()->isEditing());
    row->editBoxReturn(row->getEditBox());
    EXPECT_TRUE(reported.empty());
    row->openInput("again", 20);
    ASSERT_TRUE(view_->pressReturn());
    EXPECT_EQ(reported, std::vector<std::string>{"again"});
    EXPECT_FALSE(row->onClick(touchAt(10, 10)));
}

TEST_F(EditBoxInputRowsTest, HeadlineSitsOnTheKeyboardWhileItShows) {
    HeadLineTextInputWidget* row = make<HeadLineTextInputWidget>();
    ASSERT_NE(row, nullptr);
    // Without the screen size the height cannot be converted, so the row stays at 0 and the
    // keyboard is not marked to stay open.
    post(UI_KEYBOARD_DID_SHOW, {{KEYBOARD_HEIGHT_KEY, engine::Value(540.0)}});  // no screen size
    EXPECT_EQ(row->getPosition().y, 0);
    EXPECT_FALSE(view_->isKeepKeyboardOpen());
    post(UI_KEYBOARD_DID_SHOW, {{KEYBOARD_HEIGHT_KEY, engine::Value(540.0)},
                                {KEYBOARD_SCREEN_HEIGHT_KEY, engine::Value(1920.0)},
                                {KEYBOARD_SCREEN_WIDTH_KEY, engine::Value(1080.0)}});
    EXPECT_TRUE(row->isVisible());
    // The keyboard's 540 pixels are scaled by 640 / 1080 to the stage's width: 540 * 640 / 1080 =
    // 320.
    EXPECT_FLOAT_EQ(row->getPosition().y, 320);
    EXPECT_TRUE(view_->isKeepKeyboardOpen());
    post(UI_KEYBOARD_DID_HIDE, {});
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(row->getPosition().y, 0);
    EXPECT_FALSE(view_->isKeepKeyboardOpen());
}

TEST_F(EditBoxInputRowsTest, NumberIsHeldWithinZeroAndTheMaximum) {
    NumTextInputWidget* row = make<NumTextInputWidget>();
    ASSERT_NE(row, nullptr);
    // The row never reports less than 0, so -1 shows that nothing was reported.
    int reported = -1;
    row->onCompleteEdit = [&](int value) { reported = value; };
    // The maximum comes first, then the present value, which appears only as a grouped placeholder
    // while the text starts empty.
    row->openInput(5000, 1234);
    EXPECT_EQ(row->getEditBox()->getPlaceholder(), "1,234");
    EXPECT_EQ(row->getEditBox()->getText(), "");
    // The leading zero is dropped as soon as another digit follows: "0", "1", "12".
    for (const char* digit : {"0", "1", "2"}) ASSERT_TRUE(view_->typeText(digit));
    EXPECT_EQ(row->getEditBox()->getText(), "12");
    // The text grows to 123 and 1,234; the last digit would make 12345, which is held at the
    // maximum of 5000.
    for (const char* digit : {"3", "4", "5"}) ASSERT_TRUE(view_->typeText(digit));
    EXPECT_EQ(row->getEditBox()->getText(), "5,000");
    ASSERT_TRUE(view_->pressReturn());
    EXPECT_EQ(reported, 5000);
}

TEST_F(EditBoxInputRowsTest, NumberClearShowsPlaceholderZeroAndDoneCloses) {
    NumTextInputWidget* row = make<NumTextInputWidget>();
    ASSERT_NE(row, nullptr);
    row->openInput(100, 7);
    ASSERT_TRUE(view_->typeText("5"));
    // Clearing also replaces the placeholder 7 with 0, so the row shows the number that an empty
    // text stands for.
    EXPECT_TRUE(row->onClick(touchAt(400, 40)));
    EXPECT_EQ(row->getEditBox()->getText(), "");
    EXPECT_EQ(row->getEditBox()->getPlaceholder(), "0");
    EXPECT_TRUE(row->onClick(touchAt(580, 40)));
    EXPECT_FALSE(row->getEditBox()->isEditing());
}

TEST_F(EditBoxInputRowsTest, ReadingTheTypedNumber) {
    // Commas are dropped wherever they stand. "5,0001" is what the box holds just after a 1 is
    // typed behind "5,000", and it must read as 50001 before it is grouped again.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"abc", 0}, {"1,234", 1234}, {"012", 12}, {"5,0001", 50001}};
    for (const auto& [text, value] : cases) EXPECT_EQ(NumTextInputWidget::readNumber(text), value) << text;
}

}  // namespace

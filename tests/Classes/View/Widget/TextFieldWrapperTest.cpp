/*
 * Checks two wrappers around a text field in a loaded panel: one drives the field and resizes the
 * panel, the other mirrors a native input box. Keyboard and text news arrives as notifications
 * with a value map, and the tests look at the panel, the field and the counter right after
 * posting. Time comes from a manual clock, so the waits between keyboard changes are exact. A
 * panel has to be loaded before a wrapper is created, since the wrapper is given the widgets found
 * in it.
 */
#include "View/Widget/TextFieldWrapper.h"

#include "Constants/DeviceConstants.h"
#include "Constants/ui/ui.h"
#include "WidgetStage.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/LayoutReader.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

using EventType = engine::TextField::EventType;

class TextFieldWrapperTest : public WidgetStage {
protected:
    // Returns void because a failing ASSERT returns from the function it stands in. Such a failure
    // ends this helper, and the calling test carries on.
    void loadPanel(const char* file = "ui/input_panel.csb") {
        container_ = engine::LayoutReader::load(file);
        ASSERT_NE(container_, nullptr);
        scene_->addChild(container_);
        field_ = ui_get_child_textfield(container_, "TextField_1");
        scroll_ = ui_get_child_scrollview(container_, "ScrollView_1");
        ASSERT_NE(field_, nullptr);
        ASSERT_NE(scroll_, nullptr);
    }
    std::string counter() const { return ui_get_child_text(container_, "text_fontnum")->getString(); }
    // The map is a local copy that dies when this returns, so observers have to read it during the
    // call.
    static void post(const char* name, engine::ValueMap values) {
        engine::NotificationCenter::getInstance().postNotification(name, &values);
    }
    static engine::ValueMap keyboard(double height, double screenHeight, double screenWidth) {
        return {{KEYBOARD_HEIGHT_KEY, engine::Value(height)},
                {KEYBOARD_SCREEN_HEIGHT_KEY, engine::Value(screenHeight)},
                {KEYBOARD_SCREEN_WIDTH_KEY, engine::Value(screenWidth)}};
    }

    engine::Widget* container_ = nullptr;
    engine::TextField* field_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
};

TEST_F(TextFieldWrapperTest, KeyboardOpensAndClosesOnlyHalfASecondAfterTheLastChange) {
    loadPanel();
    TextFieldWrapper* wrapper = TextFieldWrapper::create(field_, scroll_, container_);
    ASSERT_NE(wrapper, nullptr);
    scene_->addChild(wrapper);
    engine::Clock::advance(1000);
    wrapper->onTextFieldEvent(field_, EventType::AttachWithIme);
    EXPECT_TRUE(wrapper->isIMEOpening());
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    engine::Clock::advance(300);
    // Attached at 1000 ms, so this comes 300 ms later and is ignored. The next detach is at 1600
    // ms, 600 after the attach, and works; an ignored event therefore does not start the wait
    // afresh.
    wrapper->onTextFieldEvent(field_, EventType::DetachWithIme);  // too soon
    EXPECT_TRUE(wrapper->isIMEOpening());
    post(UI_KEYBOARD_DID_SHOW, keyboard(600, 1920, 1080));
    // Keyboard heights come in screen pixels and are scaled by design width over screen width: 640
    // * 600 / 1080 is about 355.6. The result replaces the home height of 100 and is not added to
    // it.
    EXPECT_FLOAT_EQ(container_->getPosition().y, static_cast<float>(640.0 * 600 / 1080));
    engine::Clock::advance(300);
    wrapper->onTextFieldEvent(field_, EventType::DetachWithIme);
    EXPECT_FALSE(wrapper->isIMEOpening());
    EXPECT_FALSE(view_->isIMEKeyboardOpen());
    EXPECT_EQ(container_->getPosition(), engine::Vec2(0, 100));  // home again
    engine::Clock::advance(600);
    wrapper->onTextFieldEvent(field_, EventType::AttachWithIme);
    EXPECT_TRUE(wrapper->isIMEOpening());
}

TEST_F(TextFieldWrapperTest, PanelFollowsTheKeyboardOnlyWithTouchesAndACompletePayload) {
    loadPanel();
    TextFieldWrapper* wrapper = TextFieldWrapper::create(field_, scroll_, container_);
    ASSERT_NE(wrapper, nullptr);
    scene_->addChild(wrapper);
    // Only one of the three keys is there, so the panel must stay at home.
    post(UI_KEYBOARD_DID_SHOW, {{KEYBOARD_HEIGHT_KEY, engine::Value(600.0)}});
    EXPECT_EQ(container_->getPosition(), engine::Vec2(0, 100));
    // The width is the divisor of the scaling, so zero has to be caught before the panel is moved.
    post(UI_KEYBOARD_DID_SHOW, keyboard(600, 1920, 0));  // no width: nothing to follow
    EXPECT_EQ(container_->getPosition(), engine::Vec2(0, 100));
    wrapper->setTouchEnabled(false);
    EXPECT_FALSE(field_->isTouchEnabled());
    post(UI_KEYBOARD_DID_SHOW, keyboard(540, 1920, 1080));
    EXPECT_EQ(container_->getPosition(), engine::Vec2(0, 100));
    wrapper->setTouchEnabled(true);
    // The same payload was ignored a moment ago; with touches back on it lifts the panel to 640 *
    // 540 / 1080 = 320.
    post(UI_KEYBOARD_DID_SHOW, keyboard(540, 1920, 1080));
    EXPECT_FLOAT_EQ(container_->getPosition().y, 320);
}

TEST_F(TextFieldWrapperTest, CounterCountsCharactersAndTheOneLinePanelIs88High) {
    loadPanel();
    TextFieldWrapper* wrapper = TextFieldWrapper::create(field_, scroll_, container_);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_GT(wrapper->getLineHeight(), 0);
    EXPECT_EQ(counter(), "0/500");
    EXPECT_EQ(field_->getPlaceHolder(), "202203");
    EXPECT_EQ(field_->getMaxLength(), 500);
    EXPECT_EQ(container_->getContentSize(), engine::Size(640, 88));
    // Six bytes but five characters, as the accented letter takes two bytes in UTF-8. Counting
    // bytes would show 6/500. The escape ends at the l; a letter from a to f there would be read
    // as part of it.
    field_->setString("h\xC3\xA9llo");
    wrapper->updateTextFieldUI();
    EXPECT_EQ(counter(), "5/500");
    EXPECT_EQ(container_->getContentSize(), engine::Size(640, 88));
    EXPECT_EQ(field_->getContentSize().width, 378);
}

TEST_F(TextFieldWrapperTest, LinesAndPanelRowsByTextHeight) {
    EXPECT_EQ(TextFieldWrapper::linesFor(20, 20), 1);
    // A started line counts as a whole one: 100.2 / 20 is 5.01, which gives 6. No text gives 0
    // lines, while a line height of 0 gives 1 and avoids the division.
    EXPECT_EQ(TextFieldWrapper::linesFor(20 * 5.01f, 20), 6);
    EXPECT_EQ(TextFieldWrapper::linesFor(0, 20), 0);
    EXPECT_EQ(TextFieldWrapper::linesFor(50, 0), 1);
    struct Row {
        int lines;
        float container, input, frame, button, counter, scroll;
    };
    // Columns follow the order of Row. Zero lines share the row for one, and nine share the row
    // for five, so the panel stops growing at 242. Up to three lines the frame is as high as the
    // container; from four on it is lower, 161 against 202.
    const Row rows[] = {{0, 88, 51, 88, 45, 16, 51},       {1, 88, 51, 88, 45, 16, 51},
                        {2, 107, 73, 107, 65, 32, 73},     {3, 136, 101, 136, 93, 60, 101},
                        {4, 202, 128, 161, 120, 87, 128}, {5, 242, 154, 190, 146, 113, 154},
                        {9, 242, 154, 190, 146, 113, 154}};
    for (const Row& row : rows) {
        const auto& got = TextFieldWrapper::layoutForLines(row.lines);
        EXPECT_EQ(got.containerHeight, row.container) << row.lines;
        EXPECT_EQ(got.inputHeight, row.input) << row.lines;
        EXPECT_EQ(got.frameHeight, row.frame) << row.lines;
        EXPECT_EQ(got.buttonY, row.button) << row.lines;
        EXPECT_EQ(got.counterY, row.counter) << row.lines;
        EXPECT_EQ(got.scrollHeight, row.scroll) << row.lines;
    }
}

TEST_F(TextFieldWrapperTest, SearchPanelKeepsItsSizeButCounts) {
    loadPanel("ui/search_panel.csb");
    // A height of 70 differs from the 88 of a one-line panel, so a resize by the wrapper would
    // show up below.
    container_->setContentSize(engine::Size(640, 70));
    TextFieldWrapper* wrapper = TextFieldWrapper::create(field_, scroll_, container_);
    ASSERT_NE(wrapper, nullptr);
    field_->setString("abc");
    wrapper->updateTextFieldUI();
    EXPECT_EQ(counter(), "3/500");
    EXPECT_EQ(container_->getContentSize(), engine::Size(640, 70));
}

TEST_F(TextFieldWrapperTest, NativeBoxMirrorsTextAndReportsIt) {
    loadPanel();
    InputWidgetWrapper* wrapper = InputWidgetWrapper::create(field_, scroll_, container_);
    ASSERT_NE(wrapper, nullptr);
    scene_->addChild(wrapper);
    EXPECT_FALSE(container_->isVisible());
    EXPECT_FALSE(field_->isTouchEnabled());
    std::vector<std::string> updates;
    // Starts as "unset" so that a field found empty can be told from a callback that never ran.
    std::string fieldAtDone = "unset", done;
    wrapper->onTextUpdated = [&](const std::string& text) { updates.push_back(text); };
    wrapper->onTextDone = [&](const std::string& text) {
        // Read inside the callback to fix the order: the field is already cleared when onTextDone
        // runs, so the listener gets the text from the argument alone.
        fieldAtDone = field_->getString();
        done = text;
    };
    // A payload without the text key changes nothing and is not reported.
    post(UI_INPUT_TEXT_UPDATED, {{"other", engine::Value("x")}});
    EXPECT_TRUE(updates.empty());
    post(UI_INPUT_TEXT_UPDATED, {{INPUT_TEXT_KEY, engine::Value("hi")}});
    EXPECT_EQ(field_->getString(), "hi");
    ASSERT_EQ(updates, std::vector<std::string>{"hi"});
    post(UI_INPUT_TEXT_DONE, {{INPUT_TEXT_KEY, engine::Value("hi!")}});
    EXPECT_EQ(fieldAtDone, "");
    EXPECT_EQ(done, "hi!");
}

TEST_F(TextFieldWrapperTest, NativeKeyboardClosesOnATapAboveItsTopOnly) {
    loadPanel();
    InputWidgetWrapper* wrapper = InputWidgetWrapper::create(field_, 30);
    ASSERT_NE(wrapper, nullptr);
    scene_->addChild(wrapper);
    EXPECT_EQ(wrapper->getMaxLength(), 500);
    EXPECT_FALSE(wrapper->onClick(touchAt(100, 500)));  // no keyboard
    post(UI_KEYBOARD_DID_SHOW, keyboard(540, 1920, 1080));
    EXPECT_TRUE(wrapper->isIMEOpening());
    EXPECT_FLOAT_EQ(wrapper->getKeyboardTop(), 320);
    // The keyboard's top lies at 320 design points. A touch at 200 is below it and is left alone;
    // one at 500 is above it, closes the keyboard and counts as taken. Closing also puts the top
    // back to 0.
    EXPECT_FALSE(wrapper->onClick(touchAt(100, 200)));  // on the keyboard
    EXPECT_TRUE(wrapper->isIMEOpening());
    EXPECT_TRUE(wrapper->onClick(touchAt(100, 500)));
    EXPECT_FALSE(wrapper->isIMEOpening());
    EXPECT_EQ(wrapper->getKeyboardTop(), 0);
}

}  // namespace

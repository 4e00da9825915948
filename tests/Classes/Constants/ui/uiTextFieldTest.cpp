/*
 * Exercises the keyboard toggles and the growing message box. The open and close helpers work on a
 * flag and a time stamp owned by the caller, and change both only when the keyboard really
 * toggles. The box tests put text into a field, have ui_update_textfield lay out the tree, and
 * read sizes and positions back by child name. One test joins the two through a field listener,
 * where attach and detach drive the keyboard and other events trigger the layout. Times come from
 * the engine clock, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "UiStage.h"
#include "View/Widget/TypedFieldInput.h"
#include "core/Clock.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

class KeyboardTest : public UiStage {};

class MessageBoxTest : public UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        root_ = load("message_box");
        ASSERT_NE(root_, nullptr);
        field_ = ui_get_child_textfield(root_, "field");
        scroll_ = ui_get_child_scrollview(root_, "scroll");
        ASSERT_NE(field_, nullptr);
        ASSERT_NE(scroll_, nullptr);
    }

    // The child must exist, since the lookup result is used without a check. The test that removes
    // parts therefore asks only for panels it has left in place.
    Size sizeOf(const char* name) const { return ui_get_child_widget(root_, name)->getContentSize(); }
    Vec2 positionOf(const char* name) const { return ui_get_child_widget(root_, name)->getPosition(); }
    std::string counter() const { return ui_get_child_text(root_, "text_fontnum")->getString(); }

    // Counts pieces, not bytes, so a piece holding one multi-byte letter gives a text of exactly
    // that many characters.
    static std::string repeat(const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }

    Widget* root_ = nullptr;
    engine::TextField* field_ = nullptr;
    engine::ScrollView* scroll_ = nullptr;
};

}  // namespace

TEST_F(KeyboardTest, OpenAndCloseAlternateOnTheRecord) {
    bool open = false;
    int64_t toggled = 0;
    ui_open_ime(&open, &toggled);
    EXPECT_TRUE(open);
    EXPECT_EQ(toggled, engine::Clock::steadyMillis());
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    const int64_t first = toggled;
    // Moves the clock so that a second open which rewrote the stamp would be noticed.
    engine::Clock::advance(700);
    ui_open_ime(&open, &toggled);  // already open: the first time stays
    EXPECT_EQ(toggled, first);

    ui_close_ime(&open, &toggled);
    EXPECT_FALSE(open);
    EXPECT_EQ(toggled, first + 700);
    EXPECT_FALSE(view_->isIMEKeyboardOpen());
    engine::Clock::advance(700);
    ui_close_ime(&open, &toggled);  // already closed
    EXPECT_EQ(toggled, first + 700);
}

TEST_F(KeyboardTest, TheToggleGapIsTimePassedNotAChangeOfTheDevicesClock) {
    // A screen's keyboard as the shared input keeps it: toggles within the gap are ignored.
    for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
        SCOPED_TRACE(shift);
        TypedFieldInput::Keyboard keyboard;
        // Lets a full gap pass before the attach, so that the gap cannot be what refuses it.
        engine::Clock::advance(TypedFieldInput::kToggleMs);
        ASSERT_TRUE(keyboard.attach());
        // Only the wall clock jumps here. Measured by it, a day forward would let the detach
        // through at once, and an hour back would still refuse it after the real gap had passed.
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        EXPECT_FALSE(keyboard.detach());
        EXPECT_TRUE(view_->isIMEKeyboardOpen());
        engine::Clock::advance(TypedFieldInput::kToggleMs);
        EXPECT_TRUE(keyboard.detach());
        EXPECT_FALSE(view_->isIMEKeyboardOpen());
    }
}

TEST_F(KeyboardTest, WithoutAViewNothingChanges) {
    engine::Director::getInstance().setGlView(nullptr);
    bool open = false;
    // Any value other than a clock reading will do: it shows that the stamp is left alone along
    // with the flag.
    int64_t toggled = 5;
    ui_open_ime(&open, &toggled);
    EXPECT_FALSE(open);
    EXPECT_EQ(toggled, 5);
    open = true;
    ui_close_ime(&open, &toggled);
    EXPECT_TRUE(open);
    EXPECT_EQ(toggled, 5);
}

TEST_F(MessageBoxTest, BoxFollowsTheLinesOfTheText) {
    struct Case {
        std::string text;
        const char* counter;
        float frame, input, bar;
        Vec2 button, counterAt;
        float inner;  // as asked; the view keeps it at least its own height
        bool top;
        Vec2 field;
    };
    // A line holds 31 characters, so 70 make 3 lines and 500 make 17. The input is 27 high per
    // line, with 20 added for four to six lines: 124 characters give 4 * 27 + 20 = 128, while 187
    // give 7 * 27 = 189. The frame stops growing at 211. Up to six lines the field hangs from its
    // top, 12 below the frame's upper edge, as in 81 - 12 = 69; from the seventh it stands on the
    // bottom at 0.
    const Case cases[] = {
        {"", "0/500", 51, 27, 68, Vec2(430, 5), Vec2(530, 2), 51, true, Vec2(13, 39)},
        {repeat("a", 31), "31/500", 51, 27, 68, Vec2(430, 5), Vec2(530, 2), 51, true, Vec2(13, 39)},
        {repeat("a", 32), "32/500", 81, 54, 93, Vec2(430, 34), Vec2(530, 27), 54, true, Vec2(13, 69)},
        {repeat("a", 70), "70/500", 106, 81, 118, Vec2(430, 60), Vec2(530, 53), 81, true, Vec2(13, 94)},
        {repeat("a", 124), "124/500", 132, 128, 145, Vec2(430, 86), Vec2(530, 79), 128, true, Vec2(13, 120)},
        {repeat("a", 155), "155/500", 181, 155, 195, Vec2(430, 86), Vec2(530, 79), 155, true, Vec2(13, 169)},
        {repeat("a", 186), "186/500", 211, 182, 226, Vec2(430, 86), Vec2(530, 79), 182, true, Vec2(13, 199)},
        {repeat("a", 187), "187/500", 211, 189, 226, Vec2(430, 86), Vec2(530, 79), 189, false, Vec2(13, 0)},
        {repeat("a", 500), "500/500", 211, 459, 226, Vec2(430, 86), Vec2(530, 79), 459, false, Vec2(13, 0)},
        // Characters are counted, not bytes: 31 two-byte letters fill one line.
        {repeat("\xc3\xa9", 31), "31/500", 51, 27, 68, Vec2(430, 5), Vec2(530, 2), 51, true, Vec2(13, 39)},
        {repeat("\xe6\x97\xa5", 32), "32/500", 81, 54, 93, Vec2(430, 34), Vec2(530, 27), 54, true, Vec2(13, 69)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        field_->setString(c.text);
        ui_update_textfield(root_, field_, scroll_);
        EXPECT_EQ(counter(), c.counter);
        EXPECT_EQ(sizeOf("Panel_38"), Size(402, c.frame));
        EXPECT_EQ(sizeOf("input"), Size(378, c.input));
        EXPECT_EQ(sizeOf("Panel_67"), Size(640, c.bar));
        EXPECT_EQ(positionOf("button_3"), c.button);
        EXPECT_EQ(positionOf("text_fontnum"), c.counterAt);
        EXPECT_EQ(scroll_->getContentSize(), Size(402, c.frame));
        // The inner container is never lower than the view: two lines ask for 54 but get the
        // frame's 81, whereas 17 lines get their full 459 and can scroll.
        EXPECT_EQ(scroll_->getInnerContainerSize(), Size(402, std::max(c.inner, c.frame)));
        EXPECT_EQ(field_->getAnchorPoint(), c.top ? Vec2(0, 1) : Vec2(0, 0));
        EXPECT_EQ(field_->getPosition(), c.field);
    }
    // 17 lines in a 211-high view: scrolled to the bottom, the line typed in sight.
    EXPECT_EQ(scroll_->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(MessageBoxTest, TypingIntoTheTappedFieldGrowsTheBox) {
    // The screen's convention: the keyboard follows the field's attach and
    // detach, and each edit lays the box out again.
    bool open = false;
    int64_t toggled = 0;
    field_->addEventListener([&](Widget*, engine::TextField::EventType type) {
        switch (type) {
            case engine::TextField::EventType::AttachWithIme:
                // More than 499 ms must have passed since the last toggle. As the stamp starts at
                // 0, the first attach gets through only once the steady clock reads at least 500.
                if (!open && engine::Clock::steadyMillis() - toggled > 499) ui_open_ime(&open, &toggled);
                break;
            case engine::TextField::EventType::DetachWithIme:
                if (open && engine::Clock::steadyMillis() - toggled > 499) ui_close_ime(&open, &toggled);
                break;
            default:
                ui_update_textfield(root_, field_, scroll_);
        }
    });
    tap(200, 125);
    ASSERT_TRUE(field_->isAttachedWithIME());
    EXPECT_TRUE(open);
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    // Forty characters need two lines, hence the bar of 93. Nine deletions bring the text to 31,
    // which fits one line again, and the bar returns to 68.
    field_->insertText(repeat("b", 40));
    EXPECT_EQ(counter(), "40/500");
    EXPECT_EQ(sizeOf("Panel_67"), Size(640, 93));
    for (int i = 0; i < 9; ++i) field_->deleteBackward();
    EXPECT_EQ(counter(), "31/500");
    EXPECT_EQ(sizeOf("Panel_67"), Size(640, 68));

    // A detach within 500 ms of the open is ignored by the screen.
    engine::Clock::advance(100);
    field_->detachWithIME();
    EXPECT_TRUE(open);
    // The field has let go although the flag still says open, so it has to attach again before it
    // can detach a second time. The listener ignores this attach because of the flag, and the
    // stamp stays at the first opening.
    field_->attachWithIME();
    engine::Clock::advance(500);
    field_->detachWithIME();
    EXPECT_FALSE(open);
}

TEST_F(MessageBoxTest, MissingPartsAreLoggedAndTheRestIsLaidOut) {
    ui_get_child_widget(root_, "button_3")->removeFromParent();
    ui_get_child_widget(root_, "text_fontnum")->removeFromParent();
    LogCapture log;
    field_->setString(repeat("a", 40));
    ui_update_textfield(root_, field_, scroll_);
    // One error for each removed child, while the frame and the field still get their two-line
    // layout.
    EXPECT_EQ(log.errorCount(), 2u);
    EXPECT_TRUE(log.contains("function:ui_update_textfield line:"));
    EXPECT_EQ(sizeOf("Panel_38"), Size(402, 81));
    EXPECT_EQ(field_->getPosition(), Vec2(13, 69));

    // Emptied so that the count below belongs to the three calls with a null argument, which
    // return without logging.
    log.clear();
    ui_update_textfield(nullptr, field_, scroll_);
    ui_update_textfield(root_, nullptr, scroll_);
    ui_update_textfield(root_, field_, nullptr);
    EXPECT_EQ(log.errorCount(), 0u);
}

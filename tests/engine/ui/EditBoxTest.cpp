/*
 * Drives an EditBox from the outside: key presses, taps and keyboard frame notices go in through
 * the stage's view, and results are read back from the box, the view and a delegate that logs its
 * callbacks as strings. The view keeps one keyboard client; openKeyboard makes a box that client,
 * and closing, hiding, disabling, removing or destroying the box takes it away again. The tests
 * share one fixture whose stage carries the boxes, so the log is cleared wherever earlier
 * callbacks would spoil a count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewStage.h"
#include "ui/EditBox.h"

using engine::EditBox;
using engine::KeyboardInfo;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// Two of the entries add the text the box holds at the moment of the call, so comparing one vector
// checks both the order of callbacks and the state they saw.
struct Events : engine::EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { seen.push_back("began"); }
    void editBoxEditingDidEnd(EditBox* box) override { seen.push_back("ended " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { seen.push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override { seen.push_back("return " + box->getText()); }
    std::vector<std::string> seen;
};

class EditBoxTest : public ::testing::Test {
protected:
    // The boxes go (and stop editing) while their delegate is still here.
    ~EditBoxTest() override { stage.scene->removeAllChildren(); }

    // The pointer is only borrowed: the scene keeps the box alive until it is removed. Two calls
    // put two boxes on the same spot, so a tap could not tell them apart.
    EditBox* addBox() {
        EditBox* box = EditBox::create(Size(200, 40), "build_new_9patch_03.png");
        box->setPosition(Vec2(320, 600));  // centred: spans 220..420 x 580..620
        box->setDelegate(&events);
        stage.scene->addChild(box);
        return box;
    }

    // Declared first and so destroyed last. Without the clean-up in the destructor the boxes would
    // outlive both logs and report the end of editing to a delegate already gone.
    ViewStage stage;
    Events events;
    Events otherEvents;
};

TEST_F(EditBoxTest, TypingBackspaceAndReturnReachTheDelegateThroughTheKeyboard) {
    EditBox* box = addBox();
    EXPECT_FALSE(stage.view->typeText("x"));  // nobody holds the keyboard
    box->openKeyboard();
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(stage.view->isIMEKeyboardOpen());
    // One call is one change however many characters it brings, hence a single "changed ab" in the
    // log.
    EXPECT_TRUE(stage.view->typeText("ab"));
    stage.view->typeText("c");
    stage.view->pressBackspace();
    // Return is reported first and then ends the editing, which gives "return ab" before "ended
    // ab".
    stage.view->pressReturn();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"began", "changed ab", "changed abc", "changed ab", "return ab",
                                                     "ended ab"}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(stage.view->isIMEKeyboardOpen());
    EXPECT_FALSE(stage.view->typeText("d"));
    EXPECT_EQ(box->getText(), "ab");

    // The program's own text tells the delegate nothing.
    events.seen.clear();
    box->setText("set");
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(EditBoxTest, KeyboardHooksGetTheFramesAndDurationWhileTheBoxHoldsTheKeyboard) {
    EditBox* box = addBox();
    std::vector<KeyboardInfo> shown, hidden;
    box->onKeyboardWillShow = [&](const KeyboardInfo& info) { shown.push_back(info); };
    box->onKeyboardWillHide = [&](const KeyboardInfo& info) { hidden.push_back(info); };
    // The frame slides from y -400 up to 0; the one below runs the other way.
    const KeyboardInfo up{Rect(0, -400, 640, 400), Rect(0, 0, 640, 400), 0.25f};
    const KeyboardInfo down{Rect(0, 0, 640, 400), Rect(0, -400, 640, 400), 0.2f};
    // No box is the keyboard client yet, so the notice finds no taker and neither hook runs.
    EXPECT_FALSE(stage.view->keyboardWillShow(up));

    box->openKeyboard();
    stage.view->keyboardWillShow(up);
    stage.view->keyboardWillHide(down);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(shown[0].begin, up.begin);
    EXPECT_EQ(shown[0].end, up.end);
    EXPECT_FLOAT_EQ(shown[0].duration, 0.25f);
    EXPECT_EQ(hidden[0].end, down.end);

    box->closeKeyboard();
    // The hooks are still set, but the closed box is no longer the client, so the count stays at
    // 1.
    stage.view->keyboardWillShow(up);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersNotBytes) {
    struct Case {
        int maxLength;
        std::vector<std::string> typed;
        std::string text;
        std::size_t changes;
    };
    // The limit cuts a typed piece to the characters that still fit. In the first row the accented
    // letter takes two bytes, so four characters keep five bytes; in the second, three characters
    // keep nine of twelve bytes. In the third, "bc" has room for one character and gives "ab", and
    // "d" changes nothing, which makes two changes. A limit of 0 means no limit.
    const Case cases[] = {
        {4, {"h\xC3\xA9llo"}, "h\xC3\xA9ll", 1},
        {3, {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86"}, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 1},
        {2, {"a", "bc", "d"}, "ab", 2},  // a full box hears no change
        {2, {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "x"}, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2},
        {3, {"\xFF\xFE" "ab"}, "\xFF\xFE" "a", 1},  // a stray byte is one character
        {0, {"abc", "def"}, "abcdef", 2},
    };
    for (const Case& c : cases) {
        EditBox* box = addBox();
        box->setMaxLength(c.maxLength);
        box->openKeyboard();
        // Drops "began", and with it the "ended" entry left by the previous round's removal, so
        // only changes are counted.
        events.seen.clear();
        for (const std::string& piece : c.typed) stage.view->typeText(piece);
        EXPECT_EQ(box->getText(), c.text) << c.maxLength;
        EXPECT_EQ(events.seen.size(), c.changes) << c.maxLength;
        box->removeFromParent();  // leaving the stage ends the editing
        EXPECT_EQ(stage.view->getKeyboardClient(), nullptr);
    }

    EditBox* box = addBox();
    box->setText("abcdef");
    // Lowering the limit shortens text already in the box, and the setText below is cut by the
    // same rule.
    box->setMaxLength(3);
    EXPECT_EQ(box->getText(), "abc");
    box->setText("h\xC3\xA9llo");
    EXPECT_EQ(box->getText(), "h\xC3\xA9l");
    box->openKeyboard();
    // The first press takes the "l", the second both bytes of the accented letter. Removing single
    // bytes would leave half a character behind.
    stage.view->pressBackspace();
    stage.view->pressBackspace();
    EXPECT_EQ(box->getText(), "h");
}

TEST_F(EditBoxTest, OneBoxHoldsTheKeyboardAtATime) {
    EditBox* first = addBox();
    EditBox* second = addBox();
    // A log of its own keeps the second box's "began" out of the sequence expected from the first.
    second->setDelegate(&otherEvents);
    first->openKeyboard();
    second->openKeyboard();
    EXPECT_FALSE(first->isEditing());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"began", "ended "}));
    stage.view->typeText("z");
    EXPECT_EQ(second->getText(), "z");
    EXPECT_EQ(first->getText(), "");
    EXPECT_TRUE(stage.view->isIMEKeyboardOpen());
}

TEST_F(EditBoxTest, ATapOpensAShownEnabledBoxAndHidingOrDisablingEndsTheEditing) {
    EditBox* box = addBox();
    stage.view->tap(stage.at(100, 600));  // beside the box
    EXPECT_FALSE(box->isEditing());
    stage.view->tap(stage.at(300, 610));
    EXPECT_TRUE(box->isEditing());
    box->setVisible(false);
    EXPECT_FALSE(box->isEditing());
    stage.view->tap(stage.at(300, 610));
    EXPECT_FALSE(box->isEditing());

    // Showing the box again does not bring the editing back. While disabled it refuses a tap and a
    // direct openKeyboard alike.
    box->setVisible(true);
    box->setEnabled(false);
    stage.view->tap(stage.at(300, 610));
    box->openKeyboard();
    EXPECT_FALSE(box->isEditing());
    box->setEnabled(true);
    box->openKeyboard();
    box->setEnabled(false);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(stage.view->getKeyboardClient(), nullptr);
}

TEST_F(EditBoxTest, ABoxDestroyedWhileEditingLeavesNoKeyboardClientBehind) {
    EditBox* box = EditBox::create(Size(100, 30), "frame.png");
    box->retain();
    box->openKeyboard();  // off the stage
    EXPECT_TRUE(box->isEditing());
    // Gives back the reference taken by retain; the one from create is still with the release
    // pool. After the next frame the pointer is dangling, so only the view is asked from there on.
    box->release();
    stage.frames(1);  // the release pool lets go of it
    EXPECT_EQ(stage.view->getKeyboardClient(), nullptr);
    EXPECT_FALSE(stage.view->typeText("a"));
}

TEST_F(EditBoxTest, TheBoxShowsItsTextMaskedForPasswordsOrItsPlaceholder) {
    EditBox* box = addBox();
    box->setPlaceholder("202622");
    EXPECT_EQ(box->getShownText(), "202622");
    // The literal is split because "c" is a hex digit and would otherwise be read as part of the
    // escape before it. The text has six characters in seven bytes, hence six stars once it is
    // masked.
    box->setText("s\xC3\xA9" "cret");
    EXPECT_EQ(box->getShownText(), "s\xC3\xA9" "cret");
    box->setInputFlag(EditBox::InputFlag::Password);
    EXPECT_EQ(box->getShownText(), "******");
    const std::string dump = box->dump();
    EXPECT_NE(dump.find("******"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("cret"), std::string::npos) << dump;
    EXPECT_NE(dump.find("build_new_9patch_03.png"), std::string::npos) << dump;
}

}  // namespace

/*
 * Checks how a text field edits its string, shares the one keyboard with other fields and reports
 * events. makeField puts a field on the stage and records its events in events_. Typing goes
 * through insertText and deleteBackward, which work on the field while it is attached to the
 * keyboard, so tests attach first. Lengths count characters, not bytes.
 */
#include "ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetStage.h"
#include "ui/Layout.h"

using engine::Size;
using engine::TextField;
using engine::Vec2;
using engine::Widget;
using Event = TextField::EventType;

namespace {

class TextFieldTest : public WidgetStage {
protected:
    // A maxLength of 0 leaves the limit switched off. The fixed size and position make the field a
    // known target for a tap at (320, 480).
    TextField* makeField(int maxLength) {
        TextField* field = TextField::create("Name", "Thonburi", 20);
        if (maxLength > 0) {
            field->setMaxLengthEnabled(true);
            field->setMaxLength(maxLength);
        }
        field->ignoreContentAdaptWithSize(false);
        field->setContentSize(Size(300, 40));
        field->setPosition(Vec2(320, 480));
        field->addEventListener([this](Widget*, Event type) { events_.push_back(type); });
        scene_->addChild(field);
        return field;
    }

    std::vector<Event> events_;
};

TEST_F(TextFieldTest, TypingKeepsTheMaximumLengthInCharacters) {
    struct Case {
        const char* label;
        int maxLength;
        std::vector<std::string> typed;
        int deletes;
        std::string expected;
        std::vector<Event> events;
    };
    // In the second case "日本" takes two of three places, "語です" is cut to its first character, and
    // "x" finds no room, so three inserts give two events. In the third, one delete removes the
    // whole three-byte "€".
    const Case cases[] = {
        {"two-byte characters count once", 5, {"héllo wörld"}, 0, "héllo", {Event::InsertText}},
        {"full field adds nothing and says nothing", 3, {"日本", "語です", "x"}, 0, "日本語",
         {Event::InsertText, Event::InsertText}},
        {"delete takes one character", 4, {"añ€"}, 1, "añ", {Event::InsertText, Event::DeleteBackward}},
        {"delete of nothing says nothing", 4, {}, 2, "", {}},
        {"no limit", 0, {"abcdefgh"}, 0, "abcdefgh", {Event::InsertText}},
    };
    for (const Case& c : cases) {
        TextField* field = makeField(c.maxLength);
        field->attachWithIME();
        // Drops the attach event, so the comparison sees nothing but typing and deleting.
        events_.clear();
        for (const std::string& text : c.typed) field->insertText(text);
        for (int i = 0; i < c.deletes; ++i) field->deleteBackward();
        EXPECT_EQ(field->getString(), c.expected) << c.label;
        EXPECT_EQ(events_, c.events) << c.label;
        field->removeFromParent();
    }
}

TEST_F(TextFieldTest, AttachAndDetachDriveTheKeyboard) {
    TextField* first = makeField(0);
    first->insertText("ignored");  // not attached: the keyboard types elsewhere
    EXPECT_EQ(first->getString(), "");
    first->attachWithIME();
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    EXPECT_EQ(TextField::getAttachedField(), first);

    TextField* second = makeField(0);
    std::vector<Event> secondEvents;
    // This replaces the listener from makeField; otherwise the events of the second field would
    // also land in events_ and spoil the check on the first.
    second->addEventListener([&](Widget*, Event type) { secondEvents.push_back(type); });
    second->attachWithIME();  // the first lets go
    EXPECT_FALSE(first->isAttachedWithIME());
    EXPECT_EQ(TextField::getAttachedField(), second);
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    EXPECT_EQ(events_, (std::vector<Event>{Event::AttachWithIme, Event::DetachWithIme}));

    view_->setKeepKeyboardOpen(true);
    // The field detaches and reports it, but the keyboard stays open while the view is told to
    // keep it. Closing it takes another attach and detach with the setting off.
    second->detachWithIME();
    EXPECT_TRUE(view_->isIMEKeyboardOpen());
    view_->setKeepKeyboardOpen(false);
    second->attachWithIME();
    second->detachWithIME();
    EXPECT_FALSE(view_->isIMEKeyboardOpen());
    EXPECT_EQ(secondEvents, (std::vector<Event>{Event::AttachWithIme, Event::DetachWithIme, Event::AttachWithIme,
                                                Event::DetachWithIme}));
    EXPECT_EQ(TextField::getAttachedField(), nullptr);
}

TEST_F(TextFieldTest, TapAttachesAndLeavingTheStageLetsGoQuietly) {
    TextField* field = makeField(0);
    tap(Vec2(320, 480));
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_EQ(events_, std::vector<Event>{Event::AttachWithIme});
    field->insertText("hi");
    EXPECT_EQ(field->getString(), "hi");
    // Keeps the field alive after it leaves its parent, so it can still be asked; the release at
    // the end balances this.
    field->retain();
    field->removeFromParent();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_FALSE(view_->isIMEKeyboardOpen());
    // The two are the attach and the insert.
    EXPECT_EQ(events_.size(), 2u);  // no detach event off the stage
    field->release();
}

TEST_F(TextFieldTest, ShownTextPlaceholderAndPassword) {
    TextField* field = makeField(4);
    EXPECT_EQ(field->getShownText(), "Name");
    field->setString("pässword");
    EXPECT_EQ(field->getString(), "päss");  // cut to the maximum
    field->setPasswordEnabled(true);
    // One character is kept as the mask, and it is shown once for each character of "päss", not
    // for each of its five bytes.
    field->setPasswordStyleText("•x");
    EXPECT_EQ(field->getShownText(), "••••");
    EXPECT_EQ(field->getPasswordStyleText(), "•");
    // A lower limit also cuts the text already there.
    field->setMaxLength(2);
    EXPECT_EQ(field->getString(), "pä");
    // The automatic size measures what is shown.
    field->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(field->getContentSize(), Size(20, 26));
}

TEST_F(TextFieldTest, ContainerIsForgottenWhenItGoes) {
    TextField* field = makeField(0);
    engine::Layout* panel = engine::Layout::create();  // held by the release pool only
    // The field does not keep the container alive, and getContainer turns null once it is
    // destroyed; panel itself must not be used after the frame.
    field->setContainer(panel);
    EXPECT_EQ(field->getContainer(), panel);
    frames(1);  // the pool drains: the panel is destroyed
    EXPECT_EQ(field->getContainer(), nullptr);
}

}  // namespace

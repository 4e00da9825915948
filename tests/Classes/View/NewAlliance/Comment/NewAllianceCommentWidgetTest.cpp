// The comment rows over the shipped row layout: their size and layout from
// the measured text, the writer's name, the translation switch and the taps;
// and a picture of a set of rows (KC_COMMENT_PICTURE names the file to keep,
// which is how the picture under docs/pictures is made).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "2d/ScenePicture.h"
#include "CommentStage.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWidget.h"
#include "ui/Text.h"
#include "PictureFile.h"

namespace comment_test {
namespace {

using N = NewAllianceCommentWidget::Names;

// Tests rows one by one, without the board's table. A row is filled either from a record made by
// hand, which is not in the store, or from one stored through answer(); the difference matters for
// the translate button, which acts on the stored comment.
class NewAllianceCommentWidgetTest : public CommentStage {
protected:
    // The scene holds the row from here on and the caller gets a plain pointer. The rows a test
    // makes stay in the scene together, each at the default position unless the test moves it.
    NewAllianceCommentWidget* row(const std::shared_ptr<AllianceComment>& record) {
        NewAllianceCommentWidget* widget = NewAllianceCommentWidget::create();
        scene_->addChild(widget);
        widget->updateAllianceComment("board", record);
        return widget;
    }
    // Each record made here has the id 5 and exists outside the store. Only the height of the size
    // affects the row; tests change other fields before they pass the record to row().
    static std::shared_ptr<AllianceComment> record(const std::string& uid, float height) {
        auto made = std::make_shared<AllianceComment>();
        made->setId(5);
        made->setUserId(uid);
        made->setMessage("text");
        made->setMessageSize(engine::Size(100, height));
        return made;
    }
    static engine::Widget* part(NewAllianceCommentWidget* widget, const char* name) {
        return ui_get_child_widget(widget->getRowLayout(), name);
    }
    static std::string textOf(NewAllianceCommentWidget* widget, const char* name) {
        engine::Text* text = ui_get_child_text(widget->getRowLayout(), name);
        // A missing text yields a marker, so the comparison fails with a readable message and the
        // test does not crash on null.
        return text != nullptr ? text->getString() : "<none>";
    }
};

TEST_F(NewAllianceCommentWidgetTest, TheRowGrowsWithTheMeasuredTextHeight) {
    struct Case {
        float measured;
        float row;
        float background;
        float backgroundY;
        float text;
        float textY;
    };
    // With the text height t raised to at least 24, the row is t + 106, the background the row
    // less 10 and centred at half the row, and the text sits 48 below the top. For 60: the row is
    // 166, the background 156 at 83, the text at 166 - 48 = 118.
    const Case cases[] = {
        {0, 130, 120, 65, 24, 82},     // unmeasured: the smallest row
        {20, 130, 120, 65, 24, 82},    // below one line
        {24, 130, 120, 65, 24, 82},    // one line
        {60, 166, 156, 83, 60, 118},   // wrapped lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measured);
        NewAllianceCommentWidget* widget = row(record("u1", c.measured));
        EXPECT_FLOAT_EQ(widget->getContentSize().height, c.row);
        EXPECT_FLOAT_EQ(NewAllianceCommentWidget::getWidgetHeight(c.measured), c.row);
        EXPECT_FLOAT_EQ(part(widget, N::kPanel)->getContentSize().height, c.row);
        EXPECT_FLOAT_EQ(part(widget, N::kBackground)->getContentSize().height, c.background);
        EXPECT_FLOAT_EQ(part(widget, N::kBackground)->getPositionY(), c.backgroundY);
        EXPECT_FLOAT_EQ(part(widget, N::kText)->getContentSize().height, c.text);
        EXPECT_FLOAT_EQ(part(widget, N::kText)->getPositionY(), c.textY);
        // The layout carries the comment's id, here the 5 from record(), not a position in the
        // list.
        EXPECT_EQ(widget->getRowLayout()->getDataIndex(), 5);
    }
}

TEST_F(NewAllianceCommentWidgetTest, TheWriterIsTheAllianceOrTheRawNickname) {
    struct Case {
        const char* trace;
        std::string allianceId;
        std::string shortName;
        std::string name;
        std::string nickname;
        std::string shown;
    };
    // The alliance id decides between the two forms; the short name only adds the part in
    // brackets. The last case would fail if the nickname went through the text lookup.
    const Case cases[] = {
        {"alliance with short name", "a9", "ABC", "Wolves", "", "(ABC)Wolves"},
        {"alliance without short name", "a9", "", "Wolves", "", "Wolves"},
        {"no alliance: the nickname", "", "", "", "Kate", "Kate"},
        // A nickname that happens to be a text key still shows as typed.
        {"no alliance: a nickname like a key", "", "", "", "B100033", "B100033"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        auto made = record("u1", 24);
        made->setAllianceId(c.allianceId);
        made->setAllianceShortName(c.shortName);
        made->setAllianceName(c.name);
        made->setNickname(c.nickname);
        NewAllianceCommentWidget* widget = row(made);
        EXPECT_EQ(textOf(widget, N::kWriter), c.shown);
        // Exactly one of the two is shown: the flag for a writer with an alliance id, the head for
        // one without.
        EXPECT_EQ(part(widget, N::kFlag)->isVisible(), !c.allianceId.empty());
        EXPECT_EQ(part(widget, N::kHead)->isVisible(), c.allianceId.empty());
    }
}

// The writer's id equals the player's, while a translation is present and switched on, so nothing
// but the writer can hold it back. The two texts differ in the first letter only: "text" is the
// original, "Text" the translation.
TEST_F(NewAllianceCommentWidgetTest, ThePlayersOwnCommentNeverShowsItsTranslation) {
    auto own = record(kPlayer, 24);
    own->setAllianceId("a42");
    own->setTranslatedMessage("Text");
    own->setTranslateShowing(true);
    NewAllianceCommentWidget* widget = row(own);
    EXPECT_EQ(textOf(widget, N::kText), "text");
    EXPECT_FALSE(part(widget, N::kNote)->isVisible());
    EXPECT_FALSE(part(widget, N::kTranslate)->isVisible());
}

TEST_F(NewAllianceCommentWidgetTest, TheTranslateButtonSwitchesTheStoredCommentBothWays) {
    data()->getMemberInfo()->setAllianceId("a42");
    answer(0, {{5, "u2", "Hallo zusammen", "Hello everyone", "a9"}});
    auto stored = comment(5);
    ASSERT_NE(stored, nullptr);
    // Set by hand, so the test starts from the original whatever state the arriving page left the
    // switch in.
    stored->setTranslateShowing(false);
    // Replaces the measured size: "Hello everyone" fits one line and would give 130 like the
    // original. With 48 the row becomes 48 + 106 = 154, so the height shows which text was used.
    stored->setTranslatedMessageSize(engine::Size(300, 48));
    NewAllianceCommentWidget* widget = row(stored);
    EXPECT_EQ(textOf(widget, N::kText), "Hallo zusammen");
    ASSERT_TRUE(part(widget, N::kTranslate)->isVisible());
    EXPECT_FALSE(part(widget, N::kNote)->isVisible());

    // The answer above has already posted its own notices; without this the exact comparison below
    // would include them.
    posted.clear();
    EXPECT_TRUE(tapOn(part(widget, N::kTranslate), [widget](engine::Touch* t) { return widget->onClick(t); }));
    EXPECT_TRUE(stored->isTranslateShowing());
    EXPECT_EQ(posted, (std::vector<std::string>{"ui_alliance_comment_refresh"}));
    // The tap changes the record and posts the refresh; the test then refills the row itself, as
    // there is no board here to do it.
    widget->updateAllianceComment("board", stored);
    EXPECT_EQ(textOf(widget, N::kText), "Hello everyone");
    EXPECT_EQ(textOf(widget, N::kNote), "Translated from de");
    EXPECT_FLOAT_EQ(widget->getContentSize().height, 154);

    // The same button switches back, so it has to stay visible and tappable while the translation
    // shows.
    EXPECT_TRUE(tapOn(part(widget, N::kTranslate), [widget](engine::Touch* t) { return widget->onClick(t); }));
    EXPECT_FALSE(stored->isTranslateShowing());
    widget->updateAllianceComment("board", stored);
    EXPECT_EQ(textOf(widget, N::kText), "Hallo zusammen");
}

TEST_F(NewAllianceCommentWidgetTest, TapsOutsideTheRowAreNotHandledAndAnEmptyWriterIsIgnored) {
    // The writer's id is empty, so there is nobody to open; the tap on the head still counts as
    // handled.
    NewAllianceCommentWidget* widget = row(record("", 24));
    EXPECT_TRUE(tapOn(part(widget, N::kHead), [widget](engine::Touch* t) { return widget->onClick(t); }));
    engine::Touch outside;
    // The row stands at the bottom of the scene and is 130 high, so a point at y 1000 is far above
    // it.
    outside.setTouchInfo(0, engine::Vec2(320, 1000), engine::Vec2(320, kViewHeight - 1000));
    EXPECT_FALSE(widget->onClick(&outside));
    // A translate tap on a comment gone from the store does nothing and is handled.
    auto gone = record("u3", 24);
    gone->setAllianceId("a9");
    gone->setTranslatedMessage("x");
    // The record was never stored, so the translate tap finds no comment with its id: no refresh
    // is posted, but the tap must not fall through to whatever lies below.
    NewAllianceCommentWidget* other = row(gone);
    posted.clear();
    EXPECT_TRUE(tapOn(part(other, N::kTranslate), [other](engine::Touch* t) { return other->onClick(t); }));
    EXPECT_TRUE(posted.empty());
}

TEST_F(NewAllianceCommentWidgetTest, ASetOfRowsIsDrawn) {
    data()->getMemberInfo()->setAllianceId("a42");
    // Covers the kinds of row side by side: a wrapped text, the player's own comment, one with a
    // translation, and one of another alliance with 70 letters without a space, which wraps
    // between characters.
    answer(0, {{1, "u1", "Welcome to the new members! Read the guide before the war starts.", "", "a42"},
               {2, kPlayer, "Thanks, glad to be here.", "", "a42"},
               {3, "u3", "Wer hilft mir beim Bau der Mauer?", "Who helps me build the wall?", ""},
               {4, "u4", std::string(70, 'w'), "", "a9"}});
    float y = kViewHeight;
    for (int id = 1; id <= 4; ++id) {
        auto stored = comment(id);
        ASSERT_NE(stored, nullptr);
        // The answer brings only the alliance id, so the names for the picture are put on the
        // stored records, before row() reads them.
        stored->setAllianceName(id == 4 ? "Wolves" : "Harbour Guard");
        stored->setAllianceShortName(id == 4 ? "WLF" : "HG");
        // Places the comments 300 s apart, counted back from the client's time: comment 1 is 5
        // minutes old, comment 4 is 20.
        stored->setCreateTime(static_cast<int32_t>(client_timestamp_seconds()) - 300 * id);
        NewAllianceCommentWidget* widget = row(stored);
        // Subtracted before placing, because a row's position is its lower edge: a first row 154
        // high goes to 1136 - 154 = 982, and the next one hangs directly below it.
        y -= widget->getContentSize().height;
        widget->setPosition(engine::Vec2(0, y));
    }
    // Runs one frame on the placed rows before the picture is taken.
    frames(1);
    const engine::ScenePictureResult result = picture_file::write(scene_, "KC_COMMENT_PICTURE", "comment_rows");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
    EXPECT_EQ(result.height, 1136);
}

}  // namespace
}  // namespace comment_test

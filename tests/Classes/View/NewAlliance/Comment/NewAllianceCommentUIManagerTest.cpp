// The comment board's text sizes: measured on the arrival of a stored page,
// once per record and kind, in one batch per kind, before the board is told
// to fill; the row heights follow from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommentStage.h"
#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWidget.h"
#include "ui/Text.h"
#include "TextMeasureStandIn.h"

namespace comment_test {
namespace {

// Drives the manager through answer() alone and reads the sizes off the stored records. Tests that
// care about the measuring itself put a function into measure first; the others run with the
// engine's own metrics.
class NewAllianceCommentUIManagerTest : public CommentStage {
protected:
    // The alliance id has to follow the base SetUp, which resets the alliance data.
    void SetUp() override {
        CommentStage::SetUp();
        AllianceMemberInfo& member = *data()->getMemberInfo();
        member.setAllianceId("a42");
    }
    // Counts the batches and their lengths, measuring with the engine.
    void countBatches() {
        // Records each batch and passes it on, so the stored sizes stay the real ones. The
        // function holds this fixture's address and has to be taken out before the fixture goes.
        measure.put([this](const std::vector<std::string>& texts, const engine::TextStyle& style) {
            batches.push_back(texts);
            return TextMeasureStandIn::engineMetrics(texts, style);
        });
    }
    void TearDown() override {
        // Ended before the base takes the stage down, so that nothing measured later reaches
        // batches.
        measure.end();
        CommentStage::TearDown();
    }
    std::vector<std::vector<std::string>> batches;
    TextMeasureStandIn measure;
};

// Font 18 draws 9 points per code point and 24 points per line; a line of the
// 440-point row text holds 48 code points.
TEST_F(NewAllianceCommentUIManagerTest, RowHeightsFollowTheMeasuredTexts) {
    const std::string longText =
        "We meet at the gate at dawn, bring every cart you have and all the grain you can spare";
    // 100 code points split as 48 + 48 + 4, three lines, 72 points.
    const std::string noSpaces(100, 'x');
    // The board hears of the page only once every size is stored.
    float heightWhenTold = -1;
    // The local's address serves as the observer key, and the callback writes to that local, so
    // the observer has to be removed before the test returns. The start value of -1 tells "never
    // called" from "called before the size was stored", which would give 0.
    engine::NotificationCenter::getInstance().addObserver(
        &heightWhenTold,
        [&heightWhenTold](const engine::Notice&) { heightWhenTold = comment(3)->getMessageSize().height; },
        "ui_update_alliance_comment_list_ok");
    answer(0, {{1, "u1", "Hello"},
               {2, "u2", longText},
               {3, "u3", noSpaces},
               {4, "u4", "Hi", "Guten Morgen an alle, wir treffen uns heute Abend am grossen Tor im Norden"}});
    struct Case {
        const char* trace;
        int id;
        bool translated;
        float textHeight;
        float rowHeight;
    };
    // A row is its text height plus 106, with the text counted as at least 24: 24 gives 130, 48
    // gives 154, 72 gives 178. The translation of comment 4 breaks before "Abend", into 43 and 30
    // code points.
    const Case cases[] = {
        {"short text: one line, smallest row", 1, false, 24, 130},
        {"long text wraps at spaces into two lines", 2, false, 48, 154},
        {"a text without spaces wraps between characters", 3, false, 72, 178},
        {"the translation is measured too", 4, true, 48, 154},
        {"the untranslated text of the same comment", 4, false, 24, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        const auto record = comment(c.id);
        ASSERT_NE(record, nullptr);
        const engine::Size size = c.translated ? record->getTranslatedMessageSize() : record->getMessageSize();
        EXPECT_FLOAT_EQ(size.height, c.textHeight);
        EXPECT_FLOAT_EQ(NewAllianceCommentWidget::getWidgetHeight(size.height), c.rowHeight);
    }
    engine::NotificationCenter::getInstance().removeAllObservers(&heightWhenTold);
    EXPECT_FLOAT_EQ(heightWhenTold, 72);
    EXPECT_EQ(count("ui_get_alliance_comment_list_ok"), 1u);
    EXPECT_EQ(count("ui_update_alliance_comment_list_ok"), 1u);
}

TEST_F(NewAllianceCommentUIManagerTest, OneBatchPerKindForTheNewCommentsOnly) {
    countBatches();
    answer(0, {{1, "u1", "one", "eins"}, {2, "u2", "two"}, {3, "u3", "three", "drei"}});
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0], (std::vector<std::string>{"one", "two", "three"}));
    // Comment 2 has no translation but still takes its place in the batch, because results are
    // matched to records by position.
    EXPECT_EQ(batches[1], (std::vector<std::string>{"eins", "", "drei"}));
    // A second page: only its records are new; the empty translation of
    // comment 2 measured (0, 0) and is measured again.
    batches.clear();
    answer(1, {{11, "u1", "eleven"}});
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0], (std::vector<std::string>{"eleven"}));
    // One empty text is comment 2's from the first page, the other is comment 11's. A size of zero
    // counts as not yet measured, so texts that really are empty come back with each page.
    EXPECT_EQ(batches[1], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(count("ui_update_alliance_comment_list_ok"), 2u);
}

// No batch is sent at all, not even an empty one, yet the second notice still goes out; a board
// waiting for it would otherwise stay under its cover.
TEST_F(NewAllianceCommentUIManagerTest, AnEmptyPageMeasuresNothingAndStillTellsTheBoard) {
    countBatches();
    answer(0, {});
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(count("ui_get_alliance_comment_list_ok"), 1u);
    EXPECT_EQ(count("ui_update_alliance_comment_list_ok"), 1u);
}

TEST_F(NewAllianceCommentUIManagerTest, ABatchOfTheWrongLengthStoresNothingAndIsTriedAgain) {
    // Returns one result however many texts come in. With two texts the lengths differ, and the
    // whole batch has to be dropped, since it can't be told which record the one result belongs
    // to.
    measure.put([](const std::vector<std::string>&, const engine::TextStyle&) {
        return engine::MultiTextRenderInfo{{engine::TextRenderInfo{100, 50, 0}}};
    });
    answer(0, {{1, "u1", "one"}, {2, "u2", "two"}});
    EXPECT_FLOAT_EQ(comment(1)->getMessageSize().height, 0);
    EXPECT_FLOAT_EQ(NewAllianceCommentWidget::getWidgetHeight(comment(1)->getMessageSize().height), 130);
    // The board is told even though nothing was stored; its rows then take the smallest height,
    // 130.
    EXPECT_EQ(count("ui_update_alliance_comment_list_ok"), 1u);
    measure.end();
    // Posting the notice by hand starts the measuring again without a new page. The sizes are
    // still zero, so both comments are picked up, now with the engine's metrics back in place.
    engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_comment_list_ok");
    EXPECT_FLOAT_EQ(comment(1)->getMessageSize().height, 24);
}

TEST_F(NewAllianceCommentUIManagerTest, APlayerOutsideEveryAllianceGetsTheBoardMeasured) {
    // Takes back the "a42" from SetUp: measuring must not depend on the player being a member.
    data()->getMemberInfo()->setAllianceId("");
    answer(0, {{1, "u1", "Hello"}});
    EXPECT_FLOAT_EQ(comment(1)->getMessageSize().height, 24);
    EXPECT_EQ(count("ui_update_alliance_comment_list_ok"), 1u);
}

TEST_F(NewAllianceCommentUIManagerTest, TheMeasuringLabelIsTheRowTextsStyleMadeOnce) {
    answer(0, {{1, "u1", "Hello"}});
    NewAllianceCommentUIManager* cache = NewAllianceCommentUIManager::getInstance();
    // These settings must match the row's text, or the measured heights would not fit what is
    // drawn: the width of 440 sets where lines wrap, and breaking without spaces is what splits a
    // long unbroken word.
    engine::Text* label = cache->getMeasuringText();
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);
    EXPECT_FLOAT_EQ(label->getTextAreaSize().width, 440);
    EXPECT_TRUE(label->isLineBreakWithoutSpaces());
    EXPECT_FALSE(label->isVisible());
    // The new record forces a second measuring, so the equal pointer shows that the label was used
    // again and not rebuilt.
    answer(1, {{2, "u2", "Again"}});
    EXPECT_EQ(cache->getMeasuringText(), label);
}

}  // namespace
}  // namespace comment_test

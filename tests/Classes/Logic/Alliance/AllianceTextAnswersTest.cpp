// The answers about the alliance's texts: the comment board and a written
// comment, the message list, the letter to all members, the guide board and
// the news.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AllianceAnswerFixture.h"
#include "Logic/Alliance/Handler/GetAllianceCommentListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceGuideListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMessageListHandler.h"
#include "Logic/Alliance/Handler/GetAllianceNewsHandler.h"
#include "Logic/Alliance/Handler/ManageAllianceGuideHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceCommentHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceGuideHandler.h"
#include "Logic/Alliance/Handler/WriteAllianceLetterHandler.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = AllianceAnswerFixture::Names;

// Builds one page of an answer under the list name the handler reads. Ids are the page number
// times ten plus the index, so page(1, key, 2) holds ids 10 and 11 with uids 100 and 101. The
// limit of 10 and the total of 30 stay fixed whatever the number of records, so a test that counts
// must count the records and not use "item_count".
ValueMap page(int number, const char* key, int records) {
    ValueVector list;
    for (int i = 0; i < records; ++i) list.push_back(ValueMap{{"id", number * 10 + i}, {"uid", 100 + i}});
    return {{"page", number}, {"per_page_limit", 10}, {"item_count", 30}, {key, list}};
}

class AllianceTextAnswersTest : public AllianceAnswerFixture {};

// Page 0 is filled with three comments first, so that the later answers have something to lose. An
// answer with a page number but no list must leave those three and post nothing.
TEST_F(AllianceTextAnswersTest, ACommentPageIsReadAndAnnouncedOnlyWithItsList) {
    answer(*GetAllianceCommentListHandler::getInstance(), page(0, "list", 3));
    EXPECT_EQ(data()->getCommentPageData().getPage(0).size(), 3u);
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_comment_list_ok"}));
    posts.clear();
    // Both handlers go through the same check because the answer to a written comment also brings
    // the comment list and is read by the same rule.
    for (const auto& handler : std::vector<std::shared_ptr<ResponseHandler>>{
             GetAllianceCommentListHandler::getInstance(), WriteAllianceCommentHandler::getInstance()}) {
        answer(*handler, {{"page", 0}});
    }
    EXPECT_EQ(data()->getCommentPageData().getPage(0).size(), 3u);
    EXPECT_TRUE(direct().empty());
    EXPECT_TRUE(deliveredEvents().empty());
}

// Writing a comment brings back the refreshed page, so the list notice precedes the write notice
// and a listener to the latter finds the four comments stored. The info and sound events are
// queued apart from these direct notices.
TEST_F(AllianceTextAnswersTest, AWrittenCommentPostsTheListThenTheWriteThenQueuesTheEvents) {
    const ValueMap written = page(0, "list", 4);
    answer(*WriteAllianceCommentHandler::getInstance(), written);
    EXPECT_EQ(data()->getCommentPageData().getPage(0).size(), 4u);
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_comment_list_ok", "ui_write_alliance_comment_ok"}));
    EXPECT_EQ(deliveredEvents(), (Names{"info ui_write_alliance_comment_ok", "sound ui_write_alliance_comment_ok"}));
    // A fatal check, as the next line indexes the event data.
    ASSERT_EQ(eventData.size(), 2u);
    EXPECT_EQ(eventData[0].asValueMap(), written);
}

// The refused answer carries a list with one comment on purpose: the pages staying empty shows
// that the list is not read when the status is a refusal.
TEST_F(AllianceTextAnswersTest, AFailedCommentPostsItsErrorWithTheErrorAnswer) {
    const ValueMap refused{{"response_status", 400}, {"list", ValueVector{ValueMap{{"id", 1}}}}};
    answer(*WriteAllianceCommentHandler::getInstance(), refused);
    EXPECT_EQ(direct(), (Names{"ui_write_alliance_comment_error+", "logic_error_message+"}));
    EXPECT_EQ(objectOf("ui_write_alliance_comment_error"), refused);
    EXPECT_TRUE(data()->getCommentPageData().getPages().empty());
}

// Unlike the comment handlers, these post even when the list is missing, so a screen waiting for
// the notice is told in both cases.
TEST_F(AllianceTextAnswersTest, MessageAndGuideAnswersAlwaysPostAndReadTheirPageOnlyWhenItIsThere) {
    struct Case {
        std::shared_ptr<ResponseHandler> handler;
        const char* key;
        Names posted;
    };
    const std::vector<Case> cases{
        {GetAllianceMessageListHandler::getInstance(),
         "alliance_message_list",
         {"ui_first_get_alliance_message_list_ok", "ui_get_alliance_message_list_ok"}},
        {GetAllianceGuideListHandler::getInstance(), "alliance_guide_list", {"ui_get_alliance_guide_list_ok"}},
        {ManageAllianceGuideHandler::getInstance(), "alliance_guide_list", {"ui_manage_alliance_guide_ok"}},
        {WriteAllianceGuideHandler::getInstance(),
         "alliance_guide_list",
         {"ui_write_alliance_guide_ok", "ui_get_alliance_guide_list_ok"}},
    };
    // Messages have a page store of their own, while the three guide handlers share one. Both are
    // read at page 1, the number each row sends.
    auto cached = [](const std::string& key) {
        return key == "alliance_message_list" ? data()->getMessagePageData().getPage(1).size()
                                              : data()->getAllianceGuidePageData().getPage(1).size();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posted.front());
        // The guide rows fill the same pages, so without this reset the two records of an earlier
        // row could satisfy the count for a handler that read nothing.
        data()->resetAllData();
        posts.clear();
        answer(*c.handler, page(1, c.key, 2));
        EXPECT_EQ(cached(c.key), 2u);
        // Without the list the pages stay as they were and the notices come all the same.
        answer(*c.handler, {{"page", 1}});
        EXPECT_EQ(cached(c.key), 2u);
        // Two answers were sent since the posts were cleared, so the row's names are expected
        // twice in a row: the written guide gives four notices, list and write alternating.
        Names twice = c.posted;
        twice.insert(twice.end(), c.posted.begin(), c.posted.end());
        EXPECT_EQ(direct(), twice);
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

// An answer without "flag" and one with it false are treated alike: no notice and no event.
// Success by status alone is not enough for the letter.
TEST_F(AllianceTextAnswersTest, ALetterIsAnnouncedAndQueuedOnlyWhenItsFlagIsTrue) {
    for (const ValueMap& silent : {ValueMap{}, ValueMap{{"flag", false}}}) {
        answer(*WriteAllianceLetterHandler::getInstance(), silent);
    }
    EXPECT_TRUE(direct().empty());
    EXPECT_TRUE(deliveredEvents().empty());
    const ValueMap sent{{"flag", true}};
    answer(*WriteAllianceLetterHandler::getInstance(), sent);
    EXPECT_EQ(direct(), (Names{"ui_write_alliance_letter_ok"}));
    EXPECT_EQ(deliveredEvents(), (Names{"info ui_write_alliance_letter_ok", "sound ui_write_alliance_letter_ok"}));
    // Index 1 is the second event, the sound, so the answer is shown to travel with that one too.
    EXPECT_EQ(eventData.at(1).asValueMap(), sent);
}

// Here a missing list counts as an empty one, the opposite of the comment, message and guide
// pages, which keep what they had. The ids go {1, 2}, then {3}, then none.
TEST_F(AllianceTextAnswersTest, ANewsAnswerReplacesAllNewsAndOneWithoutTheListEmptiesThem) {
    auto newsIds = [] {
        std::vector<int> ids;
        for (const auto& entry : data()->getNews()) ids.push_back(entry.first);
        // Sorted so that the comparison does not depend on the order in which the news container
        // is walked.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    answer(*GetAllianceNewsHandler::getInstance(),
           {{"news_list", ValueVector{ValueMap{{"id", 1}}, ValueMap{{"id", 2}}}}});
    EXPECT_EQ(newsIds(), (std::vector<int>{1, 2}));
    answer(*GetAllianceNewsHandler::getInstance(), {{"news_list", ValueVector{ValueMap{{"id", 3}}}}});
    EXPECT_EQ(newsIds(), (std::vector<int>{3}));
    answer(*GetAllianceNewsHandler::getInstance(), {{"page", 0}});
    EXPECT_TRUE(newsIds().empty());
    // The posts are not cleared between the answers, so three names mean one notice for each, the
    // emptying one included.
    EXPECT_EQ(direct(), (Names{"ui_get_alliance_news", "ui_get_alliance_news", "ui_get_alliance_news"}));
}

}  // namespace

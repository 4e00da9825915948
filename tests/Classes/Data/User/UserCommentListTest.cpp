/*
 * Checks how a UserCommentList turns raw values into comments kept by id. A page given to
 * addComments leaves the list newest first, while addComment appends until sortList is called. The
 * time of the oldest comment held is the list's cursor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "base/Value.h"

namespace {
engine::Value comment(int id, int64_t time, const std::string& text = "") {
    return engine::Value(engine::ValueMap{{"id", id}, {"comment_time", time}, {"content", text}});
}
}  // namespace

TEST(UserCommentListTest, AnEmptyListHasNoCursorAndNoComments) {
    const UserCommentList list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.getLastCommentTime(), 0);
    EXPECT_EQ(list.getComment(0), nullptr);
    EXPECT_TRUE(list.getIds().empty());
}

TEST(UserCommentListTest, PagesMergeByIdAndStayNewestFirst) {
    UserCommentList list;
    list.addComments({comment(1, 300, "a"), comment(2, 500), comment(3, 100)});
    EXPECT_EQ(list.getIds(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(list.getLastCommentTime(), 100);

    // The kept pointer tells an update from a replacement: it sees the text "edited" only if the
    // second page writes into the same object.
    const std::shared_ptr<UserComment> held = list.getComment(1);
    ASSERT_NE(held, nullptr);
    // An older page that repeats comment 1 updates it in place.
    list.addComments({comment(4, 50), comment(1, 300, "edited")});
    EXPECT_EQ(list.getSize(), 4u);
    EXPECT_EQ(list.getComment(1), held);
    EXPECT_EQ(held->getContent(), "edited");
    EXPECT_EQ(list.getIds(), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(list.getLastCommentTime(), 50);
}

TEST(UserCommentListTest, ElementsThatAreNotCommentsAreSkipped) {
    UserCommentList list;
    // Four of the six elements are not maps and the fifth has no id, so only comment 5 is left.
    // The nested list is not opened, which is why comment 9 does not appear.
    list.addComments({engine::Value(7),
                      engine::Value("x"),
                      engine::Value(),
                      engine::Value(engine::ValueVector{comment(9, 1)}),
                      engine::Value(engine::ValueMap{{"comment_time", 10}}),  // no id
                      comment(5, 20)});
    EXPECT_EQ(list.getIds(), (std::vector<int>{5}));
}

TEST(UserCommentListTest, AddingOneCommentDoesNotSortUntilAsked) {
    UserCommentList list;
    list.addComment(comment(1, 10).asValueMap());
    list.addComment(comment(2, 20).asValueMap());
    EXPECT_EQ(list.getIds(), (std::vector<int>{1, 2}));
    list.sortList();
    EXPECT_EQ(list.getIds(), (std::vector<int>{2, 1}));
}

#include <gtest/gtest.h>

#include <cstdint>

#include "Data/User/UserComment.h"
#include "base/Value.h"

TEST(UserCommentTest, ReadsTheCommentAndItsWriter) {
    UserComment comment;
    comment.fromValueMap({{"id", 8},
                          {"server_id", 2},
                          {"sender_uid", 501},
                          {"sender_server_id", 4},
                          {"nickname", "Ada"},
                          {"head", 7},
                          {"content", "well played"},
                          {"alliance_id", "77"},
                          {"comment_time", INT64_C(1700000000123)}});
    EXPECT_EQ(comment.getId(), 8);
    EXPECT_EQ(comment.getServerId(), 2);
    EXPECT_EQ(comment.getSenderId(), "501");
    EXPECT_EQ(comment.getSenderServerId(), 4);
    EXPECT_EQ(comment.getSenderNickname(), "Ada");
    EXPECT_EQ(comment.getSenderHead(), 7);
    EXPECT_EQ(comment.getContent(), "well played");
    EXPECT_EQ(comment.getSenderAllianceId(), "77");
    EXPECT_EQ(comment.getCreateTime(), INT64_C(1700000000123));
}

TEST(UserCommentTest, AbsentKeysSetTheirDefaults) {
    UserComment comment;
    comment.fromValueMap({{"id", 8}, {"content", "first"}, {"alliance_id", "77"}, {"comment_time", 5}});
    comment.fromValueMap({{"id", 8}});
    EXPECT_EQ(comment.getContent(), "");
    EXPECT_EQ(comment.getSenderAllianceId(), "");  // no alliance
    EXPECT_EQ(comment.getCreateTime(), 0);
}

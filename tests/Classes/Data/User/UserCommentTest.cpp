/*
 * Fills a UserComment from value maps and checks its fields, their defaults and what a second read
 * does to them. Text, alliance id and time fall back to their defaults when their keys are absent.
 * The buffs change only when "buff" is present, and the measured message size is left alone. Each
 * read also decides afresh whether a translation is shown, whatever setTranslateShowing set
 * before.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Data/User/UserComment.h"
#include "base/Value.h"

TEST(UserCommentTest, ReadsTheCommentAndItsWriter) {
    UserComment comment;
    // The sender's uid is sent as a number and read as a string. The time needs 64 bits, since
    // 1700000000123 does not fit an int.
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
    // The same object is read again with only an id. If absent keys were skipped, "first", "77"
    // and 5 would still be there.
    comment.fromValueMap({{"id", 8}});
    EXPECT_EQ(comment.getContent(), "");
    EXPECT_EQ(comment.getSenderAllianceId(), "");  // no alliance
    EXPECT_EQ(comment.getCreateTime(), 0);
}

#include "Data/Effect/CityBuffData.h"

TEST(UserCommentTest, ReadsTheWritersVipAllianceFlagAndTheTranslation) {
    UserComment comment;
    // banner1, banner2 and banner3 become the flag's shape, colour and icon in that order. Their
    // values differ, so a swap of two would show.
    comment.fromValueMap({{"id", 9},
                          {"vip", 6},
                          {"vip_status", 1},
                          {"language", "de"},
                          {"alliance_shortname", "KNG"},
                          {"banner1", 2},
                          {"banner2", 3},
                          {"banner3", 4},
                          {"privilege", 1601},
                          {"translated_message", "hello"},
                          {"translated_language", "en"}});
    EXPECT_EQ(comment.getSenderVip(), 6);
    EXPECT_EQ(comment.getSenderVipStatus(), 1);
    EXPECT_EQ(comment.getLanguage(), "de");
    EXPECT_EQ(comment.getSenderAllianceShortName(), "KNG");
    EXPECT_EQ(comment.getSenderFlagShape(), 2);
    EXPECT_EQ(comment.getSenderFlagColor(), 3);
    EXPECT_EQ(comment.getSenderFlagIcon(), 4);
    EXPECT_EQ(comment.getSenderPrivilege(), 1601);
    EXPECT_EQ(comment.getTranslatedContent(), "hello");
    EXPECT_EQ(comment.getTranslatedLanguage(), "en");
    // No key in the map above sets the type or the local id, so these are their defaults.
    EXPECT_EQ(comment.getType(), 0);
    EXPECT_TRUE(comment.getLocalId().empty());
}

TEST(UserCommentTest, AReadTranslationIsShownFirstAndEveryReadShowsItAgain) {
    UserComment comment;
    comment.fromValueMap({{"id", 1}, {"translated_message", "hi"}});
    EXPECT_TRUE(comment.isTranslateShowing());
    EXPECT_TRUE(comment.showTranslatedMessage());
    EXPECT_TRUE(comment.hasTranslatedMessage());
    EXPECT_TRUE(comment.canShowTranslatedMessage());
    // Switching the flag off hides the translation but keeps its text. To be shown, a comment
    // needs both the text and the flag.
    comment.setTranslateShowing(false);
    EXPECT_TRUE(comment.hasTranslatedMessage());
    EXPECT_FALSE(comment.canShowTranslatedMessage());
    comment.setMessageSize(engine::Size(100, 40));
    comment.fromValueMap({{"id", 1}, {"translated_message", "hi"}});
    EXPECT_TRUE(comment.canShowTranslatedMessage()) << "read again: shown again";
    EXPECT_EQ(comment.getMessageSize().width, 100) << "a read leaves the measured size";
    comment.fromValueMap({{"id", 1}});
    EXPECT_FALSE(comment.hasTranslatedMessage()) << "read without a translation: none";
    EXPECT_FALSE(comment.isTranslateShowing());
}

TEST(UserCommentTest, ABuffListReplacesTheBuffsAndTheFirstOfATypeStays) {
    using engine::Value;
    using engine::ValueMap;
    using engine::ValueVector;
    UserComment comment;
    // The buffs are keyed by buff_type, not by id. Buff 1 takes type 7, buff 2 is dropped because
    // that type is taken, the plain 3 is not a map, and buff 3 takes type 8, which leaves two.
    comment.fromValueMap({{"id", 1},
                          {"buff", ValueVector{Value(ValueMap{{"id", 1}, {"buff_type", 7}}),
                                               Value(ValueMap{{"id", 2}, {"buff_type", 7}}), Value(3),
                                               Value(ValueMap{{"id", 3}, {"buff_type", 8}})}}});
    ASSERT_EQ(comment.getBuffs().size(), 2u);
    EXPECT_EQ(comment.getBuffs().at(7)->getId(), 1);
    comment.fromValueMap({{"id", 1}});
    EXPECT_EQ(comment.getBuffs().size(), 2u) << "without \"buff\" the buffs stay";
    // An empty list is not the same as a missing key: it clears the buffs.
    comment.fromValueMap({{"id", 1}, {"buff", ValueVector{}}});
    EXPECT_TRUE(comment.getBuffs().empty());
}

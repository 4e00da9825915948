/*
 * Covers the blacklist, the translation switches and the user comments of GameUser. A blacklist
 * answer replaces the whole list, whereas comment pages add to the list of their key, with profile
 * comments and sessions held in separate stores. The blacklist limit comes from the table store,
 * so the tests that need one write a small table and load it before they ask whether the list is
 * full.
 */
#include <gtest/gtest.h>

#include "GameUserFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Data/GameUser.h"
#include "Data/User/BlacklistData.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"

namespace {
class GameUserSocialTest : public GameUserFixture {
protected:

    // The table store with the data constant "max_num_1" of these columns.
    static void loadLimitRow(const std::string& columns) {
        TableDatabaseFile file;
        // A failed ASSERT returns from this helper only; the calling test would go on without the
        // table.
        ASSERT_TRUE(file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><database><table name=\"data_config\">"
                               "<row id=\"max_num_1\" " +
                               columns + "/></table></database>"));
        ConfigController::getInstance()->loadConfig();
    }

};

// "id" numbers the blacklist entry and "black_uid" names the blocked user. Lookups by user take
// the second and give back the first.
engine::ValueMap entry(int id, const std::string& blockedId) {
    return {{"id", id}, {"black_uid", blockedId}, {"nickname", "n" + blockedId}};
}

// With no entries the "blacklist" key is still sent, which is what tells clearing the list from
// not mentioning it.
engine::ValueMap blacklist(std::initializer_list<engine::ValueMap> entries) {
    engine::ValueVector list;
    for (const auto& e : entries) list.emplace_back(e);
    return {{"blacklist", list}};
}

engine::ValueMap comment(int id, const std::string& text) {
    return {{"id", id}, {"content", text}, {"comment_time", 1000 + id}};
}

// An empty page still carries "list", and that is enough to create a comment list.
engine::ValueMap page(std::initializer_list<engine::ValueMap> comments) {
    engine::ValueVector list;
    for (const auto& c : comments) list.emplace_back(c);
    return {{"list", list}, {"target_uid", "9"}};
}
}  // namespace

TEST_F(GameUserSocialTest, EachBlacklistAnswerReplacesTheWholeList) {
    // Entry 3 comes twice: the one for user 30 stays and the one for 31 is dropped, which leaves
    // two entries.
    user->updateBlacklistDatas(blacklist({entry(3, "30"), entry(1, "10"), entry(3, "31")}));
    const std::shared_ptr<BlacklistData> first = user->getBlacklistData(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getUID(), "30");  // the first of an id stays
    EXPECT_EQ(user->getBlacklistSize(), 2);

    // An answer without "blacklist" changes nothing.
    user->updateBlacklistDatas({{"result", 1}});
    EXPECT_EQ(user->getBlacklistSize(), 2);

    GameUser::BlacklistDataMap& live = user->getBlacklistDatas();
    user->updateBlacklistDatas(blacklist({entry(3, "30")}));
    EXPECT_EQ(&user->getBlacklistDatas(), &live);
    // The pointer held in first keeps the old entry alive, so a new entry cannot reuse its address
    // and the comparison is reliable.
    EXPECT_NE(user->getBlacklistData(3), first);  // entries are made anew
    EXPECT_EQ(user->getBlacklistData(1), nullptr);

    user->updateBlacklistDatas(blacklist({}));
    EXPECT_TRUE(live.empty());
}

TEST_F(GameUserSocialTest, BlockedUsersAreMatchedByExactId) {
    user->updateBlacklistDatas(blacklist({entry(5, "42"), entry(2, "17")}));
    EXPECT_TRUE(user->isInBlacklist("42"));
    EXPECT_EQ(user->getBlacklistId("42"), 5);
    EXPECT_EQ(user->getBlacklistId("17"), 2);
    // No prefix matching and no trimming of blanks. An id of 0 stands for a user who is not
    // blocked.
    for (const char* other : {"4", "42 ", " 42", "420", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(user->isInBlacklist(other));
        EXPECT_EQ(user->getBlacklistId(other), 0);
    }
}

TEST_F(GameUserSocialTest, TheBlacklistIsFullAtTheTruncatedTableLimit) {
    // The limit is read from k2 and cut from 3.9 to 3, so two entries are not full and three are.
    // Rounding to 4 would fail the second check; k1 would already fail the first.
    loadLimitRow("k1=\"1\" k2=\"3.9\"");
    user->updateBlacklistDatas(blacklist({entry(1, "1"), entry(2, "2")}));
    EXPECT_FALSE(user->isBlacklistFull());
    user->updateBlacklistDatas(blacklist({entry(1, "1"), entry(2, "2"), entry(3, "3")}));
    EXPECT_TRUE(user->isBlacklistFull());
}

TEST_F(GameUserSocialTest, WithoutTheLimitConstantTheBlacklistIsNeverFull) {
    // No limit row is loaded here, and a missing constant means no limit at all.
    user->updateBlacklistDatas(blacklist({entry(1, "1"), entry(2, "2"), entry(3, "3")}));
    EXPECT_FALSE(user->isBlacklistFull());
}

TEST_F(GameUserSocialTest, AConstantWithoutItsLimitColumnMakesTheBlacklistFull) {
    // The row exists but lacks k2, which acts as a limit of 0: even an empty blacklist is full.
    loadLimitRow("k1=\"8\"");
    EXPECT_EQ(user->getBlacklistSize(), 0);
    EXPECT_TRUE(user->isBlacklistFull());
}

TEST_F(GameUserSocialTest, TranslationSwitchesAreSetOneByOneOrReplacedWhole) {
    // A language that was never set reads as 0, the same as one switched off.
    EXPECT_EQ(user->getTranslateLanguageStatus("de"), 0);
    user->setTranslateLanguageStatus("de", 1);
    EXPECT_EQ(user->getTranslateLanguageStatus("de"), 1);
    // The map replaces all switches, so "de" falls back to 0; the text "0" reads as a number.
    user->setTranslateLanguageStatusMap({{"fr", 1}, {"es", "0"}});
    EXPECT_EQ(user->getTranslateLanguageStatus("de"), 0);
    EXPECT_EQ(user->getTranslateLanguageStatus("fr"), 1);
    EXPECT_EQ(user->getTranslateLanguageStatus("es"), 0);
}

TEST_F(GameUserSocialTest, CommentPagesAddToOneListPerKey) {
    // Without "list" no comment list is created, so the lookup still gives nullptr.
    user->addUserComments("9", {{"target_uid", "9"}});
    EXPECT_EQ(user->getUserCommentList("9"), nullptr);
    user->addUserComments("9", page({}));
    const std::shared_ptr<UserCommentList> list = user->getUserCommentList("9");
    ASSERT_NE(list, nullptr);

    user->addUserComments("9", page({comment(1, "first")}));
    // The second page brings comment 2 and sends comment 1 again. Both are then found in the list
    // object created by the empty page.
    user->addUserComments("9", page({comment(2, "second"), comment(1, "edited")}));
    EXPECT_EQ(user->getUserCommentList("9"), list);
    ASSERT_NE(user->getUserComment("9", 1), nullptr);
    EXPECT_NE(user->getUserComment("9", 2), nullptr);
    EXPECT_EQ(user->getUserComment("9", 1), list->getComment(1));
    EXPECT_EQ(user->getUserComment("8", 1), nullptr);
    EXPECT_EQ(user->getUserComment("9", 3), nullptr);

    // Sessions are kept apart from the profile lists.
    EXPECT_EQ(user->getUserCommentSession("9"), nullptr);
    // The session uses the same key "9" but gets its own list: comment 4 is found there, while
    // comment 1 of the profile is not. An unknown key gives nullptr.
    user->addUserCommentSession("9", page({comment(4, "talk")}));
    ASSERT_NE(user->getUserCommentSession("9"), nullptr);
    EXPECT_NE(user->getUserCommentSession("9"), list);
    EXPECT_NE(user->getUserCommentFromSession("9", 4), nullptr);
    EXPECT_EQ(user->getUserCommentFromSession("9", 1), nullptr);
    EXPECT_EQ(user->getUserCommentFromSession("5", 4), nullptr);

    // The reset has to empty both stores, not just the profile lists.
    user->resetAllData();
    EXPECT_EQ(user->getUserCommentList("9"), nullptr);
    EXPECT_EQ(user->getUserCommentSession("9"), nullptr);
}

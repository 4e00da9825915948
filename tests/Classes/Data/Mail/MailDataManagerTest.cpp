// The mail counts by type, as the mail overview sets them, and the player
// search results the search answers store.

#include "Data/Mail/MailDataManager.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace {

TEST(MailDataManagerTest, SevenTypesKeepTheirCountAndANegativeCountIsLoggedAndKept) {
    MailDataManager* mail = MailDataManager::getInstance();
    ASSERT_NE(mail, nullptr);
    mail->setMailCount(8, 3);
    EXPECT_EQ(mail->getMailCount(8), 0);
    EXPECT_EQ(mail->getMailCount(0), 0);
    mail->setMailCount(7, 4);
    EXPECT_EQ(mail->getMailCount(7), 4);
    LogCapture logs;
    mail->setMailCount(1, -1);
    EXPECT_EQ(mail->getMailCount(1), -1);
    EXPECT_FALSE(logs.lines().empty());
    mail->resetAllData();
    EXPECT_EQ(mail->getMailCount(1), 0);
    EXPECT_EQ(mail->getMailCount(7), 0);
}

TEST(MailDataManagerTest, SearchResultsAreReplacedWholeSkipOtherElementsAndGoWithAReset) {
    MailDataManager* mail = MailDataManager::getInstance();
    mail->addUserSearchResults(
        engine::ValueVector{engine::ValueMap{{"user_id", "lord-1"}}, engine::ValueMap{{"user_id", "lord-2"}}});
    mail->addUserSearchResults(engine::ValueVector{engine::Value("lord-3"), engine::ValueMap{{"user_id", "lord-4"}}});
    ASSERT_EQ(mail->getUserSearchResults().size(), 1u);
    EXPECT_EQ(mail->getUserSearchResults()[0]->getUserId(), "lord-4");
    mail->resetUserSearchResults();
    EXPECT_TRUE(mail->getUserSearchResults().empty());
    mail->addUserSearchResults(engine::ValueVector{engine::ValueMap{{"user_id", "lord-5"}}});
    mail->resetAllData();
    EXPECT_TRUE(mail->getUserSearchResults().empty());
}

// Every key of a found player, and the two questions the rows ask of it.
TEST(MailDataManagerTest, AFoundPlayerReadsEveryKeyAndTellsWhetherItMayBeInvitedOrBlocked) {
    const UserSearchResult full(engine::ValueMap{{"user_id", "lord-9"},
                                                 {"server_id", 3},
                                                 {"nickname", "Kim"},
                                                 {"headlines", "Hi"},
                                                 {"alliance_id", "a7"},
                                                 {"alliance_shortname", "ABC"},
                                                 {"head", 4},
                                                 {"stronghold_lv", 12},
                                                 {"power", 5000000000LL},
                                                 {"kills", 6000000000LL},
                                                 {"invited_id", 0},
                                                 {"black_id", 2}});
    EXPECT_EQ(full.getUserId(), "lord-9");
    EXPECT_EQ(full.getServerId(), 3);
    EXPECT_EQ(full.getNickname(), "Kim");
    EXPECT_EQ(full.getHeadlines(), "Hi");
    EXPECT_EQ(full.getAllianceShortName(), "ABC");
    EXPECT_EQ(full.getHead(), 4);
    EXPECT_EQ(full.getLevel(), 12);
    EXPECT_EQ(full.getPower(), 5000000000LL);
    EXPECT_EQ(full.getKills(), 6000000000LL);
    EXPECT_FALSE(full.canBlock());
    struct Case {
        engine::ValueMap map;
        bool invitable;
    };
    const Case cases[] = {
        {{}, true},
        {{{"invited_id", -1}}, true},
        {{{"invited_id", 8}}, false},
        {{{"alliance_id", "a7"}}, false},
        {{{"alliance_id", ""}, {"invited_id", 0}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(UserSearchResult(c.map).canInvited(), c.invitable);
    EXPECT_TRUE(UserSearchResult(engine::ValueMap{}).canBlock());
}

}  // namespace

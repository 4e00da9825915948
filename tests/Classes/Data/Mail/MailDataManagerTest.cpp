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
    mail->addUserSearchResults(engine::ValueVector{engine::ValueMap{{"uid", "lord-1"}}, engine::ValueMap{{"uid", "lord-2"}}});
    mail->addUserSearchResults(engine::ValueVector{engine::Value("lord-3"), engine::ValueMap{{"uid", "lord-4"}}});
    ASSERT_EQ(mail->getUserSearchResults().size(), 1u);
    EXPECT_EQ(mail->getUserSearchResults()[0].at("uid").asString(), "lord-4");
    mail->resetAllData();
    EXPECT_TRUE(mail->getUserSearchResults().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include "Config/Mail/MailDesc.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "LogCapture.h"

namespace {
struct MailMap {
    MailDescMap map;
    ~MailMap() {
        for (auto& entry : map) delete entry.second;
    }
};
}  // namespace

TEST(MailDescTest, ReadsEveryFieldAndDefaultsTheTexts) {
    MailMap mails;
    ASSERT_TRUE(readTableOfRows(
        MailDesc::TABLE_NAME,
        {{{"id", "7"}, {"tab", "2"}, {"type", "3"}, {"sender", "s_key"}, {"content", "c_key"}, {"reward", "r"}}}));
    MailDesc::loadMailDesc(&mails.map);
    ASSERT_EQ(mails.map.count(7), 1u);
    const MailDesc* mail = mails.map[7];
    EXPECT_EQ(mail->getTab(), 2);
    EXPECT_EQ(mail->getType(), 3);
    EXPECT_EQ(mail->getTitle(), "");
    EXPECT_EQ(mail->getSender(), "s_key");
    EXPECT_EQ(mail->getContent(), "c_key");
    EXPECT_EQ(mail->getReward(), "r");
}

TEST(MailDescTest, FirstRecordOfAnIdStays) {
    MailMap mails;
    // "05" is a row of its own in the table, and the id 5 of its record.
    ASSERT_TRUE(readTableOfRows(MailDesc::TABLE_NAME, {{{"id", "5"}, {"tab", "1"}, {"type", "1"}, {"title", "a"}},
                                                       {{"id", "05"}, {"tab", "1"}, {"type", "1"}, {"title", "b"}}}));
    MailDesc::loadMailDesc(&mails.map);
    ASSERT_EQ(mails.map.size(), 1u);
    // Row order of a hash table is not fixed: one of the two stays, whole.
    const std::string title = mails.map[5]->getTitle();
    EXPECT_TRUE(title == "a" || title == "b");
}

// A row without one of its required keys is skipped with a log line; the rest
// loads. One table holds a row lacking each (the one without an id is filed
// under the empty id).
TEST(MailDescTest, RowWithoutRequiredKeyIsSkippedAndTheRestLoads) {
    MailMap mails;
    ASSERT_TRUE(readTableOfRows(MailDesc::TABLE_NAME, {{{"id", "1"}, {"tab", "1"}, {"type", "1"}},
                                                       {{"tab", "1"}, {"type", "1"}},
                                                       {{"id", "9"}, {"type", "1"}},
                                                       {{"id", "8"}, {"tab", "1"}},
                                                       {{"id", "2"}, {"tab", "1"}, {"type", "1"}}}));
    LogCapture log;
    MailDesc::loadMailDesc(&mails.map);
    EXPECT_EQ(mails.map.count(1), 1u);
    EXPECT_EQ(mails.map.count(2), 1u);
    EXPECT_EQ(mails.map.count(9), 0u);
    EXPECT_EQ(mails.map.count(8), 0u);
    EXPECT_EQ(mails.map.size(), 2u);
    for (const char* missing : {"id", "tab", "type"}) {
        EXPECT_TRUE(log.contains(std::string("no \"") + missing + "\"")) << missing;
    }
}

TEST(MailDescTest, AbsentTableOrNullMapLoadsNothing) {
    MailMap mails;
    MailDesc::loadMailDesc(&mails.map);
    EXPECT_TRUE(mails.map.empty());
    ASSERT_TRUE(readTableOfRows(MailDesc::TABLE_NAME, {{{"id", "1"}, {"tab", "1"}, {"type", "1"}}}));
    MailDesc::loadMailDesc(nullptr);
}

// The road of the table load: the enciphered database, its reader, then the mail table's load.
TEST(MailDescTest, LoadsFromTheTableDatabase) {
    TableDatabaseFile database;
    ASSERT_TRUE(database.write(R"(<db>
  <t name="mail">
    <r id="1" tab="2" type="3" title="t1"/>
    <r id="2" type="3" title="no tab"/>
    <r id="3" tab="1" type="1" sender="s3"/>
  </t>
</db>)"));
    ConfigController::getInstance()->loadConfig();
    MailMap mails;
    LogCapture log;
    MailDesc::loadMailDesc(&mails.map);
    ASSERT_EQ(mails.map.size(), 2u);
    EXPECT_EQ(mails.map[1]->getTitle(), "t1");
    EXPECT_EQ(mails.map[3]->getSender(), "s3");
    EXPECT_TRUE(log.contains("MailDesc skipped record 2: no \"tab\""));
}

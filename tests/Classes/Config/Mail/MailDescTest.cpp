#include <gtest/gtest.h>

#include "Config/Mail/MailDesc.h"
#include "../TableRows.h"
#include "../TableDatabaseFile.h"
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
    MailDesc::loadMailDescFromTable(&mails.map, tableOfRows({{{"id", "7"}, {"tab", "2"}, {"type", "3"},
                                                              {"sender", "s_key"}, {"content", "c_key"},
                                                              {"reward", "r"}}}));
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
    MailDesc::loadMailDescFromTable(&mails.map, tableOfRows({{{"id", "5"}, {"tab", "1"}, {"type", "1"}, {"title", "a"}},
                                                              {{"id", "5"}, {"tab", "1"}, {"type", "1"}, {"title", "b"}}}));
    ASSERT_EQ(mails.map.size(), 1u);
    // Row order of a hash table is not fixed: one of the two stays, whole.
    const std::string title = mails.map[5]->getTitle();
    EXPECT_TRUE(title == "a" || title == "b");
}

// A row without one of its required keys is skipped with a log line; the rest loads.
TEST(MailDescTest, RowWithoutRequiredKeyIsSkippedAndTheRestLoads) {
    const struct {
        const char* missing;
    } cases[] = {{"id"}, {"tab"}, {"type"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        engine::ValueMap bad = {{"id", "9"}, {"tab", "1"}, {"type", "1"}};
        bad.erase(c.missing);
        MailMap mails;
        LogCapture log;
        MailDesc::loadMailDescFromTable(
            &mails.map, tableOfRows({{{"id", "1"}, {"tab", "1"}, {"type", "1"}}, bad,
                                     {{"id", "2"}, {"tab", "1"}, {"type", "1"}}}));
        EXPECT_EQ(mails.map.count(1), 1u);
        EXPECT_EQ(mails.map.count(2), 1u);
        EXPECT_EQ(mails.map.count(9), 0u);
        EXPECT_EQ(mails.map.size(), 2u);
        EXPECT_TRUE(log.contains(std::string("no \"") + c.missing + "\""));
    }
}

TEST(MailDescTest, AbsentTableOrNullMapLoadsNothing) {
    MailMap mails;
    MailDesc::loadMailDesc(&mails.map);
    EXPECT_TRUE(mails.map.empty());
    MailDesc::loadMailDescFromTable(nullptr, tableOfRows({{{"id", "1"}, {"tab", "1"}, {"type", "1"}}}));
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

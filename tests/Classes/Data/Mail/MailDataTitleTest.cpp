// The title of a mail by its subtype: the sender's name for letters, a
// template's sender for guide mails, texts built from the stored report for
// gathering, scout and battle reports, fixed texts for some reports and the
// topic for the rest or whenever a stored record, view or template is missing.

#include <gtest/gtest.h>

#include <string>

#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Data/Mail/MailData.h"
#include "Data/Mail/MailDataManager.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

const char* const kTemplates = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="mail">
    <row id="5" tab="4" type="2" title="t5" sender="sender_5"/>
  </table>
</database>)";

class MailDataTitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageConfig::getInstance()->clearStringMap();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/maildata/texts.properties");
        ASSERT_TRUE(database.write(kTemplates));
        ConfigManager::getInstance()->loadConfig();
        ASSERT_NE(ConfigManager::getInstance()->getMailDesc(5), nullptr);
    }
    void TearDown() override {
        MailDataManager::getInstance()->resetAllData();
        LanguageConfig::getInstance()->clearStringMap();
    }

    TableDatabaseFile database;
};

ValueMap wire(int id, int subType, const char* params) {
    return {{"id", Value(id)},          {"reply_id", Value(id)},      {"type", Value(2)},
            {"subtype", Value(subType)}, {"topic", Value("topic")},    {"ownername", Value("Ann")},
            {"x", Value(1200)},          {"y", Value(34)},             {"params", Value(params)}};
}

TEST_F(MailDataTitleTest, EverySubtypeHasItsTitle) {
    const struct {
        int subType;
        const char* params;
        bool stored;
        const char* title;
    } cases[] = {
        {1, "{}", false, "Ann"},
        {17, "{}", true, "Ann"},
        {3, "{}", true, "topic"},
        {2, R"({"mailid": 5})", true, "The Herald"},
        {2, R"({"mailid": 6})", true, "topic"},
        {2, R"({"mailid": 5})", false, "topic"},
        {4, R"({"level": 3, "res_type": 4})", true, "Lv.3 Woods (1,200, 34)"},
        {4, R"({"level": 3, "res_type": 4})", false, "topic"},
        {7, "{}", true, "Scouted 0:0"},
        {7, "{}", false, "topic"},
        {9, "{}", false, "Your city was scouted"},
        {10, "{}", false, "Camp occupied"},
        {11, "{}", false, "March failed"},
        {12, R"({"battle_new_status": 5, "battle_status": 1})", true, "Defence held"},
        {12, R"({"battle_status": 99})", true, "Battle"},
        {12, R"({"battle_new_status": 5})", false, "topic"},
        {13, "{}", true, "topic"},
        {15, "{}", false, "topic"},
        {30, "{}", true, "topic"},
    };
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.subType) + " " + c.params + (c.stored ? " stored" : " not stored"));
        MailData mail;
        mail.fromValueMap(wire(++id, c.subType, c.params));
        if (c.stored) {
            MailDataManager::getInstance()->addMailListData(kMailTypeBattleReport,
                                                            ValueVector{Value(wire(id, c.subType, c.params))}, 1);
            ASSERT_NE(MailDataManager::getInstance()->getMailData_(id), nullptr);
        }
        EXPECT_EQ(mail.getTitle(), c.title);
        EXPECT_EQ(mail.getTopic(), "topic");
    }
}

TEST_F(MailDataTitleTest, ReportsAreTitledFromTheRecordTheMailDataHolds) {
    // The stored gathering report is of level 7; the record asked carries no level.
    MailDataManager::getInstance()->addMailListData(
        kMailTypeBattleReport, ValueVector{Value(wire(300, 4, R"({"level": 7, "res_type": 4})"))}, 1);
    MailData asked;
    asked.fromValueMap(wire(300, 4, "{}"));
    EXPECT_EQ(asked.getTitle(), "Lv.7 Woods (1,200, 34)");
    // A stored record of another subtype under the id makes no view: the topic.
    MailData other;
    other.fromValueMap(wire(300, 7, "{}"));
    EXPECT_EQ(other.getTitle(), "topic");
}

}  // namespace

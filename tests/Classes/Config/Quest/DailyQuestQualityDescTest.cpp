/*
 * Checks how DailyQuestQualityDesc::loadDailyQuestQualityDesc turns rows of its table into records
 * in a map the caller passes in. The table must be in the store before the load, put there by
 * readTableOfRows or by a database file and loadConfig. The load adds to what the map holds, keeps
 * a record already there, and skips a row lacking id, icon or name with a log message.
 */
#include <gtest/gtest.h>

#include <string>

#include "Config/ConfigController.h"
#include "Config/Quest/DailyQuestQualityDesc.h"
#include "../TableDatabaseFile.h"
#include "../TableLoads.h"
#include "LogCapture.h"

namespace {
class DailyQuestQualityDescTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The map holds plain pointers, and the loader's records belong to whoever owns the map,
        // so the fixture deletes them.
        for (auto& entry : qualities) delete entry.second;
    }

    DailyQuestQualityDescMap qualities;
};
}  // namespace

TEST_F(DailyQuestQualityDescTest, ANewRecordIsUnset) {
    const DailyQuestQualityDesc quality;
    EXPECT_EQ(quality.getId(), -1);
    EXPECT_EQ(quality.getIcon(), "");
    EXPECT_EQ(quality.getName(), "");
}

TEST_F(DailyQuestQualityDescTest, RowsBecomeQualitiesAndTheFirstOfAQualityStays) {
    // Allocated with new because it goes into the map, whose entries TearDown deletes.
    auto* held = new DailyQuestQualityDesc();
    held->setId(3);
    held->setName("held");
    qualities.emplace(3, held);
    ASSERT_TRUE(readTableOfRows(DailyQuestQualityDesc::TABLE_NAME,
                                {{{"id", "1"}, {"icon", "quality_white"}, {"name", "730001"}},
                                 {{"id", "2"}, {"icon", "quality_green"}, {"name", "730002"}},
                                 {{"id", "3"}, {"icon", "quality_blue"}, {"name", "730003"}}}));
    DailyQuestQualityDesc::loadDailyQuestQualityDesc(qualities);
    ASSERT_EQ(qualities.size(), 3u);
    EXPECT_EQ(qualities[1]->getId(), 1);
    EXPECT_EQ(qualities[1]->getIcon(), "quality_white");
    EXPECT_EQ(qualities[2]->getName(), "730002");
    // Comparing the pointer shows that the record itself stayed; a replacement would also leave
    // the old one without an owner.
    EXPECT_EQ(qualities[3], held);
    EXPECT_EQ(held->getName(), "held");
}

// One table holds a row lacking each required key (the one without an id is
// filed under the empty id).
TEST_F(DailyQuestQualityDescTest, ARowWithoutARequiredKeyIsSkippedAndTheOthersLoad) {
    // Good rows 1, 2 and 3 stand between and after the bad ones, so a load that stopped at the
    // first bad row would not reach three records.
    ASSERT_TRUE(readTableOfRows(DailyQuestQualityDesc::TABLE_NAME, {{{"id", "1"}, {"icon", "a"}, {"name", "x"}},
                                                                    {{"icon", "i"}, {"name", "n"}},
                                                                    {{"id", "2"}, {"icon", "b"}, {"name", "y"}},
                                                                    {{"id", "9"}, {"name", "n"}},
                                                                    {{"id", "8"}, {"icon", "i"}},
                                                                    {{"id", "3"}, {"icon", "c"}, {"name", "z"}}}));
    // Created just before the load so that the skip messages checked below are caught.
    LogCapture log;
    DailyQuestQualityDesc::loadDailyQuestQualityDesc(qualities);
    EXPECT_EQ(qualities.size(), 3u);
    EXPECT_EQ(qualities.count(9), 0u);
    EXPECT_EQ(qualities.count(8), 0u);
    EXPECT_EQ(qualities.count(3), 1u);
    // The message carries the row's id, which is empty here, hence the space directly before the
    // colon.
    EXPECT_TRUE(log.contains("DailyQuestQualityDesc skipped record : no \"id\""));
    EXPECT_TRUE(log.contains("DailyQuestQualityDesc skipped record 9: no \"icon\""));
    EXPECT_TRUE(log.contains("DailyQuestQualityDesc skipped record 8: no \"name\""));
}

TEST_F(DailyQuestQualityDescTest, TheTableStoreLoadReadsItsTable) {
    // With no table read yet the load adds nothing, and the same map can be filled by the later
    // load.
    DailyQuestQualityDesc::loadDailyQuestQualityDesc(qualities);
    EXPECT_TRUE(qualities.empty());

    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="dailyquestquality_des"><row id="4" icon="quality_purple" name="730004"/></table>
</database>)"));
    ConfigController::getInstance()->loadConfig();
    DailyQuestQualityDesc::loadDailyQuestQualityDesc(qualities);
    ASSERT_EQ(qualities.size(), 1u);
    // The key is the row's id as a number: "4" in the file, 4 in the map.
    EXPECT_EQ(qualities[4]->getIcon(), "quality_purple");
}

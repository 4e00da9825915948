#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Config/ConfigController.h"
#include "Config/Quest/DailyQuestQualityDesc.h"
#include "../TableDatabaseFile.h"
#include "../TableRows.h"

namespace {
class DailyQuestQualityDescTest : public ::testing::Test {
protected:
    void TearDown() override {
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
    auto* held = new DailyQuestQualityDesc();
    held->setId(3);
    held->setName("held");
    qualities.emplace(3, held);
    DailyQuestQualityDesc::loadDailyQuestQualityDescFromTable(
        qualities, tableOfRows({{{"id", "1"}, {"icon", "quality_white"}, {"name", "730001"}},
                                {{"id", "2"}, {"icon", "quality_green"}, {"name", "730002"}},
                                {{"id", "3"}, {"icon", "quality_blue"}, {"name", "730003"}}}));
    ASSERT_EQ(qualities.size(), 3u);
    EXPECT_EQ(qualities[1]->getId(), 1);
    EXPECT_EQ(qualities[1]->getIcon(), "quality_white");
    EXPECT_EQ(qualities[2]->getName(), "730002");
    EXPECT_EQ(qualities[3], held);
    EXPECT_EQ(held->getName(), "held");
}

TEST_F(DailyQuestQualityDescTest, ARowWithoutARequiredKeyEndsTheLoad) {
    for (const char* lacking : {"id", "icon", "name"}) {
        SCOPED_TRACE(lacking);
        engine::ValueMap bad{{"id", "9"}, {"icon", "i"}, {"name", "n"}};
        bad.erase(lacking);
        const auto table = tableOfRows({{{"id", "1"}, {"icon", "a"}, {"name", "x"}}, bad,
                                        {{"id", "2"}, {"icon", "b"}, {"name", "y"}},
                                        {{"id", "3"}, {"icon", "c"}, {"name", "z"}}});
        // The rows the table yields before the bad one are the ones kept.
        std::size_t before = 0;
        for (const auto& entry : table) {
            if (entry.second.asValueMap().size() < 3) break;
            ++before;
        }

        DailyQuestQualityDescMap map;
        try {
            DailyQuestQualityDesc::loadDailyQuestQualityDescFromTable(map, table);
            ADD_FAILURE() << "no failure";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(lacking), std::string::npos) << error.what();
        }
        EXPECT_EQ(map.size(), before);
        EXPECT_EQ(map.count(9), 0u);
        for (auto& entry : map) delete entry.second;
    }
}

TEST_F(DailyQuestQualityDescTest, TheTableStoreLoadReadsItsTable) {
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
    EXPECT_EQ(qualities[4]->getIcon(), "quality_purple");
}

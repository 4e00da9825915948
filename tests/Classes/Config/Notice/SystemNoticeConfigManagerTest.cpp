/*
 * Checks how rows of the notice_des table become SystemNoticeDesc records and how
 * SystemNoticeConfigManager keeps them by id. Data takes two steps: a table is read into the table
 * store, then loadSystemNoticeDescs builds the map from it. one_table::loadSystemNotices does both
 * steps, while one_table::read stops after the first. The manager is one shared instance, so what
 * a test loads stays in it until the engine reset.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "Config/ConfigController.h"
#include "Config/Notice/SystemNoticeConfigManager.h"
#include "Config/Notice/SystemNoticeDesc.h"
#include "core/Engine.h"
#include "../OneTable.h"
#include "../TableDatabaseFile.h"

namespace {
SystemNoticeConfigManager* manager() { return SystemNoticeConfigManager::getInstance(); }
}  // namespace

TEST(SystemNoticeDescTest, ARowReadsEveryField) {
    SystemNoticeDesc desc;
    desc.fromValueMap({{"id", "12"}, {"type_des", "3"}, {"content", "760001"}, {"icon", "notice_king"},
                       {"num1", "4"}, {"num2", "5"}, {"distance", "10;20"}, {"overlay", "1"}});
    EXPECT_EQ(desc.getId(), 12);
    EXPECT_EQ(desc.getType(), 3);
    EXPECT_EQ(desc.getContent(), "760001");
    EXPECT_EQ(desc.getIcon(), "notice_king");
    EXPECT_EQ(desc.getNum1(), 4);
    EXPECT_EQ(desc.getNum2(), 5);
    EXPECT_EQ(desc.getDistance(), "10;20");
    EXPECT_EQ(desc.getOverlay(), 1);
}

TEST(SystemNoticeDescTest, TheTypeComesFromTypeDesAndMissingKeysGiveDefaults) {
    SystemNoticeDesc desc;
    // Set beforehand so that the empty content below proves a row without the key overwrites the
    // old value instead of leaving it.
    desc.setContent("old");
    // The 7 sits under "type", which is not the key the record reads, so getType gives the default
    // 0.
    desc.fromValueMap({{"id", "1"}, {"type", "7"}});
    EXPECT_EQ(desc.getType(), 0);
    EXPECT_EQ(desc.getContent(), "");
    EXPECT_EQ(desc.getIcon(), "");
    EXPECT_EQ(desc.getNum1(), 0);
    EXPECT_EQ(desc.getDistance(), "");
    EXPECT_EQ(desc.getOverlay(), 0);
}

TEST(SystemNoticeConfigManagerTest, WithoutTheTableTheMapIsEmpty) {
    // Another table is read, so the store holds something but not the table this manager asks for.
    ASSERT_TRUE(one_table::read("notice_other", {{{"id", "1"}}}));
    manager()->loadSystemNoticeDescs();
    EXPECT_TRUE(manager()->getSystemNoticeDescs().empty());
    EXPECT_EQ(manager()->getSystemNoticeDesc(1), nullptr);
}

TEST(SystemNoticeConfigManagerTest, LoadingAgainRefillsTheWholeMap) {
    ASSERT_TRUE(one_table::loadSystemNotices({{{"id", "1"}, {"content", "a"}}, {{"id", "2"}, {"content", "b"}}}));
    ASSERT_NE(manager()->getSystemNoticeDesc(2), nullptr);
    EXPECT_EQ(manager()->getSystemNoticeDesc(2)->getContent(), "b");

    // The helper has already loaded once; this second pass over the same rows must end with the
    // same two ids, neither doubled nor lost.
    manager()->loadSystemNoticeDescs();
    EXPECT_EQ(manager()->getSystemNoticeDescs().size(), 2u);
    EXPECT_EQ(manager()->getSystemNoticeDesc(1)->getContent(), "a");
    EXPECT_EQ(manager()->getSystemNoticeDesc(2)->getContent(), "b");
}

// Rows "5" and "05" are two records of the table and one id of the map.
TEST(SystemNoticeConfigManagerTest, TheFirstDescriptionOfAnIdStays) {
    // The ids differ as text, but both parse to 5, so the second row meets an id already held and
    // its "b" is dropped.
    ASSERT_TRUE(one_table::loadSystemNotices({{{"id", "5"}, {"content", "a"}}, {{"id", "05"}, {"content", "b"}}}));
    ASSERT_EQ(manager()->getSystemNoticeDescs().size(), 1u);
    EXPECT_EQ(manager()->getSystemNoticeDesc(5)->getContent(), "a");
}

TEST(SystemNoticeConfigManagerTest, TheTableStoreLoadReadsNoticeDes) {
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="notice_des"><row id="3" type_des="2" content="760003" num1="1"/></table>
</database>)"));
    ConfigController::getInstance()->loadConfig();
    manager()->loadSystemNoticeDescs();
    ASSERT_NE(manager()->getSystemNoticeDesc(3), nullptr);
    EXPECT_EQ(manager()->getSystemNoticeDesc(3)->getType(), 2);
}

TEST(SystemNoticeConfigManagerTest, TheEngineResetEmptiesIt) {
    ASSERT_TRUE(one_table::loadSystemNotices({{{"id", "1"}}}));
    ASSERT_NE(manager()->getSystemNoticeDesc(1), nullptr);
    engine::Engine::reset();
    EXPECT_TRUE(manager()->getSystemNoticeDescs().empty());
    EXPECT_EQ(manager()->getSystemNoticeDesc(1), nullptr);
}

// The table load runs off the GL thread while the notice widget looks notices up.
TEST(SystemNoticeConfigManagerTest, LookupsRunBesideALoad) {
    // The table is read before the thread starts, so the loader thread only rebuilds the map from
    // rows that no longer change.
    ASSERT_TRUE(one_table::read(SystemNoticeConfigManager::TABLE_NAME, {{{"id", "1"}}, {{"id", "2"}}, {{"id", "3"}}}));
    std::atomic<bool> done{false};
    std::thread loader([&] {
        for (int i = 0; i < 200; ++i) manager()->loadSystemNoticeDescs();
        // Set after the last of the 200 loads, so the lookups go on for as long as loads may be
        // running.
        done = true;
    });
    while (!done) {
        // Between the clearing and the insert a notice may be absent, never half made.
        if (auto desc = manager()->getSystemNoticeDesc(2)) {
            EXPECT_EQ(desc->getId(), 2);
        }
    }
    loader.join();
    // After the join no load is under way, so the notice has to be there, unlike inside the loop.
    EXPECT_NE(manager()->getSystemNoticeDesc(2), nullptr);
}

/*
 * Checks the paged list of marches that a sentry alarm shows. Each answer replaces the page it
 * names and drops pages more than five away from it, while marches keep the order in which they
 * arrived. The last test covers the manager that hands out the list through a shared pointer.
 */
#include "Data/Building/SentryAlarmPageData.h"

#include <gtest/gtest.h>

#include "Data/Building/BattleDataManager.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

Value march(int id) { return Value(ValueMap{{"queue_id", id}, {"id", id}}); }

// The item count is fixed at 42 whatever the list holds, so the total cannot be mistaken for the
// number of marches read.
ValueMap page(int number, ValueVector marches) {
    return {{"type", 1}, {"per_page_limit", 10}, {"item_count", 42}, {"page", number}, {"list", std::move(marches)}};
}

TEST(SentryAlarmPageDataTest, APageIsReplacedWholeAndMarchesKeepTheirOrder) {
    SentryAlarmPageData alarms;
    // The text entry is skipped and leaves no gap, so march 3 sits at index 2.
    alarms.fromValueMap(page(0, {march(1), Value("x"), march(2), march(3)}));
    EXPECT_EQ(alarms.getTotalCount(), 42);
    EXPECT_EQ(alarms.getPerPageCount(), 10);
    ASSERT_EQ(alarms.getMarchQueue().size(), 3u);
    EXPECT_EQ(alarms.getMarchQueue()[0]->getId(), 1);
    EXPECT_EQ(alarms.getMarchQueue()[2]->getId(), 3);
    alarms.fromValueMap(page(0, {march(9)}));
    EXPECT_EQ(alarms.getMarchQueue().size(), 1u);
}

TEST(SentryAlarmPageDataTest, OnlyPagesWithinFiveOfTheCurrentOneStay) {
    SentryAlarmPageData below;
    // At page 7, page 2 is five away and stays; at page 8 it is six away and goes, while 3 is now
    // at the limit.
    for (int p : {2, 3, 7, 8}) below.fromValueMap(page(p, {march(p)}));
    below.fromValueMap(page(8, {march(80), march(81)}));
    EXPECT_FALSE(below.hasPage(2));
    EXPECT_TRUE(below.hasPage(3));
    EXPECT_TRUE(below.hasPage(7));
    EXPECT_EQ(below.getPage(8).size(), 2u);

    SentryAlarmPageData above;
    // The same limit from the other side: at page 8, page 14 is six away and 13 is five.
    for (int p : {14, 13, 9, 8}) above.fromValueMap(page(p, {march(p)}));
    EXPECT_FALSE(above.hasPage(14));
    EXPECT_TRUE(above.hasPage(13));
    EXPECT_TRUE(above.getMarchQueue().empty());  // page 0 was never held
}

TEST(SentryAlarmPageDataTest, AnAnswerWithoutAListDropsTheCurrentPage) {
    SentryAlarmPageData alarms;
    alarms.fromValueMap(page(2, {march(1)}));
    // A list of the wrong kind counts as none, and the absent item count sets the total to 0.
    alarms.fromValueMap({{"page", 2}, {"list", "not a list"}});
    EXPECT_FALSE(alarms.hasPage(2));
    EXPECT_TRUE(alarms.getPage(2).empty());
    EXPECT_EQ(alarms.getTotalCount(), 0);
    // An empty list still makes a page that is held, unlike no list.
    alarms.fromValueMap(page(2, {}));
    EXPECT_TRUE(alarms.hasPage(2));
}

TEST(BattleDataManagerTest, AResetInstallsANewEmptyListWhileHoldersKeepTheirs) {
    const std::shared_ptr<SentryAlarmPageData> before = BattleDataManager::getInstance()->getSentryAlarmPageData();
    before->fromValueMap(page(0, {march(1)}));
    // The reset swaps the object and does not empty it, so the old holder still sees its march.
    BattleDataManager::getInstance()->resetAllData();
    const std::shared_ptr<SentryAlarmPageData> after = BattleDataManager::getInstance()->getSentryAlarmPageData();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->getMarchQueue().empty());
    EXPECT_EQ(after->getTotalCount(), 0);
    EXPECT_EQ(before->getMarchQueue().size(), 1u);
}

}  // namespace

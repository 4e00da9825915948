/*
 * Pins down which GameUser adders merge and which replace. A single item, troop or trap updates
 * the record of its id, a list of them replaces the whole collection, and technology levels merge
 * by id. The hospital and its queue are single objects that are refilled. Pointers and references
 * taken before a second add tell an update in place from a new object.
 */
#include <gtest/gtest.h>

#include "GameUserFixture.h"

#include <memory>

#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "LogCapture.h"

namespace {
class GameUserRecordTest : public GameUserFixture {};

engine::ValueMap troop(int soldierId, int count) { return {{"soldier_id", soldierId}, {"soldier_nums", count}}; }

engine::ValueMap trap(int trapId, int count) { return {{"trap_id", trapId}, {"trap_nums", count}}; }

// Keeps the order of the records, which decides between two records of the same id.
engine::ValueVector list(std::initializer_list<engine::ValueMap> records) {
    engine::ValueVector values;
    for (const auto& record : records) values.emplace_back(record);
    return values;
}
}  // namespace

TEST_F(GameUserRecordTest, AnItemSentAgainUpdatesTheHeldRecord) {
    EXPECT_EQ(user->getItem(5), nullptr);
    user->addItem(itemRecord(5, 2));
    const std::shared_ptr<Item> held = user->getItem(5);
    ASSERT_NE(held, nullptr);
    user->addItem(itemRecord(5, 0));
    EXPECT_EQ(user->getItem(5), held);
    EXPECT_EQ(held->getCount(), 0);  // a spent stack stays, with count 0
    EXPECT_EQ(user->getItems().size(), 1u);

    // Without "item_id" the record is ignored; it neither adds a stack nor changes item 5.
    user->addItem({{"item_nums", 3}});
    EXPECT_EQ(user->getItems().size(), 1u);
}

TEST_F(GameUserRecordTest, AnItemRecordThatDoesNotParseIsNotStored) {
    LogCapture logs;
    // Lacks the "id" and "uid" that itemRecord supplies, so it does not parse; the refusal is
    // logged and nothing is stored.
    user->addItem({{"item_id", 6}, {"item_nums", 1}});
    EXPECT_EQ(user->getItem(6), nullptr);
    EXPECT_TRUE(logs.contains("GameUser logic error"));
    // A held record stays in the bag.
    user->addItem(itemRecord(6, 4));
    // The failed update must neither remove the held stack nor zero its count, so 4 remains.
    user->addItem({{"item_id", 6}});
    ASSERT_NE(user->getItem(6), nullptr);
    EXPECT_EQ(user->getItem(6)->getCount(), 4);
}

TEST_F(GameUserRecordTest, AnItemListReplacesTheBag) {
    user->addItem(itemRecord(1, 1));
    // Holding the shared pointer keeps the item alive after it leaves the bag, so its untouched
    // count can still be read.
    const std::shared_ptr<Item> old = user->getItem(1);
    // Callers may hold this reference across a reload, so the list has to replace the contents of
    // the map and not the map itself.
    GameUser::ItemMap& bag = user->getItems();
    // Four records leave two items: 2 appears twice, and the last has no "item_id".
    user->addItems(list({itemRecord(2, 1), itemRecord(3, 1), itemRecord(2, 9), {{"item_nums", 4}}}));
    EXPECT_EQ(&user->getItems(), &bag);
    EXPECT_EQ(user->getItem(1), nullptr);
    EXPECT_EQ(bag.size(), 2u);
    ASSERT_NE(user->getItem(2), nullptr);
    EXPECT_EQ(user->getItem(2)->getCount(), 9);  // the later element wins
    EXPECT_EQ(old->getCount(), 1);

    // An empty list means an empty bag, not that nothing was sent.
    user->addItems({});
    EXPECT_TRUE(bag.empty());
}

TEST_F(GameUserRecordTest, TroopsAndTrapsAddOneKindOrReplaceAll) {
    user->addBarrackDatas(list({troop(1, 10), troop(2, 20)}));
    const std::shared_ptr<BarrackData> first = user->getBarrackData(1);
    user->addBarrackData(troop(3, 30));
    // A count of 0 does not remove the kind: the same record stays and the size remains 3.
    user->addBarrackData(troop(1, 0));
    EXPECT_EQ(user->getBarrackDatas().size(), 3u);
    EXPECT_EQ(user->getBarrackData(1), first);
    EXPECT_EQ(first->getSoldierNums(), 0);
    user->addBarrackData({{"soldier_nums", 5}});
    EXPECT_EQ(user->getBarrackDatas().size(), 3u);

    // The list names only kind 3, so kinds 1 and 2 disappear, and 30 becomes 31.
    user->addBarrackDatas(list({troop(3, 31)}));
    EXPECT_EQ(user->getBarrackData(1), nullptr);
    EXPECT_EQ(user->getBarrackData(2), nullptr);
    ASSERT_NE(user->getBarrackData(3), nullptr);
    EXPECT_EQ(user->getBarrackData(3)->getSoldierNums(), 31);

    user->addTrapDatas(list({trap(4, 1), trap(5, 2)}));
    user->addTrapData(trap(6, 3));
    EXPECT_EQ(user->getTrapDatas().size(), 3u);
    // Traps follow the same rule: from 4, 5 and 6 only the listed 6 is left, with the new count of
    // 7.
    user->addTrapDatas(list({trap(6, 7)}));
    EXPECT_EQ(user->getTrapDatas().size(), 1u);
    ASSERT_NE(user->getTrapData(6), nullptr);
    EXPECT_EQ(user->getTrapData(6)->getTrapNums(), 7);
    EXPECT_EQ(user->getTrapData(4), nullptr);
}

TEST_F(GameUserRecordTest, TechnologyLevelsAreMergedInPlace) {
    EXPECT_EQ(user->getTechData(101), nullptr);
    user->addTechDatas({});
    EXPECT_TRUE(user->getTechDatas().empty());
    // The keys are technology ids as text, and a level may be a number or text: "3" reads as 3.
    user->addTechDatas({{"101", 2}, {"102", "3"}});
    const std::shared_ptr<TechData> held = user->getTechData(101);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getId(), 101);
    EXPECT_EQ(held->getLevel(), 2);
    // Level 0 is written like any other level, and 102, which is not named, keeps its 3.
    user->addTechDatas({{"101", 0}});
    EXPECT_EQ(user->getTechData(101), held);
    EXPECT_EQ(held->getLevel(), 0);
    ASSERT_NE(user->getTechData(102), nullptr);
    EXPECT_EQ(user->getTechData(102)->getLevel(), 3);
}

TEST_F(GameUserRecordTest, TheHospitalAndItsQueueAreRefilledInPlace) {
    // Both objects are fetched before any data arrives and must be the ones that the adds fill, so
    // a holder does not have to fetch them again.
    const std::shared_ptr<HospitalData> hospital = user->getHospitalData();
    const std::shared_ptr<HospitalQueue> healing = user->getHospitalQueue();
    user->addHospitalData({{"store_max", 500}, {"content", engine::ValueMap{{"100", 12}}}});
    user->addHospitalQueue({{"queue_id", 3}, {"uid", "7"}, {"process", 0}, {"status", 1}});
    // There is one hospital queue, so a record with another id overwrites it and does not add a
    // second.
    user->addHospitalQueue({{"queue_id", 4}, {"uid", "7"}, {"process", 0}, {"status", 1}});
    EXPECT_EQ(user->getHospitalData(), hospital);
    EXPECT_EQ(user->getHospitalQueue(), healing);
    EXPECT_EQ(hospital->getMax(), 500);
    EXPECT_EQ(hospital->getInjuredSoldiers().size(), 1u);
    EXPECT_EQ(healing->getId(), 4);  // the last record is what remains
}

/*
 * Covers the march, training and trap queues that GameUser stores by id and picks by status, end
 * point or war id. Small builders make the records, owned by uid 7, the id the fixture gives the
 * player. A record for an id already held updates that queue in place, so several tests keep a
 * shared pointer and check that it shows the new state.
 */
#include <gtest/gtest.h>

#include "GameUserFixture.h"

#include <memory>

#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"

namespace {
class GameUserQueueTest : public GameUserFixture {
protected:
    void SetUp() override {
        GameUserFixture::SetUp();
        // Has to come before any add: a march whose uid is not the player's id is not stored.
        user->setId("7");
    }
};

// The identity defaults to 1 so that only the test about identity 2 has to name it.
engine::ValueMap march(int id, int status, int identity = 1) {
    return {{"id", id}, {"uid", "7"}, {"status", status}, {"identity", identity}};
}

engine::ValueMap training(int id, int status) {
    return {{"id", id}, {"uid", "7"}, {"soldier_id", 100}, {"soldier_nums", 5}, {"process", 0}, {"status", status}};
}

engine::ValueMap trap(int id, int status) {
    return {{"id", id}, {"uid", "7"}, {"trap_id", 200}, {"trap_nums", 5}, {"process", 0}, {"status", status}};
}

// Wraps each map in a Value and keeps the given order, so a test can send the ids out of order.
engine::ValueVector list(std::initializer_list<engine::ValueMap> records) {
    engine::ValueVector values;
    for (const auto& record : records) values.emplace_back(record);
    return values;
}
}  // namespace

TEST_F(GameUserQueueTest, TheIdleMarchHasStatusZeroAndIsNotOfIdentityTwo) {
    // March 1 has status 0 but identity 2, and march 2 is busy, which leaves march 3. March 1 has
    // the lowest id and was added first, so a search by status alone would be likely to return it.
    user->addMarchQueue(march(1, 0, 2));
    user->addMarchQueue(march(2, 1));
    user->addMarchQueue(march(3, 0));
    ASSERT_NE(user->getIdleMarchQueue(), nullptr);
    EXPECT_EQ(user->getIdleMarchQueue()->getId(), 3);
}

TEST_F(GameUserQueueTest, NoMarchIsIdleWhenNoneHasStatusZero) {
    // A status other than 0 and 1 is not busy, and still not idle.
    user->addMarchQueue(march(1, 2));
    user->addMarchQueue(march(2, 1));
    EXPECT_EQ(user->getIdleMarchQueue(), nullptr);
}

TEST_F(GameUserQueueTest, OnlyTheOwnMarchesAreStoredAndUpdatedInPlace) {
    // Three refusals: another owner, no owner and no id. The first two use id 4, so the real march
    // 4 below starts from nothing.
    user->addMarchQueue({{"id", 4}, {"uid", "8"}, {"status", 1}});
    user->addMarchQueue({{"id", 4}});
    user->addMarchQueue({{"uid", "7"}});
    EXPECT_TRUE(user->getMarchQueues().empty());

    user->addMarchQueue(march(4, 1));
    const std::shared_ptr<MarchQueue> held = user->getMarchQueue(4);
    ASSERT_NE(held, nullptr);
    user->addMarchQueue(march(4, 0));
    EXPECT_EQ(user->getMarchQueue(4), held);
    EXPECT_EQ(held->getStatus(), 0);
    EXPECT_EQ(user->getMarchQueues().size(), 1u);
    EXPECT_EQ(user->getMarchQueue(5), nullptr);
}

TEST_F(GameUserQueueTest, AMarchIsFoundByTheFlooredEndPointWhileStayingThere) {
    engine::ValueMap staying = march(6, 1);
    staying["endX"] = 100;
    staying["endY"] = 200;
    staying["to_server"] = 5;
    user->addMarchQueue(march(2, 1));  // busy elsewhere
    user->addMarchQueue(staying);
    // The coordinates are floored before they are compared: 100.7 and 200.2 become 100 and 200.
    // Below, 99.9 becomes 99 and misses, where rounding would give 100 and match. The server has
    // to agree as well, so 6 finds nothing.
    const auto found = user->getMarchQueueByEndpoint(100.7f, 200.2f, 5.0f);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getId(), 6);
    EXPECT_EQ(user->getMarchQueueByEndpoint(100.0f, 200.0f, 6.0f), nullptr);
    EXPECT_EQ(user->getMarchQueueByEndpoint(99.9f, 200.0f, 5.0f), nullptr);

    // A march on its way to the tile or home from it is not staying there.
    const struct {
        int type;
        bool staying;
    } kinds[] = {
        {13, true},   // camping
        {5, true},    // gathering
        {21, true},   // stationed help
        {1, false},   // attacking, on its way
        {6, false},   // scouting, on its way
        {11, false},  // helping, on its way
        {7, false},   // coming back from an attack
        {10, false},  // coming back from gathering
        {14, false},  // coming back from a failed march
    };
    // Each round sends march 6 again with another type. It is updated in place, so there is never
    // a second march on the tile that could answer for it.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        staying["march_type"] = kind.type;
        user->addMarchQueue(staying);
        EXPECT_EQ(user->getMarchQueueByEndpoint(100.7f, 200.2f, 5.0f) != nullptr, kind.staying);
    }

    // Not busy: not staying.
    staying["march_type"] = 13;
    // The type is back at 13, which passed above, so status 0 alone accounts for the miss.
    staying["status"] = 0;
    user->addMarchQueue(staying);
    EXPECT_EQ(user->getMarchQueueByEndpoint(100.7f, 200.2f, 5.0f), nullptr);
}

TEST_F(GameUserQueueTest, AMarchIsFoundByItsWarId) {
    // March 1 carries no war id and must not be returned for 77.
    engine::ValueMap rally = march(3, 1);
    rally["warid"] = 77;
    user->addMarchQueue(march(1, 1));
    user->addMarchQueue(rally);
    ASSERT_NE(user->getMarchQueueByWarId(77), nullptr);
    EXPECT_EQ(user->getMarchQueueByWarId(77)->getId(), 3);
    EXPECT_EQ(user->getMarchQueueByWarId(78), nullptr);
}

TEST_F(GameUserQueueTest, IdleAndDefaultTrainingAndTrapQueues) {
    EXPECT_EQ(user->getIdleTrainingQueue(), nullptr);
    EXPECT_EQ(user->getDefaultTrainingQueue(), nullptr);
    // A training queue with status 2 counts as idle, unlike a march with status 2. The default
    // queue is 4, the lower id, although it is busy and was sent second.
    user->addTrainingQueues(list({training(7, 2), training(4, 1)}));
    ASSERT_NE(user->getIdleTrainingQueue(), nullptr);
    EXPECT_EQ(user->getIdleTrainingQueue()->getId(), 7);
    ASSERT_NE(user->getDefaultTrainingQueue(), nullptr);
    EXPECT_EQ(user->getDefaultTrainingQueue()->getId(), 4);

    // Both traps are busy, so none is idle, yet there is still a default one: it does not depend
    // on the status.
    user->addTrapQueues(list({trap(3, 1), trap(9, 1)}));
    EXPECT_EQ(user->getIdleTrapQueue(), nullptr);
    ASSERT_NE(user->getDefaultTrapQueue(), nullptr);
    EXPECT_EQ(user->getDefaultTrapQueue()->getId(), 3);
    // Only trap 9 is sent again, now with status 0, and that makes it the idle one.
    user->addTrapQueue(trap(9, 0));
    ASSERT_NE(user->getIdleTrapQueue(), nullptr);
    EXPECT_EQ(user->getIdleTrapQueue()->getId(), 9);
}

TEST_F(GameUserQueueTest, AListUpdatesInPlaceAndKeepsTheQueuesItOmits) {
    user->addTrainingQueues(list({training(1, 1), training(2, 1)}));
    const std::shared_ptr<TrainingQueue> first = user->getTrainingQueue(1);
    const std::shared_ptr<TrainingQueue> second = user->getTrainingQueue(2);
    // Stops here if either queue is missing, because both pointers are dereferenced below.
    ASSERT_TRUE(first && second);
    // Lists of queues merge: queue 1 takes the new status, while queue 2, which is not named,
    // keeps both its object and its status.
    user->addTrainingQueues(list({training(1, 0)}));
    EXPECT_EQ(user->getTrainingQueue(1), first);
    EXPECT_EQ(first->getStatus(), 0);
    EXPECT_EQ(user->getTrainingQueue(2), second);
    EXPECT_EQ(second->getStatus(), 1);

    // Without an id there is no key to store the queue under, so the count stays at 2.
    user->addTrainingQueue({{"uid", "7"}, {"status", 1}});
    EXPECT_EQ(user->getTrainingQueues().size(), 2u);
    EXPECT_EQ(user->getTrainingQueue(3), nullptr);

    user->addTrapQueues(list({trap(5, 1)}));
    const std::shared_ptr<TrapQueue> held = user->getTrapQueue(5);
    user->addTrapQueues(list({trap(5, 2)}));
    EXPECT_EQ(user->getTrapQueue(5), held);
    EXPECT_EQ(held->getStatus(), 2);
}

TEST_F(GameUserQueueTest, TheQueueCopiesShareTheRecords) {
    user->addTrainingQueue(training(1, 1));
    // Declared as a value, so clear() empties only this copy of the map. The queues themselves are
    // held by shared pointers, and the last line compares those pointers, not the contents.
    GameUser::TrainingQueueMap copy = user->getTrainingQueues();
    copy.clear();
    ASSERT_NE(user->getTrainingQueue(1), nullptr);
    EXPECT_EQ(user->getTrainingQueues().at(1), user->getTrainingQueue(1));
}

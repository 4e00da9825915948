/*
 * Checks that a login answer writes its forge queue into the queue object that
 * EquipmentDataManager already holds, so a pointer taken earlier shows the new values.
 */
#include <gtest/gtest.h>

#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Takes the map by value and sets an empty march list in it, replacing one the caller passed.
ValueMap answerWithQueues(ValueMap queues) {
    queues["march_queue"] = ValueVector{};
    return {{"user", ValueMap{{"id", "1000017"}, {"sid", 1}}},
            {"general", ValueMap{{"target_id", "1000017"}}},
            {"village", ValueMap{{"id", 1}}},
            {"queue", queues}};
}

TEST(JoinZoneForgeQueueTest, TheLoginAnswerFillsTheForgeQueueInPlace) {
    // Taken before the login on purpose: the checks below read through this old pointer.
    const auto queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    JoinZoneHandler::getInstance()->onSuccess(answerWithQueues(
        {{"equipment_forge_queue",
          ValueVector{Value("x"), Value(ValueMap{{"id", 8}, {"uid", "f"}, {"process", 0}, {"status", 1},
                                                 {"equipment_id", 1201}, {"endtime", "1900000000"}})}}}));
    EXPECT_EQ(EquipmentDataManager::getInstance()->getEquipmentForgeQueue(), queue);
    EXPECT_EQ(queue->getId(), 8);
    EXPECT_TRUE(queue->isBusy());
    EXPECT_EQ(queue->getEquipmentId(), 1201);
    // The text "1900000000" is in seconds and the queue keeps milliseconds, hence the factor of
    // 1000.
    EXPECT_EQ(queue->getEndTime(), 1900000000000LL);

    // A text in place of the list is skipped, so id 8 from the first answer stays.
    JoinZoneHandler::getInstance()->onSuccess(answerWithQueues({{"equipment_forge_queue", "not a list"}}));
    EXPECT_EQ(queue->getId(), 8);
}

}  // namespace

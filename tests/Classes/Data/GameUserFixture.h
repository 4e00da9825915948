#pragma once
// The player-state root for the tests of its operations; the engine reset of
// every test empties it.

#include <gtest/gtest.h>

#include "Data/GameUser.h"
#include "base/Value.h"

class GameUserFixture : public ::testing::Test {
protected:
    void SetUp() override {
        user = GameUser::getInstance();
        ASSERT_NE(user, nullptr);
    }

    GameUser* user = nullptr;
};

// A whole item record as the server sends it.
inline engine::ValueMap itemRecord(int itemId, int count) {
    return {{"id", itemId * 10}, {"uid", "7"}, {"item_id", itemId}, {"item_nums", count}};
}

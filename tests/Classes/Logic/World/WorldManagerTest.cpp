// The march requests and their answers: the codes and parameters that go
// out, the list and recall answers stored in the player state with their
// notifications, and refusals reported to the screen that waits.
#include "Logic/World/WorldManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class WorldManagerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        SFSClient::getInstance()->setPlatformClient(&transport);
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u1");
        for (const char* name : {WorldManager::kMarchQueuesUpdated, WorldManager::kMarchQueueRecallUpdated,
                                 WorldManager::kMarchQueuesError}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, n](void* object) { posts.push_back(n + (object != nullptr ? "+" : "")); }, name);
        }
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        SFSClient::getInstance()->setPlatformClient(nullptr);
        GameUser::getInstance()->resetAllData();
    }
    void answer(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
    }
    static ValueMap march(int id, int type) {
        return {{"id", id}, {"uid", "u1"}, {"status", 1}, {"march_type", type}, {"endtime", 5000}};
    }

    RecordingPlatformClient transport;
    std::vector<std::string> posts;
};

TEST_F(WorldManagerTest, MarchRequestsGoOutWithTheirCodesAndParameters) {
    WorldManager* world = WorldManager::getInstance();
    MarchQueue recalled;
    recalled.setId(9);
    world->doGetMarchQueues();
    world->doMarchRecall(4);
    world->doMarchRecall(recalled);
    world->doMarchComplete(6);
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].getCommand(), "gmq");
    EXPECT_TRUE(sent[0].getParams().empty());
    EXPECT_EQ(sent[1].getCommand(), "rt");
    EXPECT_EQ(sent[1].getParams(), (ValueMap{{"queueid", 4}}));
    EXPECT_EQ(sent[2].getParams(), (ValueMap{{"queueid", 9}}));
    EXPECT_EQ(sent[3].getCommand(), "mc");
    EXPECT_EQ(sent[3].getParams(), (ValueMap{{"queueid", 6}}));
}

TEST_F(WorldManagerTest, TheListStoresEachMarchAndPostsOnceAlsoWhenEmpty) {
    GameUser::getInstance()->addMarchQueue(march(2, 5));
    answer("egmq", {{"march_queue", ValueVector{Value(march(3, 6)), Value("not a march"), Value(march(2, 10))}}});
    EXPECT_EQ(posts, std::vector<std::string>{"ui_march_queues_updated"});
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(3)->getMarchType(), 6);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(2)->getMarchType(), 10);

    answer("egmq", {{"march_queue", ValueVector{}}});
    EXPECT_EQ(posts.size(), 2u);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueues().size(), 2u);
    // Without the list nothing happens.
    answer("egmq", {{"other", 1}});
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(WorldManagerTest, ARecallStoresTheMarchAndPostsBothNotices) {
    answer("ert", march(4, 10));
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_march_queues_updated+", "ui_march_queue_recall_updated+"}));
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(4)->getMarchType(), 10);
}

TEST_F(WorldManagerTest, ARefusedListOrRecallTellsTheWaitingScreenAndChangesNoMarch) {
    GameUser::getInstance()->addMarchQueue(march(4, 5));
    answer("egmq", {{"response_status", 500}, {"march_queue", ValueVector{Value(march(4, 10))}}});
    answer("ert", {{"response_status", 400}, {"id", 4}, {"uid", "u1"}, {"march_type", 10}});
    answer("ert", {{"response_status", 302}});
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_march_queues_error+", "ui_march_queues_error+",
                                               "ui_march_queues_error+"}));
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(4)->getMarchType(), 5);
}

}  // namespace

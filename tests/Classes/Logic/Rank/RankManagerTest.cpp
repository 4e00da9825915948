/*
 * Checks the rank manager's two requests and the two answer handlers it registers. Requests are
 * made on the manager and read back from a recording transport; answers skip the network and go
 * straight to the handler found under its code in the registrations. What an answer did shows in
 * the rank store and in the recorded notifications. The store and the notification center are
 * shared, so the fixture resets the one and removes its observers from the other around each test.
 */
#include "Logic/Rank/RankManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/Rank/RankDataManager.h"
#include "Logic/ResponseHandler.h"
#include "Plugin/SFSClient.h"
#include "PostRecorder.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

RankManager* manager() { return RankManager::getInstance(); }
RankDataManager* store() { return RankDataManager::getInstance(); }
Value entry(const char* uid, int type = 0) { return Value(ValueMap{{"uid", uid}, {"type", type}}); }

class RankManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store()->resetAllData();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        recordPosts(this, Names{"ui_first_rank_list_updated", "ui_rank_list_updated"}, posts);
    }
    void TearDown() override {
        // The observers are registered under this fixture, so they must be gone before it is
        // destroyed.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        store()->resetAllData();
    }
    // Gives null for a code that is not registered; the tests use the result without checking it.
    static std::shared_ptr<ResponseHandler> handlerOf(const std::string& code) {
        for (const auto& registration : RankManager::registrations()) {
            if (registration.first == code) return registration.second;
        }
        return nullptr;
    }

    RecordingPlatformClient transport;
    RecordedPosts posts;
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(RankManagerTest, BothRequestsGoOutWithTheirParameters) {
    manager()->doGetFirstRankList(2);
    manager()->doGetRankList(2, 5);
    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getCommand(), "gfrl");
    EXPECT_EQ(sent[0].getParams(), (ValueMap{{"tab", 2}}));
    EXPECT_EQ(sent[1].getCommand(), "grl");
    EXPECT_EQ(sent[1].getParams(), (ValueMap{{"tab", 2}, {"type", 5}}));
    EXPECT_FALSE(sent[1].getAsync());
    std::vector<std::string> codes;
    for (const auto& registration : RankManager::registrations()) codes.push_back(registration.first);
    EXPECT_EQ(codes, (Names{"egfrl", "egrl"}));
}

TEST_F(RankManagerTest, TheOverviewStoresItsBoardsOnlyFromAList) {
    // The store is not reset between the cases, so the one that fills board 1 has to come last:
    // the earlier ones check that the board is still missing.
    const struct {
        const char* what;
        ValueMap answer;
        bool posted;
        bool boardOne;
    } cases[] = {
        {"a list given as a map", {{"list", ValueMap{{"type", 1}}}}, false, false},
        {"no list", {}, false, false},
        {"an element without a type is skipped", {{"list", ValueVector{entry("a", 1), Value(ValueMap{{"uid", "x"}})}}},
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        posts.clear();
        handlerOf("egfrl")->onSuccess(c.answer);
        EXPECT_EQ(!posts.empty(), c.posted);
        EXPECT_EQ(store()->getFirstRankData(1) != nullptr, c.boardOne);
    }
    // The element without a type must not be filed under 0, the value a missing number could be
    // read as.
    EXPECT_EQ(store()->getFirstRankData(0), nullptr);
}

TEST_F(RankManagerTest, OneBoardIsStoredAndItsAnswerIsTheNotificationsObject) {
    handlerOf("egrl")->onSuccess({{"type", 1}, {"list", ValueVector{entry("a")}}, {"my_rank", 4}});
    // Set up after the first answer, so it sees only the notice of the second.
    ObjectWatch watch("ui_rank_list_updated");
    const ValueMap answer{{"type", 2}, {"list", ValueVector{entry("b"), entry("c")}}};
    handlerOf("egrl")->onSuccess(answer);
    // The same address means that observers get the handler's own params, not a copy.
    EXPECT_EQ(watch.object, &answer);
    EXPECT_EQ(watch.seen.at("type").asInt(), 2);
    EXPECT_EQ(watch.seen.at("list").asValueVector().size(), 2u);
    // The answer for board 2 leaves the list and own rank of board 1 as they were.
    EXPECT_EQ(store()->getRankDatas(1).size(), 1u);
    EXPECT_EQ(store()->getMyRank(1), 4);
    EXPECT_EQ(store()->getRankDatas(2).size(), 2u);
    // Without a type nothing happens; without a list the board stays and the notice still goes.
    posts.clear();
    handlerOf("egrl")->onSuccess({{"list", ValueVector{entry("d")}}});
    EXPECT_TRUE(posts.empty());
    handlerOf("egrl")->onSuccess({{"type", 2}});
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_EQ(store()->getRankDatas(2).size(), 2u);
}

/*
 * Drives UserManager from both ends: requests are read back from a recording transport, and server
 * answers are fed through ExtensionHandler as if they had arrived from the network. The fixture
 * swaps the transport in and logs the three blacklist notices in posts, so a test can check which
 * were sent and in what order. Effects on data are read from the GameUser singleton, which
 * outlives a single test and therefore has to be put back by hand.
 */
#include "Logic/User/UserManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class UserManagerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        // Both flags are set before the transport is put in place, so code under test finds it
        // connected with a user from the start.
        transportStandIn_.put(&transport);
        ASSERT_NE(UserManager::getInstance(), nullptr);
        for (const char* name :
             {UserManager::kBlacklistAdded, UserManager::kBlacklistDeleted, UserManager::kBlacklistUpdated}) {
            // The lambda keeps its own copy of the name, since it runs long after this loop has
            // ended.
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    // A trailing "+" marks a notice whose object is a map holding "blacklist";
                    // without a map or that key the bare name is logged. The null check has to
                    // come first, as the map is dereferenced right after it.
                    posts.push_back(n + (object.map() != nullptr && object.map()->count("blacklist") ? "+" : ""));
                },
                name);
        }
    }
    // The observers capture this fixture, so they go first: the center is shared and would
    // otherwise call into a destroyed object. The empty list then clears what a test left in
    // GameUser.
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        GameUser::getInstance()->updateBlacklistDatas({{"blacklist", ValueVector{}}});
    }

    // One server message through the registry, then the frame that runs it.
    void answer(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
    }
    // The nickname is derived from the uid: entry(3, "u1") gives "nu1".
    static ValueMap entry(int id, const std::string& uid) {
        return {{"id", id}, {"black_uid", uid}, {"nickname", "n" + uid}};
    }

    RecordingPlatformClient transport;
    std::vector<std::string> posts;
    TransportStandIn transportStandIn_;
};

TEST_F(UserManagerTest, BlacklistRequestsGoOutWithTheirCodesAndParameters) {
    // A non-null uid selects the add call, a null one the delete call with ids. The last row shows
    // that deleting nothing still sends "db" with an empty list.
    const struct {
        const char* code;
        std::vector<int> ids;
        const char* uid;
        ValueMap params;
    } cases[] = {
        {"ab", {}, "u77", {{"black_uid", "u77"}}},
        {"db", {5}, nullptr, {{"ids", ValueVector{Value(5)}}}},
        {"db", {9, 4}, nullptr, {{"ids", ValueVector{Value(9), Value(4)}}}},
        {"db", {}, nullptr, {{"ids", ValueVector{}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Forgets the previous row's request, so the size of 1 below counts this row alone.
        transport.clear();
        if (c.uid != nullptr) {
            UserManager::getInstance()->doAddBlacklist(c.uid);
        } else {
            UserManager::getInstance()->doDeleteBlacklistInfo(c.ids);
        }
        const auto sent = transport.sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].getCommand(), c.code);
        EXPECT_EQ(sent[0].getParams(), c.params);
        EXPECT_FALSE(sent[0].getAsync());
    }
}

TEST_F(UserManagerTest, AnswersReplaceTheListAndTellTheScreensInOrder) {
    answer("eab", {{"blacklist", ValueVector{Value(entry(3, "u1")), Value(entry(4, "u2"))}}});
    // Only the first notice carries the list; the update notice follows it without one.
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_add_blacklist+", "ui_backlist_updated"}));
    EXPECT_TRUE(GameUser::getInstance()->isInBlacklist("u2"));
    EXPECT_EQ(GameUser::getInstance()->getBlacklistId("u2"), 4);

    posts.clear();
    answer("edb", {{"blacklist", ValueVector{Value(entry(3, "u1"))}}});
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_delete_blacklist", "ui_backlist_updated"}));
    EXPECT_FALSE(GameUser::getInstance()->isInBlacklist("u2"));

    // Without a list the held one stays; the notices come all the same.
    posts.clear();
    answer("edb", {});
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_delete_blacklist", "ui_backlist_updated"}));
    // Still 1, the "u1" entry left by the previous answer.
    EXPECT_EQ(GameUser::getInstance()->getBlacklistSize(), 1);

    // An empty list empties it.
    answer("eab", {{"blacklist", ValueVector{}}});
    EXPECT_EQ(GameUser::getInstance()->getBlacklistSize(), 0);
}

TEST_F(UserManagerTest, ARefusedAnswerChangesNothingAndPostsNoBlacklistNotice) {
    answer("eab", {{"blacklist", ValueVector{Value(entry(3, "u1"))}}});
    posts.clear();
    // The empty list is the bait: were the status 500 ignored, "u1" would be gone.
    answer("edb", {{"response_status", 500}, {"blacklist", ValueVector{}}});
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(GameUser::getInstance()->isInBlacklist("u1"));
}

TEST_F(UserManagerTest, AProfileRequestStoresTheAnsweredProfileOrReportsTheRefusal) {
    transport.clear();
    UserManager::getInstance()->doGetLordInfo("u42");
    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getCommand(), "gu");
    EXPECT_EQ(sent[0].getParams(), (ValueMap{{"target_id", "u42"}}));

    std::vector<std::string> seen;
    auto& center = engine::NotificationCenter::getInstance();
    for (const char* name : {"ui_lord_info_updated", "ui_get_lord_info_error"}) {
        const std::string n = name;
        // Registered under the fixture, so TearDown removes these too. They hold a reference to
        // the local seen, so nothing may post these names between the end of the test body and
        // that removal.
        center.addObserver(
            this, [&seen, n](const engine::Notice&) { seen.push_back(n); }, name);
    }
    const struct {
        const char* label;
        ValueMap answer;
        bool stored;
        const char* posted;
    } cases[] = {
        {"profile", {{"target_id", "u42"}, {"nickname", "Nora"}, {"x", 7}, {"y", 9}, {"world_server_id", 3}}, true,
         "ui_lord_info_updated"},
        {"no id", {{"nickname", "Nobody"}}, false, "ui_lord_info_updated"},
        {"refused", {{"response_status", 500}, {"target_id", "u42"}, {"nickname", "Other"}}, false,
         "ui_get_lord_info_error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the profile stored by the first row; otherwise "u42" would still be found in the
        // two rows that expect none.
        GameUser::getInstance()->resetAllData();
        seen.clear();
        answer("egu", c.answer);
        EXPECT_EQ(seen, (std::vector<std::string>{c.posted}));
        const auto lord = GameUser::getInstance()->getLordInfo("u42");
        // An answer without target_id stores nothing under "u42" yet still posts the update
        // notice, so the notice alone doesn't prove that a profile arrived.
        ASSERT_EQ(lord != nullptr, c.stored);
        if (lord) {
            EXPECT_EQ(lord->getNickname(), "Nora");
            EXPECT_EQ(lord->getX(), 7);
            EXPECT_EQ(lord->getY(), 9);
            EXPECT_EQ(lord->getWorldServerId(), 3);
        }
    }
}

}  // namespace

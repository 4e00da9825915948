// The alliance war requests and the handlers of their answers and of the
// war push: what goes out for "gawl" and "swlu", what a war list, a "paw"
// push and a subscription answer change and post.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/GetAllianceWarListHandler.h"
#include "Logic/Alliance/Handler/PushAllianceWarHandler.h"
#include "Logic/Alliance/Handler/SubscribeWarListUIHandler.h"
#include "Logic/Notices.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Replaces the transport with a recording one, so requests can be read back, and calls the answer
// handlers directly rather than through their codes.
class AllianceWarRequestsTest : public ::testing::Test {
protected:
    // The store is emptied before the alliance id is set, since the reset would otherwise wipe it;
    // the subscriptions send that id and the war tag depends on it.
    void SetUp() override {
        AllianceDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("a1");
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        for (const char* name : {AllianceManager::kWarListOk, AllianceManager::kWarDataAdded,
                                 AllianceManager::kWarDataDeleted, AllianceManager::kWarDataUpdated,
                                 notice::kUiSubcribeWarListUiOk}) {
            // The name is captured by value because the loop variable is gone by the time a notice
            // arrives.
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    posted.push_back(name);
                    // A notice without a map adds an empty one, so that posted and objects keep
                    // the same length and an index means the same notice in both.
                    objects.push_back(object.map() != nullptr ? *object.map() : ValueMap());
                },
                name);
        }
    }
    // The observers hold this fixture's address, and the notification centre outlives the fixture,
    // so they are removed before anything else is taken down.
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        AllianceDataManager::getInstance()->resetAllData();
    }
    // Keeps the order of sending, so the first "swlu" is the subscription and the second the
    // cancellation, whatever else was sent between them.
    std::vector<SFSExtensionRequest> sentOf(const std::string& command) const {
        std::vector<SFSExtensionRequest> found;
        for (const auto& r : transport.sent()) {
            if (r.getCommand() == command) found.push_back(r);
        }
        return found;
    }
    static ValueMap war(int id, const std::string& attacker) {
        return {{"id", id}, {"att_alliance_id", attacker}, {"endtime", "9999999999999"}};
    }
    static std::set<int> stored() {
        std::set<int> out;
        for (const auto& e : *AllianceDataManager::getInstance()->getAllianceWarDatas()) out.insert(e.first);
        return out;
    }

    RecordingPlatformClient transport;
    std::vector<std::string> posted;
    std::vector<ValueMap> objects;
    // Declared after transport and therefore destroyed before it, as it was given that object's
    // address in SetUp.
    TransportStandIn transportStandIn_;
};

// Subscribing and unsubscribing use the same command and differ only in "type", 0 and 1. The
// defence tag travels as the plain number 1.
TEST_F(AllianceWarRequestsTest, TheWarListAndTheSubscriptionsCarryTheirKeys) {
    AllianceManager* manager = AllianceManager::getInstance();
    manager->doGetAllianceWarList(0, WAR_TAG_DEFENCE);
    manager->doSubscribeWarListUI();
    manager->doUnsubscribeWarListUI();
    ASSERT_EQ(sentOf("gawl").size(), 1u);
    EXPECT_EQ(sentOf("gawl")[0].getParams(), (ValueMap{{"page", 0}, {"war_tag", 1}}));
    ASSERT_EQ(sentOf("swlu").size(), 2u);
    EXPECT_EQ(sentOf("swlu")[0].getParams(), (ValueMap{{"type", 0}, {"alliance_id", "a1"}}));
    EXPECT_EQ(sentOf("swlu")[1].getParams(), (ValueMap{{"type", 1}, {"alliance_id", "a1"}}));
}

// War 9 is there first. A string in place of the list leaves it and posts nothing; a list of wars
// 1 and 2 gives {1, 2}, so 9 is dropped and not merged.
TEST_F(AllianceWarRequestsTest, AWarListReplacesEveryWarAndOnlyAListIsTaken) {
    AllianceDataManager::getInstance()->addAllianceWarData(war(9, "a1"));
    GetAllianceWarListHandler::getInstance()->onSuccess({{"alliance_war_list", "broken"}});
    EXPECT_EQ(stored(), (std::set<int>{9}));
    EXPECT_TRUE(posted.empty());
    GetAllianceWarListHandler::getInstance()->onSuccess(
        {{"alliance_war_list", Value(ValueVector{Value(war(1, "a2")), Value(war(2, "a2"))})}});
    EXPECT_EQ(stored(), (std::set<int>{1, 2}));
    EXPECT_EQ(posted, (std::vector<std::string>{"ui_get_alliance_war_ok"}));
}

// The rows share one store and their order matters: war 1 is there from the start, 3 is added in
// row one and 1 deleted in row five. An update for the unknown war 5 does not add it, and deleting
// the unknown 6 changes nothing, yet both still post. A push without a war id, an addition without
// data and an unknown operation do neither.
TEST_F(AllianceWarRequestsTest, PushedWarsAreAddedRemovedOrReReadAndEachPostsItsName) {
    struct Case {
        const char* trace;
        ValueMap push;
        std::set<int> after;
        std::vector<std::string> posts;
    };
    const Case cases[] = {
        {"add", {{"operation", "ADD"}, {"war_id", 3}, {"war_data", Value(war(3, "a1"))}}, {1, 3},
         {"ui_alliance_war_data_added"}},
        {"add again re-reads", {{"operation", "ADD"}, {"war_id", 3}, {"war_data", Value(war(3, "a2"))}}, {1, 3},
         {"ui_alliance_war_data_added"}},
        {"update unknown", {{"operation", "UPDATE"}, {"war_id", 5}, {"war_data", Value(war(5, "a1"))}}, {1, 3},
         {"ui_alliance_war_data_updated"}},
        {"delete unknown", {{"operation", "DEL"}, {"war_id", 6}}, {1, 3}, {"ui_allliane_war_data_deleted"}},
        {"delete", {{"operation", "DEL"}, {"war_id", 1}}, {3}, {"ui_allliane_war_data_deleted"}},
        {"add without data", {{"operation", "ADD"}, {"war_id", 8}}, {3}, {}},
        {"no war id", {{"operation", "DEL"}}, {3}, {}},
        {"other operation", {{"operation", "MOVE"}, {"war_id", 3}}, {3}, {}},
    };
    AllianceDataManager::getInstance()->addAllianceWarData(war(1, "a1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        posted.clear();
        objects.clear();
        PushAllianceWarHandler::getInstance()->onSuccess(c.push);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(posted, c.posts);
        // The push itself goes with the notification.
        if (!objects.empty()) {
            // The objects are cleared for each row, so index 0 belongs to this push; rows that
            // post nothing have no object to compare.
            EXPECT_EQ(objects[0], c.push);
        }
    }
    // War 3 first came with "a1" as the attacker and then with "a2". The set of ids stayed {1, 3},
    // so only the tag shows that the second push was read into the existing war.
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceWarData(3)->getWarTag(), WAR_TAG_DEFENCE);
}

// The first answer has a type but no "success" and must add nothing, so the object at index 0 is
// the accepted answer's.
TEST_F(AllianceWarRequestsTest, ASubscriptionAnswerPostsOnlyWithSuccess) {
    SubscribeWarListUIHandler::getInstance()->onSuccess({{"type", 1}});
    EXPECT_TRUE(posted.empty());
    SubscribeWarListUIHandler::getInstance()->onSuccess({{"success", true}, {"type", 1}});
    EXPECT_EQ(posted, (std::vector<std::string>{"ui_subcribe_war_list_ui_ok"}));
    EXPECT_EQ(objects[0].at("type").asInt(), 1);
}

}  // namespace

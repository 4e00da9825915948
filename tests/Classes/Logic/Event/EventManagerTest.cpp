/*
 * Checks the event manager from both sides: the requests it sends through a recording transport,
 * and what the handlers it registers do to the event store and which notifications they post.
 * Answers are given straight to a handler found by its code, without the extension registry or a
 * director step. The store is turned into one flat map before and after an answer, so a case
 * states just the entries that differ. The store and the notification center are shared by the
 * whole program, so the fixture resets the one and removes its observers from the other around
 * each test.
 */
#include "Logic/Event/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/Event/EventDataManager.h"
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

EventManager* manager() { return EventManager::getInstance(); }
EventDataManager* store() { return EventDataManager::getInstance(); }

// The builders fill in the fields the store is compared by; the rest of a server record is left
// out.
Value event(int type, int eventId) { return Value(ValueMap{{"type", type}, {"event_id", eventId}}); }
Value history(int id) { return Value(ValueMap{{"id", id}, {"name", "h"}}); }
Value score(const char* id) { return Value(ValueMap{{"id", id}, {"score", 5}}); }

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store()->resetAllData();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // Names missing from this list are not recorded, so an empty posts proves silence for
        // these alone.
        recordPosts(this,
                    Names{"ui_get_event_info_ok", "ui_get_event_history_ok",
                          "ui_get_alliance_activity_event_detail_ok", "ui_kingdom_event_alliance_detail_updated",
                          "ui_reach_event_stage_reward"},
                    posts);
    }
    void TearDown() override {
        // The observers write into posts, a member of this fixture, so they must be gone before it
        // is destroyed.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        store()->resetAllData();
    }
    // Gives null for a code that is not registered. The tests call through the result directly, so
    // they must pass a registered code.
    static std::shared_ptr<ResponseHandler> handlerOf(const std::string& code) {
        for (const auto& registration : EventManager::registrations()) {
            if (registration.first == code) return registration.second;
        }
        return nullptr;
    }
    Names postNames() const {
        Names names;
        for (const auto& p : posts) names.push_back(p.first);
        return names;
    }
    // What the store holds, as one comparable map.
    static ValueMap snapshot() {
        ValueMap s;
        // A running or coming event has an entry while the store holds it, so one that is dropped
        // takes its key with it.
        for (const auto& e : *store()->getEventInfoDatas()) s["running " + std::to_string(e.first)] = e.second->getEventId();
        for (const auto& e : *store()->getComingEventInfoDatas()) s["coming " + std::to_string(e.first)] = e.second->getEventId();
        // History kinds have an entry even when empty, so an emptied kind reads 0 and is not
        // missing like a dropped event.
        for (int type = 0; type < EventDataManager::kHistoryTypeCount; ++type) {
            s["history " + std::to_string(type)] = static_cast<int>(store()->getEventHistoryDatas(type)->size());
        }
        s["members"] = static_cast<int>(store()->getEventMemberScores().size());
        s["kingdom"] = static_cast<int>(store()->getKingdomEventMemberScores().size());
        return s;
    }

    RecordingPlatformClient transport;
    RecordedPosts posts;
    // Declared after the transport, so it is destroyed before the transport it points to.
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(EventManagerTest, EachRequestGoesOutWithItsCodeAndParameters) {
    manager()->doGetEventInfo();
    manager()->doGetEventHistory(2);
    manager()->doGetMemberScores("a1");
    manager()->doGetKingdomMemberScores("a1");
    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 4u);
    const std::vector<std::pair<std::string, ValueMap>> expected = {
        {"gei", {}}, {"geh", {{"type", 2}}}, {"gaaed", {{"alliance_id", "a1"}}}, {"gkead", {{"alliance_id", "a1"}}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].getCommand(), expected[i].first);
        EXPECT_EQ(sent[i].getParams(), expected[i].second) << expected[i].first;
        EXPECT_FALSE(sent[i].getAsync());
    }
    EXPECT_TRUE(posts.empty());
    std::vector<std::string> codes;
    for (const auto& registration : EventManager::registrations()) codes.push_back(registration.first);
    // The first four answer the requests above as "e" plus their code; "pesr" is pushed by the
    // server and has no request.
    EXPECT_EQ(codes, (Names{"egaaed", "egeh", "egei", "egkead", "pesr"}));
}

TEST_F(EventManagerTest, EachAnswerChangesItsPartOfTheStoreAndNotifies) {
    struct Case {
        const char* what;
        const char* code;
        ValueMap answer;
        Names notices;
        ValueMap changes;  // the parts of snapshot() that differ afterwards; null: gone
    };
    // A case starts with running event 1 (id 11) and one history entry of kind 0. The event list
    // replaces the running events as a whole: the stage push with event 3 turns "running 1" = 11
    // into "running 3" = 30. An answer whose list is absent or of another kind posts nothing and
    // leaves the store as it was.
    const std::vector<Case> cases = {
        {"the event list", "egei",
         {{"event_info", ValueVector{event(1, 10)}}, {"coming_event_info", ValueVector{event(2, 20)}}},
         {"ui_get_event_info_ok"}, {{"running 1", 10}, {"coming 2", 20}}},
        {"announced events only: the running ones are emptied", "egei",
         {{"coming_event_info", ValueVector{event(2, 20)}}}, {"ui_get_event_info_ok"}, {{"running 1", Value()}, {"coming 2", 20}}},
        {"a history of kind 1 discards kind 0", "egeh", {{"type", 1}, {"list", ValueVector{history(4), history(5)}}},
         {"ui_get_event_history_ok"}, {{"history 0", 0}, {"history 1", 2}}},
        {"a history without its kind", "egeh", {{"list", ValueVector{history(4)}}}, {}, {}},
        {"a history without its list", "egeh", {{"type", 1}}, {}, {}},
        {"the alliance event's members", "egaaed", {{"alliance_member_score", ValueVector{score("a"), score("b")}}},
         {"ui_get_alliance_activity_event_detail_ok"}, {{"members", 2}}},
        {"the kingdom event's members", "egkead", {{"alliance_member_score", ValueVector{score("k")}}},
         {"ui_kingdom_event_alliance_detail_updated"}, {{"kingdom", 1}}},
        {"members given as a map", "egkead", {{"alliance_member_score", ValueMap{{"id", "k"}}}}, {}, {}},
        {"a stage reached", "pesr", {{"event_info", ValueVector{event(3, 30)}}, {"my_score", 900}},
         {"ui_reach_event_stage_reward"}, {{"running 1", Value()}, {"running 3", 30}}},
        {"a stage push without the events", "pesr", {{"my_score", 900}, {"achieve_stage", 2}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store()->resetAllData();
        store()->addEventInfoDatas({event(1, 11)});
        store()->addEventHistoryDatas(0, {history(1)});
        // Taken after the seeding, so that the seeded entries do not show up as changes.
        const ValueMap before = snapshot();
        posts.clear();
        handlerOf(c.code)->onSuccess(c.answer);
        EXPECT_EQ(postNames(), c.notices);
        ValueMap expected = before;
        for (const auto& change : c.changes) {
            // Null stands for an entry that must vanish; a count that falls to zero is written as
            // 0 instead.
            if (change.second.isNull()) {
                expected.erase(change.first);
            } else {
                expected[change.first] = change.second;
            }
        }
        // The whole map is compared, so a change in a part the case does not name fails too.
        EXPECT_EQ(snapshot(), expected);
    }
}

TEST_F(EventManagerTest, TheStageWindowReadsTheVeryPush) {
    ObjectWatch watch("ui_reach_event_stage_reward");
    const ValueMap push{{"event_info", ValueVector{event(3, 30)}}, {"my_score", 900}, {"achieve_stage", 2},
                        {"event_type", 3}, {"event_id", 30}};
    handlerOf("pesr")->onSuccess(push);
    // Compares addresses: the handler must pass on the map it was given, not a copy of it.
    EXPECT_EQ(watch.object, &push);
    EXPECT_EQ(watch.seen.at("my_score").asInt(), 900);
    EXPECT_EQ(watch.seen.at("achieve_stage").asInt(), 2);
    // The other notifications carry no object.
    posts.clear();
    // An event list answer without lists still notifies, and "_none" is how the recorder marks a
    // post without an object.
    handlerOf("egei")->onSuccess({});
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].second, (ValueMap{{"_none", true}}));
}

/*
 * Feeds answer maps to the building response handlers and checks three results: the stored
 * records, the notices posted at once, and the events that appear when the UI queue is drained.
 * The fixture supplies the city, and the table tests reset it before every case so that no case
 * sees the changes of another. Both kinds of post land in one shared list, which deliveredEvents
 * empties first, so a test has to read directPosts before it. The malformed-answer test also
 * compares snapshots of the whole store and the captured log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "CityFixture.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Data/Building/Building.h"
#include "Data/Queue/BuildingQueue.h"
#include "Logic/Building/Handler/BuildingBurnUpHandler.h"
#include "Logic/Building/Handler/BuildingCompleteHandler.h"
#include "Logic/Building/Handler/BuildingConstructionHandler.h"
#include "Logic/Building/Handler/BuildingConstructionImmediateHandler.h"
#include "Logic/Building/Handler/BuildingExchangePositionHandler.h"
#include "Logic/Building/Handler/BuildingFreeHandler.h"
#include "Logic/Building/Handler/BuildingRemoveHandler.h"
#include "Logic/Building/Handler/BuildingUpgradeHandler.h"
#include "Logic/Building/Handler/BuildingUpgradeImmediateHandler.h"
#include "Logic/Building/Handler/CancelBuildingUpgradeHandler.h"
#include "core/Director.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

// The farm 3 at level 2, busy with builder 11 for an hour.
ValueMap upgradedFarm(int status = 2) { return CityFixture::building(3, 101800, 2, status, 3); }
// The closing 3 ties the builder to the farm of upgradedFarm; the first test reads it back from
// queue 11 with getBuildingId.
ValueMap busyBuilder() { return CityFixture::builder(11, 1, 3600, 3); }

// Every building and builder of the store, as one comparable map.
ValueMap citySnapshot() {
    // Each key holds the kind and the id, as in "building 3" or "queue 11", so a building and a
    // queue with the same number cannot overwrite each other.
    ValueMap s;
    for (const auto& b : CityFixture::store()->getBuildings()) s["building " + std::to_string(b.first)] = b.second->toValueMap();
    for (const auto& q : CityFixture::store()->getBuildingQueues()) {
        ValueMap queue = q.second->toValueMap();
        // Added beside the queue's own map so that a changed end time shows in the comparison
        // whether or not toValueMap carries it.
        queue["ends"] = Value(static_cast<long long>(q.second->getEndTime()));
        s["queue " + std::to_string(q.first)] = queue;
    }
    return s;
}

// Splits the fixture's list of posts into the events that come through the UI queue and the
// notices posted directly. Both helpers keep the order of arrival, and since the tests compare
// vectors, the order of the notices is part of what is checked.
class BuildingHandlersTest : public CityFixture {
protected:
    // The events the UI queue delivers: "name" of each, with "(sound)" for the sound event.
    Names deliveredEvents() {
        // Drops the direct notices already recorded, so only what the drain brings is looked at.
        // Anything still needed from the list must be read before this call.
        posts.clear();
        drainUiQueue();
        Names events;
        for (const auto& p : posts) {
            // The drain may bring other posts too; they are passed over and not treated as
            // failures.
            if (p.first != "ui_info_event" && p.first != "ui_sound_event") continue;
            // A sound event named building_ui_upgrade_ok becomes "building_ui_upgrade_ok (sound)",
            // which keeps it apart from the info event of the same name.
            events.push_back(p.second.at("name").asString() + (p.first == "ui_sound_event" ? " (sound)" : ""));
        }
        return events;
    }
    // Posted with the answer as object ("+") or with none.
    Names directPosts() const {
        Names names;
        for (const auto& p : posts) {
            if (p.first == "ui_info_event" || p.first == "ui_sound_event") continue;
            // The key "_none" in a recorded map marks a post that came without an object. So
            // building_updated with an object reads "building_updated+", and without one plain
            // "building_updated".
            names.push_back(p.first + (p.second.count("_none") ? "" : "+"));
        }
        return names;
    }
};

}  // namespace

// Pins down where the handlers differ. An upgrade sends an object with building_updated while a
// construction sends none, and a cancel queues no events at all. The two instant handlers get an
// answer without a queue and still post ui_building_queues_updated.
TEST_F(BuildingHandlersTest, EachAnswerStoresItsRecordsAndPostsItsNotices) {
    struct Case {
        const char* what;
        std::shared_ptr<ResponseHandler> handler;
        ValueMap answer;
        Names direct;
        Names events;
    };
    const ValueMap both{{"building", upgradedFarm()}, {"queue", busyBuilder()}};
    const std::vector<Case> cases = {
        {"upgrade", BuildingUpgradeHandler::getInstance(), both,
         {"building_updated+", "ui_building_queues_updated", "building_ui_upgrade_ok"},
         {"building_ui_upgrade_ok", "building_ui_upgrade_ok (sound)"}},
        {"construction", BuildingConstructionHandler::getInstance(), both,
         {"building_updated", "ui_building_queues_updated", "building_ui_construction_ok"},
         {"building_ui_construction_ok", "building_ui_construction_ok (sound)"}},
        {"instant construction", BuildingConstructionImmediateHandler::getInstance(), {{"building", upgradedFarm(0)}},
         {"building_updated+", "ui_building_queues_updated"},
         {"building_ui_construction_immediate_ok", "building_ui_construction_immediate_ok (sound)"}},
        {"instant upgrade", BuildingUpgradeImmediateHandler::getInstance(), {{"building", upgradedFarm(0)}},
         {"building_updated+", "ui_building_queues_updated", "building_ui_upgrade_immediate_ok"},
         {"building_ui_upgrade_immediate_ok", "building_ui_upgrade_immediate_ok (sound)"}},
        {"removal", BuildingRemoveHandler::getInstance(), both, {"building_updated", "ui_building_queues_updated"},
         {"building_ui_remove_ok", "building_ui_remove_ok (sound)"}},
        {"cancel", CancelBuildingUpgradeHandler::getInstance(), both,
         {"building_updated", "ui_building_queues_updated", "building_ui_cancel_upgrade_ok"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetCity();
        // Taken before the answer is handled, so the comparison below notices if the store swaps
        // in a new object instead of changing this one. A screen holding the old pointer would
        // then go on showing level 1.
        const std::shared_ptr<Building> held = store()->getBuilding(3);
        c.handler->onSuccess(c.answer);
        // Updated in place: a screen's pointer shows the new level.
        EXPECT_EQ(store()->getBuilding(3), held);
        EXPECT_EQ(held->getLevel(), 2);
        // The instant cases carry no queue record, so there is no builder assignment to check for
        // them.
        if (c.answer.count("queue")) {
            EXPECT_EQ(store()->getBuildingQueue(11)->getBuildingId(), 3);
        }
        // Must come before deliveredEvents, which clears the list this reads.
        EXPECT_EQ(directPosts(), c.direct);
        EXPECT_EQ(deliveredEvents(), c.events);
    }
}

// An answer is taken whole or not at all: where a handler needs both records, the one that did
// arrive must not be stored either. The upgrade with only a queue, for example, must leave builder
// 11 at status 0.
TEST_F(BuildingHandlersTest, AnAnswerWithoutItsRecordsChangesAndPostsNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<ResponseHandler> handler;
        ValueMap answer;
    };
    const std::vector<Case> cases = {
        {"upgrade without queue", BuildingUpgradeHandler::getInstance(), {{"building", upgradedFarm()}}},
        {"upgrade without building", BuildingUpgradeHandler::getInstance(), {{"queue", busyBuilder()}}},
        {"construction without queue", BuildingConstructionHandler::getInstance(), {{"building", upgradedFarm()}}},
        {"instant construction without building", BuildingConstructionImmediateHandler::getInstance(), {}},
        {"instant upgrade without building", BuildingUpgradeImmediateHandler::getInstance(), {{"queue", busyBuilder()}}},
        {"free finish without queue", BuildingFreeHandler::getInstance(), {{"building", upgradedFarm()}}},
        {"removal without queue", BuildingRemoveHandler::getInstance(), {{"building", upgradedFarm()}}},
        {"burn-up without id", BuildingBurnUpHandler::getInstance(), {}},
        {"exchange without list", BuildingExchangePositionHandler::getInstance(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetCity();
        c.handler->onSuccess(c.answer);
        // The answers carry level 2 for farm 3 and status 1 for builder 11, so the starting values
        // 1 and 0 show that no half of an answer got through.
        EXPECT_EQ(store()->getBuilding(3)->getLevel(), 1);
        EXPECT_EQ(store()->getBuildingQueue(11)->getStatus(), 0);
        // Guards the exchange case: a handler that freed the lots before looking for its list
        // would leave lot 3 at 0 here.
        EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(3)->getBuildingId(), 3);
        // Looks at the direct posts and so has to stand before deliveredEvents, which empties the
        // list.
        EXPECT_TRUE(posts.empty());
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

// The plain upgrade in the first test yields an info event and a sound event. Here one extra key
// in the queue record, a source of 2 or a boost_info, leaves the info event and removes the sound.
TEST_F(BuildingHandlersTest, AnUpgradeSpedUpOrFromAnotherSourceMakesNoSound) {
    // Each pass adds just one of the two keys, which shows that either is enough alone. The
    // boost_info text "{}" already counts.
    for (const ValueMap& extra : {ValueMap{{"source", 2}}, ValueMap{{"boost_info", "{}"}}}) {
        resetCity();
        ValueMap queue = busyBuilder();
        for (const auto& e : extra) queue[e.first] = e.second;
        BuildingUpgradeHandler::getInstance()->onSuccess({{"building", upgradedFarm()}, {"queue", queue}});
        // The three direct notices of a normal upgrade still go out; only the sound is dropped.
        EXPECT_EQ(directPosts().size(), 3u);
        EXPECT_EQ(deliveredEvents(), Names{"building_ui_upgrade_ok"});
    }
}

// Status -1 means the finished work was a removal, and both handlers then use the same event
// names. The other numbers tried, 2 for complete and 0 for free, give each handler's own event. A
// status that is absent, a map or a list queues no event, yet the records are stored and the
// direct notices posted in every case.
TEST_F(BuildingHandlersTest, AFinishNamesItsEventsByTheBuildingsNewStatus) {
    struct Case {
        std::shared_ptr<ResponseHandler> handler;
        Value status;  // null: no "status" key
        Names direct;
        Names events;
    };
    const Names finishPosts{"building_updated+", "ui_building_queues_updated"};
    const Names freePosts{"building_updated+", "building_ui_free_ok+", "ui_building_queues_updated"};
    const std::vector<Case> cases = {
        {BuildingCompleteHandler::getInstance(), Value(-1), finishPosts,
         {"building_ui_remove_complete_ok", "building_ui_remove_complete_ok (sound)"}},
        {BuildingCompleteHandler::getInstance(), Value(2), finishPosts,
         {"building_ui_complete_ok", "building_ui_complete_ok (sound)"}},
        {BuildingCompleteHandler::getInstance(), Value(), finishPosts, {}},
        {BuildingCompleteHandler::getInstance(), Value(ValueMap{{"a", 1}}), finishPosts, {}},
        {BuildingCompleteHandler::getInstance(), Value(ValueVector{Value(1)}), finishPosts, {}},
        {BuildingFreeHandler::getInstance(), Value(-1), freePosts,
         {"building_ui_remove_complete_ok", "building_ui_remove_complete_ok (sound)"}},
        {BuildingFreeHandler::getInstance(), Value(0), freePosts,
         {"building_ui_free_ok_info", "building_ui_free_ok_info (sound)"}},
        {BuildingFreeHandler::getInstance(), Value(), freePosts, {}},
    };
    for (const Case& c : cases) {
        // The cases have no label, so the status value itself names the failing one.
        SCOPED_TRACE(c.status.getDescription());
        resetCity();
        // A partial record: it has no type and no lot, and the stored building 5 must still accept
        // the new level.
        ValueMap building{{"id", 5}, {"level", 2}};
        // Leaving the key out is a different input from sending a null, and it is the absent key
        // that is tested.
        if (!c.status.isNull()) building["status"] = c.status;
        // Builder 12 comes back with status 0 and no time left, which the store must read as idle.
        c.handler->onSuccess({{"building", building}, {"queue", builder(12, 0, -1, 5)}});
        EXPECT_EQ(store()->getBuilding(5)->getLevel(), 2);
        EXPECT_TRUE(store()->getBuildingQueue(12)->isIdle());
        EXPECT_EQ(store()->getBuilding(5)->getQueueId(), 0);  // its queue ended
        EXPECT_EQ(directPosts(), c.direct);
        EXPECT_EQ(deliveredEvents(), c.events);
    }
}

// Two outcomes hang on whether the id is in the store: building 3 is marked with status -1, while
// the unknown id 77 yields only user_data_error and no event.
TEST_F(BuildingHandlersTest, ABurnUpMarksTheStoredBuildingGoneOrAsksForAReload) {
    // Holding the pointer keeps the object readable after the answer, even if the store were to
    // let go of it.
    const std::shared_ptr<Building> farm = store()->getBuilding(3);
    const ValueMap answer{{"id", 3}, {"extra", "x"}};
    BuildingBurnUpHandler::getInstance()->onSuccess(answer);
    EXPECT_EQ(farm->getStatus(), -1);
    EXPECT_EQ(directPosts(), (Names{"building_updated", "ui_building_queues_updated"}));
    // The posts are read directly here because deliveredEvents keeps only the names, and the data
    // sent along has to be checked too.
    posts.clear();
    drainUiQueue();
    // Stops the test before posts[0] is read from a list that might be empty.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].second.at("name"), Value("building_ui_burn_up_ok"));
    EXPECT_EQ(posts[0].second.at("data"), Value(answer));  // the whole answer

    posts.clear();
    BuildingBurnUpHandler::getInstance()->onSuccess({{"id", 77}});
    EXPECT_EQ(directPosts(), Names{"user_data_error"});
    EXPECT_TRUE(deliveredEvents().empty());
}

// Buildings 1 and 2 trade lots. Marking them one at a time without freeing the lots first would
// meet a lot that is still held, and farm 3, which the list leaves out, would keep lot 3. The list
// also replaces the stored buildings, so just the two listed ones remain.
TEST_F(BuildingHandlersTest, AnExchangeFreesEveryLotThenMarksTheListedOnes) {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    BuildingExchangePositionHandler::getInstance()->onSuccess(
        {{"update_buildings", listOf({building(2, 100400, 1, 0, 1), building(1, 100000, 2, 0, 2)})}});
    EXPECT_EQ(tables->getBuildingPosition(1)->getBuildingId(), 2);
    EXPECT_EQ(tables->getBuildingPosition(2)->getBuildingId(), 1);
    EXPECT_EQ(tables->getBuildingPosition(3)->getBuildingId(), 0);  // farm 3 was not listed
    EXPECT_EQ(store()->getBuildings().size(), 2u);
    EXPECT_EQ(directPosts(), (Names{"building_updated", "building_ui_exchange_position_ok"}));
    EXPECT_TRUE(deliveredEvents().empty());
}

// Differs from the other handlers that take two records: an empty answer does not silence the
// cancel, and its three notices go out as after a full one.
TEST_F(BuildingHandlersTest, ACancelWithoutRecordsStillTellsTheScreens) {
    CancelBuildingUpgradeHandler::getInstance()->onSuccess({});
    EXPECT_EQ(directPosts(),
              (Names{"building_updated", "ui_building_queues_updated", "building_ui_cancel_upgrade_ok"}));
}

// Goes through handle instead of onSuccess, so the response status decides the path. The answer
// holds valid records on purpose: if an error status were taken for success, farm 3 would rise to
// level 2.
TEST_F(BuildingHandlersTest, AnErrorAnswerLeavesTheStoreAndPostsOnlyTheBasesNotice) {
    engine::Director::getInstance();
    // 201 stands among the errors, so a status just above 200 must not be taken for success
    // either.
    for (int status : {300, 400, 500, 201}) {
        SCOPED_TRACE(status);
        resetCity();
        ValueMap answer{{"response_status", status}, {"building", upgradedFarm()}, {"queue", busyBuilder()}};
        BuildingUpgradeHandler::getInstance()->handle(answer);
        // The handler's work runs in the GL frame. Without this step the checks would look at a
        // store that nothing had touched yet and pass for the wrong reason.
        engine::Director::getInstance().step(0.0f);
        EXPECT_EQ(store()->getBuilding(3)->getLevel(), 1);
        Names expected;
        // Of the four statuses only 300 posts a notice directly, and it comes with an object.
        if (status == 300) expected = {"user_data_error+"};
        EXPECT_EQ(directPosts(), expected);
        // Other events may be queued for an error, so only names containing "building_ui" are
        // ruled out.
        for (const std::string& e : deliveredEvents()) EXPECT_EQ(e.find("building_ui"), std::string::npos);
    }
}

// A finish that fails must clear the pending mark of the queue it names, on the error path and on
// the success path alike. The queue notice goes out only if there was a mark to clear, so screens
// are not told of a change that did not happen.
TEST_F(BuildingHandlersTest, AFinishWithoutItsRecordsTellsTheQueuesOnlyWhenOneWasWaiting) {
    struct Case {
        const char* what;
        ValueMap answer;
        bool pending;
    };
    const std::vector<Case> cases = {
        {"without queue", {{"building", upgradedFarm()}}, false},
        {"without building", {{"queue", busyBuilder()}}, false},
        {"without either", {}, false},
        {"refused", {{"response_status", 400}, {"queueid", 12}}, false},
        {"without queue, its queue waiting", {{"building", upgradedFarm()}, {"queueid", 12}}, true},
        {"refused, its queue waiting", {{"response_status", 400}, {"queueid", 12}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetCity();
        // Has to follow resetCity, which sets the city up anew for the case.
        store()->getBuildingQueue(12)->setPending(c.pending);
        // The presence of response_status in the case picks the path: a refused finish enters
        // through onError, an incomplete one through onSuccess.
        if (c.answer.count("response_status") != 0) {
            BuildingCompleteHandler::getInstance()->onError(400, c.answer);
        } else {
            BuildingCompleteHandler::getInstance()->onSuccess(c.answer);
        }
        EXPECT_EQ(store()->getBuilding(3)->getLevel(), 1);
        EXPECT_EQ(store()->getBuildingQueue(11)->getStatus(), 0);
        // Holds in all six cases: the mark was either never set or has been cleared by the
        // handler.
        EXPECT_FALSE(store()->getBuildingQueue(12)->isPending());
        // With queue 12 waiting exactly one notice is expected, and with nothing waiting the list
        // must be empty.
        EXPECT_EQ(directPosts(), c.pending ? Names{"ui_building_queues_updated"} : Names{});
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

// With a queueid in the error answer that queue is released. With none the handler cannot tell
// which finish was refused, so every waiting queue is released; otherwise a builder could stay
// locked.
TEST_F(BuildingHandlersTest, ARefusedFinishGivesTheQueueBack) {
    const std::shared_ptr<BuildingQueue> queue = store()->getBuildingQueue(12);
    queue->setPending(true);
    BuildingCompleteHandler::getInstance()->onError(500, {{"queueid", 12}});
    EXPECT_FALSE(queue->isPending());
    // Clearing the mark has to make the queue free to finish again, so that the player can retry.
    EXPECT_TRUE(queue->canFree());
    queue->setPending(true);
    // A second waiting queue shows that the empty answer below releases both 11 and 12, not just
    // one of them.
    store()->getBuildingQueue(11)->setPending(true);
    BuildingCompleteHandler::getInstance()->onError(400, {});
    EXPECT_FALSE(queue->isPending());
    EXPECT_FALSE(store()->getBuildingQueue(11)->isPending());
}

// These answers have the records they need, but their values do not fit the city: an unknown type,
// a lot that does not exist or is taken, a time that is not finite, or an id the store lacks. Each
// must be refused before anything is written, with a single log line that names the handler and
// the reason.
TEST_F(BuildingHandlersTest, AnAnswerTheCityCannotHoldIsRefusedWithOneLineAndChangesNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<ResponseHandler> handler;
        ValueMap answer;
        const char* line;
    };
    // The stronghold's id with a type and a lot of no table.
    const ValueMap strange = building(1, 999999, 1, 1, 9999);
    ValueMap nanBuilder = busyBuilder();
    // The end time arrives as text here, while the start time below is an infinite double, so both
    // forms of a number that is not finite are covered.
    nanBuilder["endtime"] = "NaN";
    ValueMap infBuilder = busyBuilder();
    infBuilder["starttime"] = Value(HUGE_VAL);
    // The expected lines also fix the order of the checks: the first case has both an unknown type
    // and the impossible lot 9999, and the line must name the type. An upgrade is held to the lot
    // rule too, as farm 3 sent with lot 1 is refused because building 1 stands there.
    const std::vector<Case> cases = {
        {"construction of an unknown type", BuildingConstructionHandler::getInstance(),
         {{"building", strange}, {"queue", busyBuilder()}},
         "BuildingConstructionHandler: malformed answer, the type 999999 is no building"},
        {"construction on a lot outside the city", BuildingConstructionHandler::getInstance(),
         {{"building", building(1, 101800, 1, 1, 9999)}, {"queue", busyBuilder()}},
         "BuildingConstructionHandler: malformed answer, the lot 9999 is no lot of the city"},
        {"construction on a negative lot", BuildingConstructionImmediateHandler::getInstance(),
         {{"building", building(6, 101800, 1, 0, -3)}},
         "BuildingConstructionImmediateHandler: malformed answer, the lot -3 is no lot of the city"},
        {"a second stronghold on the stronghold's lot", BuildingConstructionHandler::getInstance(),
         {{"building", building(6, 100000, 1, 1, 1)}, {"queue", builder(11, 1, 3600, 6)}},
         "BuildingConstructionHandler: malformed answer, the lot 1 is held by the building 1"},
        {"a farm over the building 2", BuildingConstructionImmediateHandler::getInstance(),
         {{"building", building(7, 101800, 1, 0, 2)}},
         "BuildingConstructionImmediateHandler: malformed answer, the lot 2 is held by the building 2"},
        {"an upgrade moving the farm onto the stronghold's lot", BuildingUpgradeHandler::getInstance(),
         {{"building", CityFixture::building(3, 101800, 2, 2, 1)}, {"queue", busyBuilder()}},
         "BuildingUpgradeHandler: malformed answer, the lot 1 is held by the building 1"},
        {"construction ending at no time", BuildingConstructionHandler::getInstance(),
         {{"building", building(6, 101800, 1, 1, 4)}, {"queue", nanBuilder}},
         "BuildingConstructionHandler: malformed answer, the \"endtime\" of \"queue\" is no finite number"},
        {"upgrade starting at no time", BuildingUpgradeHandler::getInstance(),
         {{"building", upgradedFarm()}, {"queue", infBuilder}},
         "BuildingUpgradeHandler: malformed answer, the \"starttime\" of \"queue\" is no finite number"},
        {"upgrade of an unknown building", BuildingUpgradeHandler::getInstance(),
         {{"building", building(77, 101800, 2, 2, 4)}, {"queue", builder(11, 1, 3600, 77)}},
         "BuildingUpgradeHandler: malformed answer, the city holds no building 77"},
        {"instant upgrade of an unknown building", BuildingUpgradeImmediateHandler::getInstance(),
         {{"building", building(77, 101800, 2, 0, 4)}},
         "BuildingUpgradeImmediateHandler: malformed answer, the city holds no building 77"},
        {"free finish of an unknown building", BuildingFreeHandler::getInstance(),
         {{"building", ValueMap{{"id", 78}, {"level", 2}}}, {"queue", builder(12, 0, -1, 78)}},
         "BuildingFreeHandler: malformed answer, the city holds no building 78"},
        {"removal of an unknown building", BuildingRemoveHandler::getInstance(),
         {{"building", ValueMap{{"id", 79}, {"status", 3}}}, {"queue", builder(11, 1, 60, 79)}},
         "BuildingRemoveHandler: malformed answer, the city holds no building 79"},
        {"cancel of an unknown building", CancelBuildingUpgradeHandler::getInstance(),
         {{"building", ValueMap{{"id", 80}, {"level", 1}}}, {"queue", builder(12, 0, -1, 80)}},
         "CancelBuildingUpgradeHandler: malformed answer, the city holds no building 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetCity();
        // Taken after the reset and before the answer, so any difference later is the handler's
        // doing.
        const ValueMap before = citySnapshot();
        // Created anew for each case and only after the reset, so lines logged while the city is
        // set up do not count towards the one expected.
        LogCapture log;
        c.handler->onSuccess(c.answer);
        EXPECT_EQ(citySnapshot(), before);
        // Lots are kept by the config manager and are not part of the snapshot, so they are
        // checked apart. Lot 1 must stay with the stronghold, and lot 4, where the refused
        // building 6 with the bad end time would have gone, must stay empty.
        EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(1)->getBuildingId(), 1);
        EXPECT_EQ(BuildingConfigManager::getInstance()->getBuildingPosition(4)->getBuildingId(), 0);
        // Exactly one line is allowed. The ASSERT also protects the failure message below, which
        // calls front() and needs a list that is not empty.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.line)) << log.lines().front();
        EXPECT_TRUE(posts.empty());
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

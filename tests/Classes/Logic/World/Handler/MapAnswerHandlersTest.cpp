// The map answers and the map-march push ("enl", "enlm", "enlbp", "pmmq"),
// dispatched by their codes as the transport delivers them: they store the
// tiles and other players' marches at once, on the delivering thread, and
// reach the GL thread only through the queued notice, with the whole answer
// (or, for the push, no payload); parts missing from an answer store nothing
// but still send the notice; an error status stores nothing.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "LogCapture.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Does not fit in 32 bits. It is the end time of the marches built below, so a start of kFarEnd +
// 1 lies just past the end.
constexpr long long kFarEnd = 4102444800000;

ValueMap tile(int x, int y, int type) { return {{"x", x}, {"y", y}, {"server_id", 1}, {"type", type}}; }
// The uid decides whose march it is: the fixture's player is "me", so any other uid makes it
// another player's march.
ValueMap march(const char* uid, int id) {
    return {{"id", id}, {"uid", uid}, {"status", 1}, {"march_type", 3}, {"endtime", kFarEnd}};
}
// Builds the store's key for a tile on server 1, the server that tile() writes into each tile. The
// small whole coordinates used here pass through float unchanged.
int64_t idOf(int x, int y) { return TileData::generateId(WorldPoint{static_cast<float>(x), static_cast<float>(y), 1}); }

// Hands map answers and the march push to the extension handler and checks two moments apart: the
// store right after the call, and the notices after the queue is drained. No test advances a frame
// between them, so whatever is in the store was put there during the call itself. Observers
// collect the four watched notices with copies of their payloads, in the order in which they
// arrive.
class MapAnswerHandlersTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the world manager.
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(1);
        WorldDataManager::getInstance()->resetAllData();
        // Empties the queue of whatever earlier tests left in it before the observers are added;
        // otherwise the first drain of a test could bring foreign notices and upset the exact
        // counts.
        MTNotificationQueue::getInstance()->doPostUINotifications();
        for (const char* name : {"world_map_data_update", "world_map_tiles_update", "ui_world_map_march_queue_updated",
                                 "logic_error_message"}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    // Copies the payload, since the notice may not outlive the callback. A notice
                    // without a map is recorded as an empty one, so the two cannot be told apart
                    // in the list.
                    notices.emplace_back(n, object.map() != nullptr ? *object.map() : ValueMap());
                },
                name);
        }
    }
    void TearDown() override {
        // The callbacks hold a pointer to this fixture and must be gone before it is destroyed.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }
    // Delivers the message through one of the two entries, either as a plain map or as a shared
    // read-only value. Both are called directly on the test's thread.
    static void dispatch(const std::string& code, const ValueMap& params, bool shared = false) {
        const ValueMap message{{"cmd", code}, {"params", params}};
        if (shared) {
            ExtensionHandler::getInstance()->handleShared(std::make_shared<const Value>(message));
        } else {
            ExtensionHandler::getInstance()->handle(message);
        }
    }
    // Stands in for the moment when the queued notices are posted to their observers.
    static void drain() { MTNotificationQueue::getInstance()->doPostUINotifications(); }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }

    std::vector<std::pair<std::string, ValueMap>> notices;
};

struct MapCase {
    const char* code;
    const char* notice;
    bool shared;
};

TEST_F(MapAnswerHandlersTest, AMapAnswerStoresItsTilesAndMarchesAtOnceAndItsNoticeCarriesTheWholeAnswer) {
    // The rows marked shared repeat a code through the other entry, where the result must be the
    // same.
    const std::vector<MapCase> cases = {
        {"enl", "world_map_data_update", false},
        {"enlm", "world_map_data_update", false},
        {"enlbp", "world_map_tiles_update", false},
        {"enlm", "world_map_data_update", true},
        {"enlbp", "world_map_tiles_update", true},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.shared ? " shared" : ""));
        // Without the reset, the tiles and marches of the previous row would satisfy the checks of
        // this one.
        store()->resetAllData();
        notices.clear();
        const ValueMap answer{
            {"response_status", 200},
            {"map_data", ValueVector{Value(tile(10, 20, 2)), Value(tile(12, 20, 10))}},
            // The player's own march is no map march.
            {"march_data", ValueVector{Value(march("other", 5)), Value(march("me", 6))}},
        };
        dispatch(c.code, answer, c.shared);
        // Stored on the delivering thread, before any frame or drain.
        ASSERT_NE(store()->getTileData(idOf(10, 20)), nullptr);
        EXPECT_EQ(store()->getTileData(idOf(10, 20))->getType(), 2);
        EXPECT_EQ(store()->getTileData(idOf(12, 20))->getType(), 10);
        EXPECT_NE(store()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("other", 5)), nullptr);
        EXPECT_EQ(store()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("me", 6)), nullptr);
        // The data is already stored, but no observer has been called: the notice waits for the
        // drain.
        EXPECT_TRUE(notices.empty());

        drain();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].first, c.notice);
        // The payload is the full answer, still with the player's own march that the store left
        // out.
        EXPECT_EQ(notices[0].second, answer);
    }
}

// What a map answer's tiles and marches could not hold is told once a kind
// when the answer is read, with its code; a sane answer tells nothing.
TEST_F(MapAnswerHandlersTest, AMapAnswerTellsOnceAKindWhatItsTilesAndMarchesCouldNotHold) {
    // Picks out the lines about this answer so that they can be counted; other log output does not
    // disturb the count.
    const auto told = [](const LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& line : log.lines()) {
            if (line.find("enl answer:") != std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    // Two coordinates of this tile cannot be held, x and y, and the server id of the next tile
    // makes the third, which gives the (3) expected below.
    ValueMap far = tile(1, 1, 2);
    far["x"] = Value(std::numeric_limits<int64_t>::max());
    far["y"] = Value(std::numeric_limits<double>::quiet_NaN());
    far["be_attack_time"] = Value(std::numeric_limits<int64_t>::min());
    ValueMap wide = tile(3, 4, 2);
    wide["server_id"] = Value(-4e18);
    ValueMap road = march("other", 5);
    // The start and end coordinates make the two march coordinates out of range, and the position
    // parameter is the one figure that is not finite.
    road["startX"] = Value(std::numeric_limits<int64_t>::min());
    road["endY"] = Value(1e308);
    road["position_param"] = Value(std::numeric_limits<double>::quiet_NaN());
    // One past the end time set by march(), so the march starts after it ends. The boost below
    // does the same with its end of 5, which makes two.
    road["starttime"] = Value(kFarEnd + 1);
    road["boost_map"] = ValueMap{{"starttime", Value(std::numeric_limits<int64_t>::max())},
                                 {"endtime", Value(5)},
                                 {"content", ValueVector{Value(ValueMap{{"t", Value(-1)}, {"s", Value(10)}})}}};
    {
        // Lives only in this block, so the first capture is over before the second one starts.
        LogCapture log;
        dispatch("enl", {{"map_data", ValueVector{Value(far), Value(wide)}}, {"march_data", ValueVector{Value(road)}}});
        EXPECT_TRUE(log.contains("enl answer: tile coordinates out of range (3)"));
        EXPECT_TRUE(log.contains("enl answer: tile times clamped (1)"));
        EXPECT_TRUE(log.contains("enl answer: march coordinates out of range (2)"));
        EXPECT_TRUE(log.contains("enl answer: march figures not finite (1)"));
        EXPECT_TRUE(log.contains("enl answer: boost times clamped (2)"));
        // The march's own times and its boost's.
        EXPECT_TRUE(log.contains("enl answer: times starting after their end (2)"));
        // One line for each kind, however many values it covers: the counts 3, 1, 2, 1, 2 and 2
        // add up to eleven findings in six lines.
        EXPECT_EQ(told(log).size(), 6u);
    }
    store()->resetAllData();
    LogCapture log;
    dispatch("enl", {{"map_data", ValueVector{Value(tile(10, 20, 2))}},
                     {"march_data", ValueVector{Value(march("other", 6))}}});
    // Shows that the sane answer was really read, so the silence checked next does not come from
    // an answer that was dropped.
    EXPECT_NE(store()->getTileData(idOf(10, 20)), nullptr);
    EXPECT_TRUE(told(log).empty());
}

TEST_F(MapAnswerHandlersTest, AMapMarchPushStoresTheMarchesAndQueuesItsNoticeWithoutPayload) {
    // The tile is well formed and would be stored from a map answer; it is here to show that the
    // push leaves it aside.
    dispatch("pmmq", {{"march_data", ValueVector{Value(march("other", 5)), Value(march("third", 7))}},
                      {"map_data", ValueVector{Value(tile(10, 20, 2))}}});
    EXPECT_NE(store()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("other", 5)), nullptr);
    EXPECT_NE(store()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("third", 7)), nullptr);
    // The push stores marches only.
    EXPECT_EQ(store()->getTileData(idOf(10, 20)), nullptr);
    drain();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].first, "ui_world_map_march_queue_updated");
    EXPECT_TRUE(notices[0].second.empty());
}

TEST_F(MapAnswerHandlersTest, MissingOrMalformedPartsStoreNothingAndTheNoticeStillComes) {
    // From parts that are absent, through parts of the wrong type and lists with wrong elements,
    // to a march that has an id but no uid.
    const std::vector<std::pair<std::string, ValueMap>> answers = {
        {"enlm", {}},
        {"enl", {{"map_data", "not a list"}, {"march_data", 7}}},
        {"enlbp", {{"map_data", ValueVector{Value("not a tile")}}, {"march_data", ValueVector{Value(3)}}}},
        {"pmmq", {}},
        {"pmmq", {{"march_data", ValueVector{Value(ValueMap{{"id", 5}})}}}},
    };
    // All five are dispatched before the single drain, so the list of names also shows that the
    // queue keeps their order and does not merge equal notices.
    for (const auto& a : answers) dispatch(a.first, a.second);
    EXPECT_TRUE(store()->getMapMarchDatas().empty());
    drain();
    std::vector<std::string> names;
    for (const auto& n : notices) names.push_back(n.first);
    EXPECT_EQ(names, (std::vector<std::string>{"world_map_data_update", "world_map_data_update",
                                               "world_map_tiles_update", "ui_world_map_march_queue_updated",
                                               "ui_world_map_march_queue_updated"}));
}

TEST_F(MapAnswerHandlersTest, AnErrorStatusStoresNothingAndOnlyTheBasesNoticeComes) {
    for (const char* code : {"enl", "enlm", "enlbp", "pmmq"}) {
        SCOPED_TRACE(code);
        notices.clear();
        // The tile and the march are valid, so the status alone keeps them out of the store.
        dispatch(code, {{"response_status", 500},
                        {"map_data", ValueVector{Value(tile(10, 20, 2))}},
                        {"march_data", ValueVector{Value(march("other", 5))}}});
        EXPECT_EQ(store()->getTileData(idOf(10, 20)), nullptr);
        EXPECT_EQ(store()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("other", 5)), nullptr);
        drain();
        // Exactly one notice, so the code's usual map or march notice is not sent beside the error
        // message.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].first, "logic_error_message");
    }
}

}  // namespace

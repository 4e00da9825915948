// The map's streaming requests: the blocks of the map (aligned, clamped,
// keyed by the tile id of their corner), the table that keeps a block from
// being asked for twice in 10 s and asks for it again after that, the 3 x 3
// ring around a tile, the batched "nlm", the "sma" subscription, the single
// tiles of "nlbp", and the login that empties the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileData.h"
#include "Logic/World/MapArea.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "View/World/MapViewArea.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Checks how map blocks are computed, remembered and asked for. A wanted block enters the world's
// table through addMapAreaRequest, asyncSend puts the unsent ones into one "nlm" and marks them,
// and a later add sweeps out records past their age. doGetMapData sends its ring at once, while
// subscriptions and single tiles bypass the table. The fixture's recording transport keeps the
// requests for comparison, and a manual clock makes the ages exact. The table outlives a test in
// the shared WorldManager, so it is emptied on both sides of each one.
constexpr int32_t kGridWidth = WorldCrossServerController::kAllServerWidth;
constexpr int32_t kGridHeight = WorldCrossServerController::kAllServerHeight;

// The per-server tile of an all-server point.
WorldPoint tileAt(int32_t x, int32_t y) {
    return MapViewArea::getTileFromAllServerTile(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

// Same order as the four numbers of a block in "cross_map_area": lower corner first, then upper
// corner.
ValueVector bounds(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
    return ValueVector{Value(minX), Value(minY), Value(maxX), Value(maxY)};
}

// Starts the world with a connected, logged-in transport and an empty table. Tests move time with
// passMs and read what went out through mapRequests or listsOf.
class WorldManagerMapAreasTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Fixed before the world is used, so that record times depend on passMs alone.
        engine::Clock::setMillis(1000000);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        world = WorldManager::getInstance();
        ASSERT_NE(world, nullptr);
        world->start();
        emptyTable();
    }
    void TearDown() override {
        emptyTable();
        transportStandIn_.end();
    }
    // Calls the login handler directly, since it clears the table whatever was sent or wanted.
    void emptyTable() { world->onUserLogin(nullptr); }

    // The "cross_map_area" lists of the "nlm" requests sent so far.
    std::vector<ValueVector> mapRequests() const { return listsOf("nlm", "cross_map_area"); }
    std::vector<ValueVector> listsOf(const std::string& command, const std::string& key) const {
        std::vector<ValueVector> lists;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() != command) continue;
            // A single parameter means the list under the key is the whole request.
            EXPECT_EQ(request.getParams().size(), 1u);
            lists.push_back(request.getParams().at(key).asValueVector());
        }
        return lists;
    }
    static void passMs(int64_t ms) { engine::Clock::advance(ms); }

    RecordingPlatformClient transport;
    WorldManager* world = nullptr;
    TransportStandIn transportStandIn_;
};

// The two corners given to the constructor, then the bounds expected from it.
struct BlockCase {
    const char* what;
    int32_t x0, y0, x1, y1;
    int32_t minX, minY, maxX, maxY;
};

TEST(MapAreaTest, ABlockIsAlignedTowardZeroAndClampedToTheGrid) {
    engine::Clock::useManualClock(777);
    const int64_t made = engine::Clock::steadyMillis();
    // A block is 8 wide and 16 high. The point (13, 35) aligns to (8, 32), and the upper corner
    // ends at least one block further, at (16, 48). A second corner already on a boundary is not
    // rounded up: 0 to 40 stays 40. Clamping comes last, so a start at the far edge leaves an area
    // of no size.
    const std::vector<BlockCase> cases = {
        {"one point", 13, 35, 13, 35, 8, 32, 16, 48},
        {"an aligned corner", 16, 48, 16, 48, 16, 48, 24, 64},
        {"a span of blocks", 0, 0, 40, 64, 0, 0, 40, 64},
        {"negatives go toward zero", -5, -5, -5, -5, 0, 0, 8, 16},
        {"below the grid", -20, -40, -20, -40, 0, 0, 8, 16},
        {"the second corner before the first", 16, 32, 0, 0, 16, 32, 24, 48},
        {"the last block", kGridWidth - 1, kGridHeight - 1, kGridWidth - 1, kGridHeight - 1, kGridWidth - 8,
         kGridHeight - 16, kGridWidth, kGridHeight},
        {"past the far edges: empty", kGridWidth + 7, kGridHeight + 14, kGridWidth + 7, kGridHeight + 14, kGridWidth,
         kGridHeight, kGridWidth, kGridHeight},
        {"a far corner lowered", kGridWidth - 8, kGridHeight - 16, 60000, 200000, kGridWidth - 8, kGridHeight - 16,
         kGridWidth, kGridHeight},
        {"int limits", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, kGridWidth, kGridHeight},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MapArea area(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(area.minX, c.minX);
        EXPECT_EQ(area.minY, c.minY);
        EXPECT_EQ(area.maxX, c.maxX);
        EXPECT_EQ(area.maxY, c.maxY);
        // The time is taken from the steady clock at construction, which is what the table later
        // measures age from.
        EXPECT_EQ(area.time, made);
        EXPECT_FALSE(area.requested);
    }
    // The clock is shared by the whole process, so the manual one must not leak into later tests.
    engine::Clock::useSystemClock();
}

TEST(MapAreaTest, TheIdOfABlockIsTheTileIdOfItsCornerAndZeroOutsideEveryKingdom) {
    // The centre kingdom's cell: an id above 2^32.
    const int32_t x = 49 * 512 + 8, y = 49 * 1024 + 32;
    // With y = 50208 and x = 25096 the id is 5020825096. The cast has to come before the
    // multiplication, as 50208 * 100000 already exceeds 32 bits.
    EXPECT_EQ(MapArea::getMapAreaId(x, y), static_cast<int64_t>(y) * 100000 + x);
    EXPECT_GT(MapArea::getMapAreaId(x, y), int64_t{1} << 32);
    EXPECT_EQ(MapArea::getMapAreaId(x, y), TileData::generateId(tileAt(x, y)));
    EXPECT_EQ(MapArea(x, y, x, y).getMapAreaId(), MapArea::getMapAreaId(x, y));
    // The grid's first corner has id 0 as well, the same value that stands for a point outside, so
    // 0 alone does not tell them apart.
    EXPECT_EQ(MapArea::getMapAreaId(0, 0), 0);
    for (const auto& outside : {std::pair<int32_t, int32_t>{kGridWidth, 0}, {0, kGridHeight}, {kGridWidth, 160}}) {
        EXPECT_EQ(MapArea::getMapAreaId(outside.first, outside.second), 0) << outside.first << "," << outside.second;
    }
}

TEST(MapAreaTest, AnAddSweepsRecordsOlderThanTenSecondsAndNeverReplacesOne) {
    engine::Clock::useManualClock(50000);
    const int64_t made = engine::Clock::steadyMillis();
    MapArea::Table table;
    const int32_t x = 25088, y = 50176;
    MapArea::addMapArea(table, MapArea(x, y, x, y));
    MapArea::addMapArea(table, MapArea(x + 8, y, x + 8, y));
    ASSERT_EQ(table.size(), 2u);
    // Set by hand, as no send is involved here; it lets the next adds show whether a record is
    // kept or rebuilt.
    table.at(MapArea::getMapAreaId(x, y)).requested = true;

    // A second add, of a block given with other bounds, keeps the record as
    // it was: requested, and wanted with its first time.
    engine::Clock::advance(4000);
    // Only the lower corner makes the key, so these wider bounds meet the existing record and are
    // dropped: maxX stays x + 8.
    MapArea::addMapArea(table, MapArea(x, y, x + 40, y + 64));
    MapArea::addMapArea(table, MapArea(x + 8, y, x + 8, y));
    EXPECT_EQ(table.at(MapArea::getMapAreaId(x, y)).maxX, x + 8);
    EXPECT_TRUE(table.at(MapArea::getMapAreaId(x, y)).requested);
    EXPECT_EQ(table.at(MapArea::getMapAreaId(x + 8, y)).time, made);

    // Exactly 10 s old stays; a millisecond more and any add drops it.
    engine::Clock::advance(6000);
    // The clock is now 4000 + 6000 = 10000 ms past the first two adds, still within the limit, and
    // this block becomes the third record.
    MapArea::addMapArea(table, MapArea(x, y + 16, x, y + 16));
    EXPECT_EQ(table.size(), 3u);
    engine::Clock::advance(1);
    // The first two are 10001 ms old and go, though the add names another block. The third is 1 ms
    // old and stays, so the size falls from 3 to 1.
    MapArea::addMapArea(table, MapArea(x, y + 16, x, y + 16));
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.count(MapArea::getMapAreaId(x, y + 16)), 1u);
    engine::Clock::useSystemClock();
}

TEST_F(WorldManagerMapAreasTest, TheMapAroundATileIsAskedForAtOnceAsNineBlocksAndMarksTheWholeTable) {
    // A wanted block elsewhere counts as sent with the ring.
    world->addMapAreaRequest(MapViewArea(1000, 2000));
    const int32_t cx = 49 * 512 + 100, cy = 49 * 1024 + 200;
    passMs(300);
    const int64_t sentAt = engine::Clock::steadyMillis();
    // The tile is (25191, 50381), whose block starts at (25184, 50368), that is (cx - 4, cy - 8).
    world->doGetMapData(tileAt(cx + 3, cy + 5));

    const std::vector<ValueVector> sent = mapRequests();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<ValueVector> expected;
    // The centre (cx + 3, cy + 5) lies in the block of (cx - 4, cy - 8).
    for (int dx : {-8, 0, 8}) {
        // The inner loop runs over y, so the ring is listed column by column and the order of the
        // nine entries is part of the check.
        for (int dy : {-16, 0, 16}) {
            expected.push_back(bounds(cx - 4 + dx, cy - 8 + dy, cx + 4 + dx, cy + 8 + dy));
        }
    }
    ASSERT_EQ(sent[0].size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(sent[0][i].asValueVector(), expected[i]) << i;
    // Integers on the wire, not floats.
    EXPECT_EQ(sent[0][0].asValueVector()[0].getType(), Value::Type::INTEGER);

    const WorldManager::MapAreaMap table = world->getMapAreas();
    // Nine blocks of the ring and the one wanted before.
    EXPECT_EQ(table.size(), 10u);
    for (const auto& entry : table) {
        EXPECT_TRUE(entry.second.requested);
        // The block added 300 ms earlier carries the time of the send too, so sending renews a
        // record's age.
        EXPECT_EQ(entry.second.time, sentAt);
    }
    // Within 10 s the same tile sends the same request again.
    passMs(2000);
    // The direct request does not look at the requested marks, whereas asyncSend would stay silent
    // for these blocks.
    world->doGetMapData(tileAt(cx + 3, cy + 5));
    ASSERT_EQ(mapRequests().size(), 2u);
    EXPECT_EQ(mapRequests()[1], sent[0]);
}

TEST_F(WorldManagerMapAreasTest, AtTheGridsLowEdgeTheRingKeepsItsNineEntriesWithTheCentreBlockRepeated) {
    // The kingdom of the bottom-left cell: its tile (3, 5) is all-server (3, 5).
    world->doGetMapData(tileAt(3, 5));
    const std::vector<ValueVector> sent = mapRequests();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(sent[0][0].asValueVector(), bounds(0, 0, 8, 16));
    EXPECT_EQ(sent[0][4].asValueVector(), bounds(0, 0, 8, 16));
    EXPECT_EQ(sent[0][8].asValueVector(), bounds(8, 16, 16, 32));
    // One record per distinct block: (0,0), (0,16), (8,0), (8,16).
    EXPECT_EQ(world->getMapAreas().size(), 4u);
}

TEST_F(WorldManagerMapAreasTest, WantedBlocksGoOutOnceInOneRequestAndAnUnansweredOneIsAskedForAgainAfterTenSeconds) {
    const MapViewArea a(25088, 50176), b(25096, 50176);
    world->addMapAreaRequest(a);
    world->addMapAreaRequest(b);
    EXPECT_TRUE(world->hasMapArea(a));
    EXPECT_FALSE(world->isMapAreaRequested(a));
    world->asyncSend();
    ASSERT_EQ(mapRequests().size(), 1u);
    std::vector<ValueVector> first;
    // Kept in a local because mapRequests() returns a temporary, which a range-for over one of its
    // elements would outlive.
    const ValueVector sentFirst = mapRequests()[0];
    for (const Value& entry : sentFirst) first.push_back(entry.asValueVector());
    // The blocks are sorted by minX so that the check does not depend on the order in which the
    // table yields them.
    std::sort(first.begin(), first.end(),
              [](const ValueVector& l, const ValueVector& r) { return l[0].asInt() < r[0].asInt(); });
    EXPECT_EQ(first,
              (std::vector<ValueVector>{bounds(25088, 50176, 25096, 50192), bounds(25096, 50176, 25104, 50192)}));
    EXPECT_TRUE(world->isMapAreaRequested(a));

    // Nothing left to send: no request at all.
    world->asyncSend();
    EXPECT_EQ(mapRequests().size(), 1u);

    // 5 s and exactly 10 s after the send, the block still counts as asked for.
    for (int64_t after : {5000, 5000}) {
        passMs(after);
        world->addMapAreaRequest(a);
        world->asyncSend();
        EXPECT_EQ(mapRequests().size(), 1u);
        EXPECT_TRUE(world->isMapAreaRequested(a));
    }
    // Past 10 s without an answer the next add drops both and wants the block
    // again; the next send asks for it once more.
    passMs(1);
    world->addMapAreaRequest(a);
    // The record exists again but is unmarked: the old one was swept at 10001 ms before the new
    // one went in.
    EXPECT_FALSE(world->isMapAreaRequested(a));
    EXPECT_FALSE(world->hasMapArea(b));
    world->asyncSend();
    ASSERT_EQ(mapRequests().size(), 2u);
    // Block b was swept as well and not wanted again, so the repeat names a alone.
    EXPECT_EQ(mapRequests()[1], (ValueVector{Value(bounds(25088, 50176, 25096, 50192))}));
}

TEST_F(WorldManagerMapAreasTest, AWantedBlockNeverSentExpiresTooAndAnEmptyTableSendsNothing) {
    // The count of one request at the end also proves that this send on an empty table produced
    // none.
    world->asyncSend();
    world->addMapAreaRequest(MapViewArea(25088, 50176));
    // No send has renewed the first block's time, so its age runs from the add.
    passMs(10001);
    world->addMapAreaRequest(MapViewArea(25096, 50176));
    EXPECT_FALSE(world->hasMapArea(MapViewArea(25088, 50176)));
    world->asyncSend();
    ASSERT_EQ(mapRequests().size(), 1u);
    EXPECT_EQ(mapRequests()[0].size(), 1u);
}

TEST_F(WorldManagerMapAreasTest, RemovingForgetsAWantedBlockButKeepsASentOne) {
    const MapViewArea sent(25088, 50176), wanted(25096, 50176);
    world->addMapAreaRequest(sent);
    world->asyncSend();
    world->addMapAreaRequest(wanted);
    // A sent block has to stay in the table: forgetting it would let the next add ask for it again
    // within the 10 s.
    world->removeMapAreaRequest(sent);
    world->removeMapAreaRequest(wanted);
    EXPECT_TRUE(world->isMapAreaRequested(sent));
    EXPECT_FALSE(world->hasMapArea(wanted));
    world->asyncSend();
    EXPECT_EQ(mapRequests().size(), 1u);
}

TEST_F(WorldManagerMapAreasTest, ViewBlocksOutsideTheGridAreIgnoredAndTheFarEdgeGivesAnEmptyBlock) {
    struct Case {
        const char* what;
        MapViewArea area;
        bool kept;
    };
    // The far edges themselves are accepted and only a corner beyond them is refused. On the low
    // side a block corner of -8 is refused, while the point -3.5 is first aligned to 0 and so
    // becomes an ordinary block.
    const std::vector<Case> cases = {
        {"the last column's edge", MapViewArea(kGridWidth, 0), true},
        {"the last row's edge", MapViewArea(0, kGridHeight), true},
        {"past the last column", MapViewArea(kGridWidth + 8, 0), false},
        {"past the last row", MapViewArea(0, kGridHeight + 16), false},
        {"left of the grid", MapViewArea(-8, 0), false},
        {"below the grid", MapViewArea(0, -16), false},
        {"a point left of the grid aligns to zero", MapViewArea(engine::Vec2(-3.5f, 4.0f)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty table, so the size alone tells whether its block was kept.
        emptyTable();
        world->addMapAreaRequest(c.area);
        EXPECT_EQ(world->getMapAreas().size(), c.kept ? 1u : 0u);
        // A block outside is not even looked up for removal.
        world->removeMapAreaRequest(c.area);
        EXPECT_TRUE(world->getMapAreas().empty());
    }
    world->addMapAreaRequest(MapViewArea(kGridWidth, 0));
    world->asyncSend();
    ASSERT_EQ(mapRequests().size(), 1u);
    // An edge block is clamped to zero width, from kGridWidth to kGridWidth, and goes out all the
    // same.
    EXPECT_EQ(mapRequests()[0], (ValueVector{Value(bounds(kGridWidth, 0, kGridWidth, 16))}));
}

TEST_F(WorldManagerMapAreasTest, BlocksOutsideEveryKingdomShareOneRecord) {
    // Both corners lie outside and get the id 0, so the second add finds the first one's record
    // and counts as already asked for.
    const MapViewArea first(kGridWidth, 0), second(kGridWidth, 16);
    world->addMapAreaRequest(first);
    world->asyncSend();
    world->addMapAreaRequest(second);
    world->asyncSend();
    EXPECT_EQ(mapRequests().size(), 1u);
    EXPECT_TRUE(world->isMapAreaRequested(second));
    passMs(10001);
    // Once the shared record has expired, the new one takes the bounds of the block now wanted,
    // from y = 16 to 32.
    world->addMapAreaRequest(second);
    world->asyncSend();
    ASSERT_EQ(mapRequests().size(), 2u);
    EXPECT_EQ(mapRequests()[1], (ValueVector{Value(bounds(kGridWidth, 16, kGridWidth, 32))}));
}

TEST_F(WorldManagerMapAreasTest, ALoginEmptiesTheTableSoEveryBlockIsAskedForAgain) {
    const MapViewArea a(25088, 50176);
    world->addMapAreaRequest(a);
    world->asyncSend();
    world->start();
    // Posted as a notice instead of calling onUserLogin as emptyTable does, so the world's
    // observer is covered too.
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    EXPECT_FALSE(world->hasMapArea(a));
    EXPECT_TRUE(world->getMapAreas().empty());
    world->addMapAreaRequest(a);
    world->asyncSend();
    EXPECT_EQ(mapRequests().size(), 2u);
}

TEST_F(WorldManagerMapAreasTest, WhileNotLoggedInNothingGoesOutAndTheSentBlocksExpire) {
    transport.user = false;
    const MapViewArea a(25088, 50176);
    world->addMapAreaRequest(a);
    world->asyncSend();
    EXPECT_TRUE(transport.sent().empty());
    // The block is marked although nothing went out, so it is not retried on login but only after
    // its record has expired.
    EXPECT_TRUE(world->isMapAreaRequested(a));
    transport.user = true;
    // With the user back, it still takes more than 10 s and a new add before the block goes out.
    passMs(10001);
    world->addMapAreaRequest(a);
    world->asyncSend();
    EXPECT_EQ(mapRequests().size(), 1u);
}

TEST_F(WorldManagerMapAreasTest, TheSubscriptionNamesEachDistinctBlockOnceAndLeavesTheTableAlone) {
    world->doSubscribeMapAreas({});
    EXPECT_TRUE(transport.sent().empty());

    const int32_t x = 25088, y = 50176;
    // The keys 1 to 3 are arbitrary: duplicates are recognised by the blocks, not by the keys of
    // the map passed in.
    WorldManager::MapAreaMap areas;
    areas.emplace(1, MapArea(x, y, x, y));
    // The same block under another key, given unaligned.
    areas.emplace(2, MapArea(x + 3, y + 5, x + 3, y + 5));
    areas.emplace(3, MapArea(x + 8, y, x + 8, y));
    world->doSubscribeMapAreas(areas);
    const std::vector<ValueVector> sent = listsOf("sma", "cross_map_area");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 2u);
    // Unlike the lists of "nlm", each block here is a map with named bounds. They are sorted by
    // minX, as only the content matters.
    std::vector<ValueMap> blocks{sent[0][0].asValueMap(), sent[0][1].asValueMap()};
    std::sort(blocks.begin(), blocks.end(),
              [](const ValueMap& l, const ValueMap& r) { return l.at("minX").asInt() < r.at("minX").asInt(); });
    EXPECT_EQ(blocks[0], (ValueMap{{"minX", x}, {"minY", y}, {"maxX", x + 8}, {"maxY", y + 16}}));
    EXPECT_EQ(blocks[1], (ValueMap{{"minX", x + 8}, {"minY", y}, {"maxX", x + 16}, {"maxY", y + 16}}));
    EXPECT_EQ(blocks[0].at("minX").getType(), Value::Type::INTEGER);
    EXPECT_TRUE(world->getMapAreas().empty());
}

TEST_F(WorldManagerMapAreasTest, SingleTilesAreAskedForByTheirSixtyFourBitIdsInOrder) {
    world->doGetMapTiles({});
    EXPECT_TRUE(transport.sent().empty());

    const WorldPoint centre = tileAt(49 * 512 + 10, 49 * 1024 + 20);
    const WorldPoint top = tileAt(kGridWidth - 2, kGridHeight - 2);
    const WorldPoint low = tileAt(4, 6);
    // Given neither ascending nor descending, so the comparison by index shows that the caller's
    // order is kept.
    world->doGetMapTiles({top, low, centre});
    const std::vector<ValueVector> sent = listsOf("nlbp", "cross_map_points");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 3u);
    // An id is y * 100000 + x, so the tile (4, 6) gives 600004.
    const std::vector<int64_t> ids{int64_t{kGridHeight - 2} * 100000 + (kGridWidth - 2), 600004,
                                   int64_t{49 * 1024 + 20} * 100000 + 49 * 512 + 10};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The type is the same for each id, even for 600004, which would fit into 32 bits.
        EXPECT_EQ(sent[0][i].getType(), Value::Type::INT64) << i;
        EXPECT_EQ(sent[0][i].asInt64(), ids[i]) << i;
    }
    EXPECT_GT(ids[0], int64_t{1} << 32);
}

}  // namespace

namespace {

// Walks the registered codes along a fixed list. Codes of the list may be absent, but those
// present have to keep its order, and the map and march codes named at the end are required.
TEST(WorldManagerRegistrationsTest, TheMapAndMarchHandlersAreRegisteredInTheOrderOfTheWorldsCodes) {
    const std::vector<std::string> order = {"enl",  "enlbp", "em",    "emc",  "pbi",  "ert",  "emm",  "enlm",
                                            "esma", "egumf", "esumf", "pmc",  "pmu",  "pba",  "pkwi", "eskt",
                                            "eukt", "egsl",  "aumf",  "rumf", "uumf", "pmmq", "egmq"};
    std::vector<std::string> codes;
    for (const WorldManager::Registration& registration : WorldManager::registrations()) {
        EXPECT_NE(registration.second, nullptr) << registration.first;
        codes.push_back(registration.first);
    }
    // A subsequence of the order, each code once.
    std::size_t at = 0;
    for (const std::string& code : codes) {
        while (at < order.size() && order[at] != code) ++at;
        ASSERT_LT(at, order.size()) << code << " out of order or unknown";
        // Stepping past the match makes a repeated code fail: the search goes on behind its only
        // place and runs to the end of the list.
        ++at;
    }
    // Needed besides the order check, which an empty list of registrations would pass.
    for (const char* code : {"enl", "enlbp", "em", "emc", "ert", "enlm", "esma", "pmu", "pmmq", "egmq"}) {
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    }
}

}  // namespace

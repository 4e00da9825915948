// The bookmark store: additions refused, made and overwritten in place, the
// given records stored or kept, removals, the server's lists merged, every
// change sent, and a change the server refuses undone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "KingdomList.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Change = WorldDataManager::BookmarkChange;

// The manual clock's start in seconds. The clock takes milliseconds, so SetUp multiplies by 1000,
// while a bookmark's creation time is compared in seconds.
constexpr int64_t kNowSeconds = 1700000000;

// Runs each test against the one process-wide store, with a recording transport in place of the
// real one. The store, the event log and the clock outlive a test, so both SetUp and TearDown put
// them back.
class WorldDataManagerBookmarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNowSeconds * 1000);
        // Both flags are set so that changes go out. With connected false a change is still made
        // in the store but no request is recorded, which the last test relies on.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        store().resetAllData();
        // Kingdoms 1 and 3 are laid out, so their tiles can be bookmarked. Kingdom 98, used by a
        // refused case, must stay off this list.
        kingdom_list::list({{1, 1}, {3, 0}});
        VUVIVO::getInstance()->clearRecentEvents();
    }
    void TearDown() override {
        store().resetAllData();
        transportStandIn_.end();
        VUVIVO::getInstance()->clearRecentEvents();
        // Without this, later tests in the same program would run on the frozen time.
        engine::Clock::useSystemClock();
    }

    static WorldDataManager& store() { return *WorldDataManager::getInstance(); }
    // The key the store files a bookmark under. It is derived from the tile alone, so one tile
    // holds at most one bookmark.
    static int64_t idOf(int x, int y, int serverId) { return TileMapBookmark::tileIdOf(x, y, serverId); }

    // The requests sent, without the analytics that follow them.
    std::vector<SFSExtensionRequest> requests() const {
        // Copies, in the order sent, so a test can index them: the first change's request is
        // element 0.
        std::vector<SFSExtensionRequest> found;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() != "glog") found.push_back(request);
        }
        return found;
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> found;
        for (const SFSExtensionRequest& request : requests()) found.push_back(request.getCommand());
        return found;
    }
    static std::vector<std::string> eventSources() {
        std::vector<std::string> found;
        for (const VUVIVO::LoggedEvent& event : VUVIVO::getInstance()->getRecentEvents()) {
            // Other logged events are skipped. The source text is what tells an addition, an edit
            // and a removal apart here.
            if (event.name == "sumf") found.push_back(event.values.at("source").asString());
        }
        return found;
    }

    // A bookmark as the server lists it. The default type 1 reads back as Star and 2 as Friend, so
    // an entry made without a type is expected to be a Star.
    static ValueMap entry(int x, int y, int serverId, const std::string& name, int type = 1) {
        return {{"x", x}, {"y", y}, {"server_id", serverId}, {"name", name}, {"type", type}};
    }
    static ValueMap answer(const ValueVector& bookmarks) {
        return {{"flag", true}, {"map_favorite", ValueMap{{"bookmarks", bookmarks}}}};
    }
    // The server's list: the bookmarks the store then holds as the server's.
    static void receive(const ValueVector& bookmarks) { store().addTileMapBookmarks(answer(bookmarks)); }

    static std::string nameAt(int x, int y, int serverId) {
        const std::shared_ptr<TileMapBookmark> bookmark = store().getTileMapBookmark(idOf(x, y, serverId));
        return bookmark ? bookmark->getName() : "<none>";
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

// One addition that must be refused. The type is a plain int so a case can hold 0; it is cast to
// the enum at the call.
struct RefusedAddition {
    const char* what;
    int type, serverId, x, y;
};

TEST_F(WorldDataManagerBookmarksTest, AnAdditionOfKindZeroOrOfATileThatDoesNotExistStoresAndSendsNothing) {
    // Each case departs in one value from a good addition: kind 1 at (10, 20) of kingdom 1. The
    // out-of-range numbers 512, 1024 and -2 are even like their partners, so the parity rule
    // cannot be what refuses them; only (10, 21) breaks that rule.
    const std::vector<RefusedAddition> cases = {
        {"kind 0", 0, 1, 10, 20},          {"x past the edge", 1, 1, 512, 20}, {"x below 0", 1, 1, -2, 20},
        {"y past the edge", 1, 1, 10, 1024}, {"y below 0", 1, 1, 10, -2},     {"parities differ", 1, 1, 10, 21},
        {"a kingdom not laid out", 1, 98, 10, 20},
    };
    for (const RefusedAddition& c : cases) {
        SCOPED_TRACE(c.what);
        store().addTileMapBookmark(static_cast<TileMapBookmark::Type>(c.type), "x", c.serverId, c.x, c.y, 2, 5,
                                   TileMapBookmark::SourceAdd);
        EXPECT_TRUE(store().getTileMapBookmarks().empty());
        // This looks at everything sent, not at the filtered requests, so a refused addition may
        // not even leave an analytics message.
        EXPECT_TRUE(transport.sent().empty());
    }
}

TEST_F(WorldDataManagerBookmarksTest, AnAdditionStoresTheBookmarkCreatedNowAndSendsItWithItsSource) {
    // A kingdom not opened still has its tiles.
    store().addTileMapBookmark(TileMapBookmark::Friend, "ally", 3, 10, 20, 2, 5, TileMapBookmark::SourceMail);
    // The lookup id is computed apart from the store, which shows that the id depends only on x, y
    // and the server.
    const std::shared_ptr<TileMapBookmark> bookmark = store().getTileMapBookmark(idOf(10, 20, 3));
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->getId(), idOf(10, 20, 3));
    EXPECT_EQ(bookmark->getType(), TileMapBookmark::Friend);
    EXPECT_EQ(bookmark->getName(), "ally");
    EXPECT_EQ(bookmark->getServerId(), 3);
    EXPECT_EQ(bookmark->getX(), 10);
    EXPECT_EQ(bookmark->getY(), 20);
    EXPECT_EQ(bookmark->getTileType(), 2);
    EXPECT_EQ(bookmark->getTileHead(), 5);
    // The manual clock has not moved since SetUp, so the creation time is exactly its start.
    EXPECT_EQ(bookmark->getCreatedAt(), kNowSeconds);

    const std::vector<SFSExtensionRequest> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getCommand(), "aumf");
    // The request carries the whole bookmark under "map_favorite", in the same form the record
    // writes itself.
    EXPECT_EQ(sent[0].getParams(), (ValueMap{{"map_favorite", bookmark->toValueMap()}}));
    EXPECT_EQ(eventSources(), std::vector<std::string>{"mail"});
}

TEST_F(WorldDataManagerBookmarksTest, AnAdditionToABookmarkedTileOverwritesItInPlaceAndIsSentAgain) {
    store().addTileMapBookmark(TileMapBookmark::Star, "first", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    // Taken before the second addition so that the comparison below is between record addresses: a
    // screen holding this pointer must see the new values.
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20, 1));
    // 60 * 1000 milliseconds make the second addition 60 seconds younger, so the overwrite must
    // also renew the creation time, to 1700000060.
    engine::Clock::advance(60 * 1000);
    store().addTileMapBookmark(TileMapBookmark::Kill, "second", 1, 10, 20, 10, 0, TileMapBookmark::SourceAdd);
    EXPECT_EQ(store().getTileMapBookmarks().size(), 1u);
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), held);
    EXPECT_EQ(held->getType(), TileMapBookmark::Kill);
    EXPECT_EQ(held->getName(), "second");
    EXPECT_EQ(held->getTileType(), 10);
    EXPECT_EQ(held->getTileHead(), 0);
    EXPECT_EQ(held->getCreatedAt(), kNowSeconds + 60);
    // An overwrite goes out as a second addition, not as the "uumf" request an update sends.
    EXPECT_EQ(commands(), (std::vector<std::string>{"aumf", "aumf"}));
}

TEST_F(WorldDataManagerBookmarksTest, AGivenRecordIsStoredUnlessItsTileHoldsOneAndIsSentEitherWay) {
    // A null record is ignored by both calls: nothing is stored and nothing is sent.
    store().addTileMapBookmark(nullptr, TileMapBookmark::SourceAdd);
    store().updateTileMapBookmark(nullptr);
    EXPECT_TRUE(transport.sent().empty());

    auto given = std::make_shared<TileMapBookmark>();
    given->fromValueMap(entry(10, 20, 1, "given"));
    store().addTileMapBookmark(given, TileMapBookmark::SourceAdd);
    // The store keeps the given record itself, not a copy, so the caller and the store share it
    // from here on.
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), given);

    // Another record for the same tile: the stored one stays untouched, the
    // given one is what goes out.
    auto other = std::make_shared<TileMapBookmark>();
    other->fromValueMap(entry(10, 20, 1, "other"));
    // Handing over a different record does not copy its values into the stored one. To change what
    // is stored, a caller edits the held record and passes that same record, as later tests do.
    store().updateTileMapBookmark(other);
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), given);
    EXPECT_EQ(given->getName(), "given");
    const std::vector<SFSExtensionRequest> sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].getCommand(), "uumf");
    EXPECT_EQ(sent[1].getParams().at("map_favorite").asValueMap().at("name").asString(), "other");
    // An addition is logged with the source its caller gave; an update takes no source and is
    // logged as "edit".
    EXPECT_EQ(eventSources(), (std::vector<std::string>{"add", "edit"}));
}

TEST_F(WorldDataManagerBookmarksTest, ARemovalDropsTheBookmarkAndIsSentAlsoForATileWithout) {
    store().addTileMapBookmark(TileMapBookmark::Star, "home", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    store().removeTileMapBookmark(idOf(10, 20, 1));
    // Tile (30, 40) was never bookmarked. The store stays as it is, but the request goes out all
    // the same, so three are expected: one addition and two removals.
    store().removeTileMapBookmark(idOf(30, 40, 1));
    EXPECT_TRUE(store().getTileMapBookmarks().empty());
    const std::vector<SFSExtensionRequest> sent = requests();
    ASSERT_EQ(sent.size(), 3u);
    // A removal sends only the tile's id. The cast gives Value a long long, since int64_t can be a
    // different type of the same size.
    EXPECT_EQ(sent[1].getParams(), (ValueMap{{"id", static_cast<long long>(idOf(10, 20, 1))}}));
    EXPECT_EQ(sent[2].getCommand(), "rumf");
    EXPECT_EQ(sent[2].getParams(), (ValueMap{{"id", static_cast<long long>(idOf(30, 40, 1))}}));
    EXPECT_EQ(eventSources(), (std::vector<std::string>{"add", "remove", "remove"}));
}

TEST_F(WorldDataManagerBookmarksTest, AListReReadsStoredBookmarksInPlaceAddsNewOnesAndLeavesTheUnlisted) {
    EXPECT_TRUE(store().getTileMapBookmarks().empty());
    receive({Value(entry(10, 20, 1, "a")), Value(entry(30, 40, 1, "b"))});
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20, 1));
    // This list repeats (10, 20) with new values, leaves out (30, 40) and brings (50, 60) of
    // kingdom 3. Two stored plus one new makes three, as being unlisted is not a removal.
    receive({Value(entry(10, 20, 1, "a2", 2)), Value(entry(50, 60, 3, "c"))});
    EXPECT_EQ(store().getTileMapBookmarks().size(), 3u);
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), held);
    EXPECT_EQ(held->getName(), "a2");
    EXPECT_EQ(held->getType(), TileMapBookmark::Friend);
    EXPECT_EQ(nameAt(30, 40, 1), "b");
    EXPECT_EQ(nameAt(50, 60, 3), "c");
    // Merging what the server said must not send it back.
    EXPECT_TRUE(transport.sent().empty());
}

TEST_F(WorldDataManagerBookmarksTest, AListSkipsEntriesWithoutTheirTileAndAnswersWithoutAListChangeNothing) {
    // The wrongly shaped answers hold a complete entry where they can, so a reader that overlooked
    // the shape would store it. The last case leaves out x, y and the server id in turn, then
    // gives elements that are no maps.
    const std::vector<std::pair<const char*, ValueMap>> ignored = {
        {"no favourites", {{"flag", true}}},
        {"favourites not a map", {{"map_favorite", ValueVector{Value(entry(10, 20, 1, "a"))}}}},
        {"no list", {{"map_favorite", ValueMap{{"other", 1}}}}},
        {"list not a list", {{"map_favorite", ValueMap{{"bookmarks", entry(10, 20, 1, "a")}}}}},
        {"entries without their tile",
         answer({Value(ValueMap{{"y", 20}, {"server_id", 1}}), Value(ValueMap{{"x", 10}, {"server_id", 1}}),
                 Value(ValueMap{{"x", 10}, {"y", 20}, {"name", "a"}}), Value("not a map"), Value(7)})},
    };
    for (const auto& c : ignored) {
        SCOPED_TRACE(c.first);
        store().addTileMapBookmarks(c.second);
        EXPECT_TRUE(store().getTileMapBookmarks().empty());
    }
    // A bad element is skipped alone; the good one after it is still read.
    receive({Value("not a map"), Value(entry(10, 20, 1, "kept"))});
    EXPECT_EQ(nameAt(10, 20, 1), "kept");
}

TEST_F(WorldDataManagerBookmarksTest, AResetEmptiesTheBookmarksAndForgetsTheChangesSent) {
    // Leaves two sent changes without an answer, a removal at (10, 20) and an addition at (30,
    // 40), before the reset.
    receive({Value(entry(10, 20, 1, "a"))});
    store().removeTileMapBookmark(idOf(10, 20, 1));
    store().addTileMapBookmark(TileMapBookmark::Star, "b", 1, 30, 40, 2, 5, TileMapBookmark::SourceAdd);
    store().resetAllData();
    EXPECT_TRUE(store().getTileMapBookmarks().empty());
    // Were the removal still remembered, undoing it would bring "a" back into the emptied store.
    store().undoTileMapBookmarkChange(Change::Remove);
    store().undoTileMapBookmarkChange(Change::Add);
    EXPECT_TRUE(store().getTileMapBookmarks().empty());
}

// What the server refuses is undone; what it took stays.
TEST_F(WorldDataManagerBookmarksTest, ARefusedAdditionOfANewTileRemovesItAndOneOverAListedBookmarkRestoresIt) {
    receive({Value(entry(10, 20, 1, "listed"))});
    const std::shared_ptr<TileMapBookmark> listed = store().getTileMapBookmark(idOf(10, 20, 1));
    // Two additions now wait: first the one over the listed bookmark, then the one on an empty
    // tile.
    store().addTileMapBookmark(TileMapBookmark::Kill, "over", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    store().addTileMapBookmark(TileMapBookmark::Star, "new", 1, 30, 40, 2, 5, TileMapBookmark::SourceAdd);

    // An undo names only the kind of change, so refusals are matched to waiting changes of that
    // kind in the order they were sent. This one concerns (10, 20) and leaves (30, 40) alone.
    store().undoTileMapBookmarkChange(Change::Add);
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), listed);
    EXPECT_EQ(listed->getName(), "listed");
    // The entry was listed with the default type 1, so Star comes back in place of Kill.
    EXPECT_EQ(listed->getType(), TileMapBookmark::Star);
    EXPECT_EQ(nameAt(30, 40, 1), "new");

    store().undoTileMapBookmarkChange(Change::Add);
    // The server never had a bookmark on this tile, so going back to its state means removing it.
    EXPECT_EQ(nameAt(30, 40, 1), "<none>");
    EXPECT_EQ(store().getTileMapBookmarks().size(), 1u);
    // Nothing more waits for an answer.
    store().undoTileMapBookmarkChange(Change::Add);
    EXPECT_EQ(store().getTileMapBookmarks().size(), 1u);
}

TEST_F(WorldDataManagerBookmarksTest, ARefusedChangeRestoresTheListedValuesInTheRecordTheScreenChanged) {
    receive({Value(entry(10, 20, 1, "listed"))});
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20, 1));
    // The held record is edited before the store hears of it. By the time of the update the old
    // values are gone from the record, so the undo has to take them from what the server listed.
    held->setName("renamed");
    held->setType(TileMapBookmark::Kill);
    store().updateTileMapBookmark(held);
    // An undo of another kind touches nothing.
    store().undoTileMapBookmarkChange(Change::Remove);
    EXPECT_EQ(held->getName(), "renamed");

    store().undoTileMapBookmarkChange(Change::Update);
    // The values are written back into the same record, so a screen holding it sees the change
    // undone.
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), held);
    EXPECT_EQ(held->getName(), "listed");
    EXPECT_EQ(held->getType(), TileMapBookmark::Star);
}

TEST_F(WorldDataManagerBookmarksTest, ARefusedRemovalBringsTheSameRecordBack) {
    receive({Value(entry(10, 20, 1, "listed"))});
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20, 1));
    store().removeTileMapBookmark(idOf(10, 20, 1));
    store().removeTileMapBookmark(idOf(30, 40, 1));
    // The two removals are undone in sending order. The first returns the listed bookmark; the
    // second was for a tile that held nothing and adds nothing, so the size ends at 1.
    store().undoTileMapBookmarkChange(Change::Remove);
    store().undoTileMapBookmarkChange(Change::Remove);
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), held);
    EXPECT_EQ(held->getName(), "listed");
    EXPECT_EQ(store().getTileMapBookmarks().size(), 1u);
}

TEST_F(WorldDataManagerBookmarksTest, AConfirmedChangeStaysAndBecomesWhatALaterRefusalReturnsTo) {
    store().addTileMapBookmark(TileMapBookmark::Star, "taken", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    // The confirmation settles the addition, so the undo after it finds nothing waiting and
    // "taken" stays.
    store().confirmTileMapBookmarkChange(Change::Add);
    store().undoTileMapBookmarkChange(Change::Add);
    EXPECT_EQ(nameAt(10, 20, 1), "taken");

    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20, 1));
    held->setName("renamed");
    store().updateTileMapBookmark(held);
    store().removeTileMapBookmark(idOf(10, 20, 1));
    // The update and the removal wait together and are answered by kind. Confirming the update
    // makes "renamed" the server's value, so the refused removal returns to that name and not to
    // "taken".
    store().confirmTileMapBookmarkChange(Change::Update);
    store().undoTileMapBookmarkChange(Change::Remove);
    EXPECT_EQ(store().getTileMapBookmark(idOf(10, 20, 1)), held);
    EXPECT_EQ(held->getName(), "renamed");
}

TEST_F(WorldDataManagerBookmarksTest, ALaterChangeStillWaitingStandsWhenAnEarlierOneOfItsTileIsRefused) {
    store().addTileMapBookmark(TileMapBookmark::Star, "added", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20, 1));
    held->setName("renamed");
    store().updateTileMapBookmark(held);

    // The update sent after the addition has no answer yet, so its values stay on the tile
    // although the addition is refused.
    store().undoTileMapBookmarkChange(Change::Add);
    EXPECT_EQ(nameAt(10, 20, 1), "renamed");
    // With the change refused too, the tile is as the server had it: empty.
    store().undoTileMapBookmarkChange(Change::Update);
    EXPECT_EQ(nameAt(10, 20, 1), "<none>");
}

TEST_F(WorldDataManagerBookmarksTest, ARefusalAfterTheServersListRestoresWhatTheListSaid) {
    store().addTileMapBookmark(TileMapBookmark::Star, "mine", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    // An earlier request's answer lists the tile already.
    receive({Value(entry(10, 20, 1, "server's"))});
    // The list has replaced the empty tile as the last known server state, so the undo keeps a
    // bookmark and gives it the listed name instead of removing it.
    store().undoTileMapBookmarkChange(Change::Add);
    EXPECT_EQ(nameAt(10, 20, 1), "server's");
}

TEST_F(WorldDataManagerBookmarksTest, AChangeThatCouldNotBeSentWaitsForNoAnswer) {
    // The addition is made in the store but no request leaves, so there is no answer to expect for
    // it.
    transport.connected = false;
    store().addTileMapBookmark(TileMapBookmark::Star, "offline", 1, 10, 20, 2, 5, TileMapBookmark::SourceAdd);
    transport.connected = true;
    store().addTileMapBookmark(TileMapBookmark::Star, "online", 1, 30, 40, 2, 5, TileMapBookmark::SourceAdd);
    EXPECT_EQ(commands(), std::vector<std::string>{"aumf"});
    // The refusal answers the addition that went out.
    store().undoTileMapBookmarkChange(Change::Add);
    // Had the unsent addition been queued, this refusal would have been taken as its answer,
    // removing "offline" and leaving "online".
    EXPECT_EQ(nameAt(10, 20, 1), "offline");
    EXPECT_EQ(nameAt(30, 40, 1), "<none>");
}

}  // namespace

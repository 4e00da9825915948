// The answers to the player's bookmark list and bookmark changes: a list
// merged into the store with its notification, a change the server takes
// kept, and a change it refuses (a false or missing "flag", an error status)
// undone in the store with nothing posted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "Plugin/SFSClient.h"
#include "WorldAnswerFixture.h"
#include "base/Value.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

// Drives the handlers of the bookmark answers and compares the bookmark store and the recorded
// posts with what each answer should leave. A test seeds the store with a server list, changes a
// bookmark through the store as the player would, and then hands in an answer by its code. The
// recording transport is put in place of the real one, so requests sent by a store change can be
// read back. Store and kingdom list outlive a test, so both ends of the fixture reset the store.
class BookmarkHandlersTest : public WorldAnswerFixture {
protected:
    void SetUp() override {
        WorldAnswerFixture::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        store().resetAllData();
        kingdom_list::list({{1, 1}});
        watch({"ui_get_world_map_favorite_ok", "ui_set_world_map_favorite_ok"});
    }
    void TearDown() override {
        store().resetAllData();
        // Ended only after the store reset, the reverse of the order in SetUp, and before the base
        // fixture is torn down.
        transportStandIn_.end();
        WorldAnswerFixture::TearDown();
    }

    static WorldDataManager& store() { return *WorldDataManager::getInstance(); }
    // Server 1 is fixed here and in entry(); the two must agree, or the lookups would miss the
    // bookmarks the answers bring.
    static int64_t idOf(int x, int y) { return TileMapBookmark::tileIdOf(x, y, 1); }
    static Value entry(int x, int y, const std::string& name) {
        return Value(ValueMap{{"x", x}, {"y", y}, {"server_id", 1}, {"name", name}, {"type", 1}});
    }
    // Builds the inner part of an answer. The tests put it under "map_favorite", which gives
    // {"map_favorite": {"bookmarks": [...]}}.
    static ValueMap list(const ValueVector& bookmarks) { return {{"bookmarks", bookmarks}}; }
    static std::string nameAt(int x, int y) {
        const std::shared_ptr<TileMapBookmark> bookmark = store().getTileMapBookmark(idOf(x, y));
        return bookmark ? bookmark->getName() : "<none>";
    }
    // The server's list of one bookmark at (10, 20), "listed".
    void listed() {
        answer("egumf", {{"map_favorite", list({entry(10, 20, "listed")})}});
        // The seeding list posts its own notification; without this it would be counted among the
        // posts of the answer under test.
        posts.clear();
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

TEST_F(BookmarkHandlersTest, TheListIsStoredWithoutAFlagAndTheServersOwnListOnlyWithATrueOne) {
    const ValueMap bookmarks{{"map_favorite", list({entry(10, 20, "camp")})}};
    answer("egumf", bookmarks);
    ASSERT_EQ(names(), Names{"ui_get_world_map_favorite_ok"});
    // The notification carries the whole answer, with the "map_favorite" level, not just the list
    // inside.
    EXPECT_EQ(posts[0].object, bookmarks);
    EXPECT_EQ(nameAt(10, 20), "camp");

    posts.clear();
    // Another tile than the stored one, so a wrongly accepted list would show up as a new bookmark
    // at (30, 40).
    answer("esumf", {{"map_favorite", list({entry(30, 40, "no flag")})}});
    answer("esumf", {{"flag", false}, {"map_favorite", list({entry(30, 40, "false flag")})}});
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(nameAt(30, 40), "<none>");
    answer("esumf", {{"flag", true}, {"map_favorite", list({entry(30, 40, "set")})}});
    EXPECT_EQ(names(), Names{"ui_set_world_map_favorite_ok"});
    EXPECT_EQ(nameAt(30, 40), "set");

    // No list: nothing stored, nothing posted, for every code.
    posts.clear();
    // The flag is true for each code, so the missing list is the only reason left for doing
    // nothing.
    for (const char* code : {"egumf", "esumf", "aumf", "rumf", "uumf"}) answer(code, {{"flag", true}});
    EXPECT_TRUE(posts.empty());
    // The bookmarks at (10, 20) and (30, 40). The second list named only (30, 40) and yet the
    // first bookmark is still there: a list is merged, it does not replace the store.
    EXPECT_EQ(store().getTileMapBookmarks().size(), 2u);
}

struct RefusalCase {
    const char* what;
    const char* code;
    // The player's change before the answer.
    std::function<void()> change;
    ValueMap answer;
    // The bookmark at (10, 20) and at (30, 40) after the refusal.
    const char* first;
    const char* second;
};

TEST_F(BookmarkHandlersTest, AChangeTheServerRefusesIsUndoneInTheStoreAndPostsNothing) {
    // Adds at (30, 40), away from the listed bookmark, so undoing it must empty that tile and
    // leave (10, 20) alone. The lambdas need no capture because store() and idOf() are static.
    const auto add = [] {
        store().addTileMapBookmark(TileMapBookmark::Star, "added", 1, 30, 40, 2, 5, TileMapBookmark::SourceAdd);
    };
    const auto rename = [] {
        const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20));
        // The name is changed in the object handed out by the store before the store is told, so
        // undoing must bring back the earlier name and not merely skip the update.
        held->setName("renamed");
        store().updateTileMapBookmark(held);
    };
    const auto remove = [] { store().removeTileMapBookmark(idOf(10, 20)); };
    const ValueMap withList{{"map_favorite", list({entry(10, 20, "listed")})}};
    ValueMap falseFlag = withList;
    falseFlag["flag"] = false;
    ValueMap error = withList;
    // The flag is true here, so only the error status can make this answer a refusal.
    error["flag"] = true;
    error["response_status"] = 500;
    const std::vector<RefusalCase> cases = {
        {"addition, false flag", "aumf", add, falseFlag, "listed", "<none>"},
        {"addition, no flag", "aumf", add, withList, "listed", "<none>"},
        {"addition, error", "aumf", add, error, "listed", "<none>"},
        {"change, false flag", "uumf", rename, falseFlag, "listed", "<none>"},
        {"change, error", "uumf", rename, {{"response_status", 300}}, "listed", "<none>"},
        {"removal, false flag", "rumf", remove, {{"flag", false}}, "listed", "<none>"},
        {"removal, error", "rumf", remove, {{"response_status", 400}}, "listed", "<none>"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from the same state: empty store, kingdom list, one listed bookmark, no
        // posts. Without it a bookmark left by one row could decide the next.
        store().resetAllData();
        kingdom_list::list({{1, 1}});
        listed();
        c.change();
        answer(c.code, c.answer);
        EXPECT_EQ(nameAt(10, 20), c.first);
        EXPECT_EQ(nameAt(30, 40), c.second);
        // Only the success notification is ruled out. Posts under other names would not fail the
        // row, and those made by the change itself are covered too, since the posts were last
        // cleared before it.
        for (const SeenWorldPost& post : posts) {
            EXPECT_NE(post.name, "ui_set_world_map_favorite_ok");
        }
        posts.clear();
    }
}

TEST_F(BookmarkHandlersTest, AChangeTheServerTakesStaysAndALaterRefusalGoesBackToIt) {
    listed();
    store().addTileMapBookmark(TileMapBookmark::Star, "added", 1, 30, 40, 2, 5, TileMapBookmark::SourceAdd);
    // The list names only (10, 20), yet the addition at (30, 40) must survive: a bookmark absent
    // from a successful answer's list is not dropped.
    const ValueMap taken{{"flag", true}, {"map_favorite", list({entry(10, 20, "listed")})}};
    answer("aumf", taken);
    ASSERT_EQ(names(), Names{"ui_set_world_map_favorite_ok"});
    EXPECT_EQ(posts[0].object, taken);
    EXPECT_EQ(nameAt(30, 40), "added");

    // A renaming the server refuses goes back to the addition it took.
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(30, 40));
    held->setName("renamed");
    store().updateTileMapBookmark(held);
    answer("uumf", {{"flag", false}});
    // Compares the pointers: the undo restores the name in the object already held, so code
    // keeping that pointer sees the old name again.
    EXPECT_EQ(store().getTileMapBookmark(idOf(30, 40)), held);
    EXPECT_EQ(held->getName(), "added");
}

TEST_F(BookmarkHandlersTest, ARemovalsAnswerThatStillListsTheBookmarkBringsItBack) {
    listed();
    store().removeTileMapBookmark(idOf(10, 20));
    EXPECT_EQ(nameAt(10, 20), "<none>");
    // The flag accepts the removal but the list still holds the bookmark, and the list wins.
    answer("rumf", {{"flag", true}, {"map_favorite", list({entry(10, 20, "listed")})}});
    EXPECT_EQ(names(), Names{"ui_set_world_map_favorite_ok"});
    EXPECT_EQ(nameAt(10, 20), "listed");
    // The server's word is the list: a later refused change returns to it.
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20));
    held->setName("renamed");
    store().updateTileMapBookmark(held);
    answer("uumf", {{"response_status", 500}});
    EXPECT_EQ(nameAt(10, 20), "listed");
}

TEST_F(BookmarkHandlersTest, ACreationTimeBeyondThirtyTwoBitsIsStoredAndSentWhole) {
    // Above 4294967296, the number of values 32 bits can hold. Cut to 32 bits it would become
    // 705032704, so any narrowing on the way in or out changes the compared number.
    const long long createdAt = 5000000000LL;
    ValueMap bookmark = entry(10, 20, "old").asValueMap();
    bookmark["createdAt"] = createdAt;
    answer("egumf", {{"map_favorite", list({Value(bookmark)})}});
    const std::shared_ptr<TileMapBookmark> held = store().getTileMapBookmark(idOf(10, 20));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getCreatedAt(), createdAt);

    held->setName("renamed");
    store().updateTileMapBookmark(held);
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    ASSERT_FALSE(sent.empty());
    // The first request sent is the one for the renaming, so taking in the server's list has sent
    // nothing before it.
    EXPECT_EQ(sent[0].getCommand(), "uumf");
    const Value& written = sent[0].getParams().at("map_favorite").asValueMap().at("createdAt");
    // The type is checked besides the value, so a number that travelled as a double fails even if
    // it converts back to the same integer.
    EXPECT_EQ(written.getType(), Value::Type::INT64);
    EXPECT_EQ(written.asInt64(), createdAt);
}

}  // namespace

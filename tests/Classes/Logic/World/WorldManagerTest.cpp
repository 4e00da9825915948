// The march requests and their answers: the codes and parameters that go
// out, the list and recall answers stored in the player state with their
// notifications, and refusals reported to the screen that waits. The
// bookmark, kingdom-title and kingdom-list requests: codes, parameters and
// the game event of each bookmark change.
#include "Logic/World/WorldManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileMapBookmark.h"
#include "Logic/Battle/BattleConstants.h"
#include "Plugin/Kivo/VUVIVO.h"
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

// Calls WorldManager and reads the recorded requests, or feeds an answer in through
// ExtensionHandler and reads the player's marches and `posts`. The user and the event log are
// singletons, so both are cleared before and after each test.
class WorldManagerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        VUVIVO::getInstance()->clearRecentEvents();
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("u1");
        for (const char* name : {UI_MARCH_QUEUES_UPDATED, WorldManager::kMarchQueueRecallUpdated,
                                 WorldManager::kMarchQueuesError}) {
            const std::string n = name;
            // A trailing "+" marks a notice that carries data, so the expectations can tell it
            // from the bare name. `n` is captured by value because the lambda outlives this turn
            // of the loop.
            engine::NotificationCenter::getInstance().addObserver(
                this, [this, n](const engine::Notice& object) { posts.push_back(n + (!object.empty() ? "+" : "")); },
                name);
        }
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
        VUVIVO::getInstance()->clearRecentEvents();
    }
    void answer(const std::string& code, const ValueMap& params) {
        // The answer takes the same way in as one from the server, by its code and parameters. One
        // frame is stepped afterwards, so a test looks at the result only once that frame has run.
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
    }
    // The uid is that of the user set in SetUp. Tests vary the march type to see which version of
    // a march is stored.
    static ValueMap march(int id, int type) {
        return {{"id", id}, {"uid", "u1"}, {"status", 1}, {"march_type", type}, {"endtime", 5000}};
    }

    RecordingPlatformClient transport;
    std::vector<std::string> posts;
    TransportStandIn transportStandIn_;
};

TEST_F(WorldManagerTest, MarchRequestsGoOutWithTheirCodesAndParameters) {
    WorldManager* world = WorldManager::getInstance();
    MarchQueue recalled;
    recalled.setId(9);
    world->doGetMarchQueues();
    world->doMarchRecall(4);
    // The overload for a whole march sends nothing but its id, just like the one for a number.
    world->doMarchRecall(recalled);
    world->doMarchComplete(6);
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    // Fatal, because the lines below index the list up to sent[3].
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
    // Queue 2 starts with type 5, so the 10 expected below proves that the list replaces a march
    // it already knows.
    GameUser::getInstance()->addMarchQueue(march(2, 5));
    // The text between the two marches is skipped without ending the loop: march 2 comes after it
    // and is still stored. All three entries together give one notice.
    answer("egmq", {{"march_queue", ValueVector{Value(march(3, 6)), Value("not a march"), Value(march(2, 10))}}});
    EXPECT_EQ(posts, std::vector<std::string>{"ui_march_queues_updated"});
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(3)->getMarchType(), 6);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(2)->getMarchType(), 10);

    // An empty list still posts, which raises the count from 1 to 2, but it removes nothing:
    // marches 2 and 3 stay. The list is merged into the stored marches and does not replace them
    // as a whole.
    answer("egmq", {{"march_queue", ValueVector{}}});
    EXPECT_EQ(posts.size(), 2u);
    EXPECT_EQ(GameUser::getInstance()->getMarchQueues().size(), 2u);
    // Without the list nothing happens.
    answer("egmq", {{"other", 1}});
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(WorldManagerTest, ARecallStoresTheMarchAndPostsBothNotices) {
    // Here the parameters are the march itself and not a list. The order of the two notices is
    // part of the expectation.
    answer("ert", march(4, 10));
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_march_queues_updated+", "ui_march_queue_recall_updated+"}));
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(4)->getMarchType(), 10);
}

TEST_F(WorldManagerTest, ARefusedListOrRecallTellsTheWaitingScreenAndChangesNoMarch) {
    // Stored with type 5, while both refused answers about it carry type 10. Had either been
    // stored, the last line would show it.
    GameUser::getInstance()->addMarchQueue(march(4, 5));
    answer("egmq", {{"response_status", 500}, {"march_queue", ValueVector{Value(march(4, 10))}}});
    answer("ert", {{"response_status", 400}, {"id", 4}, {"uid", "u1"}, {"march_type", 10}});
    // A refusal with nothing but its status has to reach the screen as well, so the error notice
    // cannot depend on march data being there.
    answer("ert", {{"response_status", 302}});
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_march_queues_error+", "ui_march_queues_error+",
                                               "ui_march_queues_error+"}));
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(4)->getMarchType(), 5);
}

// The game events "sumf" logged so far.
std::vector<VUVIVO::LoggedEvent> bookmarkEvents() {
    std::vector<VUVIVO::LoggedEvent> found;
    for (const VUVIVO::LoggedEvent& event : VUVIVO::getInstance()->getRecentEvents()) {
        // Other events may be logged on the way; leaving them out makes the counts in the tests
        // those of bookmark changes alone.
        if (event.name == "sumf") found.push_back(event);
    }
    return found;
}

TileMapBookmark camp() {
    TileMapBookmark bookmark;
    // The creation time of 5000000000 is beyond what 32 bits hold, so a narrowing anywhere on the
    // way out would change it.
    bookmark.fromValueMap({{"x", 10}, {"y", 20}, {"server_id", 3}, {"type", 3}, {"name", "camp"}, {"tileType", 2},
                           {"createdAt", 5000000000LL}});
    return bookmark;
}

// `params` serves twice: it is the whole expected request, and with "source" added it is also the
// expected event.
struct RequestCase {
    const char* what;
    std::function<void(WorldManager&)> call;
    std::string command;
    ValueMap params;
    // The "source" of its game event; none for a request that logs nothing.
    const char* source;
};

TEST_F(WorldManagerTest, EachWorldListRequestGoesOutWithItsCodeAndParametersAndEachBookmarkChangeIsLogged) {
    // This is 102400512, which would still fit in 32 bits. Its value alone cannot show the width
    // it is sent in, so the test of the 64-bit integers checks the type too.
    const int64_t farTile = 1024LL * 100000 + 512;
    // Each source code has its own word in the event, and code 9, which has none, falls back to
    // "none" instead of failing. A change has no source argument and is logged as "edit", a
    // removal as "remove".
    const std::vector<RequestCase> cases = {
        {"bookmarks", [](WorldManager& w) { w.doGetUserMapFavorite(); }, "gumf", {}, nullptr},
        {"add from a mail", [](WorldManager& w) { w.doAddUserMapFavorite(camp(), TileMapBookmark::SourceMail); },
         "aumf", {{"map_favorite", camp().toValueMap()}}, "mail"},
        {"add from the window", [](WorldManager& w) { w.doAddUserMapFavorite(camp(), TileMapBookmark::SourceAdd); },
         "aumf", {{"map_favorite", camp().toValueMap()}}, "add"},
        {"add without source", [](WorldManager& w) { w.doAddUserMapFavorite(camp(), TileMapBookmark::SourceNone); },
         "aumf", {{"map_favorite", camp().toValueMap()}}, "none"},
        {"add by an edit", [](WorldManager& w) { w.doAddUserMapFavorite(camp(), TileMapBookmark::SourceEdit); },
         "aumf", {{"map_favorite", camp().toValueMap()}}, "edit"},
        {"add of a code outside the table",
         [](WorldManager& w) { w.doAddUserMapFavorite(camp(), static_cast<TileMapBookmark::Source>(9)); }, "aumf",
         {{"map_favorite", camp().toValueMap()}}, "none"},
        {"change", [](WorldManager& w) { w.doUpdateUserMapFavorite(camp()); }, "uumf",
         {{"map_favorite", camp().toValueMap()}}, "edit"},
        {"removal", [farTile](WorldManager& w) { w.doRemoveUserMapFavorite(farTile); }, "rumf",
         {{"id", static_cast<long long>(farTile)}}, "remove"},
        {"kingdom information", [](WorldManager& w) { w.doGetKingdomInfo(7); }, "gki", {{"server_id", 7}}, nullptr},
        {"grant", [](WorldManager& w) { w.doSetKingdomTitle(7, "u9", 4); }, "skt",
         {{"server_id", 7}, {"target_uid", "u9"}, {"kingdom_title", 4}}, nullptr},
        {"revoke", [](WorldManager& w) { w.doUnSetKingdomTitle(7, "u9"); }, "ukt",
         {{"server_id", 7}, {"target_uid", "u9"}}, nullptr},
        {"kingdom list", [](WorldManager& w) { w.doGetServerList(); }, "gsl", {}, nullptr},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        transport.clear();
        VUVIVO::getInstance()->clearRecentEvents();
        c.call(*WorldManager::getInstance());
        const std::vector<SFSExtensionRequest> sent = transport.sent();
        ASSERT_FALSE(sent.empty());
        // The request itself comes first. A bookmark change may be followed by a "glog" request,
        // so the count is fixed at one only for the cases that log nothing.
        EXPECT_EQ(sent[0].getCommand(), c.command);
        // The request never carries the source.
        EXPECT_EQ(sent[0].getParams(), c.params);
        const std::vector<VUVIVO::LoggedEvent> events = bookmarkEvents();
        if (c.source == nullptr) {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(sent.size(), 1u);
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        ValueMap logged = c.params;
        logged["source"] = c.source;
        EXPECT_EQ(events[0].values, logged);
        // The three causes joined are empty only if each of them is, so one comparison covers them
        // all.
        EXPECT_EQ(events[0].cause1 + events[0].cause2 + events[0].cause3, "");
    }
}

TEST_F(WorldManagerTest, TheIdsAndTimesOfTheBookmarkRequestsGoOutAsSixtyFourBitIntegers) {
    const int64_t farTile = 1024LL * 100000 + 512;
    WorldManager::getInstance()->doRemoveUserMapFavorite(farTile);
    WorldManager::getInstance()->doUpdateUserMapFavorite(camp());
    std::vector<ValueMap> params;
    for (const SFSExtensionRequest& request : transport.sent()) {
        // Dropping the "glog" requests leaves the removal and the change, in the order they were
        // made.
        if (request.getCommand() != "glog") params.push_back(request.getParams());
    }
    ASSERT_EQ(params.size(), 2u);
    // asInt64() could give the same number for a narrower integer, so the type is checked apart
    // from the value.
    EXPECT_EQ(params[0].at("id").getType(), Value::Type::INT64);
    EXPECT_EQ(params[0].at("id").asInt64(), farTile);
    const ValueMap& favorite = params[1].at("map_favorite").asValueMap();
    // camp() is given no id, so the one found here was put in by the bookmark itself.
    EXPECT_EQ(favorite.at("id").getType(), Value::Type::INT64);
    EXPECT_EQ(favorite.at("createdAt").getType(), Value::Type::INT64);
    EXPECT_EQ(favorite.at("createdAt").asInt64(), 5000000000LL);
}

TEST_F(WorldManagerTest, NoHandlerTakesAnAnswerToTheKingdomInformationRequest) {
    // Both spellings are looked for: the request's own code and the one with an "e" in front,
    // which the list and recall answers use.
    for (const WorldManager::Registration& registration : WorldManager::registrations()) {
        EXPECT_NE(registration.first, "gki");
        EXPECT_NE(registration.first, "egki");
    }
    answer("gki", {{"server_id", 7}});
    EXPECT_TRUE(posts.empty());
}

}  // namespace

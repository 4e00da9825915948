// The world controller's set-up: made once per engine life, it observes its
// eight events in order and the engine's reset takes them away; the tiles'
// animation states; the resource kind and small icon of a tile; the bookmark
// request on entering the main scene and the per-user switch of the gold-gathering tip.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "Config/World/TileDesc.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Data/LocalDataManager.h"
#include "Data/World/TileData.h"
#include "Plugin/SFSClient.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/UserStore.h"
#include "TransportStandIn.h"

namespace {

// The names are spelled out here instead of being read from WorldController::kObservedEvents, so a
// renamed or reordered entry in the controller fails the comparison below. The first two tests
// also loop over this list to ask the centre about each registration.
const char* const kEvents[] = {
    "ui_world_reinforce_event", "app_did_enter_main_scene", "ui_world_never_show_gather_gold_tip",
    "world_move_city_ok",       "app_did_auto_reconnect",   "app_did_auto_retry",
    "ui_newbie_move_city_event", "ui_epic_move_city_event",
};

engine::NotificationCenter& center() { return engine::NotificationCenter::getInstance(); }

}  // namespace

// Follows the registrations through two engine lives: present after getInstance, gone after
// Engine::reset, present again for the next instance.
TEST(WorldControllerSetupTest, TheInstanceObservesTheEightEventsInOrderAndNoneAfterTheEngineReset) {
    // The count is asserted first because the loop below indexes both arrays up to 7; a shorter
    // list must stop the test before it is read past its end.
    ASSERT_EQ(sizeof(WorldController::kObservedEvents) / sizeof(WorldController::kObservedEvents[0]), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_STREQ(WorldController::kObservedEvents[i], kEvents[i]) << i;
    WorldController* controller = WorldController::getInstance();
    ASSERT_NE(controller, nullptr);
    for (const char* name : kEvents) EXPECT_TRUE(center().hasObserver(controller, name)) << name;
    engine::Engine::reset();
    // From here the old pointer serves only as the key of the lookup. It must not be called
    // through, since the reset has ended that controller's life.
    for (const char* name : kEvents) EXPECT_FALSE(center().hasObserver(controller, name)) << name;
    // The next life's instance observes them afresh.
    WorldController* next = WorldController::getInstance();
    // The new instance is not compared with the old pointer, because a new object may get the same
    // address. That it registered anew follows from the lookups that failed in between.
    ASSERT_NE(next, nullptr);
    for (const char* name : kEvents) EXPECT_TRUE(center().hasObserver(next, name)) << name;
}

// Registration belongs to making the controller, not to asking for it. With the centre emptied
// first, a getInstance that registered on each call would show up in the last loop.
TEST(WorldControllerSetupTest, ASecondGetInstanceGivesTheSameControllerWithoutObservingAgain) {
    WorldController* first = WorldController::getInstance();
    ASSERT_NE(first, nullptr);
    // The centre's reset drops every observer; the controller, kept until the
    // engine's reset, is not made again.
    center().reset();
    EXPECT_EQ(WorldController::getInstance(), first);
    for (const char* name : kEvents) EXPECT_FALSE(center().hasObserver(first, name)) << name;
}

TEST(WorldControllerSetupTest, EnteringTheMainSceneAsksForTheBookmarks) {
    RecordingPlatformClient transport;
    // Both flags are set so that the recording client counts as connected and has a user before
    // the controller sends anything.
    transport.connected = true;
    transport.user = true;
    // Declared after the transport it is given, so it is destroyed before it.
    TransportStandIn useTransport(&transport);
    // The instance has to exist before the event is posted, as the controller registers its
    // observers only when it is made.
    ASSERT_NE(WorldController::getInstance(), nullptr);
    center().postNotification("app_did_enter_main_scene");
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "gumf");
    EXPECT_TRUE(transport.sent()[0].getParams().empty());
    // Gone with the controller at the engine's reset.
    engine::Engine::reset();
    // No getInstance call follows the reset, so nobody observes the event now and the count stays
    // at the one earlier request.
    center().postNotification("app_did_enter_main_scene");
    EXPECT_EQ(transport.sent().size(), 1u);
    useTransport.end();
}

// The switch is stored under the player's id followed directly by the setting's name, with no
// separator: "lord-tip" and "should_show_gather_gold_tip" make one key. Changing the id therefore
// changes which value is read.
TEST(WorldControllerSetupTest, NeverShowingTheGoldTipIsStoredForThePlayerAlone) {
    GameUser::getInstance()->setId("lord-tip");
    engine::UserStore& store = engine::UserStore::getInstance();
    // A value left in the store by an earlier run would decide the first check; with the key
    // absent the tip is shown.
    store.deleteValueForKey("lord-tipshould_show_gather_gold_tip");
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_TRUE(local->userShouldShowGatherGoldTips());
    ASSERT_NE(WorldController::getInstance(), nullptr);
    // A payload other than 0 shows that the handler does not store what it is handed: 5 goes in
    // and 0 is stored.
    int payload = 5;
    center().postNotification("ui_world_never_show_gather_gold_tip", &payload);
    EXPECT_FALSE(local->userShouldShowGatherGoldTips());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.getIntegerForKey("lord-tipshould_show_gather_gold_tip", -1), 0);
    // Another player still sees it.
    GameUser::getInstance()->setId("lord-other");
    // The same manager answers differently once the id changes, so the id is looked up at each
    // call and not remembered.
    EXPECT_TRUE(local->userShouldShowGatherGoldTips());
    GameUser::getInstance()->setId("");
}

TEST(WorldControllerSetupTest, AnimationStatesAreKeptByTileAndAnAbsentTileReadsNone) {
    WorldController& controller = *WorldController::getInstance();
    // The tile number is above the 32-bit range, so it is held as int64_t.
    const int64_t tile = 51200001234LL;
    EXPECT_EQ(controller.getTileAnimationStatus(tile), 0);
    controller.setTileAnimationStatus(tile, 2);
    controller.setTileAnimationStatus(tile + 1, 1);
    // A second state for the same tile replaces the first: 2 and then 3 reads 3, while the
    // neighbouring tile keeps its 1.
    controller.setTileAnimationStatus(tile, 3);
    EXPECT_EQ(controller.getTileAnimationStatus(tile), 3);
    EXPECT_EQ(controller.getTileAnimationStatus(tile + 1), 1);
    EXPECT_EQ(controller.getTileAnimationStatus(-tile), 0);
    // A fresh engine life keeps none.
    engine::Engine::reset();
    // The instance is fetched again because the reference taken above belongs to the life that the
    // reset ended.
    EXPECT_EQ(WorldController::getInstance()->getTileAnimationStatus(tile), 0);
}

TEST(WorldControllerSetupTest, TheStateStartsEmptyAndThePopupHostRegistersItself) {
    WorldController& controller = *WorldController::getInstance();
    EXPECT_EQ(controller.getWorldWindowLayer(), nullptr);
    EXPECT_EQ(controller.getMoveTarget().x, 0);
    EXPECT_EQ(controller.getMoveTarget().y, 0);
    EXPECT_EQ(controller.getMoveTarget().z, 0);
    // No real layer is built: the controller's own address is borrowed as a distinct non-null
    // pointer. This holds only while setWindowLayer and getWorldWindowLayer pass the pointer along
    // without using what it points to.
    auto* host = reinterpret_cast<WorldWindowLayer*>(&controller);
    controller.setWindowLayer(host);
    EXPECT_EQ(controller.getWorldWindowLayer(), host);
    // Null takes the host away again, which also keeps the borrowed pointer from staying behind in
    // the controller.
    controller.setWindowLayer(nullptr);
    EXPECT_EQ(controller.getWorldWindowLayer(), nullptr);
}

TEST(WorldControllerSetupTest, AResourceTileGivesItsKindAndSmallIconAndOtherTilesNone) {
    // Descriptions: 1 a resource field, 2 a monster resource, 3 a monster.
    resetTablesWithTheEngine();
    TileDesc::addTileDesc({{"id", engine::Value(1)}, {"type", engine::Value(0)}});
    TileDesc::addTileDesc({{"id", engine::Value(2)}, {"type", engine::Value(1)}});
    TileDesc::addTileDesc({{"id", engine::Value(3)}, {"type", engine::Value(3)}});
    // The kind chooses the resource only if the description is a resource one. Kind 8 with
    // description 1 gives 6 and "gold_icon"; with description 3, a monster, or 0, which was not
    // added, it gives 1 and no icon. Kind 3 has no resource of its own and falls back to 1 but
    // keeps the wood icon, so only the icon tells a real 1 from "no resource".
    const struct {
        int kind;
        int description;
        int resource;
        const char* icon;
    } cases[] = {
        {4, 1, 1, "wood_icon"},   {5, 1, 2, "iron_icon"},  {6, 2, 3, "food_icon"}, {7, 1, 4, "silver_icon"},
        {9, 2, 5, "stone_icon"},  {8, 1, 6, "gold_icon"},  {3, 1, 1, "wood_icon"}, {TileData::City, 0, 1, ""},
        {8, 3, 1, ""},            {8, 0, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.description));
        TileData tile;
        tile.setType(c.kind);
        tile.setResourceId(c.description);
        EXPECT_EQ(WorldController::getResourceType(tile), c.resource);
        EXPECT_EQ(WorldController::getSmallIcon(tile), c.icon);
    }
    emptyTablesAtTheEngineReset();
}

namespace {

// Gives each test a city at 10, 20 in kingdom 3, a controller that is already observing, and two
// records of what it does: the cross-server events in the order posted and the alerts shown.
class WorldControllerFollowUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setWorldServerId(3);
        GameUser::getInstance()->getVillage()->setX(10);
        GameUser::getInstance()->getVillage()->setY(20);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        for (const char* name : {"ui_world_before_cross_server_move_city", "ui_world_after_cross_server_move_city"}) {
            // The observer outlives this loop, so it captures its own copy of the name.
            const std::string event = name;
            center().addObserver(
                this, [this, event](const engine::Notice&) { posted.push_back(event); }, event);
        }
        ASSERT_NE(WorldController::getInstance(), nullptr);
    }
    void TearDown() override {
        alerts.detach();
        // The observers capture this fixture, which is destroyed after each test, so they have to
        // leave the centre here.
        center().removeAllObservers(this);
        GameUser::getInstance()->resetAllData();
    }

    // Each alert is recorded as one text, title/message/button, which is the form the expected
    // values below are written in.
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
    std::vector<std::string> posted;
};

}  // namespace

TEST_F(WorldControllerFollowUpTest, AMoveAnswerPutsTheCityOnItsTileAndKingdom) {
    // Coordinates count only as a pair: with x but no y, neither the city nor the kingdom changes,
    // although server_id 9 is given. The two cross-server events come only when the kingdom really
    // changes, so naming kingdom 3 again posts nothing. The be_teleport value chooses the alert
    // independently of the move: 2 alerts without coordinates, 3 stays silent.
    const struct {
        const char* what;
        engine::ValueMap answer;
        int x;
        int y;
        int kingdom;
        std::vector<std::string> posted;
        std::vector<std::string> alerts;
    } cases[] = {
        {"a move within the kingdom", {{"x", engine::Value(100)}, {"y", engine::Value(200)}}, 100, 200, 3, {}, {}},
        {"the same kingdom named", {{"x", engine::Value(4)}, {"y", engine::Value(6)}, {"server_id", engine::Value(3)}},
         4, 6, 3, {}, {}},
        {"into another kingdom",
         {{"x", engine::Value(4)}, {"y", engine::Value(6)}, {"server_id", engine::Value(9)}},
         4,
         6,
         9,
         {"ui_world_before_cross_server_move_city", "ui_world_after_cross_server_move_city"},
         {}},
        {"without y the city stays", {{"x", engine::Value(4)}, {"server_id", engine::Value(9)}}, 10, 20, 3, {}, {}},
        {"moved by the server", {{"x", engine::Value(1)}, {"y", engine::Value(3)}, {"be_teleport", engine::Value(1)}},
         1, 3, 3, {}, {"W500036/W500037/B100033"}},
        {"moved out of the kingdom city", {{"be_teleport", engine::Value(2)}}, 10, 20, 3, {},
         {"W500036/W40002/B100033"}},
        {"another reason", {{"be_teleport", engine::Value(3)}}, 10, 20, 3, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same place, since the one before may have moved the city or,
        // as with kingdom 9, changed the kingdom.
        GameUser::getInstance()->setWorldServerId(3);
        GameUser::getInstance()->getVillage()->setX(10);
        GameUser::getInstance()->getVillage()->setY(20);
        posted.clear();
        alerts.clear();
        // The case is const, so the event gets the address of a modifiable copy.
        engine::ValueMap answer = c.answer;
        center().postNotification("world_move_city_ok", &answer);
        EXPECT_EQ(GameUser::getInstance()->getVillage()->getX(), c.x);
        EXPECT_EQ(GameUser::getInstance()->getVillage()->getY(), c.y);
        EXPECT_EQ(GameUser::getInstance()->getWorldServerId(), c.kingdom);
        // Comparing whole vectors checks the order too: the "before" event has to come first.
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(alerts, c.alerts);
    }
    // An event without an answer is ignored. The last case left the city at 10, 20, so x still
    // reads 10.
    center().postNotification("world_move_city_ok");
    EXPECT_EQ(GameUser::getInstance()->getVillage()->getX(), 10);
}

TEST_F(WorldControllerFollowUpTest, AfterAReconnectionTheWorldIsForgottenAndAskedForAgain) {
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    // Both events must have the same effect, so each goes through the same steps.
    for (const char* event : {"app_did_auto_reconnect", "app_did_auto_retry"}) {
        SCOPED_TRACE(event);
        // The requests are counted and indexed from zero in each round, so those of the previous
        // event are dropped.
        transport.clear();
        engine::ValueMap tile{{"x", engine::Value(10)}, {"y", engine::Value(20)}, {"server_id", engine::Value(3)},
                              {"type", engine::Value(TileData::City)}};
        WorldDataManager::getInstance()->addTileDatas(
            {{"map_data", engine::Value(engine::ValueVector{engine::Value(tile)})}});
        // Makes sure the tile was really stored; otherwise the null after the event would prove
        // nothing.
        ASSERT_NE(WorldDataManager::getInstance()->getTileData(WorldPoint{10, 20, 3}), nullptr);
        center().postNotification(event);
        EXPECT_EQ(WorldDataManager::getInstance()->getTileData(WorldPoint{10, 20, 3}), nullptr);
        // The kingdom list, the own kingdom, the map blocks around the city,
        // then the bookmarks the reset emptied.
        ASSERT_EQ(transport.sent().size(), 4u);
        EXPECT_EQ(transport.sent()[0].getCommand(), "gsl");
        EXPECT_EQ(transport.sent()[1].getCommand(), "gki");
        EXPECT_EQ(transport.sent()[1].getParams().at("server_id").asInt(), 3);
        EXPECT_EQ(transport.sent()[2].getCommand(), "nlm");
        EXPECT_EQ(transport.sent()[3].getCommand(), "gumf");
        // Asks for the city's surroundings by hand and compares the parameters with those of the
        // automatic request, so the expected blocks need not be spelled out here.
        WorldManager::getInstance()->doGetMapData(WorldPoint{10, 20, 3});
        ASSERT_EQ(transport.sent().size(), 5u);
        EXPECT_EQ(transport.sent()[2].getParams(), transport.sent()[4].getParams());
    }
    useTransport.end();
}

// Where the map may go, what another kingdom shows and which actions it
// allows, and the refreshes of the own kingdom and the kingdom list after a
// login and a switch to the world map.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../Config/World/MapTables.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "Constants/LoadingConstants.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/World/TileData.h"
#include "KingdomList.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ZUBFileUtil.h"
#include "StageFixture.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int kOwn = 1;
constexpr int kOpened = 3;
constexpr int kClosed = 5;
constexpr int kOtherStatus = 7;
constexpr int kUnlisted = 9;
constexpr int kOtherOpened = 11;
// Listed as opened but without a cell of the layout.
constexpr int kEvenOpened = 2;
constexpr int64_t kNowMs = 1700000000000;

WorldCrossServerController& rules() { return *WorldCrossServerController::getInstance(); }

std::string text(const WorldPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// The global settings with only "production_mode" of the given value.
void useProductionMode(const std::string& mode) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string folder = files.getWritablePath() + "rules_settings/";
    ZUBFileUtil::createDirectory("rules_settings");
    ZUBFileUtil::createDirectory("rules_settings/config");
    std::ofstream(folder + "config/global_data.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        << "<key>production_mode</key><string>" << mode << "</string></dict></plist>";
    files.setSearchPaths({folder});
    GlobalData::purge();
}

class KingdomRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNowMs);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setTimeDiff(0);
        GameUser::getInstance()->setWorldServerId(kOwn);
        EventDataManager::getInstance()->resetAllData();
        kingdom_list::list({{kOpened, 1}, {kClosed, 0}, {kOtherStatus, 2}, {kOtherOpened, 1}, {kEvenOpened, 1}});
        useProductionMode("prod");
    }
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        EventDataManager::getInstance()->resetAllData();
        GlobalData::purge();
        engine::Clock::useSystemClock();
    }

    static void giveItem(int itemId, int count) {
        GameUser::getInstance()->addItem(
            ValueMap{{"id", itemId}, {"uid", "me"}, {"item_id", itemId}, {"item_nums", count}});
    }
    // The kingdom-event buff, running for the given seconds from now.
    static void kingdomEventBuff(int originalServer, int worldServer, int64_t secondsLeft) {
        EffectDataManager::getInstance()->addCityBuffData(
            ValueMap{{"id", 77},
                     {"buff_type", 12200},
                     {"starttime", static_cast<long long>(kNowMs / 1000 - 10)},
                     {"endtime", static_cast<long long>(kNowMs / 1000 + secondsLeft)},
                     {"data", ValueMap{{"original_world_server_id", originalServer}, {"world_server_id", worldServer}}}});
    }
    // A running kingdom-killing event on the kingdoms.
    static void killingEvent(const std::vector<int>& kingdoms) {
        ValueVector ids;
        for (int id : kingdoms) ids.emplace_back(id);
        EventDataManager::getInstance()->addEventInfoDatas(ValueVector{Value(ValueMap{
            {"type", 3},
            {"status", 3},
            {"endtime", static_cast<long long>(kNowMs / 1000 + 3600)},
            {"scores", ValueVector{Value(ValueMap{{"id", 1}, {"type", 12}})}},
            {"kingdoms", ids}})});
    }
};

TEST_F(KingdomRulesTest, TheMapGoesToOpenedKingdomsOutsideTestModeAndToAnyLaidOutOneInTestMode) {
    struct Case {
        WorldPoint tile;
        bool production;
        bool test;
    } cases[] = {
        {{10, 12, kOwn}, true, true},
        {{10, 12, kOpened}, true, true},
        {{10, 12, kClosed}, false, true},
        {{10, 12, kOtherStatus}, false, true},
        {{10, 12, kUnlisted}, false, true},
        // An opened kingdom needs no cell; test mode needs one.
        {{10, 12, kEvenOpened}, true, false},
        {{10, 12, 19603}, false, false},
        // Bounds and parity, each value floored.
        {{10, 11, kOpened}, false, false},
        {{10.9f, 12.2f, kOpened + 0.5f}, true, true},
        {{511, 1023, kOpened}, true, true},
        {{512, 0, kOpened}, false, false},
        {{0, 1024, kOpened}, false, false},
        {{-0.5f, 1, kOpened}, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(rules().canGoTo(c.tile), c.production) << "production " << text(c.tile);
    useProductionMode("test");
    for (const Case& c : cases) EXPECT_EQ(rules().canGoTo(c.tile), c.test) << "test " << text(c.tile);
}

TEST_F(KingdomRulesTest, OnlyOpenedKingdomsShowTheirKingdomCityBordersAndWarZone) {
    struct Case {
        int server;
        bool shown;
    } cases[] = {{kOwn, true}, {kOpened, true}, {kClosed, false}, {kOtherStatus, false}, {kUnlisted, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        const float s = static_cast<float>(c.server);
        EXPECT_EQ(rules().canShowKingdomCity({256, 512, s}), c.shown);
        EXPECT_EQ(rules().canShowBorder({0, 0, s}), c.shown);
        // The war-zone cell is hidden only where the kingdom is not shown.
        EXPECT_EQ(rules().shouldHideWarZoneArea({128, 448, s}), !c.shown);
        EXPECT_EQ(rules().shouldHideWarZoneArea({383.9f, 575.9f, s}), !c.shown);
        EXPECT_FALSE(rules().shouldHideWarZoneArea({127, 500, s}));
        EXPECT_FALSE(rules().shouldHideWarZoneArea({200, 576, s}));
    }
}

TEST_F(KingdomRulesTest, AnotherKingdomsEmptyTilesOpenByTheEventTheItemOrTheKingdomTheBuffRecords) {
    const WorldPoint opened{100, 100, kOpened};
    const WorldPoint otherOpened{100, 100, kOtherOpened};
    // Every tile of the own kingdom, war zone and kingdom city included.
    for (const WorldPoint& tile : {WorldPoint{256, 512, kOwn}, WorldPoint{0, 0, kOwn}, WorldPoint{250, 500, kOwn}}) {
        EXPECT_TRUE(rules().canShowEmptyWindow(tile)) << text(tile);
    }
    EXPECT_FALSE(rules().canShowEmptyWindow(opened));

    // A closed or unknown kingdom never, whatever the player holds.
    giveItem(1000012, 1);
    EXPECT_TRUE(rules().canShowEmptyWindow(opened));
    EXPECT_FALSE(rules().canShowEmptyWindow({100, 100, kClosed}));
    EXPECT_FALSE(rules().canShowEmptyWindow({100, 100, kUnlisted}));
    giveItem(1000012, 0);
    EXPECT_FALSE(rules().canShowEmptyWindow(opened));

    killingEvent({kOpened});
    EXPECT_TRUE(rules().canShowEmptyWindow(opened));
    EXPECT_FALSE(rules().canShowEmptyWindow(otherOpened));

    // While the buff runs only the kingdom recorded as original qualifies,
    // neither the event's target nor the item opens another one.
    giveItem(1000012, 1);
    kingdomEventBuff(kOtherOpened, kOpened, 60);
    EXPECT_TRUE(rules().canShowEmptyWindow(otherOpened));
    EXPECT_FALSE(rules().canShowEmptyWindow(opened));
    EXPECT_TRUE(rules().canShowEmptyWindow({5, 5, kOwn}));

    // Once it has run out, the event and the item count again.
    engine::Clock::advance(61 * 1000);
    EXPECT_TRUE(rules().canShowEmptyWindow(opened));
    EXPECT_TRUE(rules().canShowEmptyWindow(otherOpened));
}

TEST_F(KingdomRulesTest, TileActionsAreAllowedOnlyInTheOwnKingdom) {
    using ByTile = bool (WorldCrossServerController::*)(const WorldPoint&) const;
    using ById = bool (WorldCrossServerController::*)(int64_t) const;
    struct Action {
        const char* name;
        ByTile byTile;
        ById byId;
    } actions[] = {
        {"occupy resource", &WorldCrossServerController::canOccupyResource,
         &WorldCrossServerController::canOccupyResource},
        {"attack monster", &WorldCrossServerController::canAttackMonster, nullptr},
        {"scout", &WorldCrossServerController::canScout, &WorldCrossServerController::canScout},
        {"attack", &WorldCrossServerController::canAttack, &WorldCrossServerController::canAttack},
        {"reinforce", &WorldCrossServerController::canReinforce, &WorldCrossServerController::canReinforce},
        {"resource help", &WorldCrossServerController::canResourceHelp,
         &WorldCrossServerController::canResourceHelp},
        {"team rally", &WorldCrossServerController::canTeamRally, &WorldCrossServerController::canTeamRally},
    };
    const struct {
        WorldPoint tile;
        bool allowed;
    } tiles[] = {{{256, 512, kOwn}, true}, {{20, 30, kOwn}, true},       {{20, 30, kOpened}, false},
                 {{20, 30, kClosed}, false}, {{20, 30, kUnlisted}, false}};
    for (const Action& action : actions) {
        for (const auto& t : tiles) {
            SCOPED_TRACE(std::string(action.name) + " " + text(t.tile));
            EXPECT_EQ((rules().*action.byTile)(t.tile), t.allowed);
            if (action.byId != nullptr) { EXPECT_EQ((rules().*action.byId)(TileData::generateId(t.tile)), t.allowed); }
        }
    }
    // The player's city moved: the old kingdom is another one now.
    GameUser::getInstance()->setWorldServerId(kOpened);
    EXPECT_TRUE(rules().canScout(WorldPoint{20, 30, kOpened}));
    EXPECT_FALSE(rules().canScout(WorldPoint{20, 30, kOwn}));
}

// The map tables of kingdoms 1 and 3: tile (10, 20) (key 168138) forbidden
// in both, tile (250, 500) (key 104122) of kingdom 1 in the war zone.
class KingdomMoveRulesTest : public KingdomRulesTest {
protected:
    void SetUp() override {
        KingdomRulesTest::SetUp();
        ASSERT_TRUE(map_tables::load({{1, map_tables::kingdom(2, 3)}, {3, map_tables::kingdom(4, 4)}},
                                     {{2, {{168138, 12}}}, {3, {{104122, 31}}}, {4, {{168138, 12}}}},
                                     {
                                         {{"id", "12"}, {"key", "12"}, {"name", "Hill"}, {"type", "stop"}},
                                         {{"id", "31"}, {"key", "31"}, {"name", "Ruins"}, {"type", "neutral"}},
                                     }));
    }
};

TEST_F(KingdomMoveRulesTest, CityMovesAndCampsStopAtBordersZonesAndOtherKingdoms) {
    const struct {
        WorldPoint tile;
        bool move;          // canMoveCity without the item
        bool moveWithItem;  // with item 1000012, which opens other kingdoms
        bool occupy;        // canOccupySpace, with or without the item
    } cases[] = {
        {{100, 100, kOwn}, true, true, true},
        // Boundary lines.
        {{0, 100, kOwn}, false, false, false},
        {{511, 101, kOwn}, false, false, false},
        {{100, 0, kOwn}, false, false, false},
        {{101, 1023, kOwn}, false, false, false},
        // The kingdom-city zone, its corners included.
        {{256, 508, kOwn}, false, false, false},
        {{252, 512, kOwn}, false, false, false},
        {{254, 508, kOwn}, true, true, true},
        // A forbidden tile.
        {{10, 20, kOwn}, false, false, false},
        {{12, 20, kOwn}, true, true, true},
        // The war zone takes camps, not city moves.
        {{250, 500, kOwn}, true, true, false},
        // Another kingdom: moves only into an opened one that admits them,
        // and never onto its borders, forbidden tiles or kingdom city.
        {{100, 100, kOpened}, false, true, false},
        {{10, 20, kOpened}, false, false, false},
        {{0, 100, kOpened}, false, false, false},
        {{256, 512, kOpened}, false, false, false},
        {{100, 100, kClosed}, false, false, false},
        {{100, 100, kUnlisted}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.tile));
        giveItem(1000012, 0);
        EXPECT_EQ(rules().canMoveCity(c.tile), c.move);
        EXPECT_EQ(rules().canOccupySpace(c.tile), c.occupy);
        giveItem(1000012, 1);
        EXPECT_EQ(rules().canMoveCity(c.tile), c.moveWithItem);
        EXPECT_EQ(rules().canOccupySpace(c.tile), c.occupy);
    }
}

// The requests of the refreshes as they leave the client.
class KingdomRefreshTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setWorldServerId(kOpened);
        ASSERT_NE(WorldCrossServerController::getInstance(), nullptr);
    }
    void TearDown() override {
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
    }
    // The commands sent, "gki" with its kingdom.
    std::vector<std::string> sent() const {
        std::vector<std::string> commands;
        for (const SFSExtensionRequest& request : transport.sent()) {
            const ValueMap& params = request.getParams();
            const auto server = params.find("server_id");
            commands.push_back(request.getCommand() +
                               (server != params.end() ? " " + std::to_string(server->second.asInt()) : ""));
        }
        return commands;
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

using Commands = std::vector<std::string>;

TEST_F(KingdomRefreshTest, TheKingdomInfoFollowsOneSecondAndTheListTwoSecondsAfterLoginOrWorldSwitch) {
    for (const char* notification : {LOADING_USER_LOGIN_OK, UI_SWITCH_TO_WORLD_END_EVENT}) {
        SCOPED_TRACE(notification);
        transport.clear();
        engine::NotificationCenter::getInstance().postNotification(notification);
        step(0.5f);
        EXPECT_EQ(sent(), Commands{});
        step(0.5f);
        EXPECT_EQ(sent(), Commands{"gki 3"});
        step(0.5f);
        EXPECT_EQ(sent(), Commands{"gki 3"});
        step(0.5f);
        EXPECT_EQ(sent(), (Commands{"gki 3", "gsl"}));
        // Each only once.
        step(1.0f, 5);
        EXPECT_EQ(sent(), (Commands{"gki 3", "gsl"}));
    }
}

TEST_F(KingdomRefreshTest, ASecondTriggerWhileARefreshWaitsKeepsThatWaitAndAsksOnce) {
    engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_OK);
    step(0.75f);
    engine::NotificationCenter::getInstance().postNotification(UI_SWITCH_TO_WORLD_END_EVENT);
    // The city moved meanwhile: the request names the kingdom of its time.
    GameUser::getInstance()->setWorldServerId(kOwn);
    step(0.25f);
    EXPECT_EQ(sent(), Commands{"gki 1"});
    step(1.0f);
    EXPECT_EQ(sent(), (Commands{"gki 1", "gsl"}));
    step(1.0f, 3);
    EXPECT_EQ(sent(), (Commands{"gki 1", "gsl"}));
}

}  // namespace

// The zone rules of a kingdom: the kingdom city's zone and sprite zone by
// their rows, forbidden and war-zone tiles from the map table (the war zone
// always of the player's own kingdom), kings and their friends from the
// kingdom war data, the kingdom city's garrison, and which zone window opens.
#include "Controller/WorldController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Config/World/MapTables.h"
#include "Config/ConfigManager.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "../View/Main/PopupStage.h"
#include "KingdomList.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityDetailInfoWindow.h"
#include "View/World/Window/NewWorldWindow.h"
#include "View/World/Window/WorldKingdomCityInfoWindow.h"
#include "View/World/Window/WorldKingdomCityWindow.h"
#include "View/World/Window/WorldTeamRallyWindow.h"
#include "View/World/Window/WorldWarZoneInfoWindow.h"
#include "View/World/Window/WorldWarZoneWindow.h"
#include "base/Value.h"

namespace {

WorldPoint tileAt(float x, float y, float serverId) { return WorldPoint{x, y, serverId}; }

class WorldZonesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldDataManager::getInstance()->resetAllData();
        user()->setId("me");
        user()->setWorldServerId(1);
    }
    void TearDown() override { WorldDataManager::getInstance()->resetAllData(); }

    static GameUser* user() { return GameUser::getInstance(); }

    // The war data push of a kingdom.
    static void kingdom(int serverId, const std::string& king, const std::string& kingAlliance, int status = 2) {
        engine::ValueMap push{{"server_id", serverId}, {"status", status}};
        if (!king.empty()) push["kingdom_uid"] = king;
        if (!kingAlliance.empty()) push["alliance_id"] = kingAlliance;
        WorldDataManager::getInstance()->addKingdomWarData(push);
    }

    // A tile of that type with that garrison, as a map answer brings it.
    static void storeTile(const WorldPoint& at, int type, const engine::ValueVector& troops) {
        const engine::ValueMap tile{{"x", static_cast<int>(at.x)},
                                    {"y", static_cast<int>(at.y)},
                                    {"server_id", static_cast<int>(at.z)},
                                    {"type", type},
                                    {"kingdom_troops", troops}};
        WorldDataManager::getInstance()->addTileDatas(
            engine::ValueMap{{"map_data", engine::ValueVector{engine::Value(tile)}}});
    }
};

}  // namespace

// Every tile of equal parity around the kingdom city is in its zone exactly
// when it lies within 4 steps, in its sprite zone within 2.
TEST(WorldZonesGeometry, ZonesOfEqualParityTilesAreTheDiamondsAroundTheKingdomCity) {
    int zone = 0;
    int sprite = 0;
    for (int x = 240; x <= 272; ++x) {
        for (int y = 496; y <= 528; ++y) {
            if ((x - y) % 2 != 0) continue;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const int steps = std::abs(x - 256) + std::abs(y - 512);
            EXPECT_EQ(WorldController::isInKingdomCityZone(x, y), steps <= 4);
            EXPECT_EQ(WorldController::isInKingdomCitySpriteZone(x, y), steps <= 2);
            zone += WorldController::isInKingdomCityZone(x, y) ? 1 : 0;
            sprite += WorldController::isInKingdomCitySpriteZone(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(zone, 25);
    EXPECT_EQ(sprite, 9);
}

// The zones' edges, and tiles of unequal parity as the rows decide them.
TEST(WorldZonesGeometry, EdgesOfTheZonesAndTilesOfUnequalParity) {
    const struct {
        int x, y;
        bool zone, sprite;
    } cases[] = {
        {256, 508, true, false}, {252, 512, true, false}, {260, 512, true, false}, {256, 516, true, false},
        {254, 508, false, false}, {253, 509, false, false}, {251, 512, false, false}, {261, 512, false, false},
        {256, 507, false, false}, {256, 517, false, false}, {256, 514, true, true}, {256, 510, true, true},
        {254, 512, true, true},  {258, 512, true, true},  {253, 511, true, false}, {257, 509, true, false},
        // Unequal parity: the rows of the odd and even columns decide.
        {256, 509, true, false}, {255, 512, true, true}, {253, 512, true, false}, {252, 511, false, false},
        {254, 511, true, false}, {257, 512, true, true}, {256, 511, true, true}, {258, 511, true, false},
        {-256, 512, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(WorldController::isInKingdomCityZone(c.x, c.y), c.zone);
        EXPECT_EQ(WorldController::isInKingdomCitySpriteZone(c.x, c.y), c.sprite);
    }
    const WorldPoint city = WorldController::getKingdomCityTile(7);
    EXPECT_EQ(city.x, 256.0f);
    EXPECT_EQ(city.y, 512.0f);
    EXPECT_EQ(city.z, 7.0f);
}

namespace {

// Kingdom 1: area 2 everywhere, area 3 in the centre cell; kingdom 3: area 4
// everywhere. Tile (10, 20) has key 168138, tile (256, 512) key 128128.
class WorldZonesMapTest : public WorldZonesTest {
protected:
    void SetUp() override {
        WorldZonesTest::SetUp();
        // Kingdom 3 is open, so its war-zone cell shows its own areas.
        kingdom_list::list({{3, 1}});
        ASSERT_TRUE(map_tables::load(
            {{1, map_tables::kingdom(2, 3)}, {3, map_tables::kingdom(4, 4)}},
            {{2, {{168138, 12}}}, {3, {{128128, 31}}}, {4, {{168138, 31}, {128128, 12}}}},
            {
                {{"id", "3"}, {"key", "3"}, {"name", "Sand"}, {"type", "space"}, {"icon", "map_sand"}},
                {{"id", "12"}, {"key", "12"}, {"name", "Hill"}, {"type", "stop"}, {"icon", "map_hill"}},
                {{"id", "31"}, {"key", "31"}, {"name", "Ruins"}, {"type", "neutral"}, {"icon", "map_ruins"}},
            }));
    }
};

}  // namespace

// A forbidden tile is one of its own kingdom's map; the war zone is always
// that of the kingdom where the player's city stands.
TEST_F(WorldZonesMapTest, ForbiddenTilesOfTheTilesKingdomAndTheWarZoneOfThePlayersKingdom) {
    const struct {
        WorldPoint tile;
        bool forbidden;
    } forbidden[] = {
        {tileAt(10, 20, 1), true},   {tileAt(10, 20, 3), false},  {tileAt(256, 512, 3), true},
        {tileAt(256, 512, 1), false}, {tileAt(12, 20, 1), false}, {tileAt(10.9f, 20.7f, 1.5f), true},
        {tileAt(10, 20, 3.9f), false},      {tileAt(std::nanf(""), 20, 1), false},
        {tileAt(10, 20, 1e20f), false},
    };
    for (const auto& c : forbidden) {
        SCOPED_TRACE(std::to_string(c.tile.x) + "," + std::to_string(c.tile.y) + "," + std::to_string(c.tile.z));
        EXPECT_EQ(WorldController::isInForbiddenZone(c.tile), c.forbidden);
    }

    const struct {
        int ownKingdom, x, y;
        bool warZone;
    } warZone[] = {
        {1, 256, 512, true}, {1, 10, 20, false}, {1, 12, 20, false},
        {3, 256, 512, false}, {3, 10, 20, true}, {3, 12, 20, false},
    };
    for (const auto& c : warZone) {
        SCOPED_TRACE(std::to_string(c.ownKingdom) + ":" + std::to_string(c.x) + "," + std::to_string(c.y));
        user()->setWorldServerId(c.ownKingdom);
        EXPECT_EQ(WorldController::isInWarZone(c.x, c.y), c.warZone);
    }
}

// A king is king of his kingdom only, and never the king's friend; the
// friends are the other members of the king's alliance.
TEST_F(WorldZonesTest, KingsAndTheFriendsOfKings) {
    kingdom(1, "me", "a1");
    kingdom(3, "k3", "a1");
    kingdom(5, "k5", "a5");
    kingdom(7, "k7", "");
    kingdom(9, "", "");
    AllianceDataManager::getInstance()->setAllianceId("a1");
    EXPECT_TRUE(WorldController::isKing());
    EXPECT_TRUE(WorldController::isKing(1));
    EXPECT_FALSE(WorldController::isKing(3));
    EXPECT_FALSE(WorldController::isKing(11));
    // A king of his own kingdom is no friend of any king, his own included.
    for (int server : {1, 3, 5}) EXPECT_FALSE(WorldController::isFriendOfKing(server)) << server;

    const struct {
        const char* player;
        const char* alliance;
        int server;
        bool friendOfKing;
    } cases[] = {
        {"u1", "a1", 3, true},   {"u1", "a1", 1, true},  {"u1", "a1", 5, false}, {"u1", "a1", 11, false},
        {"u1", "a1", 7, false},  {"u1", "", 7, false},   {"u1", "", 3, false},   {"u1", "a5", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.player) + "/" + c.alliance + "/" + std::to_string(c.server));
        user()->setId(c.player);
        AllianceDataManager::getInstance()->setAllianceId(c.alliance);
        EXPECT_FALSE(WorldController::isKing());
        EXPECT_EQ(WorldController::isFriendOfKing(c.server), c.friendOfKing);
    }
    // A kingdom without a king has no king to be, not even for a player
    // whose id is not known yet.
    user()->setId("");
    EXPECT_FALSE(WorldController::isKing(9));
    user()->setWorldServerId(9);
    EXPECT_FALSE(WorldController::isKing());
}

// The garrison counts only on the kingdom city's own tile record.
TEST_F(WorldZonesTest, TheGarrisonOfTheKingdomCity) {
    const engine::ValueVector mine{engine::Value(engine::ValueMap{{"uid", "other"}}), engine::Value(7),
                                   engine::Value(engine::ValueMap{{"uid", "me"}})};
    const engine::ValueVector heroes{engine::Value(engine::ValueMap{{"uid", "other"}, {"hero_name", "Brand"}})};
    const engine::ValueVector plain{engine::Value(engine::ValueMap{{"uid", "other"}})};
    // Kingdoms have odd server ids.
    storeTile(WorldController::getKingdomCityTile(1), TileData::KingdomCity, mine);
    storeTile(WorldController::getKingdomCityTile(3), TileData::KingdomCity, heroes);
    storeTile(WorldController::getKingdomCityTile(5), TileData::City, heroes);
    storeTile(tileAt(258, 500, 1), TileData::City, mine);
    storeTile(WorldController::getKingdomCityTile(7), TileData::KingdomCity, plain);

    const struct {
        WorldPoint tile;
        bool troop;
    } troops[] = {
        {WorldController::getKingdomCityTile(1), true},
        {tileAt(256.7f, 512.2f, 1.9f), true},
        {WorldController::getKingdomCityTile(3), false},
        // Not the kingdom city, though its list names the player.
        {tileAt(258, 500, 1), false},
        {WorldController::getKingdomCityTile(9), false},
    };
    for (const auto& c : troops) {
        SCOPED_TRACE(std::to_string(c.tile.x) + "," + std::to_string(c.tile.y) + "," + std::to_string(c.tile.z));
        EXPECT_EQ(WorldController::hasTroopInKingdomCity(c.tile), c.troop);
    }
    const struct {
        int server;
        bool hero;
    } hero[] = {{1, false}, {3, true}, {5, false}, {7, false}, {9, false}};
    for (const auto& c : hero) EXPECT_EQ(WorldController::hasAnyHeroInKingdomCity(c.server), c.hero) << c.server;

    // A player without an id has no troop there, not even one without an id.
    storeTile(WorldController::getKingdomCityTile(11), TileData::KingdomCity,
              {engine::Value(engine::ValueMap{{"uid", ""}})});
    user()->setId("");
    EXPECT_FALSE(WorldController::hasTroopInKingdomCity(WorldController::getKingdomCityTile(11)));
}

namespace {

// The main scene's popup host with the world windows' layouts.
class WorldZonesWindowTest : public popup_test::PopupStage {
protected:
    void SetUp() override {
        popup_test::PopupStage::SetUp();
        useLayouts(true);
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(1);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    }
    void TearDown() override {
        alerts.detach();
        WorldDataManager::getInstance()->resetAllData();
        popup_test::PopupStage::TearDown();
    }
    void useLayouts(bool present) {
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + (present ? "/world_windows" : "/none"), fixtures()});
    }

    static WorldController* world() { return WorldController::getInstance(); }
    const std::vector<AbstractWindowWidget*>& stack() const { return popup->getWindows(); }
    template <typename W>
    W* top() const {
        return stack().empty() ? nullptr : dynamic_cast<W*>(stack().back());
    }
    static void kingdom(int serverId, int status) {
        WorldDataManager::getInstance()->addKingdomWarData(
            engine::ValueMap{{"server_id", serverId}, {"status", status}, {"kingdom_uid", "k"}});
    }

    AlertList alerts;
};

}  // namespace

// The kingdom-city window opens only on the kingdom city itself and only at
// peace or at war; elsewhere in the war the player is told why.
TEST_F(WorldZonesWindowTest, KingdomCityWindowOrTheWarAlertByZoneAndWarState) {
    kingdom(1, 2);  // peace
    kingdom(3, 3);  // war
    kingdom(5, 0);  // neither

    const struct {
        WorldPoint tile;
        bool window;
        bool alert;
    } cases[] = {
        {tileAt(256, 514, 1), true, false},  {tileAt(256, 516, 1), false, false}, {tileAt(10, 20, 1), false, false},
        {tileAt(256, 514, 3), true, false},  {tileAt(256, 516, 3), false, true},  {tileAt(10, 20, 3), false, true},
        {tileAt(256.9f, 514.5f, 3.2f), true, false}, {tileAt(256, 512, 5), false, false},
        {tileAt(256, 512, 9), false, false}, {tileAt(256, std::nanf(""), 3), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile.x) + "," + std::to_string(c.tile.y) + "," + std::to_string(c.tile.z));
        alerts.clear();
        const size_t before = stack().size();
        world()->showKingdomCityWindow(c.tile);
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        ASSERT_EQ(stack().size(), before + (c.window || c.alert ? 1 : 0));
        if (c.window) {
            auto* window = top<WorldKingdomCityWindow>();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->getTileId(), TileData::generateId(c.tile));
            EXPECT_EQ(window->getVec3().x, c.tile.x);
            EXPECT_EQ(window->getVec3().z, c.tile.z);
            EXPECT_EQ(window->getShownKingdom(), static_cast<int>(c.tile.z));
            EXPECT_EQ(window->getMaskOpacity(), 0.0f);
        }
        if (c.alert) {
            EXPECT_EQ(alerts[0].titleKey, "W500026");
            EXPECT_EQ(alerts[0].message, "W500027");
            EXPECT_EQ(alerts[0].buttonKey, "B100033");
            EXPECT_FALSE(alerts[0].action);
        }
    }
}

// The tile windows keep the tile they show (by the tile's id, or the tile of
// a given id) and clear their mask; the bookmark window edits a bookmark the
// tile has, else adds one; the detail window hangs from the top of the screen
// and lets touches through.
TEST_F(WorldZonesWindowTest, ZoneWindowsShowWithTheirTile) {
    const WorldPoint tile = tileAt(250, 504, 1);
    const int64_t id = TileData::generateId(tile);
    ASSERT_NE(id, 0);
    world()->showWarZoneWindow(tile);
    world()->showTeamRallyWindow(id);
    ASSERT_EQ(stack().size(), 2u);
    for (AbstractWindowWidget* shown : stack()) {
        auto* window = dynamic_cast<NewWorldWindow*>(shown);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTileId(), id);
        EXPECT_EQ(window->getVec3().x, 250.0f);
        EXPECT_EQ(window->getVec3().y, 504.0f);
        EXPECT_EQ(window->getVec3().z, 1.0f);
        EXPECT_EQ(window->getMaskOpacity(), 0.0f);
    }
    EXPECT_NE(dynamic_cast<WorldWarZoneWindow*>(stack()[0]), nullptr);
    EXPECT_NE(dynamic_cast<WorldTeamRallyWindow*>(stack()[1]), nullptr);

    world()->showWarZoneInfoWindow();
    ASSERT_NE(top<WorldWarZoneInfoWindow>(), nullptr);
    EXPECT_EQ(top<WorldWarZoneInfoWindow>()->getMaskOpacity(), 0.0f);
    world()->showKingdomCityInfoWindow();
    ASSERT_NE(top<WorldKingdomCityInfoWindow>(), nullptr);
    EXPECT_EQ(top<WorldKingdomCityInfoWindow>()->getMaskOpacity(), 0.0f);

    world()->showBookmarkWindow(tile);
    auto* add = top<WorldBookmarkWindow>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->getMode(), WorldBookmarkWindow::kModeAdd);
    EXPECT_EQ(add->getTileId(), id);
    EXPECT_EQ(add->getX(), 250);
    EXPECT_EQ(add->getY(), 504);
    EXPECT_EQ(add->getServerId(), 1);
    EXPECT_EQ(add->getMaskOpacity(), 0.0f);
    WorldDataManager::getInstance()->addTileMapBookmarks(engine::ValueMap{
        {"map_favorite", engine::ValueMap{{"bookmarks", engine::ValueVector{engine::Value(engine::ValueMap{
                                                            {"x", 250}, {"y", 504}, {"server_id", 1}, {"type", 1}})}}}}});
    world()->showBookmarkWindow(tile);
    ASSERT_NE(top<WorldBookmarkWindow>(), nullptr);
    EXPECT_NE(top<WorldBookmarkWindow>(), add);
    // Always an addition: saving a tile already bookmarked is refused there.
    EXPECT_EQ(top<WorldBookmarkWindow>()->getMode(), WorldBookmarkWindow::kModeAdd);

    world()->showKingdomCityDetailInfoWindow();
    auto* detail = top<WorldKingdomCityDetailInfoWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(detail->getPosition(), engine::Vec2(popup_test::kViewWidth / 2, popup_test::kViewHeight));
    EXPECT_TRUE(detail->isEnabled());
    EXPECT_TRUE(detail->isTouchEnabled());
    EXPECT_FALSE(detail->isSwallowTouches());
}

// Without their layouts no window can be made: nothing shows, nothing fails.
TEST_F(WorldZonesWindowTest, WindowsThatCannotBeMadeShowNothing) {
    useLayouts(false);
    kingdom(1, 3);
    const WorldPoint tile = tileAt(256, 512, 1);
    world()->showWarZoneWindow(tile);
    world()->showBookmarkWindow(tile);
    world()->showWarZoneInfoWindow();
    world()->showKingdomCityWindow(tile);
    world()->showKingdomCityInfoWindow();
    world()->showKingdomCityDetailInfoWindow();
    world()->showTeamRallyWindow(TileData::generateId(tile));
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(alerts.empty());
}

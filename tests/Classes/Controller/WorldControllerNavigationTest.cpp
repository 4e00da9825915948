// The world controller's march phases, the kingdom titles granted and taken
// back from a tile, the jump to the world map from any screen and the legacy
// tile ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "../View/Window/HostedWindowStage.h"
#include "../Config/OneTable.h"
#include "Config/ConfigController.h"
#include "Config/World/WorldConfigManager.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/MainScene.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "View/World/WorldMapLayer.h"
#include "base/Value.h"
#include "TransportStandIn.h"

namespace {

// Every field of the record, in order.
std::string textOf(const KingdomCityTitleInfo& info) {
    // Empty fields still leave their bars, so a missing value can't shift its neighbours: title 3,
    // order 0, no icon, name or description and kingdom 7 read "3|0||||7|".
    return std::to_string(info.titleId) + "|" + std::to_string(info.titleOrder) + "|" + info.titleIcon + "|" +
           info.titleName + "|" + info.titleDescription + "|" + std::to_string(info.serverId) + "|" + info.userId +
           "|" + info.nickname + "|" + info.allianceId + "|" + info.allianceName;
}

// Status 1 is a busy march and 0 an idle one. Only type and status are set, so a phase test that
// uses this helper depends on nothing else.
MarchQueue marchOf(int type, bool busy = true) {
    MarchQueue march;
    march.setMarchType(type);
    march.setStatus(busy ? 1 : 0);
    return march;
}

}  // namespace

// Each row gives the five answers for one march type. Departing and returning are never both true
// in a row, and recall is true only where departing is; types 15, 18 and 36 depart without being
// recallable.
TEST(WorldControllerNavigationTest, EachMarchTypeHasItsPhases) {
    const struct {
        int type;
        bool departing;
        bool recall;
        bool returning;
        bool window;
        bool follow;
    } cases[] = {
        // Scouts: recallable, followed by an open window but without one of their own.
        {6, true, true, false, false, true},
        {27, true, true, false, false, true},
        {9, false, false, true, false, true},
        // Attacks; a rally attack counts as attacking but may not come back.
        {1, true, true, false, true, true},
        {24, true, true, false, true, true},
        {18, true, false, false, true, true},
        {36, true, false, false, true, true},
        {7, false, false, true, true, true},
        // The return after a failed march: returning, no window, followed.
        {14, false, false, true, false, true},
        {3, true, true, false, true, true},
        {10, false, false, true, true, true},
        {22, true, true, false, true, true},
        {23, false, false, true, true, true},
        {11, true, true, false, true, true},
        {41, false, false, true, true, true},
        {26, false, false, true, true, true},
        // A rally member on the way to the rally, and the rally itself.
        {15, true, false, false, true, true},
        {16, false, false, false, false, false},
        // Camping, gathering on the tile, stationed help: no phase.
        {13, false, false, false, false, false},
        {5, false, false, false, false, false},
        {21, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const MarchQueue march = marchOf(c.type);
        EXPECT_EQ(WorldController::isDepaturing(march), c.departing);
        EXPECT_EQ(WorldController::canRecall(march), c.recall);
        EXPECT_EQ(WorldController::isReturning(march), c.returning);
        EXPECT_EQ(WorldController::canShowWindow(march), c.window);
        // This answer is wider than canShowWindow: each type with a window of its own is also
        // followed, while 6, 9, 14 and 27 are followed only.
        EXPECT_EQ(WorldController::canUpdateWindow(march), c.follow);
        // A march that is not busy has none of them.
        const MarchQueue idle = marchOf(c.type, false);
        // The same type with status 0 must fail all five checks, which shows that the status is
        // tested as well as the type.
        EXPECT_FALSE(WorldController::isDepaturing(idle));
        EXPECT_FALSE(WorldController::canRecall(idle));
        EXPECT_FALSE(WorldController::isReturning(idle));
        EXPECT_FALSE(WorldController::canShowWindow(idle));
        EXPECT_FALSE(WorldController::canUpdateWindow(idle));
    }
}

// The id is x + 2000 * y, so (3, 4) gives 3 + 8000 = 8003 and (511, 1023) gives 511 + 2046000 =
// 2046511. Reading x and y back works only while x stays below 2000: (2000, 0) would share its id
// with (0, 1). The case x = 1999 sits on that edge.
TEST(WorldControllerNavigationTest, LegacyTileIdsAreXPlusTwoThousandRows) {
    const struct {
        int x;
        int y;
        int id;
    } cases[] = {{3, 4, 8003}, {0, 0, 0}, {1999, 0, 1999}, {511, 1023, 2046511}};
    for (const auto& c : cases) {
        EXPECT_EQ(WorldController::getOldTileId(c.x, c.y), c.id);
        EXPECT_EQ(WorldController::getOldTileId(c.x, c.y), TileData::generateOldId(c.x, c.y));
        EXPECT_EQ(WorldController::getOldXById(c.id), c.x);
        EXPECT_EQ(WorldController::getOldYById(c.id), c.y);
    }
}

namespace {

// This directory joins the search paths in SetUp. The last title test leaves it out again so that
// the window layouts can't be found.
std::string worldFixtures() { return std::string(KC_TEST_FIXTURES) + "/world_windows"; }

// Tests store a city tile, let the controller open a window or the title list for it, and then
// read the requests that reached the recording transport.
class WorldControllerTitlesTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({alertFixtures(), worldFixtures(), fixtures()});
        // The player's kingdom is 4 while the stored cities belong to 7, so a server_id of 7 in a
        // request can only come from the tile and not from the player.
        GameUser::getInstance()->setWorldServerId(4);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // The manager is a singleton, so tiles and kingdom data left by an earlier test would
        // otherwise be found here. TearDown clears it again for the tests that follow.
        WorldDataManager::getInstance()->resetAllData();
        // Order 0 is no title to grant; the others are listed by order.
        ASSERT_TRUE(one_table::loadKingdomTitles(
            {{{"id", "1"}, {"order", "0"}, {"name", "king"}},
             {{"id", "3"}, {"order", "2"}, {"name", "duke"}, {"icon", "duke.png"}, {"description", "duke_desc"}},
             {{"id", "5"}, {"order", "1"}, {"name", "chef"}}}));
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
        HostedWindowStage::TearDown();
    }

    // A city of kingdom 7 held by lord-5, with that kingdom title.
    static int64_t storeCity(int x, int title) {
        // Row 20 and kingdom 7 are fixed, so x alone tells the cities apart. A title of 0 means
        // the occupant holds none.
        engine::ValueMap tile{{"x", engine::Value(x)},
                              {"y", engine::Value(20)},
                              {"server_id", engine::Value(7)},
                              {"type", engine::Value(TileData::City)},
                              {"occupied", engine::Value("lord-5")},
                              {"occupied_name", engine::Value("Ada")},
                              {"occupied_alliance", engine::Value("a9")},
                              {"alliance_short_name", engine::Value("AX")},
                              {"kingdom_title", engine::Value(title)}};
        // The tile goes in through the manager's own map_data input rather than a setter, so its
        // fields are read under the same keys as any other tile data passed that way.
        WorldDataManager::getInstance()->addTileDatas(
            {{"map_data", engine::Value(engine::ValueVector{engine::Value(tile)})}});
        // The id is built from the same three coordinates as the tile, which lets callers look the
        // city up. The cast is needed because braces don't allow an int variable to narrow to
        // float.
        return TileData::generateId(WorldPoint{static_cast<float>(x), 20, 7});
    }
    // Gives null both for an empty stack and for a topmost window of another type, so a non-null
    // result proves that the wanted window is open and on top.
    template <typename Window>
    Window* top() {
        return stack().empty() ? nullptr : dynamic_cast<Window*>(stack().back());
    }

    RecordingPlatformClient transport;
    static WorldController& controller() { return *WorldController::getInstance(); }
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(WorldControllerTitlesTest, AHeldTitleOpensTheRevokeWindowWhoseYesTakesItBack) {
    const int64_t city = storeCity(10, 3);
    // The tile's title decides which way the controller goes, so the test first makes sure that
    // title 3 was really stored.
    ASSERT_EQ(WorldDataManager::getInstance()->getTileData(city)->getKingdomTitle(), 3);
    controller().showGrantOrRevokeTitle(city);
    auto* window = top<WorldRevokeKingdomTitleWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getMaskOpacity(), 0);
    // The occupant with his title; the table's texts are not read for him.
    EXPECT_EQ(textOf(window->getTitleInfo()), "3|0||||7|lord-5|Ada|a9|AX");
    // A server id of 0 shows that the title list was not set to kingdom 7: a held title leads
    // straight to the revoke window.
    EXPECT_EQ(scene->getWorldKingdomTitleLayer()->getServerId(), 0);

    window->confirm();
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "ukt");
    EXPECT_EQ(transport.sent()[0].getParams().at("server_id").asInt(), 7);
    EXPECT_EQ(transport.sent()[0].getParams().at("target_uid").asString(), "lord-5");
    // The request is already recorded when confirm returns, but the window is checked only after a
    // frame has passed.
    step();
    EXPECT_EQ(top<WorldRevokeKingdomTitleWindow>(), nullptr);
}

TEST_F(WorldControllerTitlesTest, WithoutATitleTheKingdomsTitleListGrantsOneToTheOccupant) {
    const int64_t city = storeCity(12, 0);
    controller().showGrantOrRevokeTitle(city);
    // The title list is a UI layer of the main scene and not a popup, so the window stack stays
    // empty while hasUILayers turns true.
    EXPECT_TRUE(stack().empty());
    WorldKingdomTitleLayer* list = scene->getWorldKingdomTitleLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(scene->hasUILayers());
    EXPECT_EQ(list->getServerId(), 7);
    // The list keeps the occupant as the one to receive a title; choosing a title later joins the
    // two records.
    EXPECT_EQ(list->getTitleInfo().userId, "lord-5");
    // It asks for the kingdom's information; its push rebuilds the list.
    ASSERT_EQ(transport.sent().size(), 1u);
    EXPECT_EQ(transport.sent()[0].getCommand(), "gki");
    EXPECT_EQ(transport.sent()[0].getParams().at("server_id").asInt(), 7);
    EXPECT_TRUE(list->getTitles().empty());

    // Only title 5 has a holder in this push. Title 3 is absent from it and must still be listed,
    // with its holder fields empty.
    engine::ValueMap push{{"server_id", engine::Value(7)},
                          {"kingdom_title_list", engine::Value(engine::ValueVector{engine::Value(engine::ValueMap{
                                                     {"kingdom_title", engine::Value(5)},
                                                     {"uid", engine::Value("lord-2")},
                                                     {"nickname", engine::Value("Bo")},
                                                     {"alliance_shortname", engine::Value("BB")}})})}};
    // Storing the data doesn't fill the list by itself: it is still empty after the event for
    // kingdom 8 and is rebuilt only by the event that carries server_id 7.
    WorldDataManager::getInstance()->addKingdomWarData(push);
    // Another kingdom's information leaves the list alone.
    engine::ValueMap other{{"server_id", engine::Value(8)}};
    post("ui_world_kingdom_war_updated", &other);
    EXPECT_TRUE(list->getTitles().empty());
    post("ui_world_kingdom_war_updated", &push);
    // Three table rows give two entries: the row of order 0 is dropped, and order 1 (title 5)
    // comes before order 2 (title 3), whatever the row order. The alliance_shortname of the push
    // lands in allianceName, while allianceId stays empty.
    ASSERT_EQ(list->getTitles().size(), 2u);
    EXPECT_EQ(textOf(list->getTitles()[0]), "5|1||chef||7|lord-2|Bo||BB");
    EXPECT_EQ(textOf(list->getTitles()[1]), "3|2|duke.png|duke|duke_desc|7||||");

    // The argument is an index from 0 and not a title id. With two entries, 2 is just past the end
    // and opens nothing, while 1 picks title 3.
    list->chooseTitle(2);
    EXPECT_TRUE(stack().empty());
    list->chooseTitle(1);
    auto* grant = top<WorldGrantKingdomTitleWindow>();
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->getMaskOpacity(), 0);
    // The title as listed, with its holder (none), and the occupant with the
    // title's table fields copied in.
    EXPECT_EQ(textOf(grant->getChosenTitle()), "3|2|duke.png|duke|duke_desc|7||||");
    EXPECT_EQ(textOf(grant->getTarget()), "3|2|duke.png|duke|duke_desc|7|lord-5|Ada|a9|AX");

    grant->confirm();
    // The first request is still the "gki" sent when the list opened, so the grant is the second
    // one, at index 1.
    ASSERT_EQ(transport.sent().size(), 2u);
    EXPECT_EQ(transport.sent()[1].getCommand(), "skt");
    EXPECT_EQ(transport.sent()[1].getParams().at("server_id").asInt(), 7);
    EXPECT_EQ(transport.sent()[1].getParams().at("target_uid").asString(), "lord-5");
    EXPECT_EQ(transport.sent()[1].getParams().at("kingdom_title").asInt(), 3);
}

TEST_F(WorldControllerTitlesTest, NothingOpensForAMissingTileOrWindowLayout) {
    // No tile was stored at (30, 20), so the controller stops before it shows the list or asks for
    // the kingdom's information.
    controller().showGrantOrRevokeTitle(TileData::generateId(WorldPoint{30, 20, 7}));
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_TRUE(transport.sent().empty());
    engine::FileUtils::getInstance().setSearchPaths({alertFixtures()});
    // Title 3 takes the revoke path. The grant window is called directly on the next line, because
    // a city without a title would only show the list.
    controller().showGrantOrRevokeTitle(storeCity(14, 3));
    controller().showGrantTitleWindow(KingdomCityTitleInfo(), KingdomCityTitleInfo());
    EXPECT_TRUE(stack().empty());
}

namespace {

// Exact comparison of the coordinates is fine here, since small whole numbers have exact float
// values.
bool sameTile(const WorldPoint& a, const WorldPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

class WorldControllerJumpTest : public popup_test::PopupStage {
protected:
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        popup_test::PopupStage::TearDown();
    }
    static WorldController& controller() { return *WorldController::getInstance(); }
};

}  // namespace

TEST_F(WorldControllerJumpTest, FromTheCityTheScreensCloseFirstAndTheMapFollows) {
    scene->showWorldKingdomTitleLayer();
    ASSERT_TRUE(scene->hasUILayers());
    ASSERT_EQ(scene->getSceneMode(), MainScene::City);
    // The call only schedules the jump. The first frame closes the layers and leaves the scene in
    // the city, and the switch to the world comes later still: not yet after a further 0.05, but
    // done after the steps of 0.06.
    controller().goToWorldMapFromUI(WorldPoint{100, 200, 4});
    // Nothing before the next frame.
    EXPECT_TRUE(scene->hasUILayers());
    step();
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    step(0.05f);
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    step(0.06f, 2);
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    WorldMapLayer* map = scene->getWorldMapLayer();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->hasTarget());
    EXPECT_TRUE(sameTile(map->getTarget(), WorldPoint{100, 200, 4}));
}

TEST_F(WorldControllerJumpTest, OnTheWorldMapItMovesOnTheNextFrame) {
    scene->switchToWorldMode();
    ASSERT_EQ(scene->getSceneMode(), MainScene::World);
    WorldMapLayer* map = scene->getWorldMapLayer();
    ASSERT_NE(map, nullptr);
    scene->showWorldKingdomTitleLayer();
    controller().goToWorldMapFromUI(WorldPoint{30, 40, 2});
    // The map may already have a target of its own after the switch, so the check is only that it
    // isn't the new tile yet. hasTarget comes first so that getTarget isn't read without one.
    EXPECT_FALSE(map->hasTarget() && sameTile(map->getTarget(), WorldPoint{30, 40, 2}));
    // One frame does everything here, both closing the layer and moving the map, because no scene
    // switch has to follow as it does from the city.
    step();
    EXPECT_TRUE(sameTile(map->getTarget(), WorldPoint{30, 40, 2}));
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
}

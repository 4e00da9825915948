// Kingdom titles on the whole road: granted
// from a city's tile through the title list and the grant window, and taken
// back through the revoke window, answered or refused by the scripted game
// server. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Classes/Config/OneTable.h"
#include "Config/ConfigController.h"
#include "Config/World/WorldConfigManager.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Fixture for a logged-in player on the main scene, with a two-row title table and a city stored
// by hand. The helpers store the tile, let WorldController pick the window from it, and confirm.
// They return without waiting for the server's answer, so a test has to pump until the matching
// post arrives before it looks at holderOf.
class WorldTitlesRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-world-titles-1");
        openView("world-titles-road");
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        // The store is reached through getInstance() and not owned by the fixture, so tiles or
        // titles left by an earlier test would otherwise still be there. It is emptied before the
        // login, whose answers may fill it again.
        WorldDataManager::getInstance()->resetAllData();
        // A failed ASSERT inside a helper only returns from that helper; the wrapper makes SetUp
        // stop here as well.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("world_follow_up/titles.json"))));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
        // The kingdom windows' layouts of the controller tests.
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/../../../Classes/fixtures/world_windows/"});
        // The order runs against the ids: title 5 has order 1 and title 3 has order 2, so the list
        // shows 5 at index 0 and 3 at index 1. grantFromTheTile relies on that.
        ASSERT_TRUE(one_table::loadKingdomTitles(
            {{{"id", "3"}, {"order", "2"}, {"name", "duke"}}, {{"id", "5"}, {"order", "1"}, {"name", "chef"}}}));
    }
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Lord-5's city in the player's kingdom 3, as a map answer brings it.
    static int64_t storeCity(int title) {
        WorldDataManager::getInstance()->addTileDatas(
            {{"map_data", Value(engine::ValueVector{Value(ValueMap{{"x", Value(40)},
                                                                   {"y", Value(60)},
                                                                   {"server_id", Value(3)},
                                                                   {"type", Value(TileData::City)},
                                                                   {"occupied", Value("lord-5")},
                                                                   {"occupied_name", Value("Ada")},
                                                                   {"kingdom_title", Value(title)}})})}});
        // The id is computed from the position, so 40, 60 and 3 must stay equal to the x, y and
        // server_id stored above.
        return TileData::generateId(WorldPoint{40, 60, 3});
    }
    template <typename Window>
    Window* top() {
        // Gives null both when no window is open and when the last one is of another type, so
        // callers assert on the result before using it.
        const auto& windows = popup->getWindows();
        return windows.empty() ? nullptr : dynamic_cast<Window*>(windows.back());
    }
    // The holder of the title in kingdom 3, "" for none.
    static std::string holderOf(int title) {
        const std::shared_ptr<KingdomWarData> kingdom = WorldDataManager::getInstance()->getKingdomWarData(3);
        // A text of its own, so that expecting "" for a vacant title fails if the kingdom was
        // never loaded.
        if (!kingdom) return "<no kingdom>";
        const auto found = kingdom->getTitles().find(title);
        return found != kingdom->getTitles().end() ? found->second->uid : "";
    }
    // Grants title 3 to lord-5 from the city's tile; the title list first
    // waits for the kingdom's information.
    void grantFromTheTile() {
        // A city with title 0 holds none, which leads to the title list; revokeFromTheTile stores
        // title 3 and the same call opens the revoke window.
        WorldController::getInstance()->showGrantOrRevokeTitle(storeCity(0));
        WorldKingdomTitleLayer* list = scene->getWorldKingdomTitleLayer();
        ASSERT_NE(list, nullptr);
        // Two entries, one for each row loaded in SetUp. The list exists before it is filled, so
        // choosing a row any earlier would find nothing.
        ASSERT_TRUE(pumpUntil([&] { return list->getTitles().size() == 2; })) << HostControl::posted();
        EXPECT_EQ(list->getTitles()[0].titleId, 5);
        EXPECT_EQ(list->getTitles()[0].nickname, "Bo");
        // This is a row index and not a title id: row 1 is title 3.
        list->chooseTitle(1);
        auto* grant = top<WorldGrantKingdomTitleWindow>();
        ASSERT_NE(grant, nullptr);
        EXPECT_EQ(grant->getTarget().userId, "lord-5");
        grant->confirm();
    }
    void revokeFromTheTile() {
        WorldController::getInstance()->showGrantOrRevokeTitle(storeCity(3));
        auto* revoke = top<WorldRevokeKingdomTitleWindow>();
        ASSERT_NE(revoke, nullptr);
        EXPECT_EQ(revoke->getTitleInfo().userId, "lord-5");
        revoke->confirm();
    }
};

}  // namespace

TEST_F(WorldTitlesRoadTest, ATitleIsGrantedFromTheTileAndTakenBack) {
    road::GlPosts posts({"ui_set_kingdom_title_ok", "ui_unset_kingdom_title_ok", "logic_error_message"});
    ASSERT_NO_FATAL_FAILURE(grantFromTheTile());
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_set_kingdom_title_ok"); })) << HostControl::posted();
    ASSERT_EQ(received("gki").size(), 1u);
    EXPECT_EQ(received("gki")[0].at("server_id").asInt(), 3);
    // The whole message is compared, so an extra or missing field fails as well as a wrong value.
    EXPECT_EQ(road::sortedText(received("skt").at(0)),
              road::sortedText(ValueMap{{"server_id", 3}, {"target_uid", "lord-5"}, {"kingdom_title", 3}}));
    EXPECT_EQ(holderOf(3), "lord-5");
    // Title 5 had a holder before the grant, and giving out title 3 must not disturb it.
    EXPECT_EQ(holderOf(5), "lord-2");

    ASSERT_NO_FATAL_FAILURE(revokeFromTheTile());
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_unset_kingdom_title_ok"); })) << HostControl::posted();
    // The revocation names the kingdom and the player but not the title.
    EXPECT_EQ(road::sortedText(received("ukt").at(0)),
              road::sortedText(ValueMap{{"server_id", 3}, {"target_uid", "lord-5"}}));
    EXPECT_EQ(holderOf(3), "");
    EXPECT_EQ(holderOf(5), "lord-2");
    EXPECT_FALSE(posts.has("logic_error_message"));
}

TEST_F(WorldTitlesRoadTest, RefusedGrantsAndRevocationsLeaveTheTitlesAsTheyWere) {
    road::GlPosts posts({"ui_set_kingdom_title_ok", "ui_unset_kingdom_title_ok", "logic_error_message"});
    ASSERT_NO_FATAL_FAILURE(grantFromTheTile());
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_set_kingdom_title_ok"); })) << HostControl::posted();

    host::Scenario refusing;
    std::string error;
    ASSERT_TRUE(refusing.loadText(road::withJoinZoneAnswer(road::fixture("world_follow_up/refusing.json")), error))
        << error;
    // Swapped in after the first grant succeeded and without a new login, so title 3 has a holder
    // when the refusals begin.
    server_.setScenario(refusing);
    ASSERT_NO_FATAL_FAILURE(revokeFromTheTile());
    // Posts are counted from the start of the test: the refused revocation makes one error, the
    // refused grant below the second.
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 1; })) << HostControl::posted();
    EXPECT_EQ(received("ukt").size(), 1u);
    EXPECT_EQ(holderOf(3), "lord-5");

    // A second grant of the same title to another player, refused.
    KingdomCityTitleInfo entry;
    entry.titleId = 3;
    entry.serverId = 3;
    entry.userId = "lord-5";
    // Copied from the present holder's entry, so only the user differs: same title, same kingdom.
    KingdomCityTitleInfo target = entry;
    target.userId = "lord-6";
    WorldController::getInstance()->showGrantTitleWindow(entry, target);
    auto* grant = top<WorldGrantKingdomTitleWindow>();
    ASSERT_NE(grant, nullptr);
    grant->confirm();
    ASSERT_TRUE(pumpUntil([&] { return posts.count("logic_error_message") == 2; })) << HostControl::posted();
    // The accepted grant was the first "skt", so the refused one is at index 1.
    EXPECT_EQ(received("skt").size(), 2u);
    EXPECT_EQ(received("skt")[1].at("target_uid").asString(), "lord-6");
    EXPECT_EQ(holderOf(3), "lord-5");
    // The one success is the grant at the start; the refused one must not add another.
    EXPECT_EQ(posts.count("ui_set_kingdom_title_ok"), 1);
    EXPECT_FALSE(posts.has("ui_unset_kingdom_title_ok"));
}

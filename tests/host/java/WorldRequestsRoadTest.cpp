// The world's requests on the whole road: marches, the monster attack, the
// recall by tile and the city move go to the scripted game server with their
// codes and parameters, and the answers and pushes that come back (battles,
// another city's move, the kingdom's information, titles and list, the
// bookmarks) change the stores and post their notifications and events; a
// march without an idle queue and the bookmark changes the server refuses
// change nothing there. The test thread plays both the worker pump and the
// GL thread.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "base/Value.h"
#include "core/Director.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadStage.h"
#include "WorldRoadFixtures.h"

namespace {

using engine::ValueMap;

// The fixture puts the player on the scripted world scenario before each test. A test then calls
// WorldManager or the store, pumps until the server's record or a posted notification shows the
// result, and compares requests as whole maps or key by key.
class WorldRequestsRoadTest : public road::RoadStage {
protected:
    // The world store is emptied before the login, so a reset cannot wipe what the login brings.
    // The login counts as done once soldier kind 1002 is in the barracks, because the marches
    // below draw on it. The helper is wrapped in ASSERT_NO_FATAL_FAILURE since a fatal assertion
    // inside it would otherwise end only the helper and let the set-up run on.
    void SetUp() override {
        startAccount("road-world-requests-1");
        openView("world-road");
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("world_requests/world.json"), {}, [] {
            return GameUser::getInstance()->getBarrackData(1002) != nullptr;
        }));
        // This scene is the parent of the widgets that row() builds, so it has to exist before a
        // test body asks for one.
        stage = engine::Scene::create();
        engine::Director::getInstance().runWithScene(stage);
        engine::Director::getInstance().step(0.02f);
    }
    // Both stores are process-wide singletons, so whatever a test leaves in them would be there
    // for the next one.
    void TearDown() override {
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // A troop row of the march setup: the soldier id and the count typed.
    engine::Widget* row(int soldierId, const std::string& typed) {
        // A march receives nothing but the widget, so both facts must be readable from it: the
        // soldier id is its data index and the count is the text of its named child field, still
        // as typed, with separators or a sign.
        engine::Widget* widget = engine::Widget::create();
        widget->setDataIndex(soldierId);
        engine::TextField* field = engine::TextField::create();
        field->setName("TextField_21");
        field->setString(typed);
        widget->addChild(field);
        // Nothing takes a row off the stage again. Rows of earlier marches stay there without
        // harm, because each call passes its own list of widgets.
        stage->addChild(widget);
        return widget;
    }
    // Waits until the server has recorded that many requests of the code.
    void syncWith(const std::string& code, std::size_t count) {
        // The count is the total for that code since the test began, not an increment: after one
        // march, the next one waits for 2. Equality also makes the wait fail when a surplus
        // request is already recorded.
        ASSERT_TRUE(pumpUntil([&] { return received(code).size() == count; })) << HostControl::posted();
    }

    engine::Scene* stage = nullptr;
};

}  // namespace

TEST_F(WorldRequestsRoadTest, MarchesReachTheServerAndTheBattlePushesThatFollowReachTheMap) {
    // The recorder is in place before the march goes out, so no post caused by the answer can come
    // too early for it.
    road::GlPosts posts({"world_push_battle_animation", "world_battle_info_ok", "ui_info_event", "ui_sound_event",
                         "ui_error_message"});
    WorldManager* world = WorldManager::getInstance();
    // 1,200 typed where 50 are at home; of the other kind a negative count,
    // left out, then 30.
    const int queue = world->doMarch(33, 44, 1, {row(1001, "1,200"), row(1002, "-4"), row(1002, "30")}, true);
    // The return value is the id of the queue that takes the march; the refusal further down
    // returns 0 instead.
    EXPECT_EQ(queue, 51);
    ASSERT_NO_FATAL_FAILURE(syncWith("m", 1));
    const ValueMap sent = received("m").at(0);
    // Comparing the whole map catches a surplus key as well as a missing one. The counts tell how
    // the text was read: "1,200" becomes 1200 and is cut to the 50 at home, where a parse ending
    // at the comma would send 1. For 1002 the -4 is skipped, so 30 goes out and not the sum 26.
    EXPECT_EQ(road::sortedText(sent), road::sortedText(ValueMap{{"queueid", 51},
                                                                {"march_type", 1},
                                                                {"endX", 33},
                                                                {"endY", 44},
                                                                {"to_server", 1},
                                                                {"general", true},
                                                                {"march_content", ValueMap{{"1001", 50}, {"1002", 30}}}}));
    // This waits for the later of the two battle posts, so the animation's post can be read right
    // after it without a wait of its own.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("world_battle_info_ok"); })) << HostControl::posted();
    ASSERT_TRUE(posts.last("world_push_battle_animation") != nullptr);
    EXPECT_EQ(posts.last("world_push_battle_animation")->at("to_x").asInt(), 33);
    EXPECT_EQ(posts.last("world_battle_info_ok")->at("contents").asString(), "won");
    // The sound event gets its own wait, as it may come on a later frame than the battle
    // information.
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_sound_event") == 1; }));
    EXPECT_EQ(posts.last("ui_sound_event")->at("name").asString(), "world_push_battle_animation");

    // A full attack on a monster of the map.
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{engine::Value(
                          ValueMap{{"x", 71}, {"y", 93}, {"server_id", 1}, {"type", TileData::Monster}})}}});
    // The attack is given only this id, so the tile has to be in the store first.
    const int64_t monster = TileData::generateId({71, 93, 1});
    world->doFullAttackMonster(monster);
    ASSERT_NO_FATAL_FAILURE(syncWith("m", 2));
    const ValueMap attack = received("m").at(1);
    EXPECT_EQ(attack.at("march_type").asInt(), 24);
    // A full attack is marked by -1 rounds, while the single attack at the end of the last test
    // sends 1. No rows are passed here, so the troop map is present but empty.
    EXPECT_EQ(attack.at("attack_monster_round").asInt(), -1);
    EXPECT_TRUE(attack.at("march_content").asValueMap().empty());

    // Without an idle queue: the message, and nothing reaches the server.
    GameUser::getInstance()->addMarchQueue({{"id", 51}, {"uid", "lord-9"}, {"status", 1}});
    // The record added above reuses id 51 with status 1, which makes the queue busy and leaves no
    // idle one for either call.
    EXPECT_EQ(world->doMarch(33, 44, 1, {row(1002, "30")}, true), 0);
    world->doAttackMonster(monster);
    // Both messages are counted without pumping, so each refusal has to post during the call
    // itself.
    ASSERT_EQ(posts.count("ui_error_message"), 2);
    EXPECT_EQ(posts.last("ui_error_message")->at("text").asString(), "W101001");
    // The list request serves as a marker. It is sent after the two refused marches, so once the
    // server has recorded it, a march sent by mistake would have been recorded too, and the total
    // of 2 proves that none went.
    world->doGetServerList();
    ASSERT_NO_FATAL_FAILURE(syncWith("gsl", 1));
    EXPECT_EQ(received("m").size(), 2u);
}

TEST_F(WorldRequestsRoadTest, TheCityMoveAndTheRecallByTileAreAnsweredAndAnotherCitysMoveFollows) {
    road::GlPosts posts({"world_move_city_ok", "world_other_move_city_ok", "ui_info_event", "ui_sound_event",
                         "ui_march_queue_recall_updated"});
    WorldManager* world = WorldManager::getInstance();
    world->doMoveCity(120, 240, 1, 200001, false);
    // Waiting for the other city's move, which follows the answer to the player's own, means both
    // posts exist when they are read below. Reading a post that never came would go through a null
    // pointer.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("world_other_move_city_ok"); })) << HostControl::posted();
    EXPECT_EQ(road::sortedText(received("mm").at(0)),
              road::sortedText(ValueMap{{"x", 120}, {"y", 240}, {"server_id", 1}, {"itemid", 200001},
                                        {"purchase", false}}));
    EXPECT_EQ(posts.last("world_move_city_ok")->at("item_id").asInt(), 200001);
    EXPECT_EQ(posts.last("world_other_move_city_ok")->at("uid").asString(), "lord-7");
    // The move's item events and its own, then the other city's info event.
    ASSERT_TRUE(pumpUntil([&] { return posts.count("ui_info_event") == 3; })) << HostControl::posted();
    EXPECT_EQ(posts.count("ui_sound_event"), 2);

    // Only the tile is given; the manager has to find the march queue that belongs to it, here 52,
    // and send that id.
    world->doMarchRecall(WorldPoint{40, 60, 1});
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_march_queue_recall_updated"); })) << HostControl::posted();
    EXPECT_EQ(received("rt").at(0).at("queueid").asInt(), 52);
    // The type is read from the stored queue, which shows that the answer changed the store and
    // did not merely cause a post.
    EXPECT_EQ(GameUser::getInstance()->getMarchQueue(52)->getMarchType(), 10);
}

TEST_F(WorldRequestsRoadTest, KingdomAndBookmarkAnswersFillTheStoreAndRefusedChangesAreUndone) {
    road::GlPosts posts({"ui_world_kingdom_war_updated", "ui_set_kingdom_title_ok", "ui_get_server_list_ok",
                         "ui_get_world_map_favorite_ok", "ui_set_world_map_favorite_ok", "logic_error_message"});
    WorldManager* world = WorldManager::getInstance();
    WorldDataManager* store = WorldDataManager::getInstance();

    world->doGetServerList();
    world->doGetKingdomInfo(1);
    // Two requests are out at once. The wait is for the second one's post, and the list's post is
    // then expected to be there already, since the server answers in order.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_world_kingdom_war_updated"); })) << HostControl::posted();
    EXPECT_TRUE(posts.has("ui_get_server_list_ok"));
    ASSERT_NE(store->getWorldServerData(2), nullptr);
    ASSERT_NE(store->getKingdomWarData(1), nullptr);
    EXPECT_TRUE(store->getKingdomWarData(1)->isWar());
    EXPECT_EQ(store->getKingdomWarData(1)->getTitles().size(), 1u);

    world->doSetKingdomTitle(1, "lord-3", 5);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_set_kingdom_title_ok"); })) << HostControl::posted();
    // Titles are keyed by their number, so title 5 must lead to the player named in the request.
    EXPECT_EQ(store->getKingdomWarData(1)->getTitles().count(5), 1u);
    EXPECT_EQ(store->getKingdomWarData(1)->getTitles().at(5)->uid, "lord-3");

    // The list, its time beyond 32 bits kept whole.
    world->doGetUserMapFavorite();
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_get_world_map_favorite_ok"); })) << HostControl::posted();
    const int64_t home = TileMapBookmark::tileIdOf(10, 20, 1);
    ASSERT_NE(store->getTileMapBookmark(home), nullptr);
    // The value is above 4294967295, the largest that 32 unsigned bits hold; cut to 32 bits it
    // would read 705032704.
    EXPECT_EQ(store->getTileMapBookmark(home)->getCreatedAt(), 5000000000LL);

    // An addition answered with a false flag is taken back.
    store->addTileMapBookmark(TileMapBookmark::Star, "camp", 1, 30, 40, 2, 5, TileMapBookmark::SourceAdd);
    const int64_t camp = TileMapBookmark::tileIdOf(30, 40, 1);
    // The store shows the new bookmark before any answer is in. This check must come before the
    // pumping, which brings the refusal and removes it.
    ASSERT_NE(store->getTileMapBookmark(camp), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return store->getTileMapBookmark(camp) == nullptr; })) << HostControl::posted();
    EXPECT_EQ(received("aumf").size(), 1u);

    // A renaming the server refuses with an error goes back to its list.
    std::shared_ptr<TileMapBookmark> held = store->getTileMapBookmark(home);
    // The test keeps its own pointer to the bookmark, so the check after the refusal shows the old
    // name back in the very object that was renamed, not just in a replacement inside the store.
    held->setName("renamed");
    store->updateTileMapBookmark(held);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
    EXPECT_EQ(held->getName(), "home");
    const ValueMap change = received("uumf").at(0).at("map_favorite").asValueMap();
    // The change sent to the server must carry the creation time whole as well, not only the name.
    EXPECT_EQ(change.at("createdAt").asInt64(), 5000000000LL);
    // This has to stand before the removal, whose answer does post the success. It also ensures
    // that the post awaited below belongs to the removal and not to one of the two refused
    // changes.
    EXPECT_FALSE(posts.has("ui_set_world_map_favorite_ok"));

    // A removal whose answer still lists the bookmark brings it back.
    store->removeTileMapBookmark(home);
    // The removal too takes effect locally at once, so the bookmark found after the answer can
    // only have come from the list in it.
    EXPECT_EQ(store->getTileMapBookmark(home), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_set_world_map_favorite_ok"); })) << HostControl::posted();
    EXPECT_EQ(received("rumf").at(0).at("id").asInt64(), home);
    ASSERT_NE(store->getTileMapBookmark(home), nullptr);

    // Revoking without a kingdom named in the answer: the player's own.
    road::GlPosts revoked({"ui_unset_kingdom_title_ok"});
    world->doUnSetKingdomTitle(1, "lord-3");
    ASSERT_TRUE(pumpUntil([&] { return revoked.has("ui_unset_kingdom_title_ok"); })) << HostControl::posted();
    // Title 5 was given to this player earlier in the test, so the map was not empty before the
    // revocation.
    EXPECT_TRUE(store->getKingdomWarData(1)->getTitles().empty());
}

namespace {

// One row of the table below: a label for the failure trace, the call to make, which returns the
// queue id, and the request keys peculiar to that kind of march.
struct TroopRequestCase {
    const char* what;
    std::function<int(WorldManager&, const WorldManager::TroopWidgets&)> send;
    // What the server received besides "queueid", "general" and "march_content".
    ValueMap params;
};

}  // namespace

TEST_F(WorldRequestsRoadTest, EachKindOfTroopMarchReachesTheServerWithItsKindTargetAndExtraKey) {
    joinAllianceAtServerNow();
    WorldDataManager::getInstance()->addTileDatas(
        {{"map_data", engine::ValueVector{
                          engine::Value(ValueMap{{"x", 15}, {"y", 7}, {"server_id", 1}, {"type", TileData::City}}),
                          engine::Value(ValueMap{{"x", 71}, {"y", 93}, {"server_id", 1}, {"type", TileData::Monster}})}}});
    // The city march and the rally take the tile record itself and not a point, so it is fetched
    // once and captured by reference; the cases run inside this test, while it is still alive.
    const std::shared_ptr<TileData> city = WorldDataManager::getInstance()->getTileData(TileData::generateId({15, 7, 1}));
    ASSERT_NE(city, nullptr);
    const int64_t monster = TileData::generateId({71, 93, 1});
    const std::vector<TroopRequestCase> cases = {
        {"to a city", [&](WorldManager& w, const WorldManager::TroopWidgets& t) { return w.doMarch(city, t, false); },
         {{"march_type", 4}, {"endX", 15}, {"endY", 7}, {"to_server", 1}}},
        {"to a per-server tile", [](WorldManager& w, const WorldManager::TroopWidgets& t) {
             // The fractions are dropped, not rounded: 12.7 goes out as 12, where rounding would
             // give 13.
             return w.doMarch(WorldPoint{12.7f, 33.2f, 1.0f}, t, false);
         },
         {{"march_type", 1}, {"endX", 12}, {"endY", 33}, {"to_server", 1}}},
        {"a rally on the city", [&](WorldManager& w, const WorldManager::TroopWidgets& t) {
             return w.doTeamAttack(city, 2, t, false);
         },
         {{"march_type", 16}, {"rally_time_index", 2}, {"endX", 15}, {"endY", 7}, {"to_server", 1}}},
        {"joining a rally to the kingdom city", [](WorldManager& w, const WorldManager::TroopWidgets& t) {
             // The march goes to where the war starts, (30, 40) in the fixture, and not to its end
             // at (256, 512). Reinforcing a defence, the next case, goes to the war's end point
             // instead.
             return w.doJoinTeamAttack(road::allianceWar(81, 2, 256, 512), t, false);
         },
         {{"march_type", 32}, {"warid", 81}, {"endX", 30}, {"endY", 40}, {"to_server", 1}}},
        {"reinforcing a defence", [](WorldManager& w, const WorldManager::TroopWidgets& t) {
             return w.doReinforceTeamDefense(road::allianceWar(82, 4, 50, 70), t, false);
         },
         {{"march_type", 11}, {"warid", 82}, {"endX", 50}, {"endY", 70}, {"to_server", 1}}},
        {"reinforcing in the kingdom city", [](WorldManager& w, const WorldManager::TroopWidgets& t) {
             // The player's id is an argument but not among the expected keys, so the whole-map
             // comparison also shows that it is not sent.
             return w.doReinforce("lord-7", 256, 512, 1, t, false);
         },
         {{"march_type", 39}, {"endX", 256}, {"endY", 512}, {"to_server", 1}}},
    };
    WorldManager* world = WorldManager::getInstance();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TroopRequestCase& c = cases[i];
        SCOPED_TRACE(c.what);
        // No answer comes for these marches: the queue stays idle.
        EXPECT_EQ(c.send(*world, {row(1002, "25")}), 51);
        // Waiting for i + 1 requests keeps the record in step with the table, so that request i
        // read below belongs to case i.
        ASSERT_NO_FATAL_FAILURE(syncWith("m", i + 1));
        // The case is const, so the keys common to all marches are added to a copy. The 25 typed
        // is within what is at home and goes out unchanged.
        ValueMap expected = c.params;
        expected["queueid"] = 51;
        expected["general"] = false;
        expected["march_content"] = ValueMap{{"1002", 25}};
        EXPECT_EQ(road::sortedText(received("m").at(i)), road::sortedText(expected));
    }
    world->doAttackMonster(monster);
    // The six table cases come first, so this attack is the seventh march request and the last in
    // the record.
    ASSERT_NO_FATAL_FAILURE(syncWith("m", cases.size() + 1));
    const ValueMap round = received("m").back();
    EXPECT_EQ(round.at("attack_monster_round").asInt(), 1);
    EXPECT_EQ(round.at("march_type").asInt(), 24);
    EXPECT_TRUE(round.at("general").asBool());
}

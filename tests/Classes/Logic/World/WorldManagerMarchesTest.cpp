// The troop marches, monster attacks, the recall by tile and the city move:
// the code and parameters that go out, the troops read from the march setup's
// widgets (counts cut to what the city holds, unusable counts left out), and
// the refusals that send nothing.
#include "Logic/World/WorldManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/TextField.h"
#include "ui/Widget.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Troops = WorldManager::TroopWidgets;

// The id of the one queue SetUp stores with status 0. The march calls return it when a request
// goes out and 0 when none does, so it must differ from 0.
constexpr int kIdleQueue = 5;

// Runs the real WorldManager against the user, map and alliance singletons, with a recording
// client in the transport's place. A test makes its call, then reads what went out through
// onlyRequest() or requests() and what the player was told through `notices`. The singletons
// outlive a test, so SetUp fills them from a reset state and TearDown empties them again.
class WorldManagerMarchesTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // world() dereferences this pointer without a check of its own. A fatal failure here keeps
        // the test body from running at all.
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        user().resetAllData();
        user().setId("u1");
        user().setWorldServerId(1);
        // These stocks are the caps the troop cases rely on: 5000 typed for 1001 goes out as 2000,
        // 301 typed for 1002 as 300, and 1003, with none at home, gives no entry whatever is
        // typed.
        user().addBarrackDatas({Value(ValueMap{{"soldier_id", 1001}, {"soldier_nums", 2000}}),
                                Value(ValueMap{{"soldier_id", 1002}, {"soldier_nums", 300}}),
                                Value(ValueMap{{"soldier_id", 1003}, {"soldier_nums", 0}})});
        // A busy march and the idle one.
        user().addMarchQueue({{"id", 2}, {"uid", "u1"}, {"status", 1}, {"endX", 40}, {"endY", 60},
                              {"to_server", 1}});
        // Status 0 makes this queue the free one, while queue 2 above has status 1. The end of
        // queue 2, tile 40/60 on server 1, is what the recall test looks for.
        user().addMarchQueue({{"id", kIdleQueue}, {"uid", "u1"}, {"status", 0}});
        WorldDataManager::getInstance()->resetAllData();
        // The same id war() gives both sides of a war, so its wars pass the alliance check unless
        // a test changes them.
        AllianceDataManager::getInstance()->setAllianceId("a1");
        // Only these two names are recorded. An empty `notices` therefore means that neither of
        // them came, not that nothing was posted.
        for (const char* name : {"ui_error_message", "ui_world_monster_not_exists"}) {
            const std::string n = name;
            // The lambda keeps its own copy of `n`, because it is called long after this turn of
            // the loop has ended. `this` is also the key by which TearDown removes it.
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    // A notice with data is flattened to name, icon and text, as in
                    // "ui_error_message:icon_tip0:W101001". One without data is recorded by its
                    // name alone.
                    notices.push_back(!object.empty() ? n + ":" + object.map()->at("icon").asString() + ":" +
                                                            object.map()->at("text").asString()
                                                      : n);
                },
                name);
        }
    }
    void TearDown() override {
        // The observers write into this fixture's `notices`, so one left registered would be
        // called on a destroyed object by a later test.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("");
        user().resetAllData();
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    static WorldManager& world() { return *WorldManager::getInstance(); }

    // One troop row of the march setup: the soldier id as data index, the
    // count typed into "TextField_21" one level down.
    engine::Widget* row(int soldierId, const std::string& typed, bool withField = true) {
        engine::Widget* widget = engine::Widget::create();
        // The data index is how a row tells its soldier kind. Two rows may carry the same one,
        // which the case with 1001 typed twice makes use of.
        widget->setDataIndex(soldierId);
        engine::Widget* box = engine::Widget::create();
        widget->addChild(box);
        // Without the field the row keeps its soldier id and its inner box, so only the count is
        // missing and `typed` is ignored.
        if (withField) {
            engine::TextField* field = engine::TextField::create();
            field->setName("TextField_21");
            field->setString(typed);
            box->addChild(field);
        }
        // Rows of earlier cases are not taken off the scene here. A march must therefore count
        // just the rows in the list it is given: the second troop case expects 1002 alone although
        // a 1001 row was added before it.
        scene->addChild(widget);
        return widget;
    }
    // Ten soldiers of the 2000 at home, so the count goes out uncut as {"1001": 10}. Each call
    // builds a new row.
    Troops someTroops() { return {row(1001, "10")}; }

    std::vector<SFSExtensionRequest> requests() const { return transport.sent(); }
    // The one request sent; fails when there is not exactly one.
    ValueMap onlyRequest(const std::string& command) const {
        const std::vector<SFSExtensionRequest> sent = requests();
        EXPECT_EQ(sent.size(), 1u);
        // EXPECT_EQ only records the failure and goes on, and ASSERT_EQ cannot be used in a
        // function that returns a value. This return keeps sent[0] from being read on an empty
        // list.
        if (sent.size() != 1u) return {};
        EXPECT_EQ(sent[0].getCommand(), command);
        return sent[0].getParams();
    }

    // A tile handed straight to a call and not stored in WorldDataManager. Calls that take a tile
    // id need putTile() instead.
    static std::shared_ptr<TileData> tile(int type, int x, int y, int serverId) {
        auto t = std::make_shared<TileData>();
        t->setType(type);
        t->setX(x);
        t->setY(y);
        t->setServerId(serverId);
        return t;
    }
    // `start` and `end` are each {x, y, server id}. The parameters are plain pointers, so the
    // compiler does not check that three numbers are there.
    static std::shared_ptr<AllianceWarData> war(int id, int type, int start[3], int end[3]) {
        auto w = std::make_shared<AllianceWarData>(id);
        w->setType(type);
        w->setStartX(start[0]);
        w->setStartY(start[1]);
        w->setStartServerId(start[2]);
        w->setEndX(end[0]);
        w->setEndY(end[1]);
        w->setEndServerId(end[2]);
        // Both sides are the player's alliance, so the same helper serves joining a rally and
        // reinforcing a defence. The troop limits of 1000 lie far above the ten soldiers of
        // someTroops().
        w->setDefenderAllianceId("a1");
        w->setAttackerAllianceId("a1");
        w->setDefenderTroopsMax(1000);
        w->setAttackerTroopsMax(1000);
        return w;
    }

    // A map answer's tile; its id.
    static int64_t putTile(int type, int x, int y) {
        // The tile goes in the way a map answer brings it, as an entry of the "map_data" list. The
        // server is fixed at 1 and must agree with the id computed below.
        const ValueMap tile{{"x", x}, {"y", y}, {"server_id", 1}, {"type", type}};
        WorldDataManager::getInstance()->addTileDatas({{"map_data", ValueVector{Value(tile)}}});
        return TileData::generateId({static_cast<float>(x), static_cast<float>(y), 1});
    }

    RecordingPlatformClient transport;
    std::vector<std::string> notices;
    TransportStandIn transportStandIn_;
};

// `typed` pairs a soldier id with the text in its row's field. It is a list and not a map because
// the order of rows matters and a kind may come twice.
struct TroopCase {
    const char* what;
    std::vector<std::pair<int, std::string>> typed;
    // The march content sent; empty when nothing goes out.
    ValueMap content;
};

// Each case builds its rows, marches to the same tile and compares only "march_content". The other
// parameters are checked by the test of the march kinds.
TEST_F(WorldManagerMarchesTest, EachCountIsAtLeastOneAndAtMostTheSoldiersAtHome) {
    // The last digits decide little here, the form of the text a lot: "1,200" is read as 1200 and
    // " 25 " as 25, while "12abc" and "+7" give no entry at all. "99,999,999,999" does not fit in
    // 32 bits and must end at the 300 at home, not at a wrapped number.
    const std::vector<TroopCase> cases = {
        {"thousand separators", {{1001, "1,200"}}, {{"1001", 1200}}},
        {"blanks around", {{1002, " 25 "}}, {{"1002", 25}}},
        {"more than at home is cut", {{1001, "5000"}, {1002, "301"}}, {{"1001", 2000}, {"1002", 300}}},
        {"beyond 32 bits is cut", {{1002, "99,999,999,999"}}, {{"1002", 300}}},
        {"a negative count never leaves", {{1001, "-5"}, {1002, "10"}}, {{"1002", 10}}},
        {"only a negative count", {{1001, "-500"}}, {}},
        {"zero after reading", {{1001, "0,000"}, {1002, "00"}}, {}},
        {"unreadable", {{1001, "abc"}, {1002, "12abc"}}, {}},
        {"a sign is no count", {{1002, "+7"}}, {}},
        {"none at home", {{1003, "10"}}, {}},
        {"a kind the player lacks", {{9999, "50"}, {1002, "1"}}, {{"1002", 1}}},
        {"empty and zero", {{1001, ""}, {1002, "0"}}, {}},
        {"the first row of a kind counts", {{1001, "7"}, {1001, "9"}}, {{"1001", 7}}},
    };
    for (const TroopCase& c : cases) {
        SCOPED_TRACE(c.what);
        // onlyRequest() expects exactly one request, so those of the case before have to go.
        transport.clear();
        Troops troops;
        for (const auto& typed : c.typed) troops.push_back(row(typed.first, typed.second));
        const int queue = world().doMarch(10, 20, 1, troops, false);
        // An empty `content` stands for a refused march: the call returns 0 and no request is
        // made, not one with an empty troop map.
        if (c.content.empty()) {
            EXPECT_EQ(queue, 0);
            EXPECT_TRUE(requests().empty());
            continue;
        }
        EXPECT_EQ(queue, kIdleQueue);
        const ValueMap sent = onlyRequest("m");
        EXPECT_EQ(sent.at("march_content").asValueMap(), c.content);
    }
    // An empty troop list sends nothing and shows nothing.
    EXPECT_TRUE(notices.empty());
}

TEST_F(WorldManagerMarchesTest, ARowWithoutItsTextFieldIsLeftOut) {
    // The hero flag is true here, yet the march is refused: a hero without soldiers does not set
    // out to a tile. Monster attacks differ and do go out with empty troops.
    EXPECT_EQ(world().doMarch(10, 20, 1, {row(1001, "", false)}, true), 0);
    EXPECT_TRUE(requests().empty());
    // The unusable row is skipped and the next one still counts. No clear is needed before this
    // call, since the first one sent nothing.
    EXPECT_EQ(world().doMarch(10, 20, 1, {row(1001, "", false), row(1002, "4")}, true), kIdleQueue);
    EXPECT_EQ(onlyRequest("m").at("march_content").asValueMap(), (ValueMap{{"1002", 4}}));
}

// `call` makes one march with the given troops and returns its queue id. `params` holds only the
// keys that differ between kinds; the test adds the three common ones.
struct MarchCase {
    const char* what;
    std::function<int(WorldManager&, const Troops&)> call;
    ValueMap params;  // without "queueid", "general" and "march_content"
};

TEST_F(WorldManagerMarchesTest, EachTroopMarchGoesOutWithItsKindTargetAndExtraKey) {
    // Each place is {x, y, server id}. `home` is where a war starts and `target` where it ends,
    // and they differ in every number, so the expected parameters show which end a march was sent
    // to.
    int home[3] = {30, 40, 1};
    int target[3] = {70, 90, 2};
    // A war that ends here changes the march code: joining goes from 15 to 32 and reinforcing from
    // 11 to 39.
    int kingdomCity[3] = {256, 512, 1};
    const std::vector<MarchCase> cases = {
        {"to a per-server tile, truncated", [](WorldManager& w, const Troops& t) {
             // The fractions are cut off, not rounded: 12.7 becomes 12 and 33.2 becomes 33, while
             // the server 5.0 goes out as 5.
             return w.doMarch(WorldPoint{12.7f, 33.2f, 5.0f}, t, true);
         },
         {{"march_type", 1}, {"endX", 12}, {"endY", 33}, {"to_server", 5}}},
        {"to a camp by its coordinates", [](WorldManager& w, const Troops& t) { return w.doMarch(8, 6, 3, t, true); },
         {{"march_type", 1}, {"endX", 8}, {"endY", 6}, {"to_server", 3}}},
        {"rally on a city", [](WorldManager& w, const Troops& t) {
             // The number after the tile goes out as "rally_time_index". A city gives code 16, the
             // kingdom city in the next case 33.
             return w.doTeamAttack(tile(TileData::City, 14, 28, 2), 3, t, true);
         },
         {{"march_type", 16}, {"rally_time_index", 3}, {"endX", 14}, {"endY", 28}, {"to_server", 2}}},
        {"rally on the kingdom city", [](WorldManager& w, const Troops& t) {
             return w.doTeamAttack(tile(TileData::KingdomCity, 256, 512, 2), 0, t, true);
         },
         {{"march_type", 33}, {"rally_time_index", 0}, {"endX", 256}, {"endY", 512}, {"to_server", 2}}},
        {"joining a team rally sets out to its leader", [&](WorldManager& w, const Troops& t) {
             return w.doJoinTeamAttack(war(61, 2, home, target), t, true);
         },
         {{"march_type", 15}, {"warid", 61}, {"endX", 30}, {"endY", 40}, {"to_server", 1}}},
        {"joining a team rally on the kingdom city", [&](WorldManager& w, const Troops& t) {
             // The war's end only picks the code 32. The march itself still goes to the start at
             // 30/40, where the rally gathers.
             return w.doJoinTeamAttack(war(62, 2, home, kingdomCity), t, true);
         },
         {{"march_type", 32}, {"warid", 62}, {"endX", 30}, {"endY", 40}, {"to_server", 1}}},
        {"reinforcing a team defence", [&](WorldManager& w, const Troops& t) {
             return w.doReinforceTeamDefense(war(63, 4, home, target), t, true);
         },
         {{"march_type", 11}, {"warid", 63}, {"endX", 70}, {"endY", 90}, {"to_server", 2}}},
        {"reinforcing a defence of the kingdom city", [&](WorldManager& w, const Troops& t) {
             // War type 5 is accepted as a defence like type 4 above, and the march goes to the
             // war's end.
             return w.doReinforceTeamDefense(war(64, 5, home, kingdomCity), t, true);
         },
         {{"march_type", 39}, {"warid", 64}, {"endX", 256}, {"endY", 512}, {"to_server", 1}}},
        {"reinforcing a player, whose id is not sent", [](WorldManager& w, const Troops& t) {
             return w.doReinforce("u7", 44, 66, 1, t, true);
         },
         {{"march_type", 11}, {"endX", 44}, {"endY", 66}, {"to_server", 1}}},
        {"reinforcing in the kingdom city's sprite zone", [](WorldManager& w, const Troops& t) {
             // 255/511 is one tile short of 256/512 on both axes and still takes code 39, while
             // 44/66 above takes 11.
             return w.doReinforce("u7", 255, 511, 1, t, true);
         },
         {{"march_type", 39}, {"endX", 255}, {"endY", 511}, {"to_server", 1}}},
    };
    for (const MarchCase& c : cases) {
        SCOPED_TRACE(c.what);
        transport.clear();
        EXPECT_EQ(c.call(world(), someTroops()), kIdleQueue);
        // The whole map is compared, so an extra key fails as surely as a missing one. That is how
        // the case of the player "u7" shows that the id stays out.
        ValueMap expected = c.params;
        expected["queueid"] = kIdleQueue;
        expected["general"] = true;
        expected["march_content"] = ValueMap{{"1001", 10}};
        EXPECT_EQ(onlyRequest("m"), expected);
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(WorldManagerMarchesTest, AMarchToATileTakesTheKindOfAMarchThereAndWithoutATileNothingGoes) {
    // The same tile that doTeamAttack turns into code 16 gets 4 from doMarch, and a march by bare
    // coordinates gets 1.
    EXPECT_EQ(world().doMarch(tile(TileData::City, 14, 28, 2), someTroops(), false), kIdleQueue);
    const ValueMap sent = onlyRequest("m");
    EXPECT_EQ(sent.at("march_type").asInt(), 4);
    EXPECT_EQ(sent.at("general").asBool(), false);
    EXPECT_EQ(sent.at("endX").asInt(), 14);
    transport.clear();
    // doMarch also has overloads for a point and for coordinates; the typed null pointer picks the
    // one for a tile.
    EXPECT_EQ(world().doMarch(std::shared_ptr<TileData>(), someTroops(), false), 0);
    EXPECT_EQ(world().doTeamAttack(nullptr, 0, someTroops(), false), 0);
    EXPECT_EQ(world().doTeamAttack(tile(TileData::Camp, 14, 28, 2), 0, someTroops(), false), 0);
    EXPECT_EQ(world().doJoinTeamAttack(nullptr, someTroops(), false), 0);
    EXPECT_EQ(world().doReinforceTeamDefense(nullptr, someTroops(), false), 0);
    // 1e20 fits in no int, and converting such a float is undefined in C++, so the point has to be
    // refused before it is cut to whole numbers.
    EXPECT_EQ(world().doMarch(WorldPoint{1e20f, 3, 1}, someTroops(), false), 0);
    EXPECT_TRUE(requests().empty());
    // These refusals are silent, unlike those for a missing idle queue or a failed alliance check.
    EXPECT_TRUE(notices.empty());
}

TEST_F(WorldManagerMarchesTest, WithoutAnIdleQueueEveryMarchIsRefusedWithItsMessageAndNothingGoes) {
    // Storing id 5 again with status 1 replaces the idle entry, so both of the player's queues are
    // now busy.
    user().addMarchQueue({{"id", kIdleQueue}, {"uid", "u1"}, {"status", 1}});
    int home[3] = {30, 40, 1};
    // The monster has to be loaded, so that the missing queue is the only reason left for refusing
    // the attack.
    const int64_t monster = putTile(TileData::Monster, 5, 7);
    const std::vector<std::function<int()>> calls = {
        [&] { return world().doMarch(10, 20, 1, someTroops(), true); },
        [&] { return world().doMarch(tile(TileData::City, 14, 28, 2), someTroops(), true); },
        [&] { return world().doTeamAttack(tile(TileData::City, 14, 28, 2), 1, someTroops(), true); },
        [&] { return world().doReinforce("u7", 44, 66, 1, someTroops(), true); },
        [&] { return world().doJoinTeamAttack(war(61, 2, home, home), someTroops(), true); },
        [&] { return world().doReinforceTeamDefense(war(63, 4, home, home), someTroops(), true); },
        [&] {
            world().doAttackMonster(monster);
            return 0;
        },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        // Cleared for each call, so that the comparison below proves one message per call and not
        // one for all of them.
        notices.clear();
        EXPECT_EQ(calls[i](), 0);
        EXPECT_EQ(notices, std::vector<std::string>{"ui_error_message:icon_tip0:W101001"});
    }
    EXPECT_TRUE(requests().empty());
}

TEST_F(WorldManagerMarchesTest, AMonsterIsAttackedWithTheHeroAndNoTroopsOnlyWhenItIsLoaded) {
    const int64_t monster = putTile(TileData::Monster, 5, 7);
    const int64_t city = putTile(TileData::City, 9, 11);
    // The number is both the switch between the two calls and the expected "attack_monster_round":
    // 1 for a single attack, -1 for the full one.
    for (int round : {1, -1}) {
        SCOPED_TRACE(round);
        transport.clear();
        if (round == 1) {
            world().doAttackMonster(monster);
        } else {
            world().doFullAttackMonster(monster);
        }
        EXPECT_EQ(onlyRequest("m"), (ValueMap{{"queueid", kIdleQueue},
                                              {"march_type", 24},
                                              {"endX", 5},
                                              {"endY", 7},
                                              {"to_server", 1},
                                              {"general", true},
                                              {"march_content", ValueMap()},
                                              {"attack_monster_round", round}}));
    }
    transport.clear();
    // The city is loaded but is no monster, and nothing was stored at 3/3 for the next call. Both
    // end in the same notice.
    world().doAttackMonster(city);
    world().doFullAttackMonster(TileData::generateId({3, 3, 1}));
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(notices, (std::vector<std::string>{"ui_world_monster_not_exists", "ui_world_monster_not_exists"}));
}

TEST_F(WorldManagerMarchesTest, AFailedAllianceCheckShowsItsTextAndSendsNothing) {
    int home[3] = {30, 40, 1};
    // Not a team rally, and a defence of another alliance.
    std::shared_ptr<AllianceWarData> notARally = war(61, 3, home, home);
    // Type 4 is accepted by the march kinds test, so the changed defender is all that can fail
    // here. For the other war it is type 3 in place of the 2 a rally has.
    std::shared_ptr<AllianceWarData> otherAlliance = war(63, 4, home, home);
    otherAlliance->setDefenderAllianceId("a2");
    EXPECT_EQ(world().doJoinTeamAttack(notARally, someTroops(), true), 0);
    EXPECT_EQ(world().doReinforceTeamDefense(otherAlliance, someTroops(), true), 0);
    EXPECT_EQ(notices, (std::vector<std::string>{"ui_error_message:icon_tip0:war data type invalid",
                                                 "ui_error_message:icon_tip0:not same alliance"}));
    EXPECT_TRUE(requests().empty());
}

TEST_F(WorldManagerMarchesTest, TheRecallByTileTheCityMoveAndTheirParameters) {
    // 40.5/60.2 is cut to 40/60, the end of queue 2, and the request carries only that queue's id.
    // One tile further, at 41/60, no march matches.
    world().doMarchRecall(WorldPoint{40.5f, 60.2f, 1.0f});
    EXPECT_EQ(onlyRequest("rt"), (ValueMap{{"queueid", 2}}));
    transport.clear();
    // No march stays there.
    world().doMarchRecall(WorldPoint{41, 60, 1});
    EXPECT_TRUE(requests().empty());

    world().doMoveCity(120, 240, 3, 200001, true);
    EXPECT_EQ(onlyRequest("mm"),
              (ValueMap{{"x", 120}, {"y", 240}, {"server_id", 3}, {"itemid", 200001}, {"purchase", true}}));
}

}  // namespace

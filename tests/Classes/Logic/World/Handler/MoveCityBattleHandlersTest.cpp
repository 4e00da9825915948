// The answers and pushes of city moves and battles: what each posts with
// the answer, in which order, and the info and sound events queued after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldAnswerFixture.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Names = std::vector<std::string>;

// Each test feeds one response code and its parameters through answer() and reads the journal the
// base fixture keeps: names() gives the order of the entries, posts their contents. Entries
// prefixed info: and sound: are the queued events, the bare names the direct posts. An accepted
// emm, pmc or pba answer is posted whole before its events, while a pbi push is posted alone.
// SetUp names the notices to watch after the base has started the world.
class MoveCityBattleHandlersTest : public WorldAnswerFixture {
protected:
    void SetUp() override {
        WorldAnswerFixture::SetUp();
        watch({"world_move_city_ok", "world_other_move_city_ok", "world_push_battle_animation", "ui_march_error",
               "world_battle_info_ok", "ui_use_item_ok"});
    }
};

TEST_F(MoveCityBattleHandlersTest, TheOwnMoveIsPostedFirstAndItsItemEventsComeBeforeItsOwnEvents) {
    const ValueMap withItem{{"x", 12}, {"y", 30}, {"server_id", 2}, {"item_id", 200001}};
    answer("emm", withItem);
    EXPECT_EQ(names(), (Names{"world_move_city_ok", "info:ui_use_item_ok", "sound:ui_use_item_ok",
                              "info:world_move_city_ok", "sound:world_move_city_ok"}));
    // The post carries the answer unchanged, item_id included.
    EXPECT_EQ(posts[0].object, withItem);
    // The item's sound carries nothing, the item's info and the move's both
    // events the answer.
    EXPECT_TRUE(posts[2].object.at("data").isNull());
    for (int i : {1, 3, 4}) EXPECT_EQ(posts[i].object.at("data").asValueMap(), withItem) << i;
    // The item notice itself is not posted here.
    EXPECT_EQ(find("ui_use_item_ok"), nullptr);

    // The journal keeps growing, so without the clear the five earlier entries would stand before
    // the three expected next.
    posts.clear();
    // Without item_id the pair of item events drops out and the move's own three entries remain.
    const ValueMap free{{"x", 12}, {"y", 30}, {"server_id", 2}};
    answer("emm", free);
    EXPECT_EQ(names(), (Names{"world_move_city_ok", "info:world_move_city_ok", "sound:world_move_city_ok"}));
}

TEST_F(MoveCityBattleHandlersTest, OtherCitiesAndBattlesReachTheMapWithTheirEvents) {
    const ValueMap moved{{"uid", "u7"}, {"x", 3}, {"y", 5}};
    answer("pmc", moved);
    // An info event, no sound.
    EXPECT_EQ(names(), (Names{"world_other_move_city_ok", "info:world_other_move_city_ok"}));
    EXPECT_EQ(posts[0].object, moved);
    EXPECT_EQ(posts[1].object.at("data").asValueMap(), moved);

    posts.clear();
    const ValueMap battle{{"from", "u1"}, {"to", "u7"}};
    answer("pba", battle);
    EXPECT_EQ(names(), (Names{"world_push_battle_animation", "info:world_push_battle_animation",
                              "sound:world_push_battle_animation"}));
    EXPECT_EQ(posts[0].object, battle);
    EXPECT_EQ(posts[2].object.at("data").asValueMap(), battle);
}

TEST_F(MoveCityBattleHandlersTest, OnlyTheBattleAnimationActsOnAnErrorAsARefusedMarch) {
    answer("pba", {{"response_status", 400}, {"reason", 3}});
    // ASSERT rather than EXPECT, because the next line indexes posts[0].
    ASSERT_EQ(names(), (Names{"ui_march_error"}));
    EXPECT_EQ(posts[0].object.at("reason").asInt(), 3);
    posts.clear();
    // item_id is given so that a refused emm also shows that no item events are queued: the status
    // is checked before the item.
    for (const char* code : {"emm", "pmc", "pbi"}) answer(code, {{"response_status", 302}, {"item_id", 1}});
    EXPECT_TRUE(posts.empty());
}

struct BattleInfoCase {
    const char* what;
    ValueMap push;
    bool posted;
};

TEST_F(MoveCityBattleHandlersTest, ABattleInformationIsPostedOnlyWithStatusLootAndContents) {
    const ValueMap whole{{"battle_status", 1}, {"loot", ValueMap{{"1", 20}}}, {"contents", "report"}};
    const std::vector<BattleInfoCase> cases = {
        {"all three", whole, true},
        {"without contents", {{"battle_status", 1}, {"loot", ValueMap{}}}, false},
        {"without loot", {{"battle_status", 1}, {"contents", "report"}}, false},
        {"without status", {{"loot", ValueMap{}}, {"contents", "report"}}, false},
        {"empty", {}, false},
    };
    // The complete push comes first, so the clear at the top of each round keeps its post out of
    // the refused cases.
    for (const BattleInfoCase& c : cases) {
        SCOPED_TRACE(c.what);
        posts.clear();
        answer("pbi", c.push);
        if (!c.posted) {
            EXPECT_TRUE(posts.empty());
            continue;
        }
        // The full list is one name: unlike pba, this push queues neither an info nor a sound
        // event.
        ASSERT_EQ(names(), (Names{"world_battle_info_ok"}));
        EXPECT_EQ(posts[0].object, c.push);
    }
}

}  // namespace

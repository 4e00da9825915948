// The kingdom answers and pushes: a kingdom's war data stored from its push,
// titles granted and revoked on a known kingdom, and the kingdom list, each
// with its notification.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "Data/World/WorldServerData.h"
#include "WorldAnswerFixture.h"
#include "base/Value.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

// Hands kingdom pushes and answers to their handlers and checks the war data, titles and server
// list left in the world store, along with the posted notifications. The player's own kingdom is 4
// throughout, and most messages name kingdom 5, so a message without "server_id" shows whether its
// handler falls back to the player's kingdom. Store and player are singletons and are reset around
// each test.
class KingdomHandlersTest : public WorldAnswerFixture {
protected:
    void SetUp() override {
        WorldAnswerFixture::SetUp();
        store().resetAllData();
        // The tests that leave out "server_id" look at kingdom 4 because of this value.
        GameUser::getInstance()->setWorldServerId(4);
        watch({"ui_world_kingdom_war_updated", "ui_set_kingdom_title_ok", "ui_unset_kingdom_title_ok",
               "ui_get_server_list_ok"});
    }
    void TearDown() override {
        store().resetAllData();
        GameUser::getInstance()->resetAllData();
        WorldAnswerFixture::TearDown();
    }
    static WorldDataManager& store() { return *WorldDataManager::getInstance(); }
    static Value title(int id, const std::string& uid) {
        return Value(ValueMap{{"kingdom_title", id}, {"uid", uid}});
    }
    // Returns the title ids in ascending order, so the expected lists do not depend on the order
    // in which the titles are kept. An unknown kingdom and one without titles both give an empty
    // list; where the difference matters, the test asks for the war data itself.
    static std::vector<int> titlesOf(int serverId) {
        std::vector<int> ids;
        const std::shared_ptr<KingdomWarData> kingdom = store().getKingdomWarData(serverId);
        if (!kingdom) return ids;
        for (const auto& entry : kingdom->getTitles()) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(KingdomHandlersTest, AKingdomsPushIsStoredUnderItsServerAndPostedAlsoWithoutOne) {
    const ValueMap push{{"server_id", 5}, {"status", 3}, {"kingdom_title_list", ValueVector{title(2, "u2")}}};
    answer("pkwi", push);
    ASSERT_EQ(names(), Names{"ui_world_kingdom_war_updated"});
    EXPECT_EQ(posts[0].object, push);
    // Stops the test here when the record is missing, since the next line dereferences it.
    ASSERT_NE(store().getKingdomWarData(5), nullptr);
    EXPECT_TRUE(store().getKingdomWarData(5)->isWar());
    EXPECT_EQ(titlesOf(5), std::vector<int>{2});

    posts.clear();
    // A push without "server_id" is posted but stored nowhere: kingdom 4 gets no record, and
    // kingdom 5 stays at war although this status is 2 instead of 3. The title answers differ, as
    // they do fall back to the player's kingdom.
    answer("pkwi", {{"status", 2}});
    EXPECT_EQ(names(), Names{"ui_world_kingdom_war_updated"});
    EXPECT_EQ(store().getKingdomWarData(4), nullptr);
    EXPECT_TRUE(store().getKingdomWarData(5)->isWar());
}

TEST_F(KingdomHandlersTest, GrantsAndRevocationsReplaceTheTitlesOfAKnownKingdom) {
    answer("pkwi", {{"server_id", 5}, {"kingdom_title_list", ValueVector{title(1, "u1"), title(2, "u2")}}});
    // Gives the player's kingdom a title, so that the revocation at the end has something to take
    // away.
    answer("pkwi", {{"server_id", 4}, {"kingdom_title_list", ValueVector{title(3, "u3")}}});
    posts.clear();

    // The list replaces the titles: {1, 2} becomes {1, 7}, so 2 goes because it is not named and 7
    // is new. Merging would have left {1, 2, 7}.
    const ValueMap granted{{"server_id", 5}, {"kingdom_title_list", ValueVector{title(1, "u1"), title(7, "u7")}}};
    answer("eskt", granted);
    ASSERT_EQ(names(), Names{"ui_set_kingdom_title_ok"});
    EXPECT_EQ(posts[0].object, granted);
    EXPECT_EQ(titlesOf(5), (std::vector<int>{1, 7}));

    // An empty list leaves no title.
    posts.clear();
    answer("eskt", {{"server_id", 5}, {"kingdom_title_list", ValueVector{}}});
    EXPECT_EQ(names(), Names{"ui_set_kingdom_title_ok"});
    EXPECT_TRUE(titlesOf(5).empty());

    // Without "server_id" the revocation applies to the player's kingdom.
    posts.clear();
    answer("eukt", {{"kingdom_title_list", ValueVector{}}});
    EXPECT_EQ(names(), Names{"ui_unset_kingdom_title_ok"});
    EXPECT_TRUE(titlesOf(4).empty());
}

TEST_F(KingdomHandlersTest, ATitleAnswerWithoutItsListOrForAnUnknownKingdomChangesAndPostsNothing) {
    // Title 1 of kingdom 5 is the witness: it must outlast the eight answers that follow, four for
    // each code.
    answer("pkwi", {{"server_id", 5}, {"kingdom_title_list", ValueVector{title(1, "u1")}}});
    posts.clear();
    for (const char* code : {"eskt", "eukt"}) {
        SCOPED_TRACE(code);
        answer(code, {{"server_id", 5}});
        // Kingdom 9 has no war data, and a title answer must not create it.
        answer(code, {{"server_id", 9}, {"kingdom_title_list", ValueVector{title(2, "u2")}}});
        // The player's own kingdom has no war data yet.
        answer(code, {{"kingdom_title_list", ValueVector{title(2, "u2")}}});
        // An accepted empty list would clear kingdom 5, so title 1 still being there shows that
        // the error status kept the list from being applied.
        answer(code, {{"response_status", 500}, {"server_id", 5}, {"kingdom_title_list", ValueVector{}}});
    }
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(titlesOf(5), std::vector<int>{1});
    EXPECT_EQ(store().getKingdomWarData(9), nullptr);
}

TEST_F(KingdomHandlersTest, TheKingdomListIsStoredAndPostedAlsoWhenNothingIsKept) {
    // Server 6 has "activate_status" 0 and is expected in the store just like server 5.
    const ValueMap answered{{"list", ValueVector{Value(ValueMap{{"id", 5}, {"activate_status", 1}}),
                                                 Value(ValueMap{{"id", 6}, {"activate_status", 0}})}}};
    answer("egsl", answered);
    ASSERT_EQ(names(), Names{"ui_get_server_list_ok"});
    EXPECT_EQ(posts[0].object, answered);
    EXPECT_NE(store().getWorldServerData(5), nullptr);
    EXPECT_NE(store().getWorldServerData(6), nullptr);

    posts.clear();
    // Without "list" the notification still comes, and the two servers stored before are kept
    // rather than cleared.
    answer("egsl", {{"other", 1}});
    EXPECT_EQ(names(), Names{"ui_get_server_list_ok"});
    EXPECT_EQ(store().getWorldServerDatas().size(), 2u);
}

}  // namespace

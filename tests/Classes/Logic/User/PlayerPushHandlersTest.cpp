// The pushes of the player's resources, power, hero level and VIP state,
// through the dispatch registry as the server sends them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/VipData.h"
#include "Data/Village.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/VipManager.h"
#include "Plugin/ExtensionHandler.h"
#include "StageFixture.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

using engine::Value;
using engine::ValueMap;

// Each test sends commands through ExtensionHandler and compares the whole of posts, so a missing,
// extra or reordered notice among the five observed ones fails it.
class PlayerPushHandlersTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_NE(UserManager::getInstance(), nullptr);
        ASSERT_NE(VipManager::getInstance(), nullptr);
        GameUser::getInstance()->setId("p1");
        for (const char* name : {"ui_resource_updated", "ui_lord_info_updated", "ui_hero_info_updated",
                                 "ui_general_level_updated", "ui_vip_info_updated"}) {
            const std::string n = name;
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, n](const engine::Notice& object) {
                    std::string line = n;
                    // A notice that carries a map must hold "level", since at() throws on a
                    // missing key; one without a map is recorded by its name alone.
                    if (object.map() != nullptr) line += " level=" + object.map()->at("level").asString();
                    posts.push_back(line);
                },
                name);
        }
    }
    void TearDown() override {
        // The observers capture this, so they must go before the fixture does, or a later notice
        // would write into a destroyed posts. GameUser is shared by the tests and is reset for the
        // same reason.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        GameUser::getInstance()->resetAllData();
    }
    void push(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        step(1.0f / 60);
    }

    std::vector<std::string> posts;
};

TEST_F(PlayerPushHandlersTest, AResourcePushNeedsAllFiveAmounts) {
    const ValueMap whole = {{"wood", 11}, {"iron", 12}, {"food", 13}, {"gold", 14}, {"diamond", 15}};
    ValueMap partial = whole;
    partial.erase("diamond");
    // The odd amount marks the partial push: a handler that stored wood before noticing the
    // missing diamond would leave 999 in the village.
    partial["wood"] = Value(999);
    push("pr", partial);
    EXPECT_TRUE(posts.empty());
    EXPECT_NE(GameUser::getInstance()->getVillage()->getWood(), 999);
    push("pr", whole);
    // Nothing clears posts between the two pushes, so the single entry belongs to the whole push.
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_resource_updated"}));
    const std::shared_ptr<Village> city = GameUser::getInstance()->getVillage();
    EXPECT_DOUBLE_EQ(city->getWood(), 11);
    EXPECT_DOUBLE_EQ(city->getDiamond(), 15);
}

TEST_F(PlayerPushHandlersTest, APowerPushKeepsSixtyFourBitsAndWaitsForTheLordRecord) {
    // Cut to 32 bits, 5000000000 would come back as 705032704.
    push("ppower", {{"power", Value(static_cast<int64_t>(5000000000LL))}});
    EXPECT_TRUE(posts.empty()) << "no lord record yet";
    GameUser::getInstance()->addLordInfo({{"target_id", "p1"}, {"power", 3}});
    // The record exists now, so only the missing power key can keep the notice from being posted.
    push("ppower", {});
    EXPECT_TRUE(posts.empty());
    push("ppower", {{"power", Value(static_cast<int64_t>(5000000000LL))}});
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_lord_info_updated"}));
    EXPECT_EQ(GameUser::getInstance()->getLordInfo()->getPower(), 5000000000LL);
}

TEST_F(PlayerPushHandlersTest, AHeroLevelPushUpdatesTheOwnHeroThenTellsTheScreens) {
    push("pgl", {{"level", 5}});
    EXPECT_TRUE(posts.empty()) << "no hero to update";
    GameUser::getInstance()->addGeneral({{"target_id", "p1"}, {"level", 4}, {"exp", 10}});
    push("pgl", {{"level", 5}, {"exp", 30}, {"exp_max", 400}});
    // The order counts: the hero notice comes first, then the level notice with the new level in
    // its map.
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_hero_info_updated", "ui_general_level_updated level=5"}));
    EXPECT_EQ(GameUser::getInstance()->getGeneral()->getLevel(), 5);
    EXPECT_EQ(GameUser::getInstance()->getGeneral()->getEXP(), 30);
}

TEST_F(PlayerPushHandlersTest, TheVipPushAndThePromotionAnswerLeaveTheSameRecord) {
    const ValueMap record = {{"vip", 6}, {"vip_active", 1}, {"vip_points", 900}};
    push("pvi", record);
    const int level = GameUser::getInstance()->getVipData()->getLevel();
    // Sets the record back to level 1 and inactive, so the 6 and 1 read below can only come from
    // "evp". This direct write posts nothing: the two notices expected at the end are one for each
    // push.
    GameUser::getInstance()->getVipData()->fromValueMap({{"vip", 1}, {"vip_active", 0}});
    push("evp", record);
    EXPECT_EQ(level, 6);
    EXPECT_EQ(GameUser::getInstance()->getVipData()->getLevel(), 6);
    EXPECT_EQ(GameUser::getInstance()->getVipData()->getActive(), 1);
    EXPECT_EQ(posts, (std::vector<std::string>{"ui_vip_info_updated", "ui_vip_info_updated"}));
}

}  // namespace

// The item controller's casino flows on the whole road, over the scripted
// game server: the advanced chest changes its mode ("ccm") and the answer
// reaches the casino's notification; the intermediate chest offers its key
// item, whose use goes out as "ui" with the casino's id. Taps go through the
// view. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/Casino/CasinoDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/ItemController.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "ScriptedGameServer.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

constexpr int kAdvanced = 31;
constexpr int kIntermediate = 32;

class ItemFlowsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-item-flows-1");
        openView("item-flows-road");
        useShippedLayouts();
        emptyTablesAtTheEngineReset();
        ItemConfig::addItemConfig({{"id", ItemController::kCasinoKeyItemId}, {"type", 1}, {"price", 50}});
        ItemDesc::addItemDesc({{"id", ItemController::kCasinoKeyItemId}, {"name", "key_item"}, {"icon", "icon_key"},
                               {"description", "desc"}});
        CasinoDesc::addCasinoDesc(engine::ValueMap{{"id", kAdvanced}, {"model", 1}});
        CasinoDesc::addCasinoDesc(engine::ValueMap{{"id", kIntermediate}, {"model", 0}});
        ASSERT_NO_FATAL_FAILURE(
            logInOn(road::withJoinZoneAnswer(road::fixture("item_flows/session.json"))));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
};

TEST_F(ItemFlowsRoadTest, TheAdvancedChestChangesItsModeAndTheAnswerArrives) {
    road::GlPosts posts({"ui_casino_mode_change_update"});
    ItemController::getInstance()->openCasinoMode(CasinoDesc::getCasinoDesc(kAdvanced));
    ASSERT_TRUE(pumpUntil([&] { return received("ccm").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("ccm")[0].at("casino_id").asInt(), kAdvanced);
    EXPECT_EQ(received("ccm")[0].at("mode").asInt(), 0);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_casino_mode_change_update"); })) << HostControl::posted();
    EXPECT_TRUE(received("ui").empty());
}

TEST_F(ItemFlowsRoadTest, TheIntermediateChestOpensWithItsKeyItem) {
    GameUser::getInstance()->addItem(
        {{"id", 5}, {"uid", GameUser::getInstance()->getId()}, {"item_id", ItemController::kCasinoKeyItemId}, {"item_nums", 2}});
    ItemController::getInstance()->openCasinoMode(CasinoDesc::getCasinoDesc(kIntermediate));
    ASSERT_NO_FATAL_FAILURE(useItemYes());
    ASSERT_TRUE(pumpUntil([&] { return received("ui").size() == 1u; })) << HostControl::posted();
    const engine::ValueMap use = received("ui")[0];
    EXPECT_EQ(use.at("item_id").asInt(), ItemController::kCasinoKeyItemId);
    EXPECT_EQ(use.at("item_nums").asInt(), 1);
    EXPECT_FALSE(use.at("bag_flag").asBool());
    EXPECT_EQ(use.at("item_params").asValueMap().at("casino_id").asInt(), kIntermediate);
    EXPECT_TRUE(received("ccm").empty());

    // With the intermediate mode open the chest changes its mode instead.
    EffectDataManager::getInstance()->addEffectData(
        {{"id", 9}, {"uid", GameUser::getInstance()->getId()}, {"effect_id", 15}, {"effect_value", 1}});
    ItemController::getInstance()->openCasinoMode(CasinoDesc::getCasinoDesc(kIntermediate));
    ASSERT_TRUE(pumpUntil([&] { return received("ccm").size() == 1u; })) << HostControl::posted();
    EXPECT_EQ(received("ccm")[0].at("mode").asInt(), 1);
    EXPECT_EQ(received("ui").size(), 1u);
}

}  // namespace

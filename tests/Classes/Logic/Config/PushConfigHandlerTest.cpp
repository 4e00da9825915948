/*
 * Checks how config records pushed by the server are merged into the tables already held. A push
 * enters through ExtensionHandler under the command "pc" and takes effect when the director steps,
 * after which the tests read the tables directly. These tables are shared by the whole process, so
 * the fixture clears them around each test. One test pins the names and order of the tables that
 * accept a push, and the others show what a push replaces, adds or leaves alone.
 */
#include "Logic/Config/Handler/PushConfigHandler.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/BlogConfig.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Function/FunctionDesc.h"
#include "Config/Invite/InviteConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Notification/NotificationDesc.h"
#include "Config/Vip/VipDesc.h"
#include "Config/World/TileDesc.h"
#include "Logic/Config/ConfigLogicManager.h"
#include "Plugin/ExtensionHandler.h"
#include "core/Director.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

void clearTables() {
    emptyTablesAtTheEngineReset();
}

ValueVector listOf(std::initializer_list<ValueMap> maps) {
    ValueVector list;
    for (const ValueMap& m : maps) list.push_back(Value(m));
    return list;
}

class PushConfigHandlerTest : public ::testing::Test {
protected:
    // Clearing before guards against records left by other suites, and clearing after keeps these
    // records out of theirs.
    void SetUp() override { clearTables(); }
    void TearDown() override { clearTables(); }
    // The push as it arrives: through the registry, then on the GL thread.
    static void push(const ValueMap& params) {
        // The manager is fetched first so that it exists when the command is handled. A failed
        // ASSERT here ends only push(), not the test that called it.
        ASSERT_NE(ConfigLogicManager::getInstance(), nullptr);
        ExtensionHandler::getInstance()->handle({{"cmd", "pc"}, {"params", params}});
        // The work waits for this step; without it the caller would check the tables before the
        // push had reached them.
        engine::Director::getInstance().step(0.0f);
    }
};

}  // namespace

TEST_F(PushConfigHandlerTest, EveryPushedTableIsKnownInItsOrder) {
    std::vector<std::string> keys;
    // The names are compared as a vector, so a table that moves fails the test just as a missing
    // or an extra one does.
    for (const auto& table : PushConfigHandler::pushedTables()) keys.push_back(table.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"item", "alliancegift", "equipment", "gem", "material", "tile",
                                              "gcm_push", "vip_des", "building", "function", "blog", "invite"}));
}

TEST_F(PushConfigHandlerTest, APushReplacesHeldRecordsAndAddsNewOnes) {
    // Level 3 is pushed again below and level 4 is not, which shows a replaced record next to an
    // untouched one.
    VipDesc::addVipDesc({{"id", 30}, {"level", 3}, {"point", 100}, {"icon", "old"}});
    VipDesc::addVipDesc({{"id", 40}, {"level", 4}, {"point", 200}});
    ItemConfig::addItemConfig({{"id", 5}, {"price", 10}});
    ItemDesc::addItemDesc({{"id", 5}, {"name", "old"}});
    TileDesc::addTileDesc({{"id", 7}, {"name", "held"}});
    EXPECT_TRUE(FunctionDesc::getFunctionDescs().empty());
    EXPECT_TRUE(InviteConfig::getInviteConfigs().empty());
    // Blog records are counted relative to this number, so the test does not depend on the blog
    // table being empty as the two tables above must be.
    const std::size_t blogsBefore = BlogConfig::getBlogConfigs().size();

    push({
        // Keyed by level, not by id; a new level joins.
        {"vip_des", listOf({{{"id", 99}, {"level", 3}, {"point", 150}}, {{"id", 50}, {"level", 5}}})},
        // One record feeds both item tables.
        {"item", listOf({{{"id", 5}, {"price", 25}, {"name", "new"}}})},
        // A single map is no list: the tiles stay as they are.
        {"tile", ValueMap{{"id", 7}, {"name", "pushed"}}},
        {"equipment", ValueVector{Value("not a record"), Value(ValueMap{{"id", 1}, {"gold", 70}})}},
        {"function", listOf({{{"id", "mail"}, {"open", 1}}})},
        {"invite", listOf({{{"id", 2}, {"lv", 5}}})},
        // Two of one language: the second stays.
        {"blog", listOf({{{"id", 1}, {"language", "zz-push"}, {"url", "first"}},
                         {{"id", 2}, {"language", "zz-push"}, {"url", "second"}}})},
        {"unknown", listOf({{{"id", 1}}})},
    });

    ASSERT_NE(VipDesc::getVipDesc(3), nullptr);
    // The record held at level 3 had id 30. The pushed one has id 99 and takes its place, because
    // the level is the key.
    EXPECT_EQ(VipDesc::getVipDesc(3)->getId(), 99);
    EXPECT_EQ(VipDesc::getVipDesc(3)->getPoint(), 150);
    EXPECT_EQ(VipDesc::getVipDesc(3)->getIcon(), "");  // the whole record is replaced
    // A push is no full list: level 4 was not in it and keeps its 200 points.
    EXPECT_EQ(VipDesc::getVipDesc(4)->getPoint(), 200);
    EXPECT_NE(VipDesc::getVipDesc(5), nullptr);
    EXPECT_EQ(ItemConfig::getItemConfig(5)->getPrice(), 25);
    EXPECT_EQ(ItemDesc::getItemDesc(5)->getName(), "new");
    EXPECT_EQ(TileDesc::getTileDesc(7)->getName(), "held");
    EXPECT_EQ(EquipmentConfig::getEquipmentConfig(1)->getGold(), 70);
    // The text entry in front is skipped without costing the valid record behind it, so exactly
    // one is stored.
    EXPECT_EQ(EquipmentConfig::getEquipmentConfigs().size(), 1u);
    ASSERT_NE(FunctionDesc::getFunctionDesc("mail"), nullptr);
    EXPECT_EQ(FunctionDesc::getFunctionDesc("mail")->getOpen(), 1);
    EXPECT_NE(InviteConfig::getInviteConfig(2), nullptr);
    // Two records arrive but share a language, so the table grows by one.
    EXPECT_EQ(BlogConfig::getBlogConfigs().size(), blogsBefore + 1);
    EXPECT_EQ(BlogConfig::getBlogConfigs().at("zz-push")->getUrl(), "second");
}

TEST_F(PushConfigHandlerTest, APushWithoutTablesChangesNothing) {
    GemConfig::addGemConfig({{"id", 3}});
    push({{"response_status", 200}});
    // The value is a text and not a list, so gem 3 remains the only record.
    push({{"gem", "3"}});
    EXPECT_EQ(GemConfig::getGemConfigs().size(), 1u);
    // An error status reaches no table.
    push({{"response_status", 400}, {"gem", listOf({{{"id", 4}}})}});
    // Gem 4 came in a well-formed list, so the status alone kept it out.
    EXPECT_EQ(GemConfig::getGemConfig(4), nullptr);
}

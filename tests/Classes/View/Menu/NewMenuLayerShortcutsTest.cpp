// The deep-link table over the running main scene: each action opens its
// screen, or asks its feature, exactly when its condition holds.

#include <string>
#include <vector>

#include "AllianceRanks.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "HudStage.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuShortcuts.h"
#include "View/Menu/NewMenuLayer.h"

namespace {

using hud_test::HudStage;

class NewMenuLayerShortcutsTest : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        shortcut::Hooks& h = shortcut::hooks();
        h.updateTask = [this](TaskLayer*) { asked.push_back("update task"); };
        h.fetchTickTasks = [this](TickTaskLayer*, int kind) { asked.push_back("tick tasks " + std::to_string(kind)); };
        h.updateLordInfo = [this](NewLordInfoLayer*, const std::string& id) { asked.push_back("lord " + id); };
        h.openHeroInfo = [this](const std::string& id) { asked.push_back("hero " + id); };
        h.openCityBuff = [this] { asked.push_back("city buff"); };
        h.hasAlliancePrivilege = [this](int id) {
            asked.push_back("privilege " + std::to_string(id));
            return privileged;
        };
    }
    void TearDown() override {
        shortcut::hooks() = shortcut::defaultHooks();
        AllianceDataManager::getInstance()->setAllianceId("");
        HudStage::TearDown();
    }

    std::vector<std::string> asked;
    bool privileged = false;
};

TEST_F(NewMenuLayerShortcutsTest, EachActionOpensItsScreenOnlyWhenItsConditionHolds) {
    constexpr int kNone = -1;
    struct Case {
        const char* action;
        bool alliance;
        bool privilege;
        int tag;  // the screen that opens, or kNone
        std::vector<std::string> asked;
    };
    const std::string me = hud_test::kPlayerId;
    const Case cases[] = {
        {"city", true, true, kNone, {}},
        {"no_such_action", true, true, kNone, {}},
        {"city_quest", false, false, screen_tag::kTaskLayer, {"update task"}},
        {"daily_quest", false, false, screen_tag::kTickTaskLayer, {"tick tasks 0"}},
        {"alliance_quest", true, false, screen_tag::kTickTaskLayer, {"tick tasks 1"}},
        {"alliance_quest", false, false, kNone, {}},
        {"vip_quest", false, false, screen_tag::kTickTaskLayer, {"tick tasks 2"}},
        // The player has a watchtower and no prison.
        {"watchtower", false, false, screen_tag::kNewBuildingLayer, {}},
        {"prison", false, false, kNone, {}},
        {"hero", false, false, kNone, {"hero " + me}},
        {"alliance_home", false, false, screen_tag::kNewJoinAllianceLayer, {}},
        {"alliance_home", true, false, screen_tag::kNewAllianceLayer, {}},
        {"alliance_shop", true, false, screen_tag::kNewAllianceShopLayer, {}},
        {"alliance_shop", false, false, kNone, {}},
        {"alliance_gifts", true, true, screen_tag::kNewAllianceGiftLayer, {"privilege 1615"}},
        {"alliance_gifts", true, false, kNone, {"privilege 1615"}},
        {"alliance_gifts", false, true, kNone, {}},
        {"vip", false, false, screen_tag::kVipLayer, {}},
        {"citybuff", false, false, kNone, {"city buff"}},
        {"mail", false, false, screen_tag::kNewMailLayer, {}},
        {"profile", false, false, screen_tag::kNewLordInfoLayer, {"lord " + me}},
    };
    const int screens[] = {screen_tag::kTaskLayer,          screen_tag::kTickTaskLayer,
                           screen_tag::kNewAllianceLayer,   screen_tag::kNewJoinAllianceLayer,
                           screen_tag::kNewAllianceShopLayer, screen_tag::kNewAllianceGiftLayer,
                           screen_tag::kVipLayer,           screen_tag::kNewMailLayer,
                           screen_tag::kNewLordInfoLayer,   screen_tag::kNewBuildingLayer};
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", engine::Value(31)}, {"itemid", engine::Value(shortcut::kWatchtowerType)}, {"level", engine::Value(1)}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.alliance ? " in an alliance" : " without an alliance") +
                     (c.privilege ? ", privileged" : ""));
        scene->closeUILayers();
        step();
        asked.clear();
        AllianceDataManager::getInstance()->setAllianceId(c.alliance ? "a1" : "");
        privileged = c.privilege;
        const bool known = runShortcutAction(c.action, scene);
        step();
        EXPECT_EQ(known, std::string(c.action) != "no_such_action");
        EXPECT_EQ(asked, c.asked);
        for (int tag : screens) EXPECT_EQ(isOpen(tag), tag == c.tag) << "screen " << tag;
    }
    BuildingDataManager::getInstance()->resetAllData();
}

TEST_F(NewMenuLayerShortcutsTest, WithoutTheFeaturesHooksTheScreensStillOpenAndTheGuardedActionsDoNothing) {
    shortcut::hooks() = shortcut::Hooks{};
    AllianceDataManager::getInstance()->setAllianceId("a1");
    for (const char* action : {"hero", "citybuff", "alliance_gifts", "watchtower", "prison"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(runShortcutAction(action, scene));
        step();
        EXPECT_FALSE(isOpen(screen_tag::kNewAllianceGiftLayer));
    }
    EXPECT_TRUE(runShortcutAction("profile", scene));
    step();
    EXPECT_TRUE(isOpen(screen_tag::kNewLordInfoLayer));
    EXPECT_FALSE(runShortcutAction("mail", nullptr));
}

TEST_F(NewMenuLayerShortcutsTest, TheGiftShortcutAsksTheMembershipRankByDefault) {
    shortcut::hooks() = shortcut::defaultHooks();
    alliance_ranks::load({{shortcut::kAllianceGiftPrivilege, 3}});
    AllianceDataManager::getInstance()->setAllianceId("a1");
    const struct {
        int rank;
        bool opens;
    } cases[] = {{2, false}, {3, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        scene->closeUILayers();
        step();
        AllianceDataManager::getInstance()->getMemberInfo()->setAlliancePrivilege(c.rank);
        EXPECT_TRUE(runShortcutAction("alliance_gifts", scene));
        step();
        EXPECT_EQ(isOpen(screen_tag::kNewAllianceGiftLayer), c.opens);
    }
    AllianceRankConfig::clearAllianceRankConfigs();
}

}  // namespace

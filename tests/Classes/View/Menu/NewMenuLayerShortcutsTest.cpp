// The deep-link table over the running main scene: each action opens its
// screen, or asks its feature, exactly when its condition holds.

#include <string>
#include "TableReset.h"
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "AllianceRanks.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "HudStage.h"
#include "TransportStandIn.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/Buff/CityBuffLayer.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuShortcuts.h"
#include "View/Menu/NewMenuLayer.h"

namespace {

using hud_test::HudStage;

// Runs menu actions by name through runShortcutAction on the live scene, then checks which screens
// opened and which requests went out. A recording client stands in for the transport during each
// test, so commands can be compared as plain lists. Conditions come from shared managers that
// outlive a test: the alliance id and rank, the buildings and the player's record. Each test sets
// them before running an action, and the clean-up takes the alliance id back.
class NewMenuLayerShortcutsTest : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
    }
    void TearDown() override {
        transportStandIn_.end();
        AllianceDataManager::getInstance()->setAllianceId("");
        emptyTablesAtTheEngineReset();
        HudStage::TearDown();
    }
    // A screen of the class the scene holds and shows.
    template <typename Screen>
    bool showsA() const {
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<Screen*>(child) != nullptr && child->isVisible()) return true;
        }
        return false;
    }
    // The player's rank in the alliance "a1", or out of any alliance.
    static void membership(bool alliance, int rank) {
        AllianceDataManager* alliances = AllianceDataManager::getInstance();
        alliances->setAllianceId(alliance ? "a1" : "");
        // The rank is written only inside an alliance. For a row without one but with privilege
        // set, just the missing membership is put to the test, and the rank argument has no
        // effect.
        if (alliance && alliances->getMemberInfo() != nullptr) alliances->getMemberInfo()->setAlliancePrivilege(rank);
    }

    RecordingPlatformClient transport_;
    TransportStandIn transportStandIn_;
};

TEST_F(NewMenuLayerShortcutsTest, EachActionOpensItsScreenOnlyWhenItsConditionHolds) {
    constexpr int kNone = -1;
    constexpr int kNoKind = -1;
    struct Case {
        const char* action;
        bool alliance;
        bool privilege;
        int tag;  // the screen that opens, or kNone
        std::vector<std::string> sent;  // the requests of the feature and of the screen
        int tickKind;  // the kind the timed-task screen shows, or kNoKind
        bool hero;
        bool cityBuff;
    };
    // Rows depend on their order. The first timed-task row is the one that sends "gdql", so moving
    // another of them ahead would shift the request to that row. Pairs of rows with the same
    // action differ in alliance or privilege alone, which pins the outcome on that condition.
    const Case cases[] = {
        {"city", true, true, kNone, {}, kNoKind, false, false},
        {"no_such_action", true, true, kNone, {}, kNoKind, false, false},
        {"city_quest", false, false, screen_tag::kTaskLayer, {"gql"}, kNoKind, false, false},
        {"daily_quest", false, false, screen_tag::kTickTaskLayer, {"gdql"}, shortcut::kDailyTasks, false, false},
        // The daily lists' "gdql" of the row above still awaits its answer: the
        // timed task screens share it and send no second one.
        {"alliance_quest", true, false, screen_tag::kTickTaskLayer, {}, shortcut::kAllianceTasks, false, false},
        {"alliance_quest", false, false, kNone, {}, kNoKind, false, false},
        {"vip_quest", false, false, screen_tag::kTickTaskLayer, {}, shortcut::kVipTasks, false, false},
        // The player has a watchtower and no prison.
        {"watchtower", false, false, screen_tag::kNewBuildingLayer, {}, kNoKind, false, false},
        {"prison", false, false, kNone, {}, kNoKind, false, false},
        // The hero screen asks for the hero and its equipment.
        {"hero", false, false, kNone, {"ghi", "ob"}, kNoKind, true, false},
        {"alliance_home", false, false, screen_tag::kNewJoinAllianceLayer, {"gal"}, kNoKind, false, false},
        {"alliance_home", true, false, screen_tag::kNewAllianceLayer, {"gai"}, kNoKind, false, false},
        {"alliance_shop", true, false, screen_tag::kNewAllianceShopLayer, {}, kNoKind, false, false},
        {"alliance_shop", false, false, kNone, {}, kNoKind, false, false},
        {"alliance_gifts", true, true, screen_tag::kNewAllianceGiftLayer, {"gagiftl"}, kNoKind, false, false},
        {"alliance_gifts", true, false, kNone, {}, kNoKind, false, false},
        {"alliance_gifts", false, true, kNone, {}, kNoKind, false, false},
        {"vip", false, false, screen_tag::kVipLayer, {"gvi"}, kNoKind, false, false},
        {"citybuff", false, false, kNone, {}, kNoKind, false, true},
        {"mail", false, false, screen_tag::kNewMailLayer, {"gcml"}, kNoKind, false, false},
        {"profile", false, false, screen_tag::kNewLordInfoLayer, {"gu"}, kNoKind, false, false},
    };
    // Each tag used in the table has to be listed here, since only listed screens are checked. A
    // new row with a new tag needs an entry too, or its screen is never looked at.
    const int screens[] = {screen_tag::kTaskLayer,          screen_tag::kTickTaskLayer,
                           screen_tag::kNewAllianceLayer,   screen_tag::kNewJoinAllianceLayer,
                           screen_tag::kNewAllianceShopLayer, screen_tag::kNewAllianceGiftLayer,
                           screen_tag::kVipLayer,           screen_tag::kNewMailLayer,
                           screen_tag::kNewLordInfoLayer,   screen_tag::kNewBuildingLayer};
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", engine::Value(31)}, {"itemid", engine::Value(shortcut::kWatchtowerType)}, {"level", engine::Value(1)}});
    // The gift privilege asks for rank 3. The loop gives rank 3 to privileged rows and rank 2 to
    // the others, one on each side of the limit.
    alliance_ranks::load({{shortcut::kAllianceGiftPrivilege, 3}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.alliance ? " in an alliance" : " without an alliance") +
                     (c.privilege ? ", privileged" : ""));
        // Closing and stepping come before the membership changes and the record is cleared, so
        // what the previous row's screens still do or send is not counted for this one.
        scene->closeUILayers();
        step();
        membership(c.alliance, c.privilege ? 3 : 2);
        transport_.clear();
        // The result tells whether the action's name is known, not whether something opened:
        // "alliance_shop" outside an alliance returns true and opens nothing.
        const bool known = runShortcutAction(c.action, scene);
        step();
        // The screens' picture sheets arrive.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        step();
        EXPECT_EQ(known, std::string(c.action) != "no_such_action");
        // The lists must match in full and in order, so a surplus or repeated request fails the
        // row. They are read after the picture event and its step, so requests sent at that stage
        // count as well.
        EXPECT_EQ(transport_.sentCommands(), c.sent);
        // This checks the expected screen and the absence of the others at once. With kNone no
        // listed tag matches, so all of them must be closed.
        for (int tag : screens) EXPECT_EQ(isOpen(tag), tag == c.tag) << "screen " << tag;
        if (c.tickKind != kNoKind) {
            // A null layer ends the test here, before the next line would use it.
            ASSERT_NE(scene->getTickTaskLayer(), nullptr);
            EXPECT_EQ(scene->getTickTaskLayer()->getKind(), c.tickKind);
        }
        EXPECT_EQ(showsA<HeroInfoLayer>(), c.hero);
        EXPECT_EQ(showsA<CityBuffLayer>(), c.cityBuff);
        if (c.tag == screen_tag::kNewLordInfoLayer) {
            // The profile row expects the single request "gu", so the last one sent is that
            // request, and it must ask for the player's own record.
            EXPECT_EQ(transport_.sent().back().getParams().at("target_id").asString(), hud_test::kPlayerId);
        }
    }
    BuildingDataManager::getInstance()->resetAllData();
}

TEST_F(NewMenuLayerShortcutsTest, WithoutAScreenOrAHeroTheShortcutsDoNothing) {
    // Without a scene even a known action returns false, unlike an action whose condition fails,
    // which returns true.
    EXPECT_FALSE(runShortcutAction("mail", nullptr));
    // Without the player's hero the hero shortcut opens nothing.
    GameUser::getInstance()->resetAllData();
    // The id is set again after the reset, which leaves a player who has an id but no hero.
    GameUser::getInstance()->setId(hud_test::kPlayerId);
    EXPECT_TRUE(runShortcutAction("hero", scene));
    step();
    EXPECT_FALSE(showsA<HeroInfoLayer>());
    // The profile needs no hero: it opens in the same state in which the hero shortcut has just
    // done nothing.
    EXPECT_TRUE(runShortcutAction("profile", scene));
    step();
    EXPECT_TRUE(isOpen(screen_tag::kNewLordInfoLayer));
}

TEST_F(NewMenuLayerShortcutsTest, TheGiftShortcutAsksTheMembershipRank) {
    alliance_ranks::load({{shortcut::kAllianceGiftPrivilege, 3}});
    AllianceDataManager::getInstance()->setAllianceId("a1");
    // The ranks lie below, at and above the required 3, so the limit itself must be enough to open
    // the screen.
    const struct {
        int rank;
        bool opens;
    } cases[] = {{2, false}, {3, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        scene->closeUILayers();
        step();
        // The membership stays the same over the loop and only the rank changes, so the rank has
        // to be read when the shortcut runs.
        AllianceDataManager::getInstance()->getMemberInfo()->setAlliancePrivilege(c.rank);
        // Rank 2 also returns true here. The refusal shows only in the gift screen staying closed.
        EXPECT_TRUE(runShortcutAction("alliance_gifts", scene));
        step();
        EXPECT_EQ(isOpen(screen_tag::kNewAllianceGiftLayer), c.opens);
    }
    emptyTablesAtTheEngineReset();
}

}  // namespace

// Helping and fighting together from the world controller: reinforcing an
// ally's city (stored tile or alliance member), defending an alliance war,
// attacking a monster once or in full, and joining a rally. Each flow's
// checks run in a fixed order; the first refusal's alert (by its keys) or
// its quiet end leaves nothing sent and no march setup open.
#include "Controller/WorldController.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Config/TableDatabaseFile.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "../View/Window/HostedWindowStage.h"
#include "Config/ConfigManager.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/CommonPopupLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "ui/Button.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Alerts = std::vector<std::string>;

constexpr int kOwn = 7;
constexpr const char* kMe = "me";
constexpr const char* kAlliance = "A1";
// The player's city stands at (120, 340); the march range is 10 x sqrt(4).
constexpr int kCityX = 120;
constexpr int kCityY = 340;
// Both tiles are in the player's own kingdom, so only distance separates them: kNear is 2 tiles
// from the city, within the range of 20, and kFar is 30 tiles away, beyond it.
const WorldPoint kNear{122, 340, kOwn};
const WorldPoint kFar{150, 340, kOwn};

// The controller's tile forms take this id, while hasReinforced can also be asked with the point
// itself.
int64_t idOf(const WorldPoint& tile) { return TileData::generateId(tile); }

// Hosts the world scene with a player in alliance A1 and records what a flow can produce: requests
// in transport, alerts in alerts, error messages in errors and opened screens in opens. A refusal
// is then shown by what was recorded and by what stayed empty.
class ReinforceTest : public HostedWindowStage {
protected:
    // The data table has to be written before loadConfig reads it, as the march range used by all
    // the range checks comes from its k3 and k4. A failed write ends the set-up, and the test body
    // does not run.
    void SetUp() override {
        HostedWindowStage::SetUp();
        resetPlayer();
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?><database><table name="data_config">)"
                               R"(<row id="march_distance" k1="1" k2="60" k3="10" k4="4"/></table></database>)"));
        ConfigManager::getInstance()->loadConfig();
        engine::FileUtils::getInstance().setSearchPaths({alertFixtures(), fixtures()});
        AllianceDataManager::getInstance()->setAllianceId(kAlliance);
        // The status 100 matches the buff_type that runningShield adds later.
        CityBuffDesc::addCityBuffDesc({{"id", Value(1300)}, {"status", Value("100")}});
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        // The transport is marked connected and logged in before it is put in place, so a request
        // from a flow reaches the recorder.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice& object) {
                const auto* notice = object.map();
                // Each message is kept as icon and text, such as "icon_tip0:W101001"; a notice
                // without a map is kept as "none" so that it still counts.
                errors.push_back(notice == nullptr ? "none"
                                                   : notice->at("icon").asString() + ":" + notice->at("text").asString());
            },
            "ui_error_message");
        // Counts screens being opened. openSetup needs the count because the scene hands out its
        // battle layer even when nothing was opened.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { ++opens; }, "ui_open_layer");
    }
    // The transport is taken out of use first, while the recorder is still alive. The managers are
    // singletons that outlive the test, so their data is cleared here, and the base class comes
    // last, mirroring SetUp.
    void TearDown() override {
        transportStandIn_.end();
        alerts.detach();
        emptyTablesAtTheEngineReset();
        EffectDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        HostedWindowStage::TearDown();
    }

    // A city of the ally "friend" of the player's alliance, as a map answer
    // brings it.
    static void storeTile(const WorldPoint& at, int reinforce, int reinforceMax, int type = TileData::City) {
        // Coordinates are floats in WorldPoint but integers in a map answer, hence the casts. The
        // reinforce pair is the present count and the maximum; a maximum of 0 means that the city
        // takes no help.
        const ValueMap tile{{"x", static_cast<int>(at.x)},
                            {"y", static_cast<int>(at.y)},
                            {"server_id", static_cast<int>(at.z)},
                            {"type", type},
                            {"occupied", "friend"},
                            {"occupied_alliance", kAlliance},
                            {"reinforce", reinforce},
                            {"reinforce_max", reinforceMax}};
        WorldDataManager::getInstance()->addTileDatas(ValueMap{{"map_data", engine::ValueVector{Value(tile)}}});
    }
    // Adds a march of the player. Status 0 leaves the queue idle and status 1 makes it busy; warId
    // ties the march to a rally, which is how joining finds that the player is already in it.
    static void march(int id, int type, int status, const WorldPoint& end, int warId = 0) {
        GameUser::getInstance()->addMarchQueue({{"id", id},
                                                {"uid", kMe},
                                                {"march_type", type},
                                                {"status", status},
                                                {"endX", static_cast<int>(end.x)},
                                                {"endY", static_cast<int>(end.y)},
                                                {"to_server", static_cast<int>(end.z)},
                                                {"warid", warId},
                                                // Still under way: no completion is asked for.
                                                {"starttime", Value(static_cast<long long>(now() - 1000))},
                                                {"endtime", Value(static_cast<long long>(now() + 3600000))}});
    }
    // Milliseconds, as march times need; the shield's times are in seconds.
    static int64_t now() { return engine::Clock::nowMillis(); }
    // Gives the player a free queue. Id 9 stays clear of the ids 1 to 5 that the tests use for
    // their own marches.
    static void idleQueue() { march(9, 0, 0, WorldPoint{}); }
    // Each call sets the alliance's member list anew, so a second call moves the friend, and
    // adding an empty list instead makes him leave.
    static void member(const WorldPoint& at, int reinforce, int reinforceMax) {
        AllianceDataManager::getInstance()->addMembers(
            kAlliance, {Value(ValueMap{{"id", "friend"},
                                       {"x", static_cast<int>(at.x)},
                                       {"y", static_cast<int>(at.y)},
                                       {"world_server_id", static_cast<int>(at.z)},
                                       {"reinforce", reinforce},
                                       {"reinforce_max", reinforceMax}})});
    }
    // A war of that type: the rally leader's city at start, the target (or
    // defended city) at end.
    static void war(int id, int type, const WorldPoint& start, const WorldPoint& end, int defenders = 0,
                    int defendersMax = 10, const char* attackers = kAlliance) {
        // The attackers' side has room for more troops, 1 of 5, so only the defenders' numbers and
        // the attacking alliance can cause a refusal. Adding a war under an id already in use
        // takes the place of the earlier one.
        AllianceDataManager::getInstance()->addAllianceWarData({{"id", id},
                                                                {"type", type},
                                                                {"start_x", static_cast<int>(start.x)},
                                                                {"start_y", static_cast<int>(start.y)},
                                                                {"start_server_id", static_cast<int>(start.z)},
                                                                {"x", static_cast<int>(end.x)},
                                                                {"y", static_cast<int>(end.y)},
                                                                {"server_id", static_cast<int>(end.z)},
                                                                {"att_alliance_id", attackers},
                                                                {"att_troops_total", 1},
                                                                {"att_troops_max", 5},
                                                                {"def_uid", "friend"},
                                                                {"def_alliance_id", kAlliance},
                                                                {"def_troops_total", defenders},
                                                                {"def_troops_max", defendersMax}});
    }
    static void runningShield() {
        // Buff times are in seconds, so the clock's milliseconds are divided by 1000. The shield
        // began 10 seconds ago and lasts another hour, so it is running throughout the test.
        const int64_t now = engine::Clock::nowMillis() / 1000;
        EffectDataManager::getInstance()->addCityBuffData(
            {{"id", 1}, {"buff_type", 100}, {"starttime", now - 10}, {"endtime", now + 3600}});
    }

    // The player alone again: his id, kingdom and city, no marches.
    static void resetPlayer() {
        GameUser* user = GameUser::getInstance();
        // The wipe comes first, since it would undo the values set below. Stored tiles and wars
        // are left alone; loops that need those gone remove them themselves.
        user->resetAllData();
        user->setId(kMe);
        user->setTimeDiff(0);
        user->setWorldServerId(kOwn);
        user->getVillage()->setX(kCityX);
        user->getVillage()->setY(kCityY);
        AllianceDataManager::getInstance()->setAllianceId(kAlliance);
    }
    // The alerts of the call and of the frame after it, in order.
    Alerts alertsAround(const std::function<void()>& call) {
        // Takes alerts raised at once together with those put off to the next frame, so use it
        // where the moment of the alert does not matter.
        call();
        step();
        Alerts shown = alerts;
        alerts.clear();
        return shown;
    }

    // The alerts so far: none comes before the next frame.
    Alerts alertsOnLaterFrame() {
        // Checked without stopping, because a gtest assertion that returns early cannot be used in
        // a function with a return value.
        EXPECT_EQ(alerts, Alerts{}) << "an alert came during the call";
        step();
        Alerts shown = alerts;
        alerts.clear();
        return shown;
    }
    // The march setup when a screen was opened since the count was last
    // cleared, else null.
    WorldBattleLayer* openSetup() { return opens > 0 ? scene->getBattleLayer() : nullptr; }
    // None opens during the call: the march setup opened on the next frame.
    WorldBattleLayer* setupOnLaterFrame() {
        // Holds only if opens was 0 before the call, so loops clear the count at the start of each
        // row.
        EXPECT_EQ(openSetup(), nullptr) << "opened during the call";
        step();
        return openSetup();
    }
    std::vector<std::string> sentCodes() const {
        std::vector<std::string> codes;
        for (const auto& request : transport.sent()) codes.push_back(request.getCommand());
        return codes;
    }
    // The march setup opened in that mode at the target ("x,y,server"), or
    // none opened for a null target.
    void expectSetupAt(const char* target, WorldBattleLayer::Mode mode) {
        WorldBattleLayer* setup = setupOnLaterFrame();
        if (target == nullptr) {
            EXPECT_EQ(setup, nullptr);
            return;
        }
        // Guards the dereferences below, but returns from this helper only; the calling test goes
        // on.
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(targetOf(*setup), target);
        EXPECT_EQ(setup->getMode(), mode);
    }
    // Coordinates are cut to whole tiles and joined as "x,y,server", so kNear reads "122,340,7".
    static std::string targetOf(const WorldBattleLayer& setup) {
        const WorldBattleLayer::Target& t = setup.getTarget();
        return std::to_string(static_cast<int>(t.x)) + "," + std::to_string(static_cast<int>(t.y)) + "," +
               std::to_string(static_cast<int>(t.serverId));
    }
    CommonPopupLayer* popupHost() const {
        // Null when the scene has no child with that tag or when the child is of another type.
        return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    }
    // Without a popup host nothing can be shown, which counts as no.
    bool joinAllianceShown() const {
        CommonPopupLayer* popups = popupHost();
        return popups != nullptr && popups->getWindowKind() == CommonPopupLayer::kJoinAlliance;
    }
    CommonConfirmWindowWidget* confirmation() const {
        // Looks only at the topmost window: an empty stack or another kind of window on top gives
        // null.
        return stack().empty() ? nullptr : dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
    }

    static WorldController& controller() { return *WorldController::getInstance(); }
    // Declared before transportStandIn_, which holds its address. Members are destroyed in reverse
    // order, so the recorder outlives its user.
    RecordingPlatformClient transport;
    // Texts are kept as title and message keys joined by a slash, such as "W500018/W500019" for
    // out of range.
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    std::vector<std::string> errors;
    int opens = 0;
    TransportStandIn transportStandIn_;
};

// One refusal or quiet end of a flow: what the arrangement was, and the
// alerts shown on the following frame.
struct Gate {
    const char* what;
    // Runs just before the flow and builds only what this row needs.
    std::function<void()> arrange;
    Alerts shown;
    // The tile the tile form is asked for.
    WorldPoint tile = kNear;
};

}  // namespace

// Both forms of reinforcing, the stored tile and the alliance member, run
// the same checks; only the tile form tests the kingdom, before any alert.
TEST_F(ReinforceTest, AReinforcementIsRefusedAtItsFirstFailingCheck) {
    // The same x and y as kNear, so the kingdom is the only difference.
    const WorldPoint elsewhere{122, 340, 8};
    // Only the row for another kingdom differs between the forms: the tile form ends quietly
    // there, while the member form reaches the range check and shows its alert. Rows that break
    // two rules fix the order: with a march of type 11 and a maximum of 0, the alert is the one
    // for already reinforcing.
    const struct {
        const char* what;
        bool stored;
        WorldPoint at;
        int count;
        int maximum;
        int marchType;  // of a busy march of the player ending there; 0 none
        Alerts tileShows;
        Alerts memberShows;
    } cases[] = {
        {"nothing stored", false, kNear, 0, 5, 0, {}, {}},
        {"another kingdom", true, elsewhere, 0, 4, 0, {}, {"W500018/W500019"}},
        {"already reinforcing comes before the maximum", true, kNear, 0, 0, 11, {"W500028/W500029"},
         {"W500028/W500029"}},
        {"stationed as help counts as reinforcing", true, kNear, 0, 3, 21, {"W500028/W500029"},
         {"W500028/W500029"}},
        {"takes no reinforcements", true, kNear, 0, 0, 0, {"W300000/W203020"}, {"W300000/W203020"}},
        {"full is quiet", true, kNear, 5, 5, 0, {}, {}},
        {"out of range", true, kFar, 0, 5, 0, {"W500018/W500019"}, {"W500018/W500019"}},
    };
    for (bool memberForm : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(memberForm ? "member: " : "tile: ") + c.what);
            opens = 0;
            // One arrangement serves both forms: the same place and numbers are stored as a member
            // or as a tile. For the unstored row the flow is still called and has to end at the
            // failed lookup.
            if (c.stored) memberForm ? member(c.at, c.count, c.maximum) : storeTile(c.at, c.count, c.maximum);
            if (c.marchType != 0) march(1, c.marchType, 1, c.at);
            // The range alert is the range check's own, shown at once.
            const Alerts shown = alertsAround([&] {
                if (memberForm) {
                    controller().reinforce(kAlliance, "friend");
                } else {
                    controller().reinforce(idOf(c.at));
                }
            });
            EXPECT_EQ(shown, memberForm ? c.memberShows : c.tileShows);
            EXPECT_EQ(openSetup(), nullptr);
            EXPECT_TRUE(transport.sent().empty());
            // Tiles, members and marches would all carry over to the next row, so each is dropped
            // here; the empty list removes the friend.
            WorldDataManager::getInstance()->resetAllData();
            AllianceDataManager::getInstance()->addMembers(kAlliance, {});
            resetPlayer();
        }
    }
    member(kNear, 0, 5);
    // The friend is in range and has room, but he is held under A1. Asking for him under another
    // alliance finds nobody and ends without an alert.
    controller().reinforce("other alliance", "friend");
    EXPECT_EQ(alertsOnLaterFrame(), Alerts{});
    EXPECT_EQ(openSetup(), nullptr);
}

// Counterpart to the refusal table, which takes alerts from either moment: this one must not come
// during the call.
TEST_F(ReinforceTest, TheReinforcementAlertsComeOnALaterFrame) {
    storeTile(kNear, 0, 0);
    controller().reinforce(idOf(kNear));
    EXPECT_EQ(alertsOnLaterFrame(), Alerts{"W300000/W203020"});
}

TEST_F(ReinforceTest, AMarchThatIsNotBusyOrEndsElsewhereIsNoReinforcement) {
    storeTile(kNear, 0, 3);
    // None of these four counts: an idle march, one to another tile, one to the same x and y in
    // kingdom 8, and one of a type that is not a reinforcement.
    march(1, 11, 0, kNear);
    march(2, 11, 1, {124, 340, kOwn});
    march(3, 11, 1, {122, 340, 8});
    march(4, 2, 1, kNear);
    EXPECT_FALSE(controller().hasReinforced(idOf(kNear)));
    EXPECT_FALSE(controller().hasReinforced(idOf({130, 340, kOwn})));  // not stored
    // Type 39 counts as help, as types 11 and 21 do in the refusal table.
    march(5, 39, 1, kNear);
    EXPECT_TRUE(controller().hasReinforced(idOf(kNear)));
    // The point is cut to whole tiles before it is compared; rounding would give (123, 341) and
    // miss the march.
    EXPECT_TRUE(controller().hasReinforced(WorldPoint{122.6f, 340.9f, kOwn}));
}

// The two forms look in different places. The id form reads the stored tile and finds the player's
// uid among its kingdom_troops, while the point form only goes through the player's marches and
// finds none.
TEST_F(ReinforceTest, TheKingdomCityIsReinforcedWhileATroopOfThePlayerStandsInIt) {
    const WorldPoint city = WorldController::getKingdomCityTile(kOwn);
    const ValueMap tile{{"x", 256},
                        {"y", 512},
                        {"server_id", kOwn},
                        {"type", TileData::KingdomCity},
                        {"kingdom_troops", engine::ValueVector{Value(ValueMap{{"uid", kMe}})}}};
    WorldDataManager::getInstance()->addTileDatas(ValueMap{{"map_data", engine::ValueVector{Value(tile)}}});
    EXPECT_TRUE(controller().hasReinforced(idOf(city)));
    EXPECT_FALSE(controller().hasReinforced(city));  // no march ends there
}

TEST_F(ReinforceTest, AReinforcedTileOpensTheMarchSetupForItsOccupant) {
    storeTile(kNear, 2, 5);
    controller().reinforce(idOf(kNear));
    // Reinforcing by itself sends nothing; it only prepares the march setup.
    EXPECT_TRUE(transport.sent().empty());
    WorldBattleLayer* setup = setupOnLaterFrame();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::REINFORCE);
    EXPECT_EQ(targetOf(*setup), "122,340,7");
    EXPECT_EQ(setup->getAllianceId(), kAlliance);
    EXPECT_EQ(setup->getUserId(), "friend");
    // The setup asks for the player's soldiers once the troop sheet is
    // loaded; the march goes from there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sentCodes().empty() && std::chrono::steady_clock::now() < deadline) step();
    // Exactly one request is expected, so a second one sent in the same frame would fail here.
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"gsi"});
    EXPECT_EQ(alertsOnLaterFrame(), Alerts{});
}

// With the shield running, the question comes during the call in place of the setup; the right
// button is the one that confirms.
TEST_F(ReinforceTest, UnderARunningShieldTheSetupOpensOnlyOnceConfirmed) {
    runningShield();
    storeTile(kNear, 2, 5);
    controller().reinforce(idOf(kNear));
    EXPECT_EQ(openSetup(), nullptr);
    ASSERT_NE(confirmation(), nullptr);
    tapOn(confirmation()->getRightButton());
    ASSERT_NE(setupOnLaterFrame(), nullptr);
    EXPECT_EQ(openSetup()->getUserId(), "friend");
}

// The flow passes its checks when it is called, but the member may change while the question is
// open. The setup must use his place at the tap: after a move to (124, 342) it targets that tile,
// and if he is gone or 30 tiles away nothing opens.
TEST_F(ReinforceTest, AMemberIsLookedUpAgainWhenTheConfirmedSetupOpens) {
    member(kNear, 0, 4);
    runningShield();
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        const char* target;  // null: nothing opens
    } cases[] = {
        {"still there", [] {}, "122,340,7"},
        {"moved nearby", [] { member({124, 342, kOwn}, 0, 4); }, "124,342,7"},
        {"left the alliance", [] { AllianceDataManager::getInstance()->addMembers(kAlliance, {}); }, nullptr},
        {"moved out of range", [] { member(kFar, 0, 4); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the friend back at kNear, as the previous row may have moved or removed him;
        // without this the question would not come up.
        member(kNear, 0, 4);
        opens = 0;
        controller().reinforce(kAlliance, "friend");
        ASSERT_NE(confirmation(), nullptr);
        c.meanwhile();
        tapOn(confirmation()->getRightButton());
        expectSetupAt(c.target, WorldBattleLayer::REINFORCE);
        // Alerts raised after the confirmation are dropped unchecked, so that they do not reach
        // the next row.
        alerts.clear();
    }
}

// The member form prepares the setup from the member itself, for the
// player's own alliance, whichever held list the member was found in.
TEST_F(ReinforceTest, AMemberIsReinforcedThroughTheMemberFormOfTheSetup) {
    // Written out because the member helper stores under A1 only. The player stays in A1, so the
    // list's alliance and the alliance expected in the setup differ.
    AllianceDataManager::getInstance()->addMembers(
        "B2", {Value(ValueMap{{"id", "friend"}, {"x", 122}, {"y", 340}, {"world_server_id", kOwn},
                              {"reinforce", 0}, {"reinforce_max", 4}})});
    controller().reinforce("B2", "friend");
    expectSetupAt("122,340,7", WorldBattleLayer::REINFORCE);
    WorldBattleLayer* setup = openSetup();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getAllianceId(), kAlliance);
    EXPECT_EQ(setup->getUserId(), "friend");
}

// Only the war's end tile is tested for range. Three rows start the war at the far tile without
// harm, and the out of range row swaps the two.
TEST_F(ReinforceTest, AWarIsDefendedAtItsEndTileAfterItsChecks) {
    const std::vector<Gate> gates = {
        {"no war", [] {}, {}},
        {"takes no troops", [] { war(3, 4, kFar, kNear, 0, 0); }, {"W300000/W203020"}},
        {"full is quiet", [] { war(3, 4, kFar, kNear, 10, 10); }, {}},
        {"out of range", [] { war(3, 4, kNear, kFar, 0, 10); }, {"W500018/W500019"}},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.what);
        opens = 0;
        gate.arrange();
        EXPECT_EQ(alertsAround([this] { controller().defendAllianceWar(3); }), gate.shown);
        EXPECT_EQ(openSetup(), nullptr);
        // Each row uses war 3, so it is removed before the next one is arranged.
        AllianceDataManager::getInstance()->removeAllianceWarData(3);
    }
    // No test whether the player already helps that city.
    war(3, 5, kFar, kNear, 2, 10);
    // The same busy march of type 11 would make reinforce answer W500028/W500029; here the setup
    // still opens.
    march(1, 11, 1, kNear);
    controller().defendAllianceWar(3);
    WorldBattleLayer* setup = setupOnLaterFrame();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::REINFORCE);
    EXPECT_EQ(targetOf(*setup), "122,340,7");
    // The user comes from the war's def_uid, as no city tile was stored.
    EXPECT_EQ(setup->getUserId(), "friend");
    EXPECT_EQ(alertsOnLaterFrame(), Alerts{});
}

// The war is looked up again after the question, so a war removed meanwhile opens nothing instead
// of using old data.
TEST_F(ReinforceTest, AWarGoneBeforeTheShieldIsConfirmedOpensNothing) {
    runningShield();
    war(3, 4, kFar, kNear);
    controller().defendAllianceWar(3);
    ASSERT_NE(confirmation(), nullptr);
    AllianceDataManager::getInstance()->removeAllianceWarData(3);
    tapOn(confirmation()->getRightButton());
    EXPECT_EQ(setupOnLaterFrame(), nullptr);
}

TEST_F(ReinforceTest, AMonsterAttackNeedsAQueueAnAllianceAndRangeThenGoesAtOnce) {
    // One tile off in both directions, about 1.4 from the city and well in range.
    const WorldPoint monster{121, 341, kOwn};
    // The first row lacks both a queue and an alliance and shows only the queue alert, which
    // places that check first. A missing alliance gives no alert but opens the popup for joining
    // one.
    const struct {
        const char* what;
        bool queue;
        bool alliance;
        WorldPoint at;
        Alerts shown;
        bool joinPopup;
    } cases[] = {
        {"no idle queue comes before the alliance", false, false, monster, {"W300000/W101001"}, false},
        {"no alliance", true, false, monster, {}, true},
        {"out of range", true, true, kFar, {"W500018/W500019"}, false},
    };
    using Attack = void (WorldController::*)(int64_t);
    // Both attacks have the same signature, so a pointer to member runs every row through each of
    // them.
    for (Attack attack : {&WorldController::attackMonster, &WorldController::fullAttackMonster}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            opens = 0;
            resetPlayer();
            if (c.queue) idleQueue();
            AllianceDataManager::getInstance()->setAllianceId(c.alliance ? kAlliance : "");
            // A popup left from the previous row would be taken for a new one; the frame after it
            // lets the closing take effect.
            if (CommonPopupLayer* popups = popupHost()) popups->closeWindows();
            step();
            (controller().*attack)(idOf(c.at));
            EXPECT_FALSE(joinAllianceShown()) << "the popup came during the call";
            // The attack has already been called, so the empty call only moves on one frame and
            // collects the alerts of both moments.
            EXPECT_EQ(alertsAround([] {}), c.shown);
            EXPECT_EQ(joinAllianceShown(), c.joinPopup);
            EXPECT_TRUE(transport.sent().empty());
        }
    }
}

// A running shield leads reinforcing to ask first, but a monster attack is sent straight away,
// without a question.
TEST_F(ReinforceTest, AMonsterIsAttackedOnceOrInFullWithoutTheShieldQuestion) {
    runningShield();
    idleQueue();
    const WorldPoint at{121, 341, kOwn};
    storeTile(at, 0, 0, TileData::Monster);
    controller().attackMonster(idOf(at));
    controller().fullAttackMonster(idOf(at));
    EXPECT_EQ(confirmation(), nullptr);
    // Stops the test before the loop indexes requests that were not sent.
    ASSERT_EQ(transport.sent().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(transport.sent()[i].getCommand(), "m");
        EXPECT_EQ(transport.sent()[i].getParams().at("endX").asInt(), 121);
        // The round count is the only difference checked between the two attacks: 1 for a single
        // attack and -1 for the full one.
        EXPECT_EQ(transport.sent()[i].getParams().at("attack_monster_round").asInt(), i == 0 ? 1 : -1);
    }
}

// Refusals come by two routes, as alerts or as error messages, and each row checks both. The order
// shows in the rows: being in the rally already is found before the validator runs, and the
// validator speaks before the range check.
TEST_F(ReinforceTest, JoiningARallyIsRefusedAtItsFirstFailingCheck) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        Alerts shown;
        std::vector<std::string> errors;
    } cases[] = {
        {"no war", [] {}, {}, {}},
        {"already in it: at once and no error message",
         [] {
             // An idle queue is present, so the refusal can only come from the busy march of type
             // 15 that carries war id 3.
             war(3, 2, kNear, kFar);
             idleQueue();
             march(1, 15, 1, kNear, 3);
         },
         {"W300092/W300093"},
         {}},
        {"the validator's text",
         [] {
             // Attackers from B2 are not the player's alliance, which the validator reports with
             // its own text.
             war(3, 2, kNear, kFar, 0, 10, "B2");
             idleQueue();
         },
         {},
         {"icon_tip0:not same alliance"}},
        {"no idle queue", [] { war(3, 2, kNear, kFar); }, {}, {"icon_tip0:W101001"}},
        {"the leader's city out of range",
         [] {
             // The leader's city is the war's start, so that end is put out of range while the
             // target is near.
             war(3, 2, kFar, kNear);
             idleQueue();
         },
         {"W500018/W500019"},
         {}},
        {"a team defence skips the validator: its defended city out of range", [] { war(3, 6, kNear, kFar); },
         {"W500018/W500019"}, {}},
        {"any other war goes to (0, 0, 0), another kingdom", [] { war(3, 3, kNear, kNear); },
         {"W500018/W500019"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opens = 0;
        // Clearing comes before arranging, because it would also wipe the marches that a row adds.
        resetPlayer();
        AllianceDataManager::getInstance()->removeAllianceWarData(3);
        c.arrange();
        controller().joinTeamRally(3);
        // Joining alerts at once.
        EXPECT_EQ(alerts, c.shown);
        alerts.clear();
        EXPECT_EQ(errors, c.errors);
        errors.clear();
        // One more frame shows that nothing was put off: no later alert, no setup and no request.
        step();
        EXPECT_EQ(alerts, Alerts{});
        EXPECT_EQ(openSetup(), nullptr);
        EXPECT_TRUE(transport.sent().empty());
    }
}

// In both rows the end that is not used lies out of range, so picking the wrong one would be
// refused instead of opening the setup.
TEST_F(ReinforceTest, AJoinedWarOpensTheSetupAtTheLeadersCityOrTheDefendedCity) {
    const struct {
        int type;
        WorldPoint start;
        WorldPoint end;
        const char* target;
    } cases[] = {
        {2, kNear, kFar, "122,340,7"},
        {4, kFar, {121, 341, kOwn}, "121,341,7"},
    };
    // One idle queue serves both rows, as opening the setup does not use it up.
    idleQueue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        opens = 0;
        war(3, c.type, c.start, c.end);
        controller().joinTeamRally(3);
        WorldBattleLayer* setup = setupOnLaterFrame();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->getMode(), WorldBattleLayer::ALLIANCE_WAR);
        EXPECT_EQ(targetOf(*setup), c.target);
        ASSERT_NE(setup->getAllianceWarData(), nullptr);
        // The setup holds the war itself and not only a tile, so the march can be tied to the
        // rally.
        EXPECT_EQ(setup->getAllianceWarData()->getId(), 3);
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(alerts.empty());
    }
}

// The tile and the war's end differ, (122, 340) against (121, 341), so the target shows which way
// the event went. With both keys given the tile wins.
TEST_F(ReinforceTest, TheReinforceEventReinforcesATileElseDefendsAWar) {
    // The controller has to exist before the first event is posted, or nothing would be there to
    // answer it.
    ASSERT_NE(WorldController::getInstance(), nullptr);
    storeTile(kNear, 2, 5);
    war(3, 4, kFar, {121, 341, kOwn});
    const struct {
        const char* what;
        ValueMap payload;
        // Posts a null pointer, which is a different case from a map without either key.
        bool none;
        const char* target;  // null: nothing opens
    } cases[] = {
        {"no payload", {}, true, nullptr},
        {"neither key", {{"id", 3}}, false, nullptr},
        {"the tile first", {{"tile_id", Value(static_cast<long long>(idOf(kNear)))}, {"war_id", 3}}, false,
         "122,340,7"},
        {"a war", {{"war_id", 3}}, false, "121,341,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opens = 0;
        // The rows are const, so a copy is made; it has to live until postNotification returns.
        ValueMap payload = c.payload;
        engine::NotificationCenter::getInstance().postNotification("ui_world_reinforce_event",
                                                                   c.none ? nullptr : &payload);
        expectSetupAt(c.target, WorldBattleLayer::REINFORCE);
    }
}

// Calls the setup directly, without the controller's checks, so its own conditions are what is
// being held here.
TEST_F(ReinforceTest, TheMarchSetupTakesOnlyTheOwnAlliancesMemberAndAWarOnlyInAnAlliance) {
    WorldBattleLayer* setup = scene->getBattleLayer();
    ASSERT_NE(setup, nullptr);
    war(3, 2, kNear, kFar);
    const std::shared_ptr<AllianceWarData> rally = AllianceDataManager::getInstance()->getAllianceWarData(3);
    ASSERT_NE(rally, nullptr);
    // The player is in A1, so a member of B2 is ignored and the setup keeps its starting mode and
    // an empty user.
    setup->lazyUpdateAllianceMember(kNear, "B2", "friend");
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD);
    EXPECT_EQ(setup->getUserId(), "");
    // With the alliance id cleared, neither the member nor the war is taken, and the target stays
    // at its starting zeros.
    AllianceDataManager::getInstance()->setAllianceId("");
    setup->lazyUpdateAllianceMember(kNear, "", "friend");
    setup->lazyUpdateAllianceWarData(rally);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD);
    EXPECT_EQ(setup->getAllianceWarData(), nullptr);
    EXPECT_EQ(targetOf(*setup), "0,0,0");
    // Back in the alliance: the member, then the war in its place.
    AllianceDataManager::getInstance()->setAllianceId(kAlliance);
    setup->lazyUpdateAllianceMember(kNear, kAlliance, "friend");
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::REINFORCE);
    // The war replaces the member rather than joining him: the mode changes and the user id is
    // emptied.
    setup->lazyUpdateAllianceWarData(rally);
    EXPECT_EQ(setup->getMode(), WorldBattleLayer::ALLIANCE_WAR);
    EXPECT_EQ(setup->getUserId(), "");
    // Compares shared pointers, so the setup must hold the very object it was given and not a
    // copy.
    EXPECT_EQ(setup->getAllianceWarData(), rally);
}

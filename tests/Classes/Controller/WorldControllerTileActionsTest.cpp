// The actions of the world tile popups: each stops at its first failing gate
// with that gate's alert and sends nothing; a passing one opens its screen
// (the march setup on a later frame) or sends its request. Going back from a
// popup reopens the tile's popup on a later frame.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "../Plugin/RecordingPlatformClient.h"
#include "AlertWindows.h"
#include "Waiting.h"
#include "../View/CommonPopup/CommonPopupStage.h"
#include "../View/Window/HostedWindowStage.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Controller/ResearchController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "ui/Button.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// SetUp makes this the player's world server and city() uses it by default, so a case on server 2
// stands for another kingdom.
constexpr int kOwn = 1;
// Both the user id and the uid of the march queues the tests add, so that those queues count as
// the player's own.
constexpr const char* kPlayer = "lord-1";

// The map's popup host, recording what the controller asks it to show.
class RecordingWindowLayer : public WorldWindowLayer {
public:
    // Two-step creation: a failed init deletes the layer and yields null. The result is
    // autoreleased, so a caller that needs it past the next pool drain has to retain it, as SetUp
    // does.
    static RecordingWindowLayer* create() {
        auto* layer = new RecordingWindowLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    void showScoutWindow(int64_t tileId) override { shown.push_back("scout " + std::to_string(tileId)); }
    void showReinforceWindow(int64_t tileId) override { shown.push_back("reinforce " + std::to_string(tileId)); }
    // This one is handed the record instead of an id, so the entry also carries the occupant's
    // name, for example the tile id followed by "Bert". That lets a test tell which record the
    // controller passed on.
    void showCityWindow(const std::shared_ptr<TileData>& tile) override {
        shown.push_back("city " + std::to_string(tile->getId()) + " " + tile->getOccupiedName());
    }
    // Entries in call order. The tests compare the whole list, so a window shown twice fails as
    // well, and they clear it between cases.
    std::vector<std::string> shown;
};

// Stage for the controller's tile actions. Requests end in the recording transport, map popups in
// the recording window layer, alerts in alerts, error posts in errors, and screen openings in a
// counter. A test fills the data singletons through the static helpers, calls the controller,
// steps the stage where the effect is postponed, and reads these records back. The singletons
// outlive a test, which is why TearDown empties them.
class TileActionsTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        GameUser* user = GameUser::getInstance();
        user->setId(kPlayer);
        user->setTimeDiff(0);
        user->setWorldServerId(kOwn);
        // The 500 gold is the limit for the scout tests: a cost of 500 passes and 501 is refused.
        user->getVillage()->fromValueMap({{"x", 100}, {"y", 100}, {"gold", 500}});
        // The protection shield stands for buff type 100.
        CityBuffDesc::addCityBuffDesc({{"id", Value(1300)}, {"status", Value("100")}});
        transport.connected = true;
        transport.user = true;
        // From here until end() in TearDown the controller's requests land in this transport,
        // where sentCodes() and lastSent() find them.
        transportStandIn_.put(&transport);
        alerts.attach();
        windows = RecordingWindowLayer::create();
        ASSERT_NE(windows, nullptr);
        // The layer came autoreleased, and the steps of a test could let the pool free it. This
        // reference is given back in TearDown.
        windows->retain();
        controller().setWindowLayer(windows);
        engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
        // The map is copied out of the notice, so the entry stays valid after the post has ended.
        center.addObserver(
            this, [this](const engine::Notice& object) { errors.push_back(*object.map()); }, "ui_error_message");
        // Counts openings of screens of whatever kind; opened() reads the count and sets it back
        // to zero.
        center.addObserver(
            this, [this](const engine::Notice&) { ++screensOpened; }, "ui_open_layer");
    }
    void TearDown() override {
        // The controller is a singleton and would keep a pointer to the layer, so it is cleared
        // before the reference is released.
        controller().setWindowLayer(nullptr);
        windows->release();
        alerts.detach();
        transportStandIn_.end();
        emptyTablesAtTheEngineReset();
        EffectDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        BuildingDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        HostedWindowStage::TearDown();
    }

    // A tile of the store; returns its id.
    static int64_t storeTile(ValueMap fields) {
        // Goes in by the same shape as a map answer, a map_data list of records. Storing the same
        // coordinates again yields the same id with the newer fields, which the alliance test
        // relies on.
        WorldDataManager::getInstance()->addTileDatas({{"map_data", ValueVector{Value(fields)}}});
        // The id follows from x, y and server_id alone, so these three must be in the fields, and
        // a test can build the id of a tile that was never stored.
        return TileData::generateId({fields.at("x").asFloat(), fields.at("y").asFloat(), fields.at("server_id").asFloat()});
    }
    // A city of "lord-2" with neither guard nor alliance fields; tests that need is_guard,
    // occupied_alliance or is_open add them before storing.
    static ValueMap city(int x, int y, int server = kOwn) {
        return {{"x", x}, {"y", y}, {"server_id", server}, {"type", TileData::City}, {"occupied", "lord-2"},
                {"occupied_name", "Bert"}};
    }
    // Status 0 is an idle queue and 1 a busy one. The id 7 is what the scout request later carries
    // as queueid.
    static void idleQueue(bool idle) {
        GameUser::getInstance()->addMarchQueue({{"id", 7}, {"uid", kPlayer}, {"status", idle ? 0 : 1}});
    }
    static void tradeHall() { BuildingDataManager::getInstance()->addBuilding({{"id", 13}, {"itemid", 101200}}); }
    static void shieldRunning() {
        // Clock milliseconds become seconds, the unit of the buff times. The buff began 100
        // seconds ago and lasts another hour, and its type 100 matches the status of the record
        // added in SetUp, so it counts as a running shield.
        const int64_t now = engine::Clock::nowMillis() / 1000;
        EffectDataManager::getInstance()->addCityBuffData(
            {{"id", 1}, {"buff_type", 100}, {"starttime", now - 100}, {"endtime", now + 3600}});
    }
    // Alerts and error posts shown up to now (alerts come on the next pass).
    std::vector<std::string> shownAlerts() {
        // This step also lets postponed openings happen. A check that something has not opened yet
        // therefore has to come before a call to this helper.
        step();
        // Copied and then cleared, so each call reports just the alerts since the one before.
        std::vector<std::string> shown = alerts;
        alerts.clear();
        return shown;
    }
    // Command codes in sending order, since the transport was last cleared. Comparing the full
    // list also catches extra requests.
    std::vector<std::string> sentCodes() const {
        std::vector<std::string> codes;
        for (const auto& r : transport.sent()) codes.push_back(r.getCommand());
        return codes;
    }
    ValueMap lastSent(const std::string& code) const {
        ValueMap found;
        for (const auto& r : transport.sent()) {
            // Later matches overwrite earlier ones, so the newest request wins. The result is an
            // empty map when the code was not sent.
            if (r.getCommand() == code) found = r.getParams();
        }
        return found;
    }
    CommonPopupLayer* commonPopups() {
        return dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
    }
    // The common popup host with the world popups' layouts, open to look inside.
    common_popup_test::OpenLayer* installCommonPopups() {
        // Setting the search paths replaces the list, so the alert and base fixtures are named
        // again beside the popup layouts; without them later alerts would lose theirs.
        engine::FileUtils::getInstance().setSearchPaths({alertFixtures(), std::string(KC_TEST_FIXTURES) + "/common/",
                                                         std::string(KC_TEST_FIXTURES) + "/hosted/", fixtures()});
        auto* layer = common_popup_test::OpenLayer::create();
        layer->setTouchChainPriority(CommonPopupLayer::kTag);
        // The tag is the one the popup host is looked up by among the scene's children.
        scene->addChild(layer, CommonPopupLayer::kTag, CommonPopupLayer::kTag);
        scene->addTouchChainNode(layer);
        return layer;
    }
    // The march setup when a screen was opened since the last call.
    WorldBattleLayer* shownBattleLayer() { return opened() ? scene->getBattleLayer() : nullptr; }
    // Reading resets the count, so a second call right after the first returns false.
    // shownBattleLayer() goes through here too: keep its result in a variable instead of asking
    // twice.
    bool opened() {
        const bool any = screensOpened > 0;
        screensOpened = 0;
        return any;
    }

    static WorldController& controller() { return *WorldController::getInstance(); }
    RecordingWindowLayer* windows = nullptr;
    RecordingPlatformClient transport;
    // Each alert becomes one string of title, message and button, such as
    // "W300000/W101001/B100033".
    AlertTexts alerts{AlertWindows::Form::TitleMessageButtonAction};
    std::vector<ValueMap> errors;
    int screensOpened = 0;
    TransportStandIn transportStandIn_;
};

using Alerts = std::vector<std::string>;
using Codes = std::vector<std::string>;

TEST_F(TileActionsTest, TheMarchSetupStopsAtTheFirstFailingGateWithItsAlert) {
    // The first case fails two gates at once, busy queue and guard, and expects just the queue's
    // alert W101001; that fixes the order of the gates. The other cases fail one gate each.
    const struct {
        const char* what;
        bool idle;
        int guard;
        int server;
        Alerts shown;
    } cases[] = {
        // Without an idle queue the guard is not looked at.
        {"busy queue on a guarded tile", false, 1, kOwn, {"W300000/W101001/B100033"}},
        {"guarded tile", true, 1, kOwn, {"W300000/W101003/B100033"}},
        {"another kingdom", true, 0, 2, {"W500018/W500019/B100033"}},
    };
    // No buff is added in this test, so the shield form has nothing to ask and must reach the same
    // gates as the plain form, with the same alerts.
    for (bool withShield : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withShield ? " (shield form)" : ""));
            // Drops the queue of the case before. The world server and the village go with the
            // user's data, so they are set again before the gates are tried.
            GameUser::getInstance()->resetAllData();
            GameUser::getInstance()->setWorldServerId(kOwn);
            GameUser::getInstance()->getVillage()->fromValueMap({{"x", 100}, {"y", 100}});
            idleQueue(c.idle);
            ValueMap tile = city(120, 130, c.server);
            tile["is_guard"] = c.guard;
            const int64_t id = storeTile(tile);
            if (withShield) {
                controller().showOccupyAndCheckShield(id);
            } else {
                controller().showOccupy(id);
            }
            EXPECT_EQ(shownAlerts(), c.shown);
            // A passing setup would open on a later frame, so more frames are run before
            // concluding that none came.
            step(1.0f / 60, 2);
            EXPECT_EQ(shownBattleLayer(), nullptr);
            EXPECT_TRUE(stack().empty());
            // The transport is not cleared in this test, so the empty list covers the earlier
            // cases as well.
            EXPECT_EQ(sentCodes(), Codes{});
        }
    }
}

TEST_F(TileActionsTest, APassingMarchSetupOpensOnALaterFrameForTheTileWithOrWithoutItsRecord) {
    idleQueue(true);
    const int64_t stored = storeTile(city(120, 130));
    // The third member of a WorldPoint is the server, here kingdom 1. Nothing is stored at (122,
    // 134), so the id is computed from the point.
    const WorldPoint empty{122, 134, kOwn};
    const struct {
        const char* what;
        WorldPoint tile;
        int64_t expectedId;
    } cases[] = {
        {"a stored city", {120, 130, kOwn}, stored},
        // An empty tile the store does not hold passes the guard gate.
        {"an empty tile", empty, TileData::generateId(empty)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the setup of the previous case and lets a frame pass, so that the next one has to
        // open by itself.
        scene->closeUILayers();
        step();
        // Forgets the "gsi" of the previous case; otherwise the wait below would end at once on
        // the old request.
        transport.clear();
        controller().showOccupy(c.tile);
        // This read also zeroes the opening counter, so the next one reports what the step alone
        // opened.
        EXPECT_EQ(shownBattleLayer(), nullptr) << "opens after the current touch";
        step();
        WorldBattleLayer* setup = shownBattleLayer();
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->getMode(), WorldBattleLayer::WORLD);
        EXPECT_EQ(setup->getTileId(), c.expectedId);
        EXPECT_EQ(setup->getTarget().x, c.tile.x);
        EXPECT_EQ(setup->getTarget().y, c.tile.y);
        EXPECT_EQ(setup->getTarget().serverId, c.tile.z);
        // The setup asks for the player's soldiers once the troop sheet is loaded.
        EXPECT_TRUE(waitFor([&] { step(); return !sentCodes().empty(); }));
        // Exactly one request is expected although waiting may have run many frames, so the setup
        // must not ask again on each frame.
        EXPECT_EQ(sentCodes(), Codes{"gsi"});
        EXPECT_EQ(shownAlerts(), Alerts{});
    }
}

TEST_F(TileActionsTest, TheShieldFormOfTheMarchSetupAsksFirstWhileTheShieldRuns) {
    idleQueue(true);
    shieldRunning();
    const int64_t id = storeTile(city(120, 130));
    // Refusing comes first, so the confirming pass also shows that a refusal does not block a
    // later try on the same tile.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        controller().showOccupyAndCheckShield(id);
        ASSERT_EQ(stack().size(), 1u);
        auto* ask = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
        ASSERT_NE(ask, nullptr);
        // The right button agrees and the left one refuses. The cast gives both branches of the
        // conditional the type Node pointer.
        tapOn(confirm ? static_cast<engine::Node*>(ask->getRightButton()) : ask->getLeftButton());
        // Agreeing does not open the setup inside the tap either; it is postponed by a frame as in
        // the plain form.
        EXPECT_EQ(shownBattleLayer(), nullptr);
        step();
        WorldBattleLayer* setup = shownBattleLayer();
        EXPECT_EQ(setup != nullptr, confirm);
        if (setup != nullptr) {
            EXPECT_EQ(setup->getTileId(), id);
        }
    }
    // Without a running shield it opens as the plain form does.
    EffectDataManager::getInstance()->resetAllData();
    // The confirming pass left its setup open, so it is closed before the next opening is checked.
    scene->closeUILayers();
    step();
    // Takes the form that is given the tile's record, while the loop above used the id.
    controller().showOccupyAndCheckShield(TileData::getTileById(id));
    EXPECT_TRUE(stack().empty());
    step();
    EXPECT_NE(shownBattleLayer(), nullptr);
}

TEST_F(TileActionsTest, ScoutingShowsTheResearchHintWithoutTheResearchAndElseTheScoutWindow) {
    const int64_t id = storeTile(city(120, 130));
    observe(ResearchController::kShowScoutResearch);
    // A level of 0 is stored but still counts as not researched, so the limit lies between 0 and
    // 1. With -1 no entry is added at all.
    const struct {
        const char* what;
        int level;  // -1: never researched
        bool opensWindow;
    } cases[] = {{"never researched", -1, false}, {"level 0", 0, false}, {"level 1", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->getTechDatas().clear();
        if (c.level >= 0) GameUser::getInstance()->addTechDatas({{"2010000", c.level}});
        windows->shown.clear();
        controller().showScout(id);
        if (c.opensWindow) {
            // The scout window is asked for within the call, without a step in between, unlike the
            // march setup.
            EXPECT_EQ(windows->shown, Codes{"scout " + std::to_string(id)});
            EXPECT_TRUE(stack().empty());
            continue;
        }
        EXPECT_TRUE(windows->shown.empty());
        ASSERT_EQ(stack().size(), 1u);
        auto* hint = dynamic_cast<CommonConfirmEventWindow*>(stack().back());
        ASSERT_NE(hint, nullptr);
        // Cleared before the tap, so the list holds just what the hint's right button causes. The
        // expected literal also pins the name behind the observed constant.
        posted.clear();
        tapOn(hint->getRightButton());
        step();
        EXPECT_EQ(posted, Codes{"ui_show_scout_research"});
    }
    // Without the map's popup host nothing is shown.
    controller().setWindowLayer(nullptr);
    windows->shown.clear();
    // Level 1 from the last case is still in place, so the research gate passes and the absent
    // host is what stops the window.
    controller().showScout(id);
    EXPECT_TRUE(windows->shown.empty());
    EXPECT_TRUE(stack().empty());
}

TEST_F(TileActionsTest, AScoutRefusedByItsValidatorPostsTheTipIconAndItsTextAndSendsNothing) {
    // The order of the checks is queue, tile, guard, gold. The first case has no queue, no stored
    // tile and a cost of 900, yet reports W101001. The third is guarded and too dear, yet reports
    // the guard's W101003. In the last one 501 misses the 500 gold by one.
    const struct {
        const char* what;
        bool idle;
        bool stored;
        int guard;
        double cost;
        const char* text;
    } cases[] = {
        {"no idle queue", false, false, 1, 900, "W101001"},
        {"unknown tile", true, false, 0, 10, "tile data error"},
        {"guarded tile", true, true, 1, 900, "W101003"},
        {"too little gold", true, true, 0, 501, "W101002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty tile store, so that "unknown tile" holds wherever it
        // stands in the table.
        WorldDataManager::getInstance()->resetAllData();
        idleQueue(c.idle);
        ValueMap tile = city(120, 130);
        tile["is_guard"] = c.guard;
        // The unstored case gets the id that storeTile would return for the same place; just the
        // record is missing.
        const int64_t id = c.stored ? storeTile(tile) : TileData::generateId({120, 130, kOwn});
        errors.clear();
        controller().scout(id, c.cost);
        // Read without a step: the refusal is posted during the call, whereas the alerts of the
        // other actions need the next pass.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], (ValueMap{{"icon", "icon_tip0"}, {"text", c.text}}));
        EXPECT_EQ(sentCodes(), Codes{});
        EXPECT_TRUE(stack().empty());
    }
}

TEST_F(TileActionsTest, AnAllowedScoutIsSentAtOnceOrAfterTheShieldIsGivenUp) {
    idleQueue(true);
    const int64_t id = storeTile(city(120, 130));
    // The cost equals the player's gold, which is still enough.
    controller().scout(id, 500);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(sentCodes(), Codes{"s"});
    // The request names the tile by its old id, made from x and y alone, and carries the server
    // apart in to_server. The queueid 7 is the idle queue's id.
    EXPECT_EQ(lastSent("s"), (ValueMap{{"march_type", 6},
                                       {"queueid", 7},
                                       {"map_id", TileData::generateOldId(120, 130)},
                                       {"endX", 120},
                                       {"endY", 130},
                                       {"to_server", kOwn}}));
    // With a running shield: only after the player agrees.
    shieldRunning();
    transport.clear();
    // The transport is not cleared between the two passes, so the single "s" after confirming also
    // shows that the refused scout was not sent late.
    for (bool confirm : {false, true}) {
        controller().scout(id, 500);
        ASSERT_EQ(stack().size(), 1u);
        EXPECT_EQ(sentCodes(), Codes{});
        auto* ask = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
        ASSERT_NE(ask, nullptr);
        tapOn(confirm ? static_cast<engine::Node*>(ask->getRightButton()) : ask->getLeftButton());
        EXPECT_EQ(sentCodes(), confirm ? Codes{"s"} : Codes{});
    }
}

TEST_F(TileActionsTest, ResourceHelpStopsAtTheFirstFailingGateAndElseOpensTheCaravanScreen) {
    // The first case lacks both alliance and hall and expects the alliance's alert W103003, not
    // the hall's W103002, which fixes the order of these two gates.
    const struct {
        const char* what;
        bool alliance;
        bool hall;
        int server;
        Alerts shown;
        bool opens;
    } cases[] = {
        // Without an alliance the missing trade hall is not looked at.
        {"no alliance and no trade hall", false, false, kOwn, {"W300000/W103003/B100033"}, false},
        {"no alliance", false, true, kOwn, {"W300000/W103003/B100033"}, false},
        {"no trade hall", true, false, kOwn, {"W300000/W103002/B100033"}, false},
        {"another kingdom", true, true, 2, {"W500018/W500019/B100033"}, false},
        {"all gates pass", true, true, kOwn, {}, true},
    };
    // The three forms: by tile, by alliance member, by tile and user.
    for (int form = 0; form < 3; ++form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " form " + std::to_string(form));
            scene->closeUILayers();
            step();
            AllianceDataManager::getInstance()->setAllianceId(c.alliance ? "a1" : "");
            // Buildings are emptied for each case, because a trade hall from an earlier one would
            // let the hall gate pass.
            BuildingDataManager::getInstance()->resetAllData();
            if (c.hall) tradeHall();
            bool helped = false;
            if (form == 0) {
                helped = controller().showResourceHelp(storeTile(city(120, 130, c.server)));
            } else if (form == 1) {
                auto member = std::make_shared<AllianceMember>();
                member->fromValueMap({{"id", "lord-2"}, {"x", 120}, {"y", 130}, {"world_server_id", c.server}});
                helped = controller().showResourceHelp(member);
            } else {
                helped = controller().showResourceHelp(WorldPoint{120, 130, static_cast<float>(c.server)}, "lord-2");
            }
            EXPECT_EQ(helped, c.opens);
            EXPECT_EQ(shownAlerts(), c.shown);
            // The layer is there even when a gate stopped the action, so its presence proves
            // nothing; opened() tells whether it was shown.
            NewAllianceCaravanLayer* caravan = scene->getNewAllianceCaravanLayer();
            ASSERT_NE(caravan, nullptr);
            EXPECT_EQ(opened(), c.opens);
            if (c.opens) {
                EXPECT_EQ(caravan->getLordId(), "lord-2");
            }
        }
    }
    // An empty member and an unknown tile open nothing and say nothing.
    EXPECT_FALSE(controller().showResourceHelp(std::shared_ptr<AllianceMember>()));
    // The last case left alliance and trade hall in place, so the missing record alone makes this
    // fail.
    EXPECT_FALSE(controller().showResourceHelp(TileData::generateId({300, 300, kOwn})));
    EXPECT_EQ(shownAlerts(), Alerts{});
}

TEST_F(TileActionsTest, TheReinforceWindowNeedsATileAnAllianceAndTheMapsPopupHost) {
    const int64_t id = storeTile(city(120, 130));
    // The player has no alliance yet, but there is no alert: an unknown tile ends the action
    // before the alliance gate.
    controller().showReinforce(TileData::generateId({300, 300, kOwn}));
    EXPECT_EQ(shownAlerts(), Alerts{});
    controller().showReinforce(id);
    EXPECT_EQ(shownAlerts(), Alerts{"W300000/W103003/B100033"});
    EXPECT_TRUE(windows->shown.empty());
    AllianceDataManager::getInstance()->setAllianceId("a1");
    controller().showReinforce(id);
    EXPECT_EQ(windows->shown, Codes{"reinforce " + std::to_string(id)});
    controller().setWindowLayer(nullptr);
    controller().showReinforce(id);
    // The list was not cleared, so a size of 1 means that nothing was added to the earlier entry.
    EXPECT_EQ(windows->shown.size(), 1u);
    EXPECT_EQ(shownAlerts(), Alerts{});
}

TEST_F(TileActionsTest, JoiningAndInvitingFollowTheOccupantsAlliance) {
    // With an occupant in an alliance, is_open selects between "ja" and "aja", and inviting sends
    // nothing. Without an alliance is_open does not matter: joining sends nothing and inviting
    // sends "iam" for the occupant.
    const struct {
        const char* what;
        const char* alliance;
        bool open;
        Codes joinSends;
        ValueMap joinParams;
        Codes inviteSends;
    } cases[] = {
        {"open alliance", "a7", true, {"ja"}, {{"alliance_id", "a7"}, {"from_invited_letter_id", 0}}, {}},
        {"closed alliance", "a7", false, {"aja"}, {{"alliance_id", "a7"}}, {}},
        {"no alliance", "", true, {}, {}, {"iam"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ValueMap tile = city(120, 130);
        tile["occupied_alliance"] = c.alliance;
        tile["is_open"] = c.open;
        const int64_t id = storeTile(tile);
        transport.clear();
        controller().joinAlliance(id);
        EXPECT_EQ(sentCodes(), c.joinSends);
        if (!c.joinSends.empty()) {
            EXPECT_EQ(lastSent(c.joinSends[0]), c.joinParams);
        }
        // Cleared between joining and inviting, so that each list holds the requests of one
        // action.
        transport.clear();
        controller().inviteJoinAlliance(id);
        EXPECT_EQ(sentCodes(), c.inviteSends);
        if (!c.inviteSends.empty()) {
            EXPECT_EQ(lastSent("iam"), (ValueMap{{"target_uid", "lord-2"}}));
        }
    }
    // A tile the store does not hold sends nothing.
    transport.clear();
    controller().joinAlliance(TileData::generateId({300, 300, kOwn}));
    controller().inviteJoinAlliance(TileData::generateId({300, 300, kOwn}));
    EXPECT_EQ(sentCodes(), Codes{});
}

TEST_F(TileActionsTest, TheProfileShowsTheOccupantAndTheInformationIsTheSameForEveryTile) {
    const int64_t id = storeTile(city(120, 130));
    controller().showProfile(TileData::generateId({300, 300, kOwn}));
    EXPECT_FALSE(opened());
    controller().showProfile(id);
    // No step comes before this check, so the profile has to open within the call.
    EXPECT_TRUE(opened());
    NewLordInfoLayer* profile = scene->getNewLordInfoLayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getLordId(), "lord-2");

    common_popup_test::OpenLayer* popups = installCommonPopups();
    // The ids 0 and -5 belong to no stored tile. The information popup must open for them too, so
    // showInfo must not depend on a record.
    for (int64_t tile : {id, int64_t{0}, int64_t{-5}}) {
        popups->setKind(CommonPopupLayer::kNoWindow);
        controller().showInfo(tile);
        EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kInfo) << tile;
        ASSERT_NE(popups->info(), nullptr);
        EXPECT_TRUE(popups->info()->isVisible());
    }
}

TEST_F(TileActionsTest, GoingBackFromTheTroopAndCaptivePopupsReopensTheTilesPopupOnALaterFrame) {
    common_popup_test::OpenLayer* popups = installCommonPopups();
    const int64_t kingdomCity = storeTile({{"x", 256}, {"y", 512}, {"server_id", kOwn},
                                           {"type", TileData::KingdomCity}, {"occupied_name", "King"}});
    const int64_t stationed = storeTile(city(120, 130));
    // A stored city without a march of the player, used at the end to show that a record alone
    // does not open the troop popup.
    const int64_t elsewhere = storeTile(city(140, 150));
    // The player's march staying on the city at (120, 130).
    GameUser::getInstance()->addMarchQueue({{"id", 8}, {"uid", kPlayer}, {"status", 1}, {"march_type", 5},
                                            {"march_status", 3}, {"endX", 120}, {"endY", 130},
                                            {"to_server", kOwn}});
    // Checks the setup itself: without a march found at this endpoint the "stationed march" case
    // would fail for the wrong reason.
    ASSERT_NE(GameUser::getInstance()->getMarchQueueByEndpoint(120, 130, kOwn), nullptr);
    const struct {
        const char* what;
        std::function<void()> open;
        int kind;
        std::string reopened;
        // Whether going back keeps the record of the opening (else the
        // store's record of the moment, none when it is gone).
        bool keepsRecord;
    } cases[] = {
        {"kingdom city troops", [&] { controller().showTroop(kingdomCity); }, CommonPopupLayer::kInfo,
         "city " + std::to_string(kingdomCity) + " King", false},
        {"stationed march", [&] { controller().showTroop(stationed); }, CommonPopupLayer::kInfo,
         "city " + std::to_string(stationed) + " Bert", false},
        {"captives", [&] { controller().showCaptureListWindow(stationed); }, CommonPopupLayer::kCaptureList,
         "city " + std::to_string(stationed) + " Bert", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windows->shown.clear();
        popups->setKind(CommonPopupLayer::kNoWindow);
        c.open();
        EXPECT_EQ(popups->getWindowKind(), c.kind);
        // Slot 2 of the popup host holds the call that runs when the player goes back; executing
        // it stands for that tap.
        engine::Call* back = popups->held(2);
        ASSERT_NE(back, nullptr);
        back->execute();
        EXPECT_TRUE(windows->shown.empty()) << "reopens after the current touch";
        step();
        EXPECT_EQ(windows->shown, Codes{c.reopened});
        // With the store emptied, the same call runs a second time. The troop popups look the tile
        // up again and show nothing, while the captive popup still shows the record it was opened
        // with.
        WorldDataManager::getInstance()->resetAllData();
        windows->shown.clear();
        back->execute();
        step();
        EXPECT_EQ(windows->shown, c.keepsRecord ? Codes{c.reopened} : Codes{});
        // Puts back the three tiles for the next case. Their ids come from the coordinates, so the
        // ids captured by the open functions stay valid.
        storeTile({{"x", 256}, {"y", 512}, {"server_id", kOwn}, {"type", TileData::KingdomCity}, {"occupied_name", "King"}});
        storeTile(city(120, 130));
        storeTile(city(140, 150));
    }
    // No march stays on the other city: no troop popup.
    popups->setKind(CommonPopupLayer::kNoWindow);
    controller().showTroop(elsewhere);
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kNoWindow);
    // Nor on a tile the store does not hold.
    controller().showTroop(TileData::generateId({300, 300, kOwn}));
    controller().showCaptureListWindow(TileData::generateId({300, 300, kOwn}));
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kNoWindow);
}

TEST_F(TileActionsTest, TheMonsterDetailGoesBackToTheRecordItHeldAndHeroEnergyReopensTheStoredMonster) {
    common_popup_test::OpenLayer* popups = installCommonPopups();
    const int64_t id = storeTile({{"x", 60}, {"y", 70}, {"server_id", kOwn}, {"type", TileData::Monster}});
    controller().showMonsterDetail(id);
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kMonsterDetail);
    engine::Call* back = popups->held(2);
    ASSERT_NE(back, nullptr);
    // Going back opens another popup in the same host, which may let go of the calls it held. The
    // extra reference keeps this one usable until the release below.
    back->retain();
    // The store forgets the tile; going back still shows the monster held.
    WorldDataManager::getInstance()->resetAllData();
    back->execute();
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kMonsterDetail) << "after the current touch";
    step();
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kMonster);
    back->release();

    // Hero energy: the purchase screen of kind 1; closing it reopens the
    // monster popup of the store's tile, when the store still has it.
    storeTile({{"x", 60}, {"y", 70}, {"server_id", kOwn}, {"type", TileData::Monster}});
    // The store was emptied above, so the monster has been stored again; its coordinates give the
    // same id as before.
    controller().showHeroEnergy(id);
    ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer();
    ASSERT_NE(purchase, nullptr);
    EXPECT_TRUE(opened());
    EXPECT_EQ(purchase->getPurchaseKind(), WorldController::kHeroEnergyPurchase);
    ASSERT_TRUE(purchase->hasLayerCloseCallback());
    // The host still shows the monster popup from the first half. Resetting the kind makes sure
    // the final check sees a new opening.
    popups->setKind(CommonPopupLayer::kNoWindow);
    // Closing the screens runs the purchase screen's close callback, and the monster popup is
    // checked one step later.
    scene->closeUILayers();
    step();
    EXPECT_EQ(popups->getWindowKind(), CommonPopupLayer::kMonster);
}

}  // namespace

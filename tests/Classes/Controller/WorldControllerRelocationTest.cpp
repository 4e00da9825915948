// Moving the city with a relocation item, owned or bought: the gates of the
// player's state, the item each tile is offered with, the confirmations and
// the move or item use sent; and the start of a rally with its gates and the
// march setup opened on a later frame.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Config/TableDatabaseFile.h"
#include "../Config/World/MapTables.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "../View/Window/HostedWindowStage.h"
#include "Config/ConfigManager.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "Plugin/SFSClient.h"
#include "View/MainSceneRegistry.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Strings = std::vector<std::string>;

// Kingdom numbers here serve both as the z of a WorldPoint and as server ids, so kOwn stands in
// the player's state, in tiles and in the expected requests alike.
constexpr int kOwn = 1;
constexpr int kOpened = 3;
constexpr int kOtherOpened = 11;
// Some expected texts below spell these ids out: kBag is 1000010, kOwnKingdom 1000011,
// kOtherKingdom 1000012 and kEvent 1000013. A change of the constants has to be carried into those
// texts.
constexpr int kBag = WorldController::kMoveCityBagItem;
constexpr int kOwnKingdom = WorldController::kMoveCityItem;
constexpr int kOtherKingdom = WorldController::kMoveCityOtherKingdomItem;
constexpr int kEvent = WorldController::kMoveCityEventItem;

// kOwnTile and kOpenedTile share x and y and differ only in the kingdom, so a different outcome
// for the two comes from the kingdom and not from the spot.
const WorldPoint kOwnTile{100, 100, kOwn};
const WorldPoint kOpenedTile{100, 100, kOpened};
// Forbidden in both kingdoms, and in the war zone of kingdom 1.
const WorldPoint kForbidden{10, 20, kOwn};
const WorldPoint kWarZone{250, 500, kOwn};

// The casts keep the text free of decimals, since std::to_string of a float writes 100 as
// "100.000000". The point (100, 100) in kingdom 3 becomes "100,100,3".
std::string text(const WorldPoint& p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + "," +
           std::to_string(static_cast<int>(p.z));
}

// The popup stage with the player (id "me", kingdom 1, 100 gems), the map
// tables of kingdoms 1 and 3, the kingdom list, the relocation items priced
// at 500 gems each, the requests recorded and the alerts by their keys.
class RelocationTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        client.connected = true;
        client.user = true;
        transportStandIn_.put(&client);
        GameUser* user = GameUser::getInstance();
        user->setId("me");
        user->setTimeDiff(0);
        user->setWorldServerId(kOwn);
        // The city stands at (300, 300), away from the tiles that the tests move to, unless a test
        // places it itself.
        user->getVillage()->setX(300);
        user->getVillage()->setY(300);
        // 100 gems are less than the price of 500, so a test without the item cannot pay for the
        // move unless it raises the gems first.
        setGems(100);
        EffectDataManager::getInstance()->resetAllData();
        EventDataManager::getInstance()->resetAllData();
        kingdom_list::list({{kOpened, 1}, {kOtherOpened, 1}});
        // Kingdom 1 is built from tables 2 and 3, kingdoms 3 and 11 from table 4 alone. The "stop"
        // record 12 is in tables 2 and 4 and the "neutral" record 31 only in table 3, so the
        // forbidden spot exists in the three kingdoms, but the war zone in kingdom 1 alone.
        ASSERT_TRUE(map_tables::load({{1, map_tables::kingdom(2, 3)},
                                      {kOpened, map_tables::kingdom(4, 4)},
                                      {kOtherOpened, map_tables::kingdom(4, 4)}},
                                     {{2, {{168138, 12}}}, {3, {{104122, 31}}}, {4, {{168138, 12}}}},
                                     {
                                         {{"id", "12"}, {"key", "12"}, {"name", "Hill"}, {"type", "stop"}},
                                         {{"id", "31"}, {"key", "31"}, {"name", "Ruins"}, {"type", "neutral"}},
                                     }));
        for (int item : {kBag, kOwnKingdom, kOtherKingdom, kEvent}) {
            ItemConfig::addItemConfig({{"id", item}, {"price", 500}});
            if (descRecords) ItemDesc::addItemDesc({{"id", item}, {"name", "move"}});
        }
        // The protection shield stands for buff type 100.
        CityBuffDesc::addCityBuffDesc({{"id", Value(1300)}, {"status", Value("100")}});
        // From here on an alert is kept as "title/message" made of its text keys, such as
        // "W500010/W500011", so the expectations do not depend on any translated wording.
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        useFreshWindows();
    }
    void TearDown() override {
        // Work put off to a later frame gets its chance to run here, while the window layer, the
        // recorder and the tables are still in place.
        step(1.0f / 60, 2);
        // The controller lets go of the layer before the fixture gives up its reference, so it is
        // not left pointing at a layer that may be gone.
        controller().setWindowLayer(nullptr);
        windows->release();
        alerts.detach();
        transportStandIn_.end();
        emptyTablesAtTheEngineReset();
        EffectDataManager::getInstance()->resetAllData();
        EventDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        HostedWindowStage::TearDown();
    }

    // The player's state anew (the world store and its kingdom list with it).
    static void resetPlayer() {
        // The gems are not set to 100 again here; a test that depends on them has to call
        // setGems() after the reset.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setWorldServerId(kOwn);
        kingdom_list::list({{kOpened, 1}, {kOtherOpened, 1}});
    }
    // The item id is also the record's id, so each kind of item has one record id. A count of 0 is
    // allowed and stands for a player who has a record but nothing left to use.
    static void giveItem(int itemId, int count) {
        GameUser::getInstance()->addItem(
            ValueMap{{"id", itemId}, {"uid", "me"}, {"item_id", itemId}, {"item_nums", count}});
    }
    // The statuses are those of the first test's table: 0 for the lord in the city, 1 away, 2
    // captured and 3 dead. Only 1 holds the city back.
    static void general(int status) { GameUser::getInstance()->addGeneral({{"target_id", "me"}, {"status", status}}); }
    // A march of the player, due in an hour.
    static void march(int id, int status, int type) {
        // March times are in milliseconds, so 3600 * 1000 is one hour; buff() and killingEvent()
        // divide by 1000 because theirs are in seconds.
        const int64_t now = engine::Clock::nowMillis();
        GameUser::getInstance()->addMarchQueue({{"id", id},
                                                {"uid", "me"},
                                                {"status", status},
                                                {"march_type", type},
                                                {"starttime", static_cast<long long>(now)},
                                                {"endtime", static_cast<long long>(now + 3600 * 1000)}});
    }
    // The count is a Value and not an int so that a test can also store a list or a text. The
    // assignment replaces the whole "tower" entry, not just its count.
    static void hostileMarches(const Value& count) {
        GameUser::getInstance()->getTips()["tower"] = Value(ValueMap{{"hostile", count}});
    }
    // A running buff of the player, from its ids and times in seconds.
    static void buff(int type, const ValueMap& data = {}) {
        // The start lies ten seconds back and the end an hour ahead, so the buff is already
        // running when the test asks. The type doubles as the record's id.
        const int64_t now = engine::Clock::nowMillis() / 1000;
        EffectDataManager::getInstance()->addCityBuffData({{"id", type},
                                                           {"buff_type", type},
                                                           {"starttime", static_cast<long long>(now - 10)},
                                                           {"endtime", static_cast<long long>(now + 3600)},
                                                           {"data", data}});
    }
    // The tests vary only the targeted kingdom. For a tile in kingdom 3, a target of 3 brings the
    // event item, while a target of 11 brings no offer.
    static void killingEvent(int kingdom) {
        EventDataManager::getInstance()->addEventInfoDatas(
            ValueVector{Value(ValueMap{{"type", 3},
                                       {"status", 3},
                                       {"endtime", static_cast<long long>(engine::Clock::nowMillis() / 1000 + 3600)},
                                       {"scores", ValueVector{Value(ValueMap{{"id", 1}, {"type", 12}})}},
                                       {"kingdoms", ValueVector{Value(kingdom)}}})});
    }

    // What was asked of the move-city popup since the last look: "tile
    // item", or "" for nothing. Each look starts a fresh popup host.
    std::string offered() {
        // An item id of 0 on the layer is read as no request at all, so the tile is looked at only
        // when an item was asked for.
        const std::string asked = windows->getMoveCityItem() == 0 ? ""
                                                                  : text(windows->getMoveCityTile()) + " " +
                                                                        std::to_string(windows->getMoveCityItem());
        // Reading also wipes: a second call without a new request in between gives "". This lets a
        // test check first that nothing came at once, and then what a later frame brought.
        useFreshWindows();
        return asked;
    }
    // The fixture keeps its own reference with retain(), paired with the release() here for the
    // layer being replaced and with the one in TearDown() for the last. The controller has to be
    // given each new layer, or its requests would go to the old one and offered() would miss them.
    void useFreshWindows() {
        if (windows != nullptr) windows->release();
        windows = WorldWindowLayer::create();
        ASSERT_NE(windows, nullptr);
        windows->retain();
        controller().setWindowLayer(windows);
    }
    // Called before a table case acts, so that a request left over from the case before is not
    // taken for its own.
    void forgetOffers() { offered(); }

    // The confirmation on top as "title/text", "" without one.
    std::string confirmation() {
        if (stack().empty()) return "";
        auto* ask = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
        if (ask == nullptr) return "<other window>";
        const auto label = [ask](const char* name) {
            engine::Text* t = ui_get_child_text(ask->getRootWidget(), name);
            return t != nullptr ? t->getString() : std::string("<none>");
        };
        return label("Label_Title") + "/" + label("Label_text");
    }
    // Taps the confirmation's button, then lets a frame pass when asked.
    void answer(bool yes, bool thenStep = true) {
        // An ASSERT in a helper leaves only the helper; the calling test runs on and reports its
        // own failures after it.
        ASSERT_FALSE(stack().empty());
        auto* ask = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
        ASSERT_NE(ask, nullptr);
        // The cast gives both branches of the conditional one common type, Node*, whatever button
        // types the two getters return.
        tapOn(yes ? static_cast<engine::Node*>(ask->getRightButton()) : ask->getLeftButton());
        // With thenStep false the test can look at the state between the tap and the next frame,
        // which is how the deferred offers and the deferred march setup are proved.
        if (thenStep) step();
    }
    // The requests sent since the last look, as "code {sorted params}".
    Strings sent() {
        // The whole record is turned into text again at each call, and only the part after the
        // first `seen` lines is returned. This relies on the recorder's list only growing: if a
        // test emptied it, `seen` would point past its end.
        Strings out;
        for (const SFSExtensionRequest& request : client.sent()) {
            std::string line = request.getCommand();
            // Copying the parameters into a std::map puts them in the order of their names, so the
            // line does not depend on the order in which the request holds them.
            for (const auto& [key, value] :
                 std::map<std::string, Value>(request.getParams().begin(), request.getParams().end())) {
                line += " " + key + "=" + value.asString();
            }
            out.push_back(line);
        }
        // With one request already seen and three recorded, the last two are returned and `seen`
        // becomes 3.
        Strings fresh(out.begin() + static_cast<std::ptrdiff_t>(seen), out.end());
        seen = out.size();
        return fresh;
    }
    // Reading empties the list, so each check covers only the alerts shown since the one before.
    Strings takeAlerts() {
        Strings shown = alerts;
        alerts.clear();
        return shown;
    }

    static WorldController& controller() { return *WorldController::getInstance(); }
    WorldWindowLayer* windows = nullptr;
    RecordingPlatformClient client;
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    std::size_t seen = 0;
    TransportStandIn transportStandIn_;
    // The move items' description records, read with the other tables.
    bool descRecords = true;
};

// Builds the line that sent() gives for a move, so the parameters have to stay in alphabetical
// order. Buying a move to (100, 100) of kingdom 1 gives "mm itemid=1000011 purchase=true
// server_id=1 x=100 y=100".
std::string mm(const WorldPoint& tile, int item, bool purchase) {
    return "mm itemid=" + std::to_string(item) + " purchase=" + (purchase ? "true" : "false") +
           " server_id=" + std::to_string(static_cast<int>(tile.z)) + " x=" + std::to_string(static_cast<int>(tile.x)) +
           " y=" + std::to_string(static_cast<int>(tile.y));
}

}  // namespace

TEST_F(RelocationTest, ThePlayersStateAllowsAMoveOnlyWithTheLordAtHomeAndNoMarchOnTheRoad) {
    // Status and type of a march count together: status 1 blocks with types 2, 10 and 14 but not
    // with 5 or 13, and type 2 does not block with status 0.
    const struct {
        const char* what;
        int generalStatus;  // -1: no general record
        int marchStatus;    // -1: no march
        int marchType;
        const char* alert;  // "" for allowed
    } cases[] = {
        {"no general record, no march", -1, -1, 0, ""},
        {"the lord in the city", 0, -1, 0, ""},
        {"the lord away", 1, -1, 0, "W500010/W500011"},
        {"the lord captured", 2, -1, 0, ""},
        {"the lord dead", 3, -1, 0, ""},
        {"an attack on its way out", 0, 1, 2, "W500012/W500013"},
        {"a gathering march on its way home", 0, 1, 10, "W500012/W500013"},
        {"the return of a failed march", 0, 1, 14, "W500012/W500013"},
        {"troops gathering on a tile", 0, 1, 5, ""},
        {"troops camping", 0, 1, 13, ""},
        {"an idle queue of an attack kind", 0, 0, 2, ""},
        // The lord's gate comes first.
        {"the lord away and an attack out", 1, 1, 2, "W500010/W500011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->resetAllData();
        if (c.generalStatus >= 0) general(c.generalStatus);
        // An idle queue is present in each case, so the allowed rows also show that a record with
        // status 0 is not taken for a march on the road.
        march(50, 0, 0);
        if (c.marchStatus >= 0) march(51, c.marchStatus, c.marchType);
        const bool allowed = std::string(c.alert).empty();
        // Each state is asked twice. The flag decides only whether the alert is shown; the answer
        // has to be the same both times.
        EXPECT_EQ(controller().canMoveCity(false), allowed);
        EXPECT_EQ(takeAlerts(), Strings{});
        EXPECT_EQ(controller().canMoveCity(true), allowed);
        EXPECT_EQ(takeAlerts(), allowed ? Strings{} : Strings{c.alert});
    }
}

TEST_F(RelocationTest, EachTileIsOfferedWithTheItemThatFitsIt) {
    // With both items the other-kingdom one wins even at home, while without any item the
    // own-kingdom one is offered to be bought. A tile in another kingdom has no such fallback:
    // without the other-kingdom item nothing is offered, unless the killing event targets that
    // kingdom.
    const struct {
        const char* what;
        WorldPoint tile;
        std::vector<int> owned;
        int invaderHome;     // 0: no kingdom event status
        int killingKingdom;  // 0: no killing event
        int offered;         // 0: nothing offered
    } cases[] = {
        {"own kingdom, no item: bought", kOwnTile, {}, 0, 0, kOwnKingdom},
        {"own kingdom, the own-kingdom item", kOwnTile, {kOwnKingdom}, 0, 0, kOwnKingdom},
        {"own kingdom, both items: the other-kingdom one", kOwnTile, {kOwnKingdom, kOtherKingdom}, 0, 0, kOtherKingdom},
        {"own kingdom, a forbidden tile", kForbidden, {kOtherKingdom}, 0, 0, 0},
        {"another kingdom with the item", kOpenedTile, {kOtherKingdom}, 0, 0, kOtherKingdom},
        {"another kingdom without it", kOpenedTile, {kOwnKingdom}, 0, 0, 0},
        {"the kingdom the killing event targets", kOpenedTile, {}, 0, kOpened, kEvent},
        {"the event targets still another", kOpenedTile, {}, 0, kOtherOpened, 0},
        {"back to the home kingdom of the kingdom event", kOpenedTile, {kOtherKingdom}, kOpened, 0, kOwnKingdom},
        {"not home under the kingdom event", {100, 100, kOtherOpened}, {kOtherKingdom}, kOpened, kOtherOpened, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        // Buffs and events are kept outside the player's state, so resetPlayer() alone would let
        // one case's event decide the next.
        EffectDataManager::getInstance()->resetAllData();
        EventDataManager::getInstance()->resetAllData();
        for (int item : c.owned) giveItem(item, 1);
        if (c.invaderHome != 0) {
            // The buff says that the player's home is kingdom 3 while the city stands in kingdom
            // 1. A tile in kingdom 3 then takes the own-kingdom item although only the
            // other-kingdom one is owned. A tile in kingdom 11 gets nothing, even with the
            // matching item and a killing event there.
            buff(WorldController::kInvaderStatus,
                 {{"original_world_server_id", c.invaderHome}, {"world_server_id", kOwn}});
        }
        if (c.killingKingdom != 0) killingEvent(c.killingKingdom);
        forgetOffers();
        controller().showMoveCity(c.tile);
        EXPECT_EQ(offered(), c.offered == 0 ? "" : text(c.tile) + " " + std::to_string(c.offered));
    }
    // Without the popup host nothing is offered.
    controller().setWindowLayer(nullptr);
    // The tile and item are ones that would otherwise be accepted, so the missing layer is the
    // only reason for the empty result.
    controller().showMoveCity(kOwnTile, kOwnKingdom);
    controller().setWindowLayer(windows);
    EXPECT_EQ(offered(), "");
}

TEST_F(RelocationTest, AWarZoneTileAsksBeforeTheShieldIsLostAndOffersOnALaterFrame) {
    // Type 100 counts as the shield through the record with status "100" that SetUp() adds.
    buff(100);
    controller().showMoveCityAndCheckShield(kOwnTile);
    // Outside the war zone the offer is made within the call itself, with no question and no frame
    // in between, even though the shield is running.
    EXPECT_EQ(offered(), "100,100,1 1000011");
    EXPECT_EQ(confirmation(), "");

    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        controller().showMoveCityAndCheckShield(kWarZone);
        EXPECT_EQ(offered(), "");
        EXPECT_EQ(confirmation(), "A500006/A500007");
        // No frame passes after the tap, so the empty offer that follows shows that even a yes
        // does not open the popup at once. Only the step() after it does.
        answer(yes, false);
        EXPECT_EQ(offered(), "");
        step();
        EXPECT_EQ(offered(), yes ? "250,500,1 1000011" : "");
    }
    // Without the shield a war-zone tile asks nothing, still offered on the
    // next frame; a refused tile never asks.
    EffectDataManager::getInstance()->resetAllData();
    controller().showMoveCityAndCheckShield(kWarZone);
    EXPECT_EQ(confirmation(), "");
    EXPECT_EQ(offered(), "");
    step();
    EXPECT_EQ(offered(), "250,500,1 1000011");
    buff(100);
    controller().showMoveCityAndCheckShield(kForbidden);
    EXPECT_EQ(confirmation(), "");
    EXPECT_EQ(offered(), "");
}

TEST_F(RelocationTest, TheNewbieAndEpicMovesOfferTheMoveTargetWhenTheRulesAcceptIt) {
    ASSERT_NE(WorldController::getInstance(), nullptr);
    ValueMap payload{{"ignored", 1}};
    // Before any relocation item was used there is no target to offer.
    for (const char* event : {"ui_newbie_move_city_event", "ui_epic_move_city_event"}) {
        post(event, &payload);
        EXPECT_EQ(offered(), "") << event;
    }
    // With the world map never shown, an item's use targets the city's tile.
    const struct {
        // The city's position is the input here, because it becomes the target. A city at (0, 0)
        // in kingdom 0 or on the forbidden spot leaves no offer, and the accepted rows show which
        // item id goes with which target.
        int item;
        WorldPoint city;
        std::string offered;
    } cases[] = {
        {kOtherKingdom, {0, 0, 0}, ""},
        {kEvent, {0, 0, 0}, ""},
        {kOtherKingdom, kForbidden, ""},
        {kOtherKingdom, kOwnTile, "100,100,1 1000012"},
        {kEvent, kOpenedTile, "100,100,3 1000013"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + text(c.city));
        GameUser* user = GameUser::getInstance();
        user->setWorldServerId(static_cast<int>(c.city.z));
        user->getVillage()->setX(static_cast<int>(c.city.x));
        user->getVillage()->setY(static_cast<int>(c.city.y));
        // True means that the item is one of the two kinds handled here, not that a popup was
        // asked for: the rows with an empty offer expect true as well.
        EXPECT_TRUE(controller().offerRelocation(c.item));
        EXPECT_EQ(offered(), c.offered);
        // The target stays for the next post of the event, whose payload is not read.
        post(c.item == kEvent ? "ui_epic_move_city_event" : "ui_newbie_move_city_event", &payload);
        EXPECT_EQ(offered(), c.offered);
    }
    for (int other : {kBag, kOwnKingdom}) EXPECT_FALSE(controller().offerRelocation(other)) << other;
}

TEST_F(RelocationTest, ConfirmingAMoveSendsItAfterTheQuestionsOfTheTileAndTheTips) {
    // Owning the three items makes each expected request say purchase=false. Nothing takes the
    // items away between the cases, because the requests are only recorded.
    giveItem(kOwnKingdom, 1);
    giveItem(kOtherKingdom, 1);
    giveItem(kEvent, 1);
    // An own-kingdom tile with the item and no enemies coming: at once.
    controller().confirmMoveCity(kOwnKingdom, kOwnTile);
    EXPECT_EQ(confirmation(), "");
    EXPECT_EQ(sent(), Strings{mm(kOwnTile, kOwnKingdom, false)});

    const struct {
        const char* what;
        int item;
        const char* kingdomQuestion;  // "" when none
        bool hostile;
        std::vector<bool> answers;
        bool moves;
    } cases[] = {
        {"another kingdom, yes", kOtherKingdom, "A10000/A40000", false, {true}, true},
        {"another kingdom, no", kOtherKingdom, "A10000/A40000", false, {false}, false},
        {"the event's kingdom, yes", kEvent, "A10000/A40003", false, {true}, true},
        {"another kingdom with enemies coming, yes and yes", kOtherKingdom, "A10000/A40000", true, {true, true}, true},
        {"another kingdom with enemies coming, yes and no", kOtherKingdom, "A10000/A40000", true, {true, false}, false},
        {"another kingdom, the own-kingdom item: at once", kOwnKingdom, "", false, {}, true},
        {"another kingdom, the own-kingdom item, enemies coming", kOwnKingdom, "", true, {true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the hostile count of one case would bring its question into the next.
        GameUser::getInstance()->getTips().clear();
        if (c.hostile) hostileMarches(Value(2));
        controller().confirmMoveCity(c.item, kOpenedTile);
        Strings asked;
        // The question is noted before it is answered, and nothing may have been sent by then.
        // answer() lets a frame pass, so a second question is on top when the loop comes round
        // again.
        for (bool yes : c.answers) {
            asked.push_back(confirmation());
            EXPECT_EQ(sent(), Strings{});
            answer(yes);
        }
        Strings expected;
        if (std::string(c.kingdomQuestion) != "") expected.push_back(c.kingdomQuestion);
        // The question about enemies comes second and only after a yes to the first, or alone when
        // the kingdom asks nothing. For "yes and no" both are expected and nothing is sent.
        // front() is reached only when there was a kingdom question, and those rows have at least
        // one answer.
        if (c.hostile && (expected.empty() || c.answers.front())) expected.push_back("A500012/A500013");
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(confirmation(), "");
        EXPECT_EQ(sent(), c.moves ? Strings{mm(kOpenedTile, c.item, false)} : Strings{});
    }
    EXPECT_EQ(takeAlerts(), Strings{});
}

TEST_F(RelocationTest, OnlyAPlainPositiveHostileCountAsksAboutEnemies) {
    giveItem(kOwnKingdom, 1);
    const struct {
        const char* what;
        // Runs on emptied tips just before the move. The text "3" counts as three and asks, while
        // a list holding 3 does not count as a number and lets the move go at once.
        std::function<void()> tips;
        bool asks;
    } cases[] = {
        {"no tips", [] {}, false},
        {"tower not a map", [] { GameUser::getInstance()->getTips()["tower"] = Value(3); }, false},
        {"no hostile count", [] { GameUser::getInstance()->getTips()["tower"] = Value(ValueMap{}); }, false},
        {"zero", [] { hostileMarches(Value(0)); }, false},
        {"a list", [] { hostileMarches(Value(ValueVector{Value(3)})); }, false},
        {"one", [] { hostileMarches(Value(1)); }, true},
        {"a text of three", [] { hostileMarches(Value("3")); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->getTips().clear();
        c.tips();
        controller().confirmMoveCity(kOwnKingdom, kOwnTile);
        EXPECT_EQ(confirmation(), c.asks ? "A500012/A500013" : "");
        // Declining clears the stack for the next case and shows that the question really holds
        // the request back.
        if (c.asks) answer(false);
        EXPECT_EQ(sent(), c.asks ? Strings{} : Strings{mm(kOwnTile, kOwnKingdom, false)});
    }
}

TEST_F(RelocationTest, AMoveStopsAtItsFirstFailingGateWithAtMostItsOwnMessage) {
    const struct {
        const char* what;
        // Each function sets up a player who fails at one gate. Item 1000099 is in none of the
        // tables filled by SetUp(), and that stop is a silent one, with neither an alert nor a
        // window.
        std::function<void()> arrange;
        int item;
        WorldPoint tile;
        Strings alerts;
        const char* window;  // the window left on top, "" for none
    } cases[] = {
        {"a refused tile", [] { giveItem(kOwnKingdom, 1); }, kOwnKingdom, kForbidden, {}, ""},
        {"the lord away",
         [] {
             giveItem(kOwnKingdom, 1);
             general(1);
         },
         kOwnKingdom,
         kOwnTile,
         {"W500010/W500011"},
         ""},
        {"a march on the road",
         [] {
             giveItem(kOwnKingdom, 1);
             march(51, 1, 3);
         },
         kOwnKingdom,
         kOwnTile,
         {"W500012/W500013"},
         ""},
        {"no table record", [] {}, 1000099, kOwnTile, {}, ""},
        {"neither the item nor the gems", [] {}, kOwnKingdom, kOwnTile, {}, "out of gems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setWorldServerId(kOwn);
        // Gems are set after the reset and before the case's own arrangement. At 100 against a
        // price of 500, the last row gets as far as the payment and fails there.
        setGems(100);
        c.arrange();
        controller().confirmMoveCity(c.item, c.tile);
        // A window opened on the next frame would be missed without this step, and the checks for
        // no window would pass too early.
        step();
        EXPECT_EQ(takeAlerts(), c.alerts);
        EXPECT_EQ(sent(), Strings{});
        if (std::string(c.window).empty()) {
            EXPECT_TRUE(stack().empty());
            // The window for missing gems hangs on the popup host and not on the stack, so both
            // places are checked. No window yet and a hidden one count the same.
            EXPECT_FALSE(popup->getConfirmWindow() != nullptr && popup->getConfirmWindow()->isVisible());
        } else {
            // Nothing in the loop closes this window, so the row that opens it has to stay the
            // last; a row after it that expects no window would find it still visible.
            ASSERT_NE(popup->getConfirmWindow(), nullptr);
            EXPECT_TRUE(popup->getConfirmWindow()->isVisible());
        }
    }
}

TEST_F(RelocationTest, AMoveWithoutTheItemBuysItOrOpensTheShop) {
    const struct {
        const char* what;
        // The item goes before the gems: the owned row has 0 gems and still moves. A balance of
        // exactly the price is enough, while 499.5 is not rounded up to 500.
        bool owned;
        double gems;
        Strings sent;
        int recharges;
    } cases[] = {
        {"owned", true, 0, {mm(kOwnTile, kOwnKingdom, false)}, 0},
        {"bought with the gems", false, 500, {mm(kOwnTile, kOwnKingdom, true)}, 0},
        {"too few gems", false, 499.5, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->resetAllData();
        // When not owned, the player still has an item record, with a count of 0. It must not be
        // taken for an item in hand.
        giveItem(kOwnKingdom, c.owned ? 1 : 0);
        setGems(c.gems);
        scene->recharges = 0;
        // The source is put back first, so a 3 found afterwards can only come from this move and
        // not from an earlier case.
        LogController::getInstance()->logRecharge(LogController::kNoSource);
        // The fractions show that the request carries the tile cut down to whole numbers: 100.9 is
        // sent as x=100, where rounding would give 101.
        controller().moveCity(kOwnKingdom, {100.9f, 100.2f, kOwn});
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(scene->recharges, c.recharges);
        // The shop remembers that the city move opened it.
        EXPECT_EQ(LogController::getInstance()->getRechargeSource(), c.recharges == 1 ? 3 : LogController::kNoSource);
    }
}

// The same stage without the move items' description records.
class RelocationWithoutDescriptionsTest : public RelocationTest {
protected:
    // Set in the constructor because SetUp() reads the flag while it fills the tables; setting it
    // in a test body would come too late.
    RelocationWithoutDescriptionsTest() { descRecords = false; }
};

TEST_F(RelocationWithoutDescriptionsTest, AMoveWithoutTheItemsDescriptionRecordDoesNothing) {
    // Both the item and enough gems are there, so neither payment can be what stops the move: only
    // the missing description record is left.
    giveItem(kOwnKingdom, 1);
    setGems(500);
    scene->recharges = 0;
    LogController::getInstance()->logRecharge(LogController::kNoSource);
    controller().moveCity(kOwnKingdom, {100.9f, 100.2f, kOwn});
    EXPECT_EQ(sent(), Strings{});
    EXPECT_EQ(scene->recharges, 0);
    EXPECT_EQ(LogController::getInstance()->getRechargeSource(), LogController::kNoSource);
}

TEST_F(RelocationTest, TheBagItemIsUsedAfterItsConfirmationAndEveryOtherEndTellsTheItemScreens) {
    // Has to be called before the first case, so that the cancel event is collected in `posted`
    // from the start.
    observe("ui_world_move_city_cancel");
    const std::string used = "ui bag_flag=true item_id=1000010 item_nums=1";
    // In each row exactly one of `sent` and `posted` is filled: either the item is used or the
    // cancel event goes out once. Bought and owned items lead to the same request, which has no
    // purchase parameter.
    const struct {
        const char* what;
        std::function<void()> arrange;
        int item;
        int answer;  // -1 no question, 0 no, 1 yes, 2 closed
        Strings sent;
        Strings posted;
        Strings alerts;
    } cases[] = {
        {"used", [] { giveItem(kBag, 1); }, kBag, 1, {used}, {}, {}},
        {"bought and used", [] { setGems(500); }, kBag, 1, {used}, {}, {}},
        {"declined", [] { giveItem(kBag, 1); }, kBag, 0, {}, {"ui_world_move_city_cancel"}, {}},
        {"closed", [] { giveItem(kBag, 1); }, kBag, 2, {}, {"ui_world_move_city_cancel"}, {}},
        {"another item", [] { giveItem(kOwnKingdom, 1); }, kOwnKingdom, -1, {}, {"ui_world_move_city_cancel"}, {}},
        {"the lord away",
         [] {
             giveItem(kBag, 1);
             general(1);
         },
         kBag,
         -1,
         {},
         {"ui_world_move_city_cancel"},
         {"W500010/W500011"}},
        {"no gems for it", [] {}, kBag, -1, {}, {"ui_world_move_city_cancel"}, {}},
        // The bag's overlay waits for the cancel: a missing record ends it too.
        {"no table record", [] {}, 1000099, -1, {}, {"ui_world_move_city_cancel"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameUser::getInstance()->resetAllData();
        setGems(100);
        c.arrange();
        posted.clear();
        // No tile is passed for this item, unlike the moves above, and the expected request names
        // none either.
        controller().confirmMoveCity(c.item);
        if (c.answer >= 0) {
            EXPECT_EQ(confirmation(), "A500010/A500011");
            // The cancel event must wait for the answer; sent while the question is still open, it
            // would tell the item screens of an end that has not come.
            EXPECT_EQ(posted, Strings{});
            if (c.answer == 2) {
                auto* ask = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
                ASSERT_NE(ask, nullptr);
                // The close button is a third way out beside the two answers, and it has to end
                // like a no, with the cancel event.
                tapChild(ask, "Button_close");
                step();
            } else {
                answer(c.answer == 1);
            }
        }
        EXPECT_EQ(takeAlerts(), c.alerts);
        EXPECT_EQ(confirmation(), "");
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(posted, c.posted);
    }
}

namespace {

constexpr int64_t kTileX = 120;
constexpr int64_t kTileY = 140;

// The rally start: the player in an alliance with a war hall and an idle
// march queue, the "shield_new" rule protecting unallied cities up to level
// 5, and a city of another player at (120, 140) of kingdom 1.
class RallyTest : public RelocationTest {
protected:
    void SetUp() override {
        // The file has to be written before loadConfig() reads it, and the local object keeps it
        // in place until SetUp() returns.
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?><database><table name="data_config">)"
                               R"(<row id="shield_new" k1="0" k2="0" k3="5"/></table></database>)"));
        ConfigManager::getInstance()->loadConfig();
        RelocationTest::SetUp();
        // Comes after the base SetUp(), whose player state it replaces with one that passes all
        // the rally's gates.
        arrange();
    }
    void TearDown() override {
        // The base TearDown() does not clear the alliance or the buildings, so they are emptied
        // here to keep them out of later tests.
        AllianceDataManager::getInstance()->setAllianceId("");
        BuildingDataManager::getInstance()->resetAllData();
        RelocationTest::TearDown();
    }
    // Rebuilds the full passing state from nothing, so a case may spoil any part of it without
    // effect on the next. The player is in alliance "a-1" and the target in "a-2", and the
    // target's level 9 is above the protected 5.
    void arrange() {
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setWorldServerId(kOwn);
        AllianceDataManager::getInstance()->setAllianceId("a-1");
        BuildingDataManager::getInstance()->resetAllData();
        BuildingDataManager::getInstance()->addBuildings(ValueVector{Value(
            ValueMap{{"id", 7}, {"itemid", WorldController::kWarHall}, {"level", 1}, {"status", 0}, {"pos", 3}})});
        march(51, 0, 0);
        WorldDataManager::getInstance()->resetAllData();
        storeTile(TileData::City, 9, "a-2", 0);
    }
    // Returns the id under which the tile can be found. The gate cases count on a second call with
    // the same x taking the place of the city that arrange() stored.
    static int64_t storeTile(int type, int level, const std::string& alliance, int guard, int64_t x = kTileX) {
        const ValueMap tile{{"x", Value(static_cast<int>(x))}, {"y", Value(static_cast<int>(kTileY))},
                            {"server_id", Value(kOwn)},        {"type", Value(type)},
                            {"level", Value(level)},           {"is_guard", Value(guard)},
                            {"uid", Value("lord-2")},          {"occupied_alliance", Value(alliance)}};
        WorldDataManager::getInstance()->addTileDatas({{"map_data", Value(ValueVector{Value(tile)})}});
        return tileId(x);
    }
    // Built from the same x, y and kingdom as the record in storeTile(); if the two drifted apart,
    // the rally would look for a tile that is not stored.
    static int64_t tileId(int64_t x = kTileX) {
        return TileData::generateId(WorldPoint{static_cast<float>(x), static_cast<float>(kTileY), kOwn});
    }
    // Null while the scene has no such layer, which the tests read as "not opened". A layer stays
    // findable after its case, so a later case may meet an older one.
    WorldBattleLayer* setup() {
        return dynamic_cast<WorldBattleLayer*>(scene->getChildByTag(screen_tag::kWorldBattleLayer));
    }
};

}  // namespace

TEST_F(RallyTest, TheFirstFailingGateShowsItsAlertAndOpensNothing) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        Strings alerts;
    } cases[] = {
        {"a camp", [] { storeTile(TileData::Camp, 9, "a-2", 0); }, {}},
        {"a resource tile", [] { storeTile(TileData::Wood, 9, "a-2", 0); }, {}},
        {"a tile not stored", [] { WorldDataManager::getInstance()->resetAllData(); }, {}},
        {"no alliance", [] { AllianceDataManager::getInstance()->setAllianceId(""); }, {"W300032/W300033"}},
        {"no war hall", [] { BuildingDataManager::getInstance()->resetAllData(); }, {"W300032/W103009"}},
        {"no idle queue", [] { march(51, 1, 5); }, {"W300032/W101001"}},
        {"a guarded city", [] { storeTile(TileData::City, 9, "a-2", 1); }, {"W300032/W101003"}},
        {"already leading a rally",
         [] {
             // Idle queues remain beside the march of type 16, so the refusal comes from the rally
             // already led and not from a lack of queues.
             march(52, 0, 0);
             march(53, 1, 16);
         },
         {"W300032/W103005"}},
        {"an unallied city at the protected level", [] { storeTile(TileData::City, 5, "", 0); }, {"W300032/W300033"}},
        // Only the march range is left: it shows its own alert.
        {"out of range in another kingdom",
         [] { GameUser::getInstance()->setWorldServerId(kOpened); },
         {"W500018/W500019"}},
        // Gates in their order: the alliance before the war hall.
        {"no alliance and no war hall",
         [] {
             AllianceDataManager::getInstance()->setAllianceId("");
             BuildingDataManager::getInstance()->resetAllData();
         },
         {"W300032/W300033"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's arrange() comes first and the case's own function then breaks the passing
        // state; the other way round, the reset would undo the case.
        arrange();
        c.arrange();
        controller().startTeamRally(tileId());
        // The setup opens on a later frame, so its absence proves something only after frames have
        // passed.
        step(1.0f / 60, 2);
        EXPECT_EQ(takeAlerts(), c.alerts);
        EXPECT_EQ(setup(), nullptr);
        EXPECT_EQ(sent(), Strings{});
        EXPECT_TRUE(stack().empty());
    }
}

TEST_F(RallyTest, ARallyOpensTheMarchSetupInRallyModeOnALaterFrame) {
    const struct {
        const char* what;
        int type;
        int level;
        const char* alliance;
    } cases[] = {
        {"an allied city", TileData::City, 3, "a-2"},
        {"an unallied city above the protected level", TileData::City, 6, ""},
        {"the kingdom city, whatever its level", TileData::KingdomCity, 1, ""},
    };
    // Each case on its own tile, so the open setup shows which one it is for.
    int64_t x = kTileX;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        // The cases use x 122, 124 and 126, clear of the city that arrange() puts at 120.
        x += 2;
        const int64_t id = storeTile(c.type, c.level, c.alliance, 0, x);
        controller().startTeamRally(id);
        // The layer of the case before may still be open, so the check is that no setup for this
        // tile exists yet, not that there is none at all.
        EXPECT_TRUE(setup() == nullptr || setup()->getTileId() != id);
        step();
        WorldBattleLayer* layer = setup();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(layer->getMode(), WorldBattleLayer::WORLD_RALLY);
        EXPECT_EQ(layer->getRallyValue(), 1);
        EXPECT_EQ(layer->getTileId(), id);
        EXPECT_EQ(layer->getTarget().x, x);
        EXPECT_EQ(layer->getTarget().y, kTileY);
        EXPECT_EQ(layer->getTarget().serverId, kOwn);
        // The setup asks for the player's soldiers once its troop sheet is loaded.
        // (it may have been loaded already; only the soldier request goes out).
        layer->onResourceLoaded(nullptr);
        const Strings codes = sent();
        // all_of() is true for an empty list, so the list has to be checked for content first. The
        // comparison is with the whole line, so a "gsi" with any parameter would fail too.
        EXPECT_FALSE(codes.empty());
        EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](const std::string& c) { return c == "gsi"; }));
        EXPECT_EQ(takeAlerts(), Strings{});
    }
}

TEST_F(RallyTest, ARunningShieldAsksBeforeTheRallyStarts) {
    buff(100);
    // The no has to come first: a yes leaves the march setup in the scene, and the check for no
    // setup right after the tap would then fail in a second round.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        controller().startTeamRally(tileId());
        EXPECT_EQ(confirmation(), "A500008/A500009");
        // No frame passes here, so the check that follows shows that a yes alone does not open the
        // setup; that takes the next frame.
        answer(yes, false);
        EXPECT_EQ(setup(), nullptr);
        step();
        EXPECT_EQ(setup() != nullptr, yes);
    }
}

// The popups of marches and of confirmations on the world map: the own march
// with recall, speed-up and city buffs, another player's march with its full
// route, the troop list of a march or a tile, the scout and reinforce
// confirmations, the rally time choice, the war zone windows and the camp of
// an alliance member. Driven by taps on their widgets over the running main
// scene with the game's own layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../WorldMapStage.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Touches.h"
#include "View/Item/Buff/CityBuffLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/World/Window/WorldFriendCampWindow.h"
#include "View/World/Window/WorldPlayerMarchWindow.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "View/World/Window/WorldScoutWindow.h"
#include "View/World/Window/WorldSelfMarchWindow.h"
#include "View/World/Window/WorldTeamRallyWindow.h"
#include "View/World/Window/WorldTroopWindowScrollLayer.h"
#include "View/World/Window/WorldWarZoneInfoWindow.h"
#include "View/World/Window/WorldWarZoneWindow.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "WidgetQueries.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using stagefixture::WidgetQueries;

// Tiles and marches here carry this server id. It is the z of every point made by at(), the
// to_server of march(), and the "7" in the expected coordinate texts.
constexpr int kKingdom = 7;
// This goes into the test sheet as k2 of the world_speed row and is also the expected scout cost.
// The gold cases sit right on it, at 50 and 49, so changing it here keeps sheet and cases in step,
// but the literal "50" expected in the scout test has to follow by hand.
constexpr int kScoutBase = 50;

// The third coordinate of a point is the kingdom, held as a float like x and y. putTile() turns it
// back into the integer server_id of the tile record.
WorldPoint at(float x, float y) { return WorldPoint{x, y, static_cast<float>(kKingdom)}; }

class WorldMarchAndConfirmWindowsTest : public world_map_test::WorldMapStage {
protected:
    // The sheets are extended by splicing text into the base class's XML rather than by writing a
    // new document. The base XML must contain at least one closing table tag, because replace()
    // throws std::out_of_range when find() returns npos.
    std::string databaseXml() const override {
        std::string xml = WorldMapStage::databaseXml();
        // The scout's base cost is column 1 (k2).
        const std::string rows = "<row id=\"world_speed\" k1=\"9\" k2=\"" + std::to_string(kScoutBase) +
                                 "\"/></table><table name=\"arms\"><row id=\"1001\" type=\"1\"/><row id=\"1002\" "
                                 "type=\"1\"/></table><table name=\"arms_des\"><row id=\"1001\" name=\"Spearman\" "
                                 "icon=\"s1\"/><row id=\"1002\" name=\"Archer\" icon=\"s2\"/></table>";
        const std::string end = "</table>";
        // Only the first closing tag is replaced, so the world_speed row joins the first table of
        // the base XML. The inserted text closes that table itself, then opens and closes arms and
        // arms_des, which leaves the tags balanced. Kinds 1001 and 1002 are the ones added here,
        // and the troop test relies on 9999 not being among them.
        xml.replace(xml.find(end), end.size(), rows);
        return xml;
    }
    // The order matters: the base builds the scene that is queried here, and the window and popup
    // layers must exist before a test opens anything. A fatal assertion in SetUp keeps the test
    // body from running, so the tests use windows without checking it again.
    void SetUp() override {
        WorldMapStage::SetUp();
        // march() records of the player carry the uid "me", so the id has to match. Tests that
        // call resetAllData() on the user and go on with own marches set it again.
        user()->setId("me");
        ASSERT_NE(scene->getWorldMapLayer(), nullptr);
        loadAllSheets();
        windows = scene->getWorldWindowLayer();
        ASSERT_NE(windows, nullptr);
        ensurePopupLayer();
        store()->resetAllData();
        // The game's English texts, so that a name that looks like a key
        // would show the key's text if it were looked up.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        // Guards the raw name checks. The nickname B100037 is also a key, and only if that key
        // really resolves to another text does seeing "B100037" on a label prove that no lookup
        // took place.
        ASSERT_EQ(game::ui::getText("B100037"), "Scout");
    }
    // The language map, the alliance id, the world store and the user are singletons that outlive
    // the test, so each is emptied here. The popups are closed through the scene before the base
    // class's TearDown runs.
    void TearDown() override {
        LanguageConfig::getInstance()->clearStringMap();
        scene->getPopupLayer()->closeAllWindows();
        AllianceDataManager::getInstance()->setAllianceId("");
        WorldDataManager::getInstance()->resetAllData();
        user()->resetAllData();
        WorldMapStage::TearDown();
    }

    static GameUser* user() { return GameUser::getInstance(); }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }

    // Stores a tile the way map data arrives, as a record inside a map_data list, and returns what
    // the store made of it. The x, y and server_id of the record are overwritten from the point,
    // so callers leave them out. The result can be null, hence the assertion after each call.
    static std::shared_ptr<TileData> putTile(const WorldPoint& tile, ValueMap record) {
        record["x"] = static_cast<int>(tile.x);
        record["y"] = static_cast<int>(tile.y);
        record["server_id"] = static_cast<int>(tile.z);
        store()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(record)}}});
        return store()->getTileData(tile);
    }
    // A busy march record ending ten minutes from now.
    static ValueMap march(int id, const std::string& uid, int type) {
        // Times are in milliseconds: the start lies 60000 ms back, so the march is already one
        // minute under way, and the end lies 600000 ms ahead. No test waits for that end; a march
        // is ended by removing its data.
        const int64_t now = engine::Clock::nowMillis();
        return ValueMap{{"id", id},
                        {"uid", uid},
                        {"status", 1},
                        {"march_type", type},
                        {"to_server", kKingdom},
                        {"endX", 120},
                        {"endY", 340},
                        {"starttime", now - 60000},
                        {"endtime", now + 600000},
                        {"nickname", "B100037"},
                        {"alliance_shortname", "KoW"}};
    }
    // The popup open on the window layer.
    template <typename Window>
    Window* open() const {
        // The cast gives null both when no popup is open and when the open one is of another type,
        // so a single ASSERT_NE checks for presence and type together.
        return dynamic_cast<Window*>(windows->getWindow());
    }
    // Makes the touch only. Tests pass it to a handler of their choice, so the handler's return
    // value says whether that handler claims the widget, and nothing else reacts to the tap.
    engine::Touch* tap(engine::Widget* root, const std::string& name) { return touches.on(root, name); }
    static std::string text(engine::Widget* root, const std::string& name) { return WidgetQueries::textOf(root, name); }
    static std::string title(engine::Widget* root, const std::string& name) { return WidgetQueries::titleOf(root, name); }
    static bool shown(engine::Widget* root, const std::string& name) { return WidgetQueries::shown(root, name); }

    // Borrowed from the scene in SetUp and not owned by the fixture.
    WorldWindowLayer* windows = nullptr;
    stagefixture::Touches touches{scene_test::kViewHeight};
};

// The own march: the buttons its stage and recall give, the target line, and
// the tap that queues its action for a later frame.
TEST_F(WorldMarchAndConfirmWindowsTest, OwnMarchOffersWhatItsStageAllows) {
    // The march type alone drives the case, and the other fields are those of march(). Types 2 and
    // 18 share the departing stage but differ in their buttons, which shows that the stage by
    // itself does not decide whether a recall is offered.
    const struct {
        const char* what;
        int type;
        int stage;
        bool recallAndSpeedUp;  // else speed-up alone on "Button_5"
        std::string target;
    } cases[] = {
        {"an attack on its way", 2, WorldSelfMarchWindow::kStageDeparting, true,
         game::ui::getText("301000", std::vector<std::string>{"7", "120", "340"})},
        {"a rally attack on its way", 18, WorldSelfMarchWindow::kStageDeparting, false,
         game::ui::getText("301000", std::vector<std::string>{"7", "120", "340"})},
        {"a returning attack", 7, WorldSelfMarchWindow::kStageOther, false, game::ui::getText("301002")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the march of the previous case, so that id 4 can be added again with another type.
        // The player's id is set anew afterwards because the march is the player's own by its uid.
        user()->resetAllData();
        user()->setId("me");
        user()->addMarchQueue(march(4, "me", c.type));
        ASSERT_TRUE(windows->showMarchWindow(4));
        auto* window = open<WorldSelfMarchWindow>();
        ASSERT_NE(window, nullptr);
        engine::Widget* root = window->getRootWidget();
        EXPECT_EQ(window->getMarchStage(), c.stage);
        // The owner's names are his own text, never looked up.
        EXPECT_EQ(text(root, "Label_1"), "(KoW)B100037");
        EXPECT_EQ(text(root, "Label_2"), c.target);
        // The expected remaining time is formatted from the stored march's end time with the
        // game's own helper, so the check follows the formatting instead of fixing its wording.
        EXPECT_EQ(text(root, "Label_3"),
                  game::ui::getText("301001", std::vector<std::string>{
                                                  getTimestampDeviationString(user()->getMarchQueue(4)->getEndTime(), true)}));
        // The two layouts exclude each other: either Button_1 and Button_2 stand side by side for
        // recall and speed-up, or Button_5 stands alone for the speed-up.
        EXPECT_EQ(shown(root, "Button_1"), c.recallAndSpeedUp);
        EXPECT_EQ(shown(root, "Button_2"), c.recallAndSpeedUp);
        EXPECT_EQ(shown(root, "Button_5"), !c.recallAndSpeedUp);
        if (c.recallAndSpeedUp) {
            EXPECT_EQ(title(root, "Button_1"), game::ui::getText("B100113"));
            EXPECT_EQ(title(root, "Button_2"), game::ui::getText("B100002"));
            EXPECT_TRUE(window->onClick(tap(root, "Button_1")));
            EXPECT_TRUE(window->onClick(tap(root, "Button_2")));
        } else {
            EXPECT_EQ(title(root, "Button_5"), game::ui::getText("B100002"));
            EXPECT_TRUE(window->onClick(tap(root, "Button_5")));
        }
        // A point away from the buttons must be refused, or the popup would claim taps that belong
        // to no action.
        EXPECT_FALSE(window->onClick(touches.at(engine::Vec2(2, 2))));
        EXPECT_TRUE(window->onCloseClick(tap(root, "Button_close")));
        // The popup is hidden first and a frame is run after it, so whatever the taps queued is
        // worked off without the popup and does not reach into the next case.
        windows->hideAllWindows();
        step();
    }
}

// The city buffs open after the tap, not inside it; a speed-up whose march
// has gone by then does nothing.
TEST_F(WorldMarchAndConfirmWindowsTest, OwnMarchActionsRunOnALaterFrame) {
    user()->addMarchQueue(march(4, "me", 2));
    ASSERT_TRUE(windows->showMarchWindow(4));
    auto* window = open<WorldSelfMarchWindow>();
    ASSERT_NE(window, nullptr);
    // Looks through the direct children of the scene only, which is where the buff screen is
    // expected. It is called before and after the frame to show in which of the two the screen
    // appears.
    auto cityBuffs = [this] {
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<CityBuffLayer*>(child) != nullptr) return true;
        }
        return false;
    };
    EXPECT_TRUE(window->onClick(tap(window->getRootWidget(), "Button_4")));
    // The tap was accepted, yet nothing is open until step() has run one frame. Opening the screen
    // inside the handler would fail here.
    EXPECT_FALSE(cityBuffs());
    step();
    EXPECT_TRUE(cityBuffs());

    // The screen took the popup away: the march's popup is opened again.
    ASSERT_TRUE(windows->showMarchWindow(4));
    // The pointer has to be fetched again, because the earlier popup is gone and the old address
    // must not be used.
    window = open<WorldSelfMarchWindow>();
    ASSERT_NE(window, nullptr);
    // The speed-up sits on Button_5 or on Button_2, depending on the march. The || stops at the
    // first button that takes the tap, so an accepted Button_5 is not followed by a second
    // speed-up.
    EXPECT_TRUE(window->onClick(tap(window->getRootWidget(), "Button_5")) ||
                window->onClick(tap(window->getRootWidget(), "Button_2")));
    // The march is removed between the tap and the frame that carries out the action. The queued
    // action therefore has to look the march up again and cope with finding none.
    user()->resetAllData();
    step();  // the march is gone: nothing opens, nothing breaks
}

// The popup follows its march and closes the window layer's popups within
// five frames of the march ending.
TEST_F(WorldMarchAndConfirmWindowsTest, MarchPopupsCloseWhenTheMarchIsOver) {
    user()->addMarchQueue(march(4, "me", 2));
    ASSERT_TRUE(windows->showMarchWindow(4));
    ASSERT_NE(open<WorldSelfMarchWindow>(), nullptr);
    // Ten frames are twice the five allowed for closing below, so a popup that closed without
    // cause would be caught here.
    for (int frame = 0; frame < 10; ++frame) step();
    ASSERT_NE(open<WorldSelfMarchWindow>(), nullptr) << "open while the march goes on";
    // Taking the march out of the user's data stands for its end, as its end time is still almost
    // ten minutes ahead. The popup has to notice the missing march rather than an elapsed time.
    user()->resetAllData();
    user()->setId("me");
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_EQ(windows->getWindow(), nullptr);
    // The remembered march id has to fall back to 0 together with the window, or the layer would
    // still report a march as shown.
    EXPECT_EQ(windows->getShownMarchId(), 0);
}

// Another player's march: no working button, its whole route drawn while
// it is open, and the popup gone once the march leaves the map.
TEST_F(WorldMarchAndConfirmWindowsTest, OtherPlayersMarchShowsItsRouteWhileOpen) {
    // The recorder is set up before the popup opens, as the notification that draws the route is
    // posted during opening and would otherwise be missed.
    world_map_test::Posts posts({"ui_world_show_full_footprint", "ui_world_hide_full_footprint"});
    ValueMap record = march(9, "u2", 2);
    // Without an alliance tag the label is the bare nickname. With the default "KoW" it would read
    // "(KoW)B100037", as on the own march.
    record["alliance_shortname"] = "";
    store()->addMarchQueues(ValueMap{{"march_data", ValueVector{Value(record)}}});
    // Marches of others live in the world store, not in the user's queue, and are found by a
    // global id built from owner and march id. Holding the shared pointer keeps this march alive
    // after the store is emptied below, so its id can still be compared at the end.
    const std::shared_ptr<MarchQueue> other = store()->getMapMarchData(MarchQueue::getMarchQueueGlobalId("u2", 9));
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(windows->showMarchWindow(*other));
    auto* window = open<WorldPlayerMarchWindow>();
    ASSERT_NE(window, nullptr);
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(text(root, "Label_1"), "B100037");
    EXPECT_EQ(text(root, "Label_2"), game::ui::getText("300305", std::vector<std::string>{"7", "120", "340"}));
    ASSERT_EQ(posts.count("ui_world_show_full_footprint"), 1u);
    EXPECT_EQ(posts.posted[0].second.at("id").asString(), other->getGlobalId());
    // A tap inside takes nothing and the popup stays.
    EXPECT_FALSE(window->onClick(tap(root, "Label_2")));
    EXPECT_FALSE(window->onCloseClick(tap(root, "Label_2")));
    // The route has to stay drawn as long as the popup is open, so refused taps must not post the
    // hiding.
    EXPECT_EQ(posts.count("ui_world_hide_full_footprint"), 0u);

    // Empties the map's marches, after which the popup has five frames to close. The hiding of the
    // route is looked for one frame later and has to come exactly once, for the same march that
    // was shown.
    store()->resetAllData();
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_EQ(windows->getWindow(), nullptr);
    step();
    ASSERT_EQ(posts.count("ui_world_hide_full_footprint"), 1u);
    EXPECT_EQ(posts.posted.back().second.at("id").asString(), other->getGlobalId());
}

// The rows of the troop list: one kind per row, unknown kinds left out,
// players' and heroes' names raw, and a second fill ignored.
TEST_F(WorldMarchAndConfirmWindowsTest, TroopListRowsOfAMarchAndOfATile) {
    // Flattens each row widget into one string, so whole lists can be compared in order. Panel_3
    // marks a player row, while the other rows use the labels ending in 1 or 2 according to the
    // panel shown. A row has either one label, such as "1,234,572", or a left and right pair, such
    // as "Spearman | 1,234,000".
    const auto rowsOf = [](WorldTroopWindowScrollLayer* list) {
        std::vector<std::string> rows;
        for (engine::Widget* row : list->getRowWidgets()) {
            if (shown(row, "Panel_3")) {
                rows.push_back("player " + text(row, "Label_name"));
                continue;
            }
            const std::string n = shown(row, "Panel_1") ? "1" : "2";
            rows.push_back(shown(row, "Label_name" + n)
                               ? text(row, "Label_name" + n)
                               : text(row, "Label_name_left" + n) + " | " + text(row, "Label_name_right" + n));
        }
        return rows;
    };
    ValueMap record = march(4, "me", 2);
    record["general"] = 3;
    // The hero's name is a key on purpose: 301300 is also the heading above the total, so a lookup
    // would show that heading's text in the hero row.
    record["hero_name"] = "301300";
    record["level"] = 12;
    // Kind 9999 has no entry in the sheets and gets no row, but its 5 troops still count in the
    // total: 1234000 + 567 + 5 = 1,234,572.
    record["march_content"] = ValueMap{{"1001", 1234000}, {"1002", 567}, {"9999", 5}};
    user()->addMarchQueue(record);
    auto* list = WorldTroopWindowScrollLayer::create();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->getContentSize(), engine::Size(590, 650));
    list->showTroop(*user()->getMarchQueue(4));
    // The order is fixed: hero heading and hero, total heading and total, then the heading of the
    // kinds and one row per known kind. That makes seven rows.
    const std::vector<std::string> marchRows{
        game::ui::getText("301303") + " | " + game::ui::getText("301304"),
        "301300 | 12",  // the hero's name is his own text
        game::ui::getText("301300"),
        "1,234,572",
        game::ui::getText("301301") + " | " + game::ui::getText("301302"),
        "Spearman | 1,234,000",
        "Archer | 567",
    };
    EXPECT_EQ(rowsOf(list), marchRows);
    // The height is 50 plus 40 for each row, here 50 + 40 * 7 = 330, which is less than the 650 of
    // the list area.
    EXPECT_FLOAT_EQ(list->getActualHeight(), 50 + 40 * 7);
    // Rows stack down from the top of the list area.
    EXPECT_FLOAT_EQ(list->getRowWidgets()[0]->getPosition().y, 610);
    EXPECT_FLOAT_EQ(list->getRowWidgets()[6]->getPosition().y, 370);
    // Filling the same list again must not append rows, otherwise there would be fourteen.
    list->showTroop(*user()->getMarchQueue(4));
    EXPECT_EQ(list->getRowWidgets().size(), 7u);
    list->removeFromParent();

    // The three players cover the variants of a block. The first has troops but no hero and gets
    // no hero rows, the second has no troops and is left out altogether, and the third has both.
    // The first nickname is once more a text key.
    const std::shared_ptr<TileData> tile = putTile(
        at(256, 512),
        ValueMap{{"type", 11},
                 {"kingdom_troops",
                  ValueVector{Value(ValueMap{{"uid", "u1"}, {"nickname", "B100002"}, {"privilege", 4},
                                             {"troops", ValueMap{{"1001", 10}, {"1002", 2500}}}}),
                              Value(ValueMap{{"uid", "u2"}, {"nickname", "NoTroops"}}),
                              Value(ValueMap{{"uid", "u3"}, {"nickname", "Hera"}, {"hero_name", "Vex"},
                                             {"level", 30}, {"troops", ValueMap{{"1002", 7}}}})}}});
    ASSERT_NE(tile, nullptr);
    auto* tiles = WorldTroopWindowScrollLayer::create();
    ASSERT_NE(tiles, nullptr);
    scene->addChild(tiles);
    tiles->showTroop(*tile);
    // Each player's block starts with his name and has its own total: 10 + 2500 = 2,510 for the
    // first and 7 for the last. The totals are not summed over the tile.
    const std::vector<std::string> tileRows{
        "player B100002",
        game::ui::getText("301300"),
        "2,510",
        game::ui::getText("301301") + " | " + game::ui::getText("301302"),
        "Spearman | 10",
        "Archer | 2,500",
        "player Hera",
        game::ui::getText("301303") + " | " + game::ui::getText("301304"),
        "Vex | 30",
        game::ui::getText("301300"),
        "7",
        game::ui::getText("301301") + " | " + game::ui::getText("301302"),
        "Archer | 7",
    };
    EXPECT_EQ(rowsOf(tiles), tileRows);
    EXPECT_FALSE(tiles->onClick(touches.at(engine::Vec2(100, 100))));
    tiles->removeFromParent();
}

// Scouting's confirmation: the target, the cost in blue while the gold
// covers it and in red below it, the travel time, and the scouting queued
// for a later frame with the cost shown.
TEST_F(WorldMarchAndConfirmWindowsTest, ScoutConfirmationShowsCostAndTime) {
    const std::shared_ptr<TileData> tile = putTile(at(120, 100), ValueMap{{"type", 2}, {"occupied", "u2"}});
    ASSERT_NE(tile, nullptr);
    const std::shared_ptr<Village> village = user()->getVillage();
    ASSERT_NE(village, nullptr);
    // Both sides of the limit: 50 gold against a cost of 50 still counts as enough and gives blue,
    // while 49 gives red.
    const struct {
        double gold;
        engine::Color4B colour;
    } cases[] = {{kScoutBase, engine::Color4B(0, 0, 255, 255)}, {kScoutBase - 1, engine::Color4B(255, 0, 0, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // The gold is set before the popup opens, so the colour is checked on a popup that was
        // filled with this amount.
        village->setUserGold(c.gold);
        windows->showScoutWindow(tile->getId());
        auto* window = open<WorldScoutWindow>();
        ASSERT_NE(window, nullptr);
        engine::Widget* root = window->getRootWidget();
        EXPECT_EQ(window->getScoutCost(), kScoutBase);
        EXPECT_EQ(text(root, "Label_2"), game::ui::getText("300501", std::vector<std::string>{"7", "7", "120", "100"}));
        EXPECT_EQ(text(root, "Label_7"), "50");
        EXPECT_EQ(ui_get_child_text(root, "Label_7")->getTextColor(), c.colour);
        // The travel time is expected for the way from the player's village, in his own world
        // server, to the tile. It is worked out by the controller's own function, so the popup
        // must agree with it.
        const WorldPoint home{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                              static_cast<float>(user()->getWorldServerId())};
        EXPECT_EQ(text(root, "Label_8"), getTimeDiffDeviationString(
                                             WorldController::getInstance()->getScoutMarchTime(home, tile->getVec3())));
        EXPECT_EQ(title(root, "Button_1"), game::ui::getText("B100034"));
        // Cancel and close belong to onCloseClick(), the confirm on Button_2 to onClick(). Each
        // handler has to refuse what belongs to the other, or confirming would count as closing.
        EXPECT_TRUE(window->onCloseClick(tap(root, "Button_1")));
        EXPECT_TRUE(window->onCloseClick(tap(root, "Button_close")));
        EXPECT_FALSE(window->onCloseClick(tap(root, "Button_2")));
        EXPECT_FALSE(window->onClick(tap(root, "Label_4")));

        // Created anew for each case, so the count begins at zero right before the confirming tap.
        // It has to stay at zero until the next frame.
        world_map_test::Posts errors({"ui_error_message"});
        EXPECT_TRUE(window->onClick(tap(root, "Button_2")));
        EXPECT_EQ(errors.count("ui_error_message"), 0u);
        // Hiding the popup before the frame runs shows that the queued scouting does not depend on
        // the window any more. Exactly one message is expected with 50 gold as well as with 49.
        windows->hideAllWindows();
        step();
        // The checks ran after the popup had gone (the player has no idle
        // march queue here).
        EXPECT_EQ(errors.count("ui_error_message"), 1u);
    }
}

// Reinforcing shows the troops already there against the limit; its confirm
// posts the tile or the war, never both.
TEST_F(WorldMarchAndConfirmWindowsTest, ReinforceShowsTroopsAgainstTheLimit) {
    // The second case is there for the thousands separators, which have to appear on both sides of
    // the slash.
    const struct {
        int count;
        int limit;
        const char* shown;
    } cases[] = {{3, 5, "3/5"}, {12000, 50000, "12,000/50,000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Both cases write to the same place on the map, so the second replaces the counts of the
        // first.
        const std::shared_ptr<TileData> tile = putTile(
            at(120, 100), ValueMap{{"type", 2}, {"occupied", "u2"}, {"reinforce", c.count}, {"reinforce_max", c.limit}});
        ASSERT_NE(tile, nullptr);
        auto* window = WorldReinforceWindow::create();
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
        // This popup is created and added to the scene by hand instead of through the window
        // layer, so the test has to fill it itself and remove it at the end of each round.
        window->showWindow(*tile);
        engine::Widget* root = window->getRootWidget();
        EXPECT_EQ(text(root, "Label_31"), c.shown);
        EXPECT_EQ(text(root, "Label_top"), game::ui::getText("135160"));
        EXPECT_EQ(title(root, "Button_left"), game::ui::getText("143005"));
        // Button_28 and Button_right both close, while Button_left is the confirm and must be left
        // to onClick().
        EXPECT_TRUE(window->onCloseClick(tap(root, "Button_28")));
        EXPECT_TRUE(window->onCloseClick(tap(root, "Button_right")));
        EXPECT_FALSE(window->onCloseClick(tap(root, "Button_left")));
        world_map_test::Posts posts({"ui_world_reinforce_event"});
        EXPECT_FALSE(window->onClick(tap(root, "Label_20")));
        EXPECT_TRUE(window->onClick(tap(root, "Button_left")));
        // The confirm posts at once and no frame is run in between, unlike the scout confirmation.
        // The tap on Label_20 before it must have added nothing, so a single post is expected.
        ASSERT_EQ(posts.posted.size(), 1u);
        EXPECT_EQ(posts.posted[0].second.at("tile_id").asInt64(), tile->getId());
        EXPECT_EQ(posts.posted[0].second.count("war_id"), 0u);
        window->removeFromParent();
    }

    // The same popup filled from a war instead of a tile. The confirm now has to carry war_id 77
    // and no tile_id, so that a receiver can tell the two uses apart by which key is present.
    AllianceWarData war(77);
    war.fromValueMap(ValueMap{{"id", 77}, {"x", 33}, {"y", 44}, {"server_id", kKingdom}});
    auto* window = WorldReinforceWindow::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    window->showWindow(war);
    EXPECT_EQ(window->getWarId(), 77);
    world_map_test::Posts posts({"ui_world_reinforce_event"});
    EXPECT_TRUE(window->onClick(tap(window->getRootWidget(), "Button_left")));
    ASSERT_EQ(posts.posted.size(), 1u);
    EXPECT_EQ(posts.posted[0].second.at("war_id").asInt(), 77);
    EXPECT_EQ(posts.posted[0].second.count("tile_id"), 0u);
    window->removeFromParent();
}

// The rally time: option 1 at first, exactly one check mark, the confirm's
// answer to the march setup, and a cancel that answers nothing.
TEST_F(WorldMarchAndConfirmWindowsTest, RallyTimeIsOneOfFiveOptions) {
    // Writes the visible check marks as one character per option in their order, so "--x--" means
    // that the third alone is checked. Comparing the whole string also catches a mark left behind
    // by an earlier choice.
    const auto checks = [](WorldTeamRallyWindow* window) {
        std::string marks;
        for (const auto& box : window->getRallyTimeCheckBoxes()) marks += box.check->isVisible() ? "x" : "-";
        return marks;
    };
    auto* window = WorldTeamRallyWindow::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    engine::Widget* root = window->getRootWidget();
    ASSERT_EQ(window->getRallyTimeCheckBoxes().size(), 5u);
    // The list counts from 0 but the options from 1, so index 2 is the third option.
    EXPECT_EQ(text(window->getRallyTimeCheckBoxes()[2].panel, "Label_1"), game::ui::getText("301604"));
    EXPECT_EQ(checks(window), "x----");
    // The tap on Panel_3 is repeated to show that a chosen option stays chosen and is not switched
    // off. The last tap returns to option 1, which is the value the confirm has to send below.
    const struct {
        const char* panel;
        int selected;
        const char* marks;
    } taps[] = {{"Panel_3", 3, "--x--"}, {"Panel_3", 3, "--x--"}, {"Panel_5", 5, "----x"}, {"Panel_1", 1, "x----"}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.panel);
        // Choosing a time must not close the popup, so the closing handler refuses the panel and
        // the staying one takes it.
        EXPECT_FALSE(window->onClickAndClose(tap(root, t.panel)));
        EXPECT_TRUE(window->onClickAndStay(tap(root, t.panel)));
        EXPECT_EQ(window->getSelectedRallyTime(), t.selected);
        EXPECT_EQ(checks(window), t.marks);
    }
    world_map_test::Posts posts({"ui_team_rally_time_selected"});
    // Cancelling is accepted but posts nothing. Called directly, the handler only reports that the
    // popup should close, which is why the confirm can still be tapped on the same window
    // afterwards.
    EXPECT_TRUE(window->onClickAndClose(tap(root, "Button_left")));
    EXPECT_EQ(posts.posted.size(), 0u);
    EXPECT_TRUE(window->onClickAndClose(tap(root, "Button_right")));
    ASSERT_EQ(posts.posted.size(), 1u);
    EXPECT_EQ(posts.posted[0].second.at("rally_time").asInt(), 1);
    window->removeFromParent();
}

// The war zone popup and its information over it, on the popup layer.
TEST_F(WorldMarchAndConfirmWindowsTest, WarZoneWindowOpensItsInformationAboveIt) {
    PopupLayer* popups = scene->getPopupLayer();
    // Opened through the controller, as the game does it. The popup lands on the popup layer and
    // not on the window layer used by the march popups, so it is looked for there.
    WorldController::getInstance()->showWarZoneWindow(at(140, 100));
    ASSERT_EQ(popups->getWindows().size(), 1u);
    auto* zone = dynamic_cast<WorldWarZoneWindow*>(popups->getWindows().back());
    ASSERT_NE(zone, nullptr);
    engine::Widget* root = zone->getRootWidget();
    EXPECT_EQ(zone->getTileId(), TileData::generateId(at(140, 100)));
    EXPECT_EQ(text(root, "Label_table"), game::ui::getText("301700"));
    EXPECT_FALSE(shown(root, "Label_1"));
    EXPECT_FALSE(shown(root, "Button_3"));
    EXPECT_EQ(title(root, "Button_1"), game::ui::getText("B100191"));
    EXPECT_EQ(title(root, "Button_2"), game::ui::getText("B100198"));
    // Its texts and background close nothing.
    EXPECT_FALSE(zone->onClickAndClose(tap(root, "Label_2")));
    EXPECT_TRUE(zone->onClickAndStay(tap(root, "Label_2")));
    EXPECT_EQ(popups->getWindows().size(), 1u);
    // A true result tells the caller to close and does not remove the popup here. The zone popup
    // is still in the list when the second window joins it below.
    EXPECT_TRUE(zone->onClickAndClose(tap(root, "Button_close")));
    EXPECT_TRUE(zone->onBookmarkClick(tap(root, "Button_bookmark")));

    EXPECT_FALSE(zone->onClickAndClose(tap(root, "Button_1")));
    // Button_1 belongs to the staying handler, since the information has to open on top while the
    // zone popup remains. The new window is therefore the last in the list.
    EXPECT_TRUE(zone->onClickAndStay(tap(root, "Button_1")));
    ASSERT_EQ(popups->getWindows().size(), 2u);
    auto* info = dynamic_cast<WorldWarZoneInfoWindow*>(popups->getWindows().back());
    ASSERT_NE(info, nullptr);
    engine::Widget* infoRoot = info->getRootWidget();
    EXPECT_EQ(text(infoRoot, "Label_table"), game::ui::getText("W500022"));
    EXPECT_FALSE(shown(infoRoot, "Button_bookmark"));
    EXPECT_FALSE(shown(infoRoot, "Button_1"));
    EXPECT_FALSE(shown(infoRoot, "Label_3"));
    EXPECT_EQ(title(infoRoot, "Button_3"), game::ui::getText("B100033"));
    EXPECT_FALSE(info->onClickAndClose(tap(infoRoot, "Label_2")));
    EXPECT_TRUE(info->onClickAndClose(tap(infoRoot, "Button_3")));
    EXPECT_TRUE(info->onClickAndClose(tap(infoRoot, "Button_close")));
    // The zone popup stays beneath the information.
    EXPECT_EQ(popups->getWindows().front(), zone);
}

// A camp of an alliance member: the owner's card with raw names and the
// badges laid out, the dimmed first panel, and the profile opened after the
// popup has gone.
TEST_F(WorldMarchAndConfirmWindowsTest, FriendCampShowsItsOwnerAndOpensTheProfile) {
    // The player's alliance equals the occupied_alliance of the tile below, which makes the
    // occupant a fellow member.
    AllianceDataManager::getInstance()->setAllianceId("a1");
    const std::shared_ptr<TileData> tile =
        putTile(at(120, 100), ValueMap{{"type", 3},
                                       {"occupied", "u2"},
                                       {"occupied_name", "B100039"},
                                       {"occupied_alliance", "a1"},
                                       {"alliance_short_name", ""},
                                       {"power", 1234567},
                                       {"kills", 1000},
                                       {"privilege", 0},
                                       {"vip_status", 0}});
    ASSERT_NE(tile, nullptr);
    auto* window = WorldFriendCampWindow::create();
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    engine::Widget* root = window->getRootWidget();
    // Measured before the popup is filled. With privilege and VIP status both 0 the two badges are
    // hidden, and the name has to move left to the place where the first badge began instead of
    // leaving a gap.
    const float badgeLeft = ui_get_child_widget(root, "Image_30")->getBoundingBox().origin.x;
    window->showWindow(*tile);
    EXPECT_EQ(window->getTileId(), tile->getId());
    EXPECT_EQ(text(root, "Label_top"), game::ui::getText("301200"));
    // The occupant's name is again a key and has to show unchanged. The same key is looked up for
    // the title of the second panel further down, so both treatments are checked in one popup. The
    // empty alliance tag leaves no brackets before the name.
    EXPECT_EQ(text(root, "Label_41"), "B100039");
    EXPECT_EQ(text(root, "Label_32"), game::ui::getText("300301", std::vector<std::string>{"1,234,567"}));
    EXPECT_EQ(text(root, "Label_36"), game::ui::getText("300305", std::vector<std::string>{"7", "120", "100"}));
    EXPECT_FALSE(shown(root, "Image_30"));
    EXPECT_FALSE(shown(root, "Image_31"));
    EXPECT_FLOAT_EQ(ui_get_child_widget(root, "Label_41")->getBoundingBox().origin.x, badgeLeft);
    EXPECT_EQ(text(window->getIconPanel1(), "Label_46"), game::ui::getText("B100037"));
    EXPECT_EQ(text(window->getIconPanel2(), "Label_46"), game::ui::getText("B100039"));
    // The button in the first panel is dimmed, and the refused tap below shows that the dimming
    // also takes away its action.
    EXPECT_FALSE(WidgetQueries::bright(window->getIconPanel1(), "Button_24"));

    EXPECT_FALSE(window->onClick(tap(window->getIconPanel1(), "Button_24")));
    EXPECT_TRUE(window->onBookmarkClick(tap(root, "Button_5")));
    EXPECT_TRUE(window->onCloseClick(tap(root, "Button_close")));
    EXPECT_TRUE(window->onClick(tap(window->getIconPanel2(), "Button_24")));
    // Removed before the frame in which the profile is filled, so the queued action must not use
    // the popup or its widgets.
    window->removeFromParent();
    NewLordInfoLayer* profile = scene->getNewLordInfoLayer();
    ASSERT_NE(profile, nullptr);
    // The profile layer may exist beforehand, so its mere presence proves nothing. The proof is
    // the lord id, which is not yet "u2" after the tap and is "u2" one frame later.
    EXPECT_NE(profile->getLordId(), "u2");
    step();
    EXPECT_EQ(profile->getLordId(), "u2");
}

// A scene dump of each filled popup names its texts.
TEST_F(WorldMarchAndConfirmWindowsTest, FilledPopupsDumpTheirTexts) {
    const std::shared_ptr<TileData> tile =
        putTile(at(120, 100), ValueMap{{"type", 2}, {"occupied", "u2"}, {"reinforce", 3}, {"reinforce_max", 5}});
    ASSERT_NE(tile, nullptr);
    windows->showScoutWindow(tile->getId());
    ASSERT_NE(open<WorldScoutWindow>(), nullptr);
    const std::string scout = windows->dump();
    EXPECT_NE(scout.find("Label_7"), std::string::npos);
    EXPECT_NE(scout.find(game::ui::getText("300500")), std::string::npos);
    // Hidden before the next popup is added, so the second dump is not taken with the scout popup
    // still open.
    windows->hideAllWindows();
    auto* window = WorldReinforceWindow::create();
    ASSERT_NE(window, nullptr);
    // Added to the window layer and not to the scene as in the reinforce test, because the dump is
    // taken from that layer and has to contain the popup.
    windows->addChild(window);
    window->showWindow(*tile);
    EXPECT_NE(windows->dump().find("3/5"), std::string::npos);
    window->removeFromParent();
}

}  // namespace

// The world window layer: what a tapped tile opens, one centred popup at a
// time closed by a tap outside, actions that run after the popup has gone,
// the bookmark window that keeps every tap, the reinforce popup that waits
// for its own tile's answer (and no longer than 30 s), and the popup of the
// march that just left.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../../Config/Tutorial/TutorialSteps.h"
#include "../../../Config/World/MapTables.h"
#include "../WorldMapStage.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Config/World/TileDesc.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Touches.h"
#include "View/CommonPopupLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "View/World/Window/NewWorldWindow.h"
#include "View/World/Window/WorldEmptyTileWindow.h"
#include "View/World/Window/WorldFriendCampWindow.h"
#include "View/World/Window/WorldKingdomCityWindow.h"
#include "View/World/Window/WorldPlayerCityJoinAllianceWindow.h"
#include "View/World/Window/WorldPlayerCityWindow.h"
#include "View/World/Window/WorldPlayerCityWithTitleWindow.h"
#include "View/World/Window/WorldPlayerMarchWindow.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "View/World/Window/WorldResourceTileWindow.h"
#include "View/World/Window/WorldScoutWindow.h"
#include "View/World/Window/WorldSelfCityWindow.h"
#include "View/World/Window/WorldSelfMarchWindow.h"
#include "View/World/Window/WorldWarZoneWindow.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "View/RequestWait.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The player's kingdom and the default z of at(). Its map and war data are set up below, so its
// tiles can be judged.
constexpr int kOwnKingdom = 7;
constexpr int kOpenKingdom = 8;
// Listed with status 0. A tap there must bring an alert instead of a popup.
constexpr int kClosedKingdom = 9;

WorldPoint at(float x, float y, float serverId = kOwnKingdom) { return WorldPoint{x, y, serverId}; }

// A popup with a bookmark button ("Button_1") and an action ("Button_2")
// that is queued for a later frame with a copy of the tile id.
class ActionWindow : public WorldWindow {
public:
    // The vector belongs to the test and has to outlive the frame in which the queued action runs,
    // because only its address is kept. It is stored after a successful init, and a failed one
    // gives null.
    static ActionWindow* create(std::vector<int64_t>* ran) {
        ActionWindow* window = engine::initAutoreleased(new (std::nothrow) ActionWindow());
        if (window != nullptr) window->ran_ = ran;
        return window;
    }
    bool init() override { return initWithLayout("new/world_map_19_1"); }
    bool onBookmarkClick(engine::Touch* touch) override {
        // The same button serves for bookmarking and for closing. The flag decides whether the
        // bookmark handler claims the tap; when it does not, the tap is left for onCloseClick.
        return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) && bookmarks;
    }
    bool onCloseClick(engine::Touch* touch) override {
        return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
    }
    bool onClick(engine::Touch* touch) override {
        if (!ui_child_button_is_clicked(rootWidget_, "Button_1", touch)) return false;
        // The id and the vector's address are copied into locals and the action captures those,
        // not the window. The layer closes the popup before the action runs, so reading a member
        // from the action would use a window that may be gone.
        const int64_t tileId = getTileId();
        std::vector<int64_t>* ran = ran_;
        runLater([ran, tileId] { ran->push_back(tileId); });
        return true;
    }
    // Off by default, so Button_close just closes. A test turns it on to get the bookmark window.
    bool bookmarks = false;

private:
    std::vector<int64_t>* ran_ = nullptr;
};

// Runs the layer inside a whole world scene, with tile records in the data store, a recorded
// transport and captured alerts. Tests drive it by taps, by its show methods or by posting the
// notifications that follow a server answer, and then read the layer's state. Much of the data
// lives in singletons, so SetUp fills it and TearDown empties it for the next test.
class WorldWindowLayerTest : public world_map_test::WorldMapStage {
protected:
    // The order matters: the base makes the scene, the map tables come before the map reads its
    // tiles, and the store is filled last by resetWorld.
    void SetUp() override {
        WorldMapStage::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.addSearchPath(std::string(KC_TEST_FIXTURES) + "/world_windows/", true);
        files.addSearchPath(std::string(KC_TEST_FIXTURES) + "/world_host/", true);
        user()->setId("me");
        // Before the map reads its kingdom's tiles.
        ASSERT_TRUE(map_tables::load(
            {{kOwnKingdom, map_tables::kingdom(2, 2)}}, {{2, {{72228, 12}, {72012, 31}}}},
            {
                {{"id", "12"}, {"key", "12"}, {"name", "Hill"}, {"type", "stop"}, {"icon", "map_hill"}},
                {{"id", "31"}, {"key", "31"}, {"name", "Ruins"}, {"type", "neutral"}, {"icon", "r"}},
            }));
        // The waits' spinner frame.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            RequestWait::kFrame);
        // Getting the map layer comes after the tables and the spinner frame, so both exist by the
        // time map and waits need them.
        map = scene->getWorldMapLayer();
        ASSERT_NE(map, nullptr);
        loadAllSheets();
        // The view's first zoom has settled.
        engine::Clock::advance(1000);
        ASSERT_NE(map->getBackgroundLayer(), nullptr);
        windows = scene->getWorldWindowLayer();
        ASSERT_NE(windows, nullptr);
        ensurePopupLayer();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        // Two resource rows that differ in type. A tile pointing to 900 opens the resource popup,
        // one pointing to 901 the monster resource window.
        TileDesc::addTileDesc({{"id", 900}, {"type", 2}});
        TileDesc::addTileDesc({{"id", 901}, {"type", 1}});
        resetWorld();
    }
    // The singletons keep their contents beyond the scene, so the alliance, the world data and the
    // user are emptied here. The base goes last because it takes down the stage the steps above
    // still use.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(RequestWait::kFrame);
        alerts.detach();
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->setAllianceId("");
        WorldDataManager::getInstance()->resetAllData();
        user()->resetAllData();
        WorldMapStage::TearDown();
    }

    static GameUser* user() { return GameUser::getInstance(); }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }
    PopupLayer* popup() const { return scene->getPopupLayer(); }

    // Kingdom 8 is open, 9 closed; the player's kingdom is at peace with a
    // king of its own. In every cell of the player's kingdom (100, 100) is
    // forbidden and (140, 100) lies in the war zone (the map tables of
    // SetUp).
    void resetWorld(const std::string& king = "k") {
        // Emptied before the war data is added, since the reset would otherwise remove it again.
        store()->resetAllData();
        kingdom_list::list({{kOpenKingdom, 1}, {kClosedKingdom, 0}});
        store()->addKingdomWarData(ValueMap{{"server_id", kOwnKingdom}, {"status", 2}, {"kingdom_uid", king}});
    }
    // The position overwrites any x, y or server_id in the record, so record and tile cannot
    // disagree. The record is wrapped in "map_data" and goes through addTileDatas, the same way
    // the tests feed an answer's tiles to the store.
    static void putTile(const WorldPoint& tile, ValueMap record) {
        record["x"] = static_cast<int>(tile.x);
        record["y"] = static_cast<int>(tile.y);
        record["server_id"] = static_cast<int>(tile.z);
        store()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(record)}}});
    }

    // What the layer, the popup layer and the common popup layer show, in
    // words; each look closes them all again.
    std::string shown() {
        // Alerts are looked at first, then the layer's popup, then the popup layer, then the
        // common popups, and the first one found names the result. If two were open at once, only
        // the earlier in this order would be reported.
        std::string what = "nothing";
        engine::Node* window = windows->getChildByTag(WorldWindowLayer::kWindowTag);
        auto* popups = dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag));
        if (!alerts.empty()) {
            what = "alert " + alerts.back().titleKey + "/" + alerts.back().message;
        } else if (window != nullptr) {
            what = windowName(window);
        } else if (!popup()->getWindows().empty()) {
            AbstractWindowWidget* top = popup()->getWindows().back();
            if (auto* city = dynamic_cast<WorldKingdomCityWindow*>(top)) {
                // The window's own position is reported and not the tapped one, which lets a test
                // see that a tap on 255, 511 opens the city at 256, 512.
                const WorldPoint& tile = city->getVec3();
                what = "kingdom city " + std::to_string(static_cast<int>(tile.x)) + "," +
                       std::to_string(static_cast<int>(tile.y)) + "," + std::to_string(static_cast<int>(tile.z));
            } else if (dynamic_cast<WorldWarZoneWindow*>(top) != nullptr) {
                what = "war zone";
            } else {
                what = "another window";
            }
        } else if (popups != nullptr && popups->isVisible() &&
                   popups->getWindowKind() == CommonPopupLayer::kMonster) {
            what = "monster";
        } else if (popups != nullptr && popups->isVisible() &&
                   popups->getWindowKind() == CommonPopupLayer::kMonsterResource) {
            what = "monster resource";
        }
        alerts.clear();
        popup()->closeAllWindows();
        WorldController::getInstance()->hideWindows();
        // One frame lets work queued by the closing finish before the caller opens the next thing.
        step();
        return what;
    }
    // The first cast that fits gives the name, so a type derived from another in this list has to
    // stand before its base, or it would be reported under the base's name.
    static std::string windowName(engine::Node* window) {
        if (dynamic_cast<WorldEmptyTileWindow*>(window)) return "empty tile";
        if (dynamic_cast<WorldResourceTileWindow*>(window)) return "resource";
        if (dynamic_cast<WorldSelfCityWindow*>(window)) return "own city";
        if (dynamic_cast<WorldPlayerCityWithTitleWindow*>(window)) return "city with title";
        if (dynamic_cast<WorldPlayerCityJoinAllianceWindow*>(window)) return "join alliance";
        if (dynamic_cast<WorldFriendCampWindow*>(window)) return "friend camp";
        if (dynamic_cast<WorldPlayerCityWindow*>(window)) return "player city";
        if (dynamic_cast<WorldReinforceWindow*>(window)) return "reinforce";
        if (dynamic_cast<WorldScoutWindow*>(window)) return "scout";
        if (dynamic_cast<WorldSelfMarchWindow*>(window)) return "own march";
        if (dynamic_cast<WorldPlayerMarchWindow*>(window)) return "player march";
        return "another popup";
    }
    // Hands over the stored record together with the position, as a tile without a record must
    // still be judged by its place.
    void tapTile(const WorldPoint& tile) { windows->initWindow(store()->getTileData(tile), tile); }
    // The popup open on the layer, as a world popup.
    WorldWindow* openPopup() const { return dynamic_cast<WorldWindow*>(windows->getWindow()); }
    engine::Vec2 layerCentre() const {
        const engine::Size size = windows->getContentSize();
        return engine::Vec2(size.width / 2, size.height / 2);
    }
    // The point 2, 2 lies near the layer's corner, clear of a 400 by 300 popup at its centre.
    engine::Touch* outside() { return touches.at(engine::Vec2(2, 2)); }

    WorldMapLayer* map = nullptr;
    WorldWindowLayer* windows = nullptr;
    AlertList alerts;
    stagefixture::Touches touches{scene_test::kViewHeight};
};

}  // namespace

TEST_F(WorldWindowLayerTest, ATappedTileOpensWhatItsPlaceAndKindGive) {
    struct Case {
        const char* what;
        WorldPoint tile;
        ValueMap record;  // empty: no record
        const char* alliance;
        const char* king;
        // The words shown() gives for what opened, compared as a whole.
        const char* expected;
    };
    const ValueMap none;
    // Place is judged before kind: the forbidden tile holds a city record and still opens nothing.
    // A monster without health counts as a free tile, so in the war zone it gives the war zone
    // window. For type 4 the resource row decides between the two resource popups. For a foreign
    // city the king's view, then the player's own alliance, choose the popup.
    const Case cases[] = {
        {"a border line", at(0, 100), none, "", "k", "nothing"},
        {"a kingdom the player knows nothing of", at(100, 100, 50), none, "", "k", "nothing"},
        {"a closed kingdom", at(120, 100, kClosedKingdom), none, "", "k", "alert 901301/901300"},
        {"the kingdom city's zone outside its sprite", at(256, 508), none, "", "k", "nothing"},
        {"the kingdom city's sprite", at(255, 511), none, "", "k", "kingdom city 256,512,7"},
        {"a forbidden tile", at(100, 100), ValueMap{{"type", 2}, {"occupied", "u2"}}, "", "k", "nothing"},
        {"a free tile", at(120, 100), none, "", "k", "empty tile"},
        {"a free tile of the war zone", at(140, 100), none, "", "k", "war zone"},
        {"a free tile of an open kingdom beyond reach", at(120, 100, kOpenKingdom), none, "", "k",
         "alert W10000/W40000"},
        {"a dead monster counts as free", at(120, 100), ValueMap{{"type", 10}, {"health", 0}}, "", "k",
         "empty tile"},
        {"a dead monster in the war zone", at(140, 100), ValueMap{{"type", 10}, {"health", 0}}, "", "k",
         "war zone"},
        {"a monster", at(120, 100), ValueMap{{"type", 10}, {"health", 5}}, "", "k", "monster"},
        {"a monster's resource", at(120, 100), ValueMap{{"type", 4}, {"resource_tile_id", 901}}, "", "k",
         "monster resource"},
        {"a blocked tile", at(120, 100), ValueMap{{"type", 1}}, "", "k", "nothing"},
        {"a resource", at(120, 100), ValueMap{{"type", 4}, {"resource_tile_id", 900}}, "", "k", "resource"},
        {"a kind without a popup", at(120, 100), ValueMap{{"type", 8}}, "", "k", "nothing"},
        {"the player's city", at(120, 100), ValueMap{{"type", 2}, {"occupied", "me"}}, "", "k", "own city"},
        {"the player's camp", at(120, 100), ValueMap{{"type", 3}, {"occupied", "me"}}, "", "k", "own city"},
        {"a city seen by the king", at(120, 100), ValueMap{{"type", 2}, {"occupied", "u2"}}, "", "me",
         "city with title"},
        {"a city whose owner may be joined", at(120, 100),
         ValueMap{{"type", 2}, {"occupied", "u2"}, {"occupied_alliance", "a2"}}, "", "k", "join alliance"},
        {"a camp of the player's alliance", at(120, 100),
         ValueMap{{"type", 3}, {"occupied", "u2"}, {"occupied_alliance", "a1"}}, "a1", "k", "friend camp"},
        {"another alliance's city", at(120, 100),
         ValueMap{{"type", 2}, {"occupied", "u2"}, {"occupied_alliance", "a2"}}, "a1", "k", "player city"},
        {"a camp of nobody's alliance", at(120, 100), ValueMap{{"type", 3}, {"occupied", "u2"}}, "", "k",
         "player city"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty store, so a record of the case before cannot be found at
        // 120, 100. The king matters for the case in which the player is king.
        resetWorld(c.king);
        AllianceDataManager::getInstance()->setAllianceId(c.alliance);
        // A case without a record stores nothing, so tapTile passes on whatever the store gives
        // for an unknown tile.
        if (!c.record.empty()) putTile(c.tile, c.record);
        tapTile(c.tile);
        // Has to be read before shown() is called, because that closes the windows and the layer
        // with them.
        const bool layerShown = windows->isVisible() && windows->isTouchChainEnabled();
        const std::string what = shown();
        EXPECT_EQ(what, c.expected);
        // Only a popup of the layer shows the layer.
        const bool own = what != "nothing" && what.rfind("alert", 0) != 0 && what.rfind("kingdom", 0) != 0 &&
                         what != "war zone" && what.rfind("monster", 0) != 0;
        // Text such as "empty tile" or "resource" belongs to the layer. "monster resource" starts
        // with "monster" and therefore counts with the common popups, for which the layer must
        // stay hidden.
        EXPECT_EQ(layerShown, own);
    }
}

// The controller's openers: the scout popup of a stored tile, the city
// popup that is the kingdom city's window for the kingdom city.
TEST_F(WorldWindowLayerTest, TheControllersOpenersTakeTheStoredTile) {
    putTile(at(120, 100), ValueMap{{"type", 2}, {"occupied", "u2"}});
    // The kingdom city's own record, at the tile its window reports. showCityWindow must recognise
    // it and open the kingdom city window instead of a city popup.
    putTile(at(256, 512), ValueMap{{"type", 11}});
    putTile(at(30, 40), ValueMap{{"type", 2}, {"occupied", "me"}});
    const struct {
        const char* what;
        // Kept as a function so that the opener runs inside the loop, after the look at the case
        // before has closed everything.
        std::function<void()> open;
        const char* expected;
    } cases[] = {
        {"scouting a stored tile", [this] { windows->showScoutWindow(TileData::generateId(at(120, 100))); }, "scout"},
        {"scouting a tile the store lacks",
         [this] { windows->showScoutWindow(TileData::generateId(at(122, 100))); }, "nothing"},
        {"the kingdom city", [this] { windows->showCityWindow(store()->getTileData(at(256, 512))); },
         "kingdom city 256,512,7"},
        {"the player's city", [this] { windows->showCityWindow(store()->getTileData(at(30, 40))); }, "own city"},
        {"no record", [this] { windows->showCityWindow(nullptr); }, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        EXPECT_EQ(shown(), c.expected);
    }
}

TEST_F(WorldWindowLayerTest, TheFactoryKeepsTheTileInThePopup) {
    putTile(at(120, 100), ValueMap{{"type", 2}, {"occupied", "me"}});
    const std::shared_ptr<TileData> tile = store()->getTileData(at(120, 100));
    ASSERT_TRUE(tile);
    // Called without a layer, so the values checked below must have been set by the factory itself
    // and not while a popup is being shown.
    WorldTileWindow* window = WorldTileWindow::getWorldTileWindow(*tile);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTileId(), tile->getId());
    EXPECT_EQ(window->getDataIndex(), tile->getId());
    EXPECT_EQ(window->getX(), 120);
    EXPECT_EQ(window->getY(), 100);
    EXPECT_EQ(window->getServerId(), kOwnKingdom);
}

TEST_F(WorldWindowLayerTest, APopupOpensCentredAloneAndATapOutsideClosesIt) {
    // The fractions must be cut here as well: 120.6, 100.2 has to give the id and position of 120,
    // 100.
    windows->showEmptyWindow(at(120.6f, 100.2f));
    WorldWindow* window = openPopup();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTileId(), TileData::generateId(at(120, 100)));
    EXPECT_EQ(window->getX(), 120);
    EXPECT_EQ(window->getY(), 100);
    EXPECT_EQ(window->getServerId(), kOwnKingdom);
    EXPECT_EQ(window->getLocalZOrder(), WorldWindowLayer::kWindowZOrder);
    // The anchor is the popup's middle, so a position equal to the layer's centre is what centres
    // it.
    EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(window->getPosition(), layerCentre());
    EXPECT_EQ(window->getContentSize(), engine::Size(400, 300));
    EXPECT_TRUE(windows->isVisible());
    EXPECT_TRUE(windows->isTouchChainEnabled());
    // The two questions differ: hasWindow is true for this tile popup, while isWindowShowing stays
    // false here and turns true when the bookmark window is open.
    EXPECT_TRUE(windows->hasWindow());
    EXPECT_FALSE(windows->isWindowShowing());

    // A second popup replaces the first.
    windows->showMoveCityWindow(at(30, 40), 1001);
    EXPECT_EQ(windows->getMoveCityItem(), 1001);
    EXPECT_EQ(windows->getMoveCityTile().x, 30);
    // Counts the children themselves, since getWindow would return a single popup even if the
    // replaced one were still attached.
    int popups = 0;
    for (engine::Node* child : windows->getChildren()) popups += dynamic_cast<WorldWindow*>(child) != nullptr;
    EXPECT_EQ(popups, 1);

    // A touch inside starts a tap; one outside closes on touch-began.
    windows->showEmptyWindow(at(120, 100));
    // False lets the touch go on to become a tap, which onClick judges later. Closing happens at
    // touch-began only for a touch outside the popup.
    EXPECT_FALSE(windows->touchesBegan({touches.at(layerCentre())}, nullptr));
    EXPECT_NE(openPopup(), nullptr);
    EXPECT_TRUE(windows->touchesBegan({outside()}, nullptr));
    // After the close, the layer must be hidden and out of the touch chain too, or it would keep
    // taking touches meant for the map.
    EXPECT_EQ(windows->getWindow(), nullptr);
    EXPECT_FALSE(windows->isVisible());
    EXPECT_FALSE(windows->isTouchChainEnabled());
    EXPECT_FALSE(windows->hasWindow());
}

TEST_F(WorldWindowLayerTest, TapsOnAnOpenPopup) {
    std::vector<int64_t> ran;
    struct Case {
        const char* what;
        // Null and the empty text stand for places without a button, so the choice of touch below
        // must test for null before it reads the first character.
        const char* button;  // null: the popup's centre; "": outside it
        bool moving;
        // What onClick returns. While the map zooms the tap is neither taken nor acted on, so the
        // popup stays even when its close button is hit.
        bool consumed;
        bool stays;
    };
    const Case cases[] = {
        {"inside on no button", nullptr, false, true, true},
        {"outside", "", false, true, false},
        {"on its close button", "Button_close", false, true, false},
        {"on its action", "Button_1", false, true, false},
        {"while the map zooms", "Button_close", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets the zoom of an earlier case run out, so that only a case marked as moving is
        // refused.
        engine::Clock::advance(1000);
        ActionWindow* window = ActionWindow::create(&ran);
        ASSERT_NE(window, nullptr);
        windows->hideAllWindows();
        // The popup is added as a child before showWindow is called with it, the order used
        // wherever these tests open their own window.
        windows->addChild(window);
        windows->showWindow(window);
        // Reports a zoom to the background just before the tap, which makes the map count as
        // moving at that moment.
        if (c.moving) map->getBackgroundLayer()->scrollViewDidZoom(map->getBackgroundLayer()->getScrollView());
        engine::Touch* touch = c.button == nullptr   ? touches.onNode(window)
                               : *c.button == '\0' ? outside()
                                                   : touches.on(window->getRootWidget(), c.button);
        EXPECT_EQ(windows->onClick(touch), c.consumed);
        // Only the addresses are compared. When the tap has closed the popup the object may be
        // released, so it must not be read here.
        EXPECT_EQ(windows->getWindow() == window, c.stays);
    }
    windows->hideAllWindows();
}

TEST_F(WorldWindowLayerTest, AnActionClosesThePopupAndRunsOnALaterFrame) {
    std::vector<int64_t> ran;
    ActionWindow* window = ActionWindow::create(&ran);
    ASSERT_NE(window, nullptr);
    // Gives the popup a tile so that the action has an id to carry past the popup's end.
    window->setTile(TileData::generateId(at(120, 100)), 120, 100, kOwnKingdom);
    windows->addChild(window);
    windows->showWindow(window);
    EXPECT_TRUE(windows->onClick(touches.on(window->getRootWidget(), "Button_1")));
    EXPECT_EQ(windows->getWindow(), nullptr);
    // The popup is already closed, yet the action has not run. If it ran within the tap, a window
    // it opened could be closed along with the old popup.
    EXPECT_TRUE(ran.empty());
    step();
    ASSERT_EQ(ran.size(), 1u);
    // The id was copied at the tap, so it is right although the window no longer stands on the
    // layer.
    EXPECT_EQ(ran[0], TileData::generateId(at(120, 100)));
}

TEST_F(WorldWindowLayerTest, TheBookmarkButtonReplacesThePopupByTheBookmarkWindowWhichKeepsEveryTap) {
    std::vector<int64_t> ran;
    ActionWindow* window = ActionWindow::create(&ran);
    ASSERT_NE(window, nullptr);
    // With the flag on, the tap on Button_close must be offered to the bookmark handler before the
    // close handler. In the other order the popup would just close and no bookmark window would
    // follow.
    window->bookmarks = true;
    window->setTile(TileData::generateId(at(30, 40)), 30, 40, kOwnKingdom);
    windows->addChild(window);
    windows->showWindow(window);
    EXPECT_TRUE(windows->onClick(touches.on(window->getRootWidget(), "Button_close")));
    WorldBookmarkWindow* bookmark = windows->getBookmarkWindow();
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->getTag(), WorldWindowLayer::kBookmarkTag);
    // The tile popup is replaced and not covered: nothing is left under its tag, and the bookmark
    // window has a tag of its own.
    EXPECT_EQ(windows->getChildByTag(WorldWindowLayer::kWindowTag), nullptr);
    // The bookmark window takes its position from the popup it replaces.
    EXPECT_EQ(bookmark->getX(), 30);
    EXPECT_EQ(bookmark->getY(), 40);
    EXPECT_EQ(bookmark->getServerId(), kOwnKingdom);
    EXPECT_TRUE(windows->hasWindow());
    EXPECT_TRUE(windows->hasBookmarkWindow());
    // Unlike the tile popup opened earlier in these tests, the bookmark window makes
    // isWindowShowing true.
    EXPECT_TRUE(windows->isWindowShowing());

    // Outside and inside it the tap is kept and the window stays.
    EXPECT_TRUE(windows->onClick(outside()));
    EXPECT_TRUE(windows->onClick(touches.onNode(bookmark)));
    EXPECT_EQ(windows->getBookmarkWindow(), bookmark);
    // Its close button closes it.
    EXPECT_TRUE(windows->onClick(touches.on(bookmark->getRootWidget(), "Button_close")));
    EXPECT_EQ(windows->getBookmarkWindow(), nullptr);
    EXPECT_FALSE(windows->hasWindow());
    EXPECT_FALSE(windows->isVisible());
}

namespace {

// A stacked popup with a bookmark button ("Button_close" of its layout) and
// an information button that keeps it open ("Button_1" when asked).
class StackedWindow : public NewWorldWindow {
public:
    // The layout is stored before init runs, because init reads it to decide what to load. The
    // window is autoreleased and needs a parent to stay alive beyond the current frame.
    static StackedWindow* create(const char* layout) {
        auto* window = new (std::nothrow) StackedWindow();
        if (window == nullptr) return nullptr;
        window->layout_ = layout;
        return engine::initAutoreleased(window);
    }
    bool init() override {
        // Without a layout only the base init runs and there is no root widget, which gives the
        // test a window with nothing to hit.
        if (layout_ == nullptr) return AbstractWindowWidget::init();
        return initWithLayout(layout_);
    }
    bool onBookmarkClick(engine::Touch* touch) override {
        return ui_child_button_is_clicked(getRootWidget(), "Button_close", touch);
    }
    bool doOnClickAndStay(engine::Touch* touch) override {
        // While the flag is off the tap is not claimed here, and onClickAndStay has to decide it
        // by whether it fell inside the window.
        if (!infoButton || !ui_child_button_is_clicked(getRootWidget(), "Button_1", touch)) return false;
        ++infos;
        return true;
    }
    bool infoButton = false;
    // Counts the taps claimed as information, so a test can tell them from taps that kept the
    // window open merely by being inside.
    int infos = 0;

private:
    const char* layout_ = nullptr;
};

}  // namespace

TEST_F(WorldWindowLayerTest, AStackedPopupOpensTheBookmarkOverItselfAndStaysOpenOnTapsInside) {
    StackedWindow* window = StackedWindow::create("new/world_map_19_1");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTileId(), 0);
    // The id and the position are two separate values on a stacked popup. Both are set, and the
    // bookmark window must take its place from the position.
    window->setTileId(TileData::generateId(at(30, 40)));
    window->setVec3(at(30, 40));
    EXPECT_EQ(window->getTileId(), TileData::generateId(at(30, 40)));
    EXPECT_EQ(window->getVec3().x, 30);
    EXPECT_EQ(window->getVec3().y, 40);
    EXPECT_EQ(window->getVec3().z, kOwnKingdom);
    scene->addChild(window);
    popup()->showWindow(window);
    // Counted with the popup already on the stack, so one more means that the bookmark window lies
    // over it and did not replace it.
    const std::size_t below = popup()->getWindows().size();

    // The bookmark window opens over it, for its position.
    EXPECT_TRUE(window->onClickAndStay(touches.on(window->getRootWidget(), "Button_close")));
    ASSERT_EQ(popup()->getWindows().size(), below + 1);
    auto* bookmark = dynamic_cast<WorldBookmarkWindow*>(popup()->getWindows().back());
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(bookmark->getX(), 30);
    EXPECT_EQ(bookmark->getY(), 40);

    // A tap inside on no button, or on the information button, keeps it; a
    // tap outside is left to the host.
    EXPECT_TRUE(window->onClickAndStay(touches.onNode(window->getRootWidget())));
    EXPECT_TRUE(window->onClickAndStay(touches.on(window->getRootWidget(), "Button_1")));
    // The tap on Button_1 kept the window because it was inside; the button itself was switched
    // off and did not count.
    EXPECT_EQ(window->infos, 0);
    window->infoButton = true;
    EXPECT_TRUE(window->onClickAndStay(touches.on(window->getRootWidget(), "Button_1")));
    EXPECT_EQ(window->infos, 1);
    // The point 450, 350 is outside the root. False tells the host that the window made no claim,
    // and closing is left to it.
    EXPECT_FALSE(window->onClickAndStay(touches.at(engine::Vec2(450, 350))));

    // Without a root only its own buttons could keep it.
    StackedWindow* bare = StackedWindow::create(nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getRootWidget(), nullptr);
    // With no root there is no area to be inside of, and no button claims the tap, so the answer
    // is false and not a crash on the missing root.
    EXPECT_FALSE(bare->onClickAndStay(touches.at(engine::Vec2(0, 0))));
}

TEST_F(WorldWindowLayerTest, TheReinforcePopupWaitsForTheAnswerThatNamesItsTile) {
    const WorldPoint tile = at(120, 100);
    const int64_t tileId = TileData::generateId(tile);
    // Builds an answer in the form the store and the listener both read: a map_data list, here
    // with one city record for the tile given.
    const auto answerFor = [](const WorldPoint& t) {
        return ValueMap{{"map_data", ValueVector{Value(ValueMap{{"x", static_cast<int>(t.x)},
                                                                {"y", static_cast<int>(t.y)},
                                                                {"server_id", static_cast<int>(t.z)},
                                                                {"type", 2},
                                                                {"occupied", "u2"}})}}};
    };
    // An answer while nothing waits changes nothing.
    ValueMap early = answerFor(tile);
    store()->addTileDatas(early);
    // The tile is now in the store, so the wait below cannot be ended by the stored record alone:
    // it takes an answer that names the tile.
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &early);
    EXPECT_EQ(windows->getWindow(), nullptr);

    // Noted before the request, so that the check after it shows that something was sent even
    // though the store already has the tile.
    const std::size_t sent = transport.sent().size();
    windows->showReinforceWindow(tileId);
    EXPECT_TRUE(windows->isWaitingForTiles());
    EXPECT_EQ(windows->getPendingWindowKind(), WorldWindowLayer::kPendingReinforce);
    EXPECT_EQ(windows->getPendingTileId(), tileId);
    ASSERT_NE(windows->getRequestingSprite(), nullptr);
    EXPECT_EQ(windows->getRequestingSprite()->getLocalZOrder(), WorldWindowLayer::kSpinnerZOrder);
    // The mask and the spinner belong to the wait and have z-orders of their own. No popup is on
    // the layer yet.
    ASSERT_NE(windows->getMaskLayer(), nullptr);
    EXPECT_TRUE(windows->getMaskLayer()->isVisible());
    EXPECT_EQ(windows->getMaskLayer()->getLocalZOrder(), WorldWindowLayer::kMaskZOrder);
    EXPECT_GT(transport.sent().size(), sent);
    step();
    // One frame must have turned the spinner, which shows that its animation runs while the layer
    // waits.
    EXPECT_NE(windows->getRequestingSprite()->getRotation(), 0.0f);

    // The map's own load of other tiles does not end the wait.
    ValueMap other = answerFor(at(140, 200));
    // The store is filled before the notification is posted, so a listener that opens a popup
    // finds the record there. The answer for 140, 200 must leave the wait as it is.
    store()->addTileDatas(other);
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &other);
    EXPECT_TRUE(windows->isWaitingForTiles());
    EXPECT_EQ(windows->getWindow(), nullptr);

    ValueMap own = answerFor(tile);
    store()->addTileDatas(own);
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &own);
    EXPECT_FALSE(windows->isWaitingForTiles());
    EXPECT_EQ(windows->getPendingTileId(), 0);
    // The end of the wait drops the spinner, while the mask is kept as a hidden object, so it is
    // checked for visibility and not for null.
    EXPECT_EQ(windows->getRequestingSprite(), nullptr);
    EXPECT_FALSE(windows->getMaskLayer()->isVisible());
    ASSERT_NE(dynamic_cast<WorldReinforceWindow*>(windows->getWindow()), nullptr);
}

TEST_F(WorldWindowLayerTest, TheRefusalOfTheTileRequestEndsTheReinforceWaitWithoutAPopup) {
    // A refusal as it comes over the wire; the map handlers' notices reach
    // the screen through the thread queue.
    const auto refuse = [](const char* code) {
        // The answer goes in at the extension handler, as a command with a failing
        // response_status. Posting the queued notices afterwards is needed, because until then
        // nothing has reached the layer.
        ExtensionHandler::getInstance()->handle(
            {{"cmd", Value(code)}, {"params", Value(ValueMap{{"response_status", 400}})}});
        MTNotificationQueue::getInstance()->doPostUINotifications();
    };
    const WorldPoint tile = at(120, 100);
    // The tile is in the store, so the missing popup at the end is due to the refusal and not to a
    // missing record.
    putTile(tile, ValueMap{{"type", 2}, {"occupied", "u2"}});
    windows->hideAllWindows();
    windows->showReinforceWindow(TileData::generateId(tile));
    ASSERT_TRUE(windows->isWaitingForTiles());
    refuse("enlm");
    // A refusal of a different command is not meant for this wait and must not end it.
    EXPECT_TRUE(windows->isWaitingForTiles());
    refuse("enlbp");
    // A refusal cleans up like an answer, with spinner and mask gone, but opens no popup, so the
    // layer itself is hidden again.
    EXPECT_FALSE(windows->isWaitingForTiles());
    EXPECT_EQ(windows->getRequestingSprite(), nullptr);
    EXPECT_FALSE(windows->getMaskLayer()->isVisible());
    EXPECT_FALSE(windows->isVisible());
    EXPECT_EQ(windows->getWindow(), nullptr);

    // With two tiles out a refusal is the older request's: the latest still waits.
    windows->showReinforceWindow(TileData::generateId(tile));
    windows->showReinforceWindow(TileData::generateId(at(124, 100)));
    refuse("enlbp");
    // The refusal names no tile, so the layer has to count: two requests are out, the first
    // refusal is used up by the older one, and the second ends the wait for 124, 100.
    EXPECT_TRUE(windows->isWaitingForTiles());
    refuse("enlbp");
    EXPECT_FALSE(windows->isWaitingForTiles());
}

// The reinforce asked again for the tile awaited sends nothing more; another
// tile asked within the wait is asked for, and its answer opens the popup.
TEST_F(WorldWindowLayerTest, TheTileAwaitedIsNotAskedForTwice) {
    const WorldPoint first = at(120, 100);
    const WorldPoint second = at(124, 100);
    putTile(first, ValueMap{{"type", 2}, {"occupied", "u2"}});
    putTile(second, ValueMap{{"type", 2}, {"occupied", "u3"}});
    windows->hideAllWindows();
    // The requests are measured by the number of messages sent, as the layer's state looks the
    // same whether or not the awaited tile was asked for again.
    const std::size_t before = transport.sent().size();
    windows->showReinforceWindow(TileData::generateId(first));
    const std::size_t asked = transport.sent().size();
    ASSERT_GT(asked, before);
    windows->showReinforceWindow(TileData::generateId(first));
    EXPECT_EQ(transport.sent().size(), asked) << "the tile awaited asked again";
    windows->showReinforceWindow(TileData::generateId(second));
    EXPECT_GT(transport.sent().size(), asked) << "another tile is asked for within the wait";
    // The later request takes over the wait, so from here on the answer for 124, 100 is the one
    // that opens the popup.
    EXPECT_EQ(windows->getPendingTileId(), TileData::generateId(second));
    ValueMap answer{{"map_data", ValueVector{Value(ValueMap{{"x", 124}, {"y", 100}, {"server_id", kOwnKingdom},
                                                            {"type", 2}, {"occupied", "u3"}})}}};
    store()->addTileDatas(answer);
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &answer);
    EXPECT_FALSE(windows->isWaitingForTiles());
    EXPECT_NE(dynamic_cast<WorldReinforceWindow*>(windows->getWindow()), nullptr);
}

// Tiles asked for in turn, the first again last: only its spinner shows.
TEST_F(WorldWindowLayerTest, OnlyTheSpinnerOfTheTileAskedLastShows) {
    const WorldPoint first = at(120, 100);
    const WorldPoint second = at(124, 100);
    putTile(first, ValueMap{{"type", 2}, {"occupied", "u2"}});
    putTile(second, ValueMap{{"type", 2}, {"occupied", "u3"}});
    windows->hideAllWindows();
    // Counts the visible children at the spinner's z-order. getRequestingSprite gives just the
    // current spinner and would not show one left over from an earlier request.
    const auto shownSpinners = [this] {
        int shown = 0;
        for (engine::Node* child : windows->getChildren()) {
            if (child->getLocalZOrder() == WorldWindowLayer::kSpinnerZOrder && child->isVisible()) ++shown;
        }
        return shown;
    };
    // Returning to the first tile is the hard case, because its first request has not been
    // answered and its spinner has to be shown again without a second one beside it.
    for (const WorldPoint& tile : {first, second, first}) {
        windows->showReinforceWindow(TileData::generateId(tile));
        EXPECT_EQ(shownSpinners(), 1);
        ASSERT_NE(windows->getRequestingSprite(), nullptr);
        EXPECT_TRUE(windows->getRequestingSprite()->isVisible());
    }
    EXPECT_EQ(windows->getPendingTileId(), TileData::generateId(first));
}

// A tile asked for while another waits has a wait of its own: the first's
// time-out and its late answer leave it standing, and it ends on its own
// answer or thirty seconds after its own request.
TEST_F(WorldWindowLayerTest, ASecondTileAskedForWaitsOnItsOwn) {
    const WorldPoint first = at(120, 100);
    const WorldPoint second = at(124, 100);
    const auto answerFor = [](const WorldPoint& t) {
        return ValueMap{{"map_data", ValueVector{Value(ValueMap{{"x", static_cast<int>(t.x)},
                                                                {"y", static_cast<int>(t.y)},
                                                                {"server_id", kOwnKingdom},
                                                                {"type", 2},
                                                                {"occupied", "u3"}})}}};
    };
    // Both endings run over the same timeline, counted from the first request: the second tile is
    // asked for at 29 s, the first runs out at 30 s, and the second would run out at 59 s.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "its answer" : "its time-out");
        putTile(first, ValueMap{{"type", 2}, {"occupied", "u2"}});
        putTile(second, ValueMap{{"type", 2}, {"occupied", "u3"}});
        // Closes the popup that the answered pass leaves open before the second pass begins.
        windows->hideAllWindows();
        windows->showReinforceWindow(TileData::generateId(first));
        // Stops one second short of the first tile's limit, so that the two waits overlap.
        step(1.0f, 29);
        const std::size_t asked = transport.sent().size();
        windows->showReinforceWindow(TileData::generateId(second));
        EXPECT_GT(transport.sent().size(), asked);
        step(1.0f, 1);  // the first's thirty seconds
        ValueMap late = answerFor(first);
        engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &late);
        // By now the first has timed out and its late answer has come, and neither may touch the
        // second's wait, its spinner or its mask.
        EXPECT_TRUE(windows->isWaitingForTiles());
        EXPECT_EQ(windows->getPendingTileId(), TileData::generateId(second));
        ASSERT_NE(windows->getRequestingSprite(), nullptr);
        EXPECT_TRUE(windows->getRequestingSprite()->isVisible());
        EXPECT_TRUE(windows->getMaskLayer()->isVisible());
        EXPECT_EQ(windows->getWindow(), nullptr);
        // The second has now waited 1 + 28 = 29 seconds. If its limit ran from the first request
        // it would have ended long before.
        step(1.0f, 28);
        EXPECT_TRUE(windows->isWaitingForTiles());
        if (answered) {
            ValueMap own = answerFor(second);
            store()->addTileDatas(own);
            engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &own);
            EXPECT_NE(dynamic_cast<WorldReinforceWindow*>(windows->getWindow()), nullptr);
        } else {
            // The thirtieth second of the second request. The wait ends with no popup and the
            // layer is hidden.
            step(1.0f, 1);
            EXPECT_EQ(windows->getWindow(), nullptr);
            EXPECT_FALSE(windows->isVisible());
        }
        EXPECT_FALSE(windows->isWaitingForTiles());
        EXPECT_EQ(windows->getRequestingSprite(), nullptr);
        EXPECT_FALSE(windows->getMaskLayer()->isVisible());
    }
}

TEST_F(WorldWindowLayerTest, TheReinforceWaitEndsAfterThirtySecondsWithoutAPopup) {
    const WorldPoint tile = at(120, 100);
    // The record is stored beforehand, which shows that the time-out does not fall back on a popup
    // from the stored tile.
    putTile(tile, ValueMap{{"type", 2}, {"occupied", "u2"}});
    windows->hideAllWindows();
    windows->showReinforceWindow(TileData::generateId(tile));
    // The hidden layer shows for its spinner and mask, taking no taps.
    EXPECT_TRUE(windows->isVisible());
    EXPECT_FALSE(windows->isTouchChainEnabled());
    // Checked on both sides of the limit: at 29 s the wait still stands, and after two more
    // seconds, at 31 s, it must be over.
    step(1.0f, 29);
    EXPECT_TRUE(windows->isWaitingForTiles());
    EXPECT_TRUE(windows->getMaskLayer()->isVisible());
    step(1.0f, 2);
    EXPECT_FALSE(windows->isWaitingForTiles());
    EXPECT_FALSE(windows->isVisible());
    EXPECT_EQ(windows->getRequestingSprite(), nullptr);
    EXPECT_FALSE(windows->getMaskLayer()->isVisible());
    EXPECT_EQ(windows->getWindow(), nullptr);
    // A late answer opens nothing.
    ValueMap late{{"map_data", ValueVector{Value(ValueMap{{"x", 120}, {"y", 100}, {"server_id", kOwnKingdom}})}}};
    // Posted after the wait has ended, so no tile is pending that this answer could match.
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMapTilesUpdate, &late);
    EXPECT_EQ(windows->getWindow(), nullptr);
}

TEST_F(WorldWindowLayerTest, AMarchThatLeftOpensItsPopupInTheWorldOnly) {
    // One reading of the clock serves all the marches, so their start times differ by exactly the
    // offsets given.
    const int64_t now = engine::Clock::nowMillis();
    const auto march = [now](int id, int type, int64_t startOffset, int status = 1) {
        return ValueMap{{"id", id},           {"uid", "me"},         {"status", status},
                        {"march_type", type}, {"to_server", kOwnKingdom},
                        {"starttime", now + startOffset}, {"endtime", now + 600000}};
    };
    user()->addMarchQueue(march(1, 1, -30000));
    // The march that must be chosen. Marches 3 and 4 start later, at now itself, but one is not
    // busy and the other is returning. Of the two left, 1 started 30 s ago and 2 started 1 s ago.
    user()->addMarchQueue(march(2, 3, -1000));    // the latest to leave
    user()->addMarchQueue(march(3, 1, 0, 0));     // not busy
    user()->addMarchQueue(march(4, 10, 0));       // returning home
    ASSERT_NE(user()->getVillage(), nullptr);

    scene->switchToCityMode();
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMarchOk, nullptr);
    // In city mode the notice is ignored, and zero shows that no march was taken up.
    EXPECT_EQ(windows->getShownMarchId(), 0);

    scene->switchToWorldMode();
    windows->hideAllWindows();
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMarchOk, nullptr);
    EXPECT_EQ(windows->getShownMarchId(), 2);
    ASSERT_NE(dynamic_cast<WorldSelfMarchWindow*>(windows->getWindow()), nullptr);
    const engine::Size size = windows->getContentSize();
    // A march popup does not use the tile popup's centre: it stands in the middle across and at
    // three tenths of the layer's height.
    EXPECT_EQ(windows->getWindow()->getPosition(), engine::Vec2(size.width * 0.5f, size.height * 0.3f));
    // A march popup is no tile popup.
    EXPECT_FALSE(windows->hasWindow());

    // A march no longer busy opens nothing and leaves the open popup.
    EXPECT_FALSE(windows->showMarchWindow(3));
    EXPECT_FALSE(windows->showMarchWindow(99));
    EXPECT_EQ(windows->getShownMarchId(), 2);
}

// While the tutorial stands at a step that limits touches to the world, the
// layer counts as being in the guide; at any other step it does not.
TEST_F(WorldWindowLayerTest, TheWorldsTutorialStepsAreTheLayersGuide) {
    // Step 41 has both marks: the world button as its area and type_area 2. Step 43 keeps the type
    // but names another area, so it shows that the type alone is not enough.
    ASSERT_TRUE(tutorial_steps::load({
        {{"id", "41"}, {"area", "x|button_world"}, {"type_area", "2"}},
        {{"id", "42"}, {"area", "x|button_city"}, {"type_area", "1"}},
        {{"id", "43"}, {"area", "anywhere"}, {"type_area", "2"}},
    }));
    // A layer of its own is added beside the scene's, and the same object is asked at each step,
    // so its answer has to follow the step now playing.
    WorldWindowLayer* layer = WorldWindowLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    const struct {
        int step;
        bool inGuide;
    } cases[] = {{41, true}, {42, false}, {43, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        tutorial_steps::play(c.step);
        // Makes sure that the step really is the one playing, so a wrong answer below is the
        // layer's and not the table's.
        ASSERT_EQ(tutorial_steps::playing(), c.step);
        EXPECT_EQ(layer->isInGuide(), c.inGuide);
    }
    // The layer leaves the scene before the tutorial tables are emptied, so it is not attached
    // while the steps it asks about go away.
    layer->removeFromParent();
    emptyTablesAtTheEngineReset();
}

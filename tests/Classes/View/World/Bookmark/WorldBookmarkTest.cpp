// The bookmarks: the window's kind and name for what stands on the tile, its
// saves (below the cap, at the cap, of a tile already bookmarked, with an
// empty name, of a tile the store refuses) and edits; the list screen's
// filter, order, rows, delete, edit and go-to.
#include <gtest/gtest.h>

#include "../../NewAlliance/Popup/AlliancePopupProbe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../PositionStage.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/AddFavoriteMaxHandler.h"
#include "Logic/User/UserManager.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "View/Main/PopupLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/Bookmark/WorldBookmarkItemWidget.h"
#include "View/World/Bookmark/WorldBookmarkLayer.h"
#include "View/World/Bookmark/WorldBookmarkTableViewLayer.h"
#include "View/World/Bookmark/WorldBookmarkWindow.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "2d/ColorLayer.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/TextField.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Q = stagefixture::WidgetQueries;

// Drives the bookmark window on a running scene and checks each save at both ends: what the local
// store holds afterwards and which requests the recording transport saw. Tests first fill the
// store through putTile() and putBookmark(), which use the same record shape as server data, then
// open the window with showWindow() or showBookmark() and feed it touches. The window, the scene
// and the transport are rebuilt or emptied in SetUp(), while the user, the alliance data and the
// store are singletons. A test that counts requests in stages has to clear the transport between
// them.
class WorldBookmarkTest : public world_map_test::PositionStage {
protected:
    // The base set-up comes first because the scene and the transport are used right after it. The
    // alliance id "a1" is what the tile records are compared with to tell a member's city from a
    // stranger's. The transport is cleared last, so requests caused by the set-up itself do not
    // count in a test.
    void SetUp() override {
        PositionStage::SetUp();
        kingdom_list::list({});
        AllianceDataManager::getInstance()->setAllianceId("a1");
        user()->setFavoriteMax(10);
        window = WorldBookmarkWindow::create();
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
        transport.clear();
    }
    // The alliance id sits in a singleton that outlives the test, so it is put back before the
    // base takes the stage down.
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        PositionStage::TearDown();
    }

    static GameUser* user() { return GameUser::getInstance(); }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }
    // The record is taken by value, so the position can be written into it without changing the
    // caller's case table. The point's z is the kingdom, which goes in as "server_id".
    static void putTile(const WorldPoint& tile, ValueMap record) {
        record["x"] = static_cast<int>(tile.x);
        record["y"] = static_cast<int>(tile.y);
        record["server_id"] = static_cast<int>(tile.z);
        store()->addTileDatas(ValueMap{{"map_data", ValueVector{Value(record)}}});
    }
    // A bookmark as the server lists it.
    static void putBookmark(int x, int y, int kind, const std::string& name, int64_t createdAt) {
        // The list holds a single bookmark, and calls add up: four calls leave four bookmarks in
        // the store. The kingdom is fixed to the own one, so a test finds the bookmark again
        // through the id of at(x, y).
        store()->addTileMapBookmarks(ValueMap{
            {"map_favorite",
             ValueMap{{"bookmarks", ValueVector{Value(ValueMap{{"x", x},
                                                               {"y", y},
                                                               {"server_id", kOwnKingdom},
                                                               {"type", kind},
                                                               {"name", name},
                                                               {"createdAt", static_cast<long long>(createdAt)}})}}}}});
    }
    // Order and repeats are kept, so comparing the result with a list of one command also proves
    // that it was sent exactly once.
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        // The bookmark and item requests; other traffic of the map is left out.
        const std::vector<std::string> watched = {"aumf", "uumf", "rumf", "gumf", "bi", "ui"};
        for (const std::string& command : transport.sentCommands()) {
            if (std::find(watched.begin(), watched.end(), command) != watched.end()) out.push_back(command);
        }
        return out;
    }
    // The kind whose mark shows, 0 when none or more than one shows.
    int markedKind() const {
        // 0 means no mark seen yet and -1 more than one. Once at -1 it stays there: with marks on
        // rows 1, 2 and 3 it goes 0, 1, -1, -1, because only a value of 0 may take a row's type.
        // The caller gets 0 for -1, which matches none of the kinds 1 to 3 that the tests expect.
        int marked = 0;
        for (const WorldBookmarkWindow::BookmarkKindRow& row : window->getKindRows()) {
            engine::Widget* panel = game::ui::getWidget(window->getRootWidget(), row.panel);
            if (Q::shown(panel, "Image_select")) marked = marked == 0 ? row.type : -1;
        }
        return marked < 0 ? 0 : marked;
    }
    engine::Touch* on(const std::string& name) { return touches.on(window->getRootWidget(), name); }
    // The panels carry the kind in their name, so kind 2 is tapped on "Panel_icon2".
    engine::Touch* onKind(int kind) {
        return touches.onNode(game::ui::getWidget(window->getRootWidget(), "Panel_icon" + std::to_string(kind)));
    }
    // Sets the field directly instead of typing letter by letter; the field's length limit still
    // applies to it. Call it after the window is opened, since opening fills the field with its
    // own proposal.
    void typeName(const std::string& name) { window->getNameField()->setString(name); }
    // A missing popup layer, a missing message window and a hidden one all give the empty text, so
    // a test can ask for "no tip" without caring which of them is the case.
    std::string tipShown() {
        engine::Widget* tip = scene->getPopupLayer() != nullptr ? scene->getPopupLayer()->getMessageWindow() : nullptr;
        return tip != nullptr && tip->isVisible() ? Q::textOf(tip, PopupLayer::kMessageText) : "";
    }

    WorldBookmarkWindow* window = nullptr;
};

TEST_F(WorldBookmarkTest, AnAddTakesItsKindAndNameFromWhatStandsOnTheTile) {
    struct Case {
        const char* what;
        ValueMap record;  // empty: not loaded
        int kind;
        const char* name;
    };
    const ValueMap none;
    // All cases use the same tile. The own city is checked before the alliance: the first "me"
    // record carries the member alliance "a1" and still gives kind 1, not 2. The prefix in
    // brackets comes from "alliance_short_name" alone, which is why the stranger with alliance
    // "a9" but no short name is plain "Cy".
    const Case cases[] = {
        {"a tile not loaded", none, 1, "Hill"},
        {"the own city in an alliance",
         ValueMap{{"type", 2}, {"occupied", "me"}, {"occupied_name", "Anna"}, {"occupied_alliance", "a1"},
                  {"alliance_short_name", "AB"}},
         1, "(AB)Anna"},
        {"the own city without an alliance", ValueMap{{"type", 2}, {"occupied", "me"}, {"occupied_name", "Anna"}}, 1,
         "Anna"},
        {"a name that looks like a key stays raw",
         ValueMap{{"type", 2}, {"occupied", "u3"}, {"occupied_name", "300100"}}, 3, "300100"},
        {"an alliance member's city",
         ValueMap{{"type", 2}, {"occupied", "u2"}, {"occupied_name", "Ben"}, {"occupied_alliance", "a1"},
                  {"alliance_short_name", "AB"}},
         2, "(AB)Ben"},
        {"a stranger's city",
         ValueMap{{"type", 2}, {"occupied", "u3"}, {"occupied_name", "Cy"}, {"occupied_alliance", "a9"}}, 3, "Cy"},
        {"a camp nobody holds", ValueMap{{"type", 3}}, 1, "Camp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, the tile record of the previous case would still stand at (100, 100).
        store()->resetAllData();
        if (!c.record.empty()) putTile(at(100, 100), c.record);
        // The fractions show that the position is cut and not rounded: 100.8 has to become 100.
        // Rounding would give x 101 beside y 100, which is not a tile at all.
        window->showWindow(at(100.8f, 100.3f));
        EXPECT_EQ(window->getMode(), WorldBookmarkWindow::kModeAdd);
        EXPECT_EQ(window->getX(), 100);
        EXPECT_EQ(window->getY(), 100);
        EXPECT_EQ(window->getServerId(), kOwnKingdom);
        EXPECT_EQ(window->getTileId(), TileData::generateId(at(100, 100)));
        EXPECT_EQ(Q::textOf(window->getRootWidget(), "Label_top"), "Add Bookmark");
        EXPECT_EQ(Q::textOf(window->getRootWidget(), "Label_d1"), "Coordinates: #7 X:100 Y:100");
        // The chosen kind is the window's state and the mark is what the player sees; they are
        // checked separately so that neither can change without the other.
        EXPECT_EQ(window->getChosenKind(), c.kind);
        EXPECT_EQ(markedKind(), c.kind);
        EXPECT_EQ(window->getNameField()->getString(), c.name);
    }
}

TEST_F(WorldBookmarkTest, TheWindowsTextsAndTheNameFieldLimit) {
    engine::Widget* root = window->getRootWidget();
    EXPECT_EQ(Q::textOf(root, "Label_sma"), "Name");
    EXPECT_EQ(Q::textOf(root, "Label_big"), "Kind");
    EXPECT_EQ(Q::titleOf(root, "Button_ok"), "OK");
    const char* kinds[] = {"Star", "Friend", "Enemy"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Q::textOf(game::ui::getWidget(root, "Panel_icon" + std::to_string(i + 1)), "Label_name"), kinds[i]);
    }
    // 26 letters go in and the first 20, a to t, stay.
    typeName("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(window->getNameField()->getString(), "abcdefghijklmnopqrst");
}

TEST_F(WorldBookmarkTest, OkBelowTheCapStoresSendsAndTipsAtTheCapOffersTheItemAndADuplicateIsRefused) {
    putBookmark(10, 10, 1, "home", 5);
    // One bookmark is stored, so a cap of 2 leaves room for exactly one more. The add below fills
    // it, and the next OK meets the cap without any further set-up.
    user()->setFavoriteMax(2);
    // One below the cap: stored, sent, the tip shows.
    window->showWindow(at(100, 100));
    // The result tells whether the window is finished: false for a tap on a kind, which only moves
    // the mark, and true for OK.
    EXPECT_FALSE(window->onClick(onKind(2)));
    EXPECT_EQ(markedKind(), 2);
    EXPECT_TRUE(window->onClick(on("Button_ok")));
    const std::shared_ptr<TileMapBookmark> added = store()->getTileMapBookmark(TileData::generateId(at(100, 100)));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getType(), TileMapBookmark::Friend);
    EXPECT_EQ(added->getName(), "Hill");
    EXPECT_EQ(commands(), std::vector<std::string>{"aumf"});
    EXPECT_EQ(tipShown(), "Bookmark added.");

    // At the cap, also for a tile already bookmarked: the item offer only.
    transport.clear();
    // The item offer is a layer of its own and not one of the popup layer's windows. The count
    // therefore has to stay the same, and the offer is looked up through the probe instead.
    const std::size_t windowsBefore = scene->getPopupLayer()->getWindows().size();
    // This tile is bookmarked already, yet no alert may come up: the cap is checked before the
    // duplicate. With 2 stored and a cap of 2 the save ends at the offer.
    window->showWindow(at(10, 10));
    EXPECT_TRUE(window->onClickAndClose(on("Button_ok")));
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(scene->getPopupLayer()->getWindows().size(), windowsBefore);
    NewAlliancePopupLayer* offer = alliance_popup_probe::shownLayer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getWindowKind(), NewAlliancePopupLayer::kKindUseItem);
    offer->closeLayer();

    // Below the cap again, a tile already bookmarked: the alert, nothing sent.
    user()->setFavoriteMax(5);
    window->showWindow(at(10, 10));
    EXPECT_TRUE(window->onClick(on("Button_ok")));
    EXPECT_EQ(alerts, std::vector<std::string>{"W500016/W500017"});
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(store()->getTileMapBookmark(TileData::generateId(at(10, 10)))->getName(), "home");
}

TEST_F(WorldBookmarkTest, NothingIsSavedOrTippedForAnEmptyNameOrATileTheStoreRefuses) {
    struct Case {
        const char* what;
        WorldPoint tile;
        const char* name;
    };
    // (101, 100) is no tile: x and y differ in parity.
    const Case cases[] = {{"an empty name", at(100, 100), ""}, {"a position that is no tile", at(101, 100), "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->showWindow(c.tile);
        typeName(c.name);
        // OK still returns true, so the window counts as finished even though nothing was saved.
        EXPECT_TRUE(window->onClick(on("Button_ok")));
        EXPECT_TRUE(store()->getTileMapBookmarks().empty());
        EXPECT_TRUE(commands().empty());
        EXPECT_EQ(tipShown(), "");
    }
}

TEST_F(WorldBookmarkTest, AnEditKeepsOrChangesTheKindAndStartsFromEachBookmarksOwn) {
    putBookmark(10, 10, 3, "foe", 5);
    putBookmark(12, 12, 2, "pal", 6);
    // The id depends on the position alone, so it finds the bookmark before and after its name
    // changes.
    const int64_t foe = TileData::generateId(at(10, 10));
    window->showBookmark(*store()->getTileMapBookmark(foe));
    EXPECT_EQ(window->getMode(), WorldBookmarkWindow::kModeEdit);
    EXPECT_EQ(Q::textOf(window->getRootWidget(), "Label_top"), "Edit Bookmark");
    EXPECT_EQ(markedKind(), 3);
    EXPECT_EQ(window->getNameField()->getString(), "foe");
    // Only the name is changed here. The kind must come through the save as it was loaded, 3,
    // which the store gives back as Kill.
    typeName("enemy camp");
    EXPECT_TRUE(window->onClick(on("Button_ok")));
    EXPECT_EQ(store()->getTileMapBookmark(foe)->getType(), TileMapBookmark::Kill);
    EXPECT_EQ(store()->getTileMapBookmark(foe)->getName(), "enemy camp");
    EXPECT_EQ(commands(), std::vector<std::string>{"uumf"});

    // A tap on a kind keeps the window open; a tap inside is consumed.
    window->showBookmark(*store()->getTileMapBookmark(TileData::generateId(at(12, 12))));
    EXPECT_EQ(markedKind(), 2);
    EXPECT_TRUE(window->onClickAndStay(onKind(1)));
    EXPECT_EQ(markedKind(), 1);
    EXPECT_TRUE(window->onClickAndStay(on("Label_sma")));
    // The two click methods answer different questions. onClickAndStay() tells whether the tap was
    // consumed, so a label inside gives true and a point outside false; onClickAndClose() tells
    // whether the window should close, so the same label gives false and the close button true.
    EXPECT_FALSE(window->onClickAndStay(touches.nowhere()));
    EXPECT_FALSE(window->onClickAndClose(on("Label_sma")));
    EXPECT_TRUE(window->onClickAndClose(on("Button_close")));
    // The close tap does not reset the window's state: kind 1, tapped a few lines above, is still
    // chosen, and this OK saves it over the original kind 2.
    EXPECT_TRUE(window->onClick(on("Button_ok")));
    EXPECT_EQ(store()->getTileMapBookmark(TileData::generateId(at(12, 12)))->getType(), TileMapBookmark::Star);

    // A bookmark gone meanwhile, or an emptied name: nothing sent.
    transport.clear();
    window->showBookmark(*store()->getTileMapBookmark(foe));
    typeName("");
    EXPECT_TRUE(window->onClick(on("Button_ok")));
    store()->removeTileMapBookmark(foe);
    transport.clear();
    // With a usable name in the field, only the missing bookmark can be what stops the save.
    typeName("again");
    EXPECT_TRUE(window->onClick(on("Button_ok")));
    EXPECT_TRUE(commands().empty());
}

TEST_F(WorldBookmarkTest, TheCapOfferUsesAnOwnedItemAndThePushRaisesTheCap) {
    putBookmark(10, 10, 1, "home", 5);
    // One bookmark stored against a cap of 1, so every OK on a new tile ends in the offer.
    user()->setFavoriteMax(1);
    // At the cap an OK offers the cap item; its use button is what the player taps.
    const auto offer = [this] {
        window->showWindow(at(100, 100));
        EXPECT_TRUE(window->onClickAndClose(on("Button_ok")));
        NewAlliancePopupLayer* shown = alliance_popup_probe::shownLayer();
        // ASSERT_NE cannot be used in a lambda that returns a value, so a null layer is reported
        // here and still handed back; callers check it before use.
        EXPECT_NE(shown, nullptr);
        return shown;
    };
    // No record of the cap item: nothing to use, nothing sent.
    NewAlliancePopupLayer* first = offer();
    EXPECT_EQ(alliance_popup_probe::useItemButton(), nullptr);
    EXPECT_TRUE(commands().empty());
    if (first != nullptr) first->closeLayer();
    step();

    ItemConfig::addItemConfig({{"id", WorldBookmarkWindow::kCapItemId}, {"price", 100}});
    ItemDesc::addItemDesc({{"id", WorldBookmarkWindow::kCapItemId},
                           {"name", "cap_item"},
                           {"icon", "icon_cap"},
                           {"description", "desc"}});
    // The use button needs the player to own the item. The first offer had neither price,
    // description nor an owned piece and showed no button; with all three in place the next offer
    // shows one.
    user()->addItem(ValueMap{{"item_id", WorldBookmarkWindow::kCapItemId},
                             {"item_nums", 1},
                             {"id", 1},
                             {"uid", "me"}});
    ASSERT_NE(offer(), nullptr);
    engine::Button* use = alliance_popup_probe::useItemButton();
    ASSERT_NE(use, nullptr);
    alliance_popup_probe::tap(use);
    // An assertion, because the next line reads the last request. commands() filters the traffic
    // but sent() does not, so the item request must also be the last of all requests.
    ASSERT_EQ(commands(), std::vector<std::string>{"ui"});
    const ValueMap params = transport.sent().back().getParams();
    EXPECT_EQ(params.at("item_id").asInt(), WorldBookmarkWindow::kCapItemId);
    EXPECT_EQ(params.at("item_nums").asInt(), 1);
    EXPECT_TRUE(params.at("bag_flag").asBool());

    // The server's push raises the cap and tells the windows.
    world_map_test::Posts posts({notice::kUiFavoriteMaxUpdate});
    AddFavoriteMaxHandler::getInstance()->onSuccess(ValueMap{{"favorite_max", 15}});
    EXPECT_EQ(user()->getFavoriteMax(), 15);
    EXPECT_EQ(posts.count(notice::kUiFavoriteMaxUpdate), 1u);
    // An answer without "favorite_max" leaves the cap at 15 and posts nothing, so the count stays
    // at the 1 from the push before.
    AddFavoriteMaxHandler::getInstance()->onSuccess(ValueMap{});
    EXPECT_EQ(user()->getFavoriteMax(), 15);
    EXPECT_EQ(posts.count(notice::kUiFavoriteMaxUpdate), 1u);
}

TEST_F(WorldBookmarkTest, BuyingAnItemSendsOnlyAValidPurchase) {
    ItemConfig::addItemConfig({{"id", WorldBookmarkWindow::kCapItemId}, {"price", 100}});
    // The gems of one: the purchase check counts them.
    GameUser::getInstance()->getVillage()->setDiamond(100);
    world_map_test::Posts posts({"ui_error_message"});
    struct Case {
        const char* what;
        int itemId;
        int count;
        bool sent;
    };
    const Case cases[] = {{"a known item", WorldBookmarkWindow::kCapItemId, 1, true},
                          {"an unknown item", 4242, 1, false},
                          {"no item at all", WorldBookmarkWindow::kCapItemId, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        transport.clear();
        // The notices add up over the cases, so they are emptied along with the requests before
        // each purchase.
        posts.posted.clear();
        UserManager::getInstance()->doBuyItem(c.itemId, c.count, true);
        EXPECT_EQ(commands(), c.sent ? std::vector<std::string>{"bi"} : std::vector<std::string>{});
        EXPECT_EQ(posts.count("ui_error_message"), c.sent ? 0u : 1u);
        if (c.sent) { EXPECT_TRUE(transport.sent().back().getParams().at("use").asBool()); }
    }
}

// Runs the bookmark list on top of the window fixture. Data takes two steps: putBookmark() fills
// the store and answerList() tells the screen to read it. A frame must then pass before row() can
// find the drawn widgets. The inherited window is a separate one; edits from the list go through
// list->getBookmarkWindow().
class WorldBookmarkListTest : public WorldBookmarkTest {
protected:
    void SetUp() override {
        WorldBookmarkTest::SetUp();
        list = scene->getWorldBookmarkLayer();
        ASSERT_NE(list, nullptr);
        scene->showWorldBookmarkLayer();
        step();
    }
    WorldBookmarkTableViewLayer* table() const { return list->getTableLayer(); }
    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        // Names are read from the store by the table's ids, so this shows the order and the choice
        // of rows, not what the widgets draw; row() is for that. Each id in the table must still
        // have its bookmark in the store.
        for (int64_t id : table()->getBookmarkIds()) names.push_back(store()->getTileMapBookmark(id)->getName());
        return names;
    }
    engine::Widget* filter(int n) const { return game::ui::getWidget(list->getFilterBar(), "Button_" + std::to_string(n)); }
    // One digit per filter button, button 1 first: "0011" means that 1 and 2 are dim and 3 and 4
    // are lit.
    std::string brightness() const {
        std::string out;
        for (int n = 1; n <= 4; ++n) out += filter(n)->isBright() ? '1' : '0';
        return out;
    }
    // The row widget showing that bookmark.
    WorldBookmarkItemWidget* row(const std::string& name) const {
        // Only rows that currently have a widget are searched, so a bookmark scrolled out of view
        // or not yet laid out gives null.
        for (const auto& [index, widget] : table()->getVisibleItems()) {
            auto* item = dynamic_cast<WorldBookmarkItemWidget*>(widget);
            if (item != nullptr && Q::textOf(item->getRootWidget(), "Label_3") == name) return item;
        }
        return nullptr;
    }
    void answerList() {
        ValueMap answer;
        // The answer itself is empty: the notice only says that the store is up to date, so
        // bookmarks have to be put there first.
        engine::NotificationCenter::getInstance().postNotification("ui_get_world_map_favorite_ok", &answer);
    }

    WorldBookmarkLayer* list = nullptr;
};

TEST_F(WorldBookmarkListTest, TheListAsksForTheBookmarksAndShowsThemByKindOldestFirst) {
    transport.clear();
    WorldBookmarkLayer::showBookmarks();
    EXPECT_EQ(commands(), std::vector<std::string>{"gumf"});
    EXPECT_TRUE(table()->getBookmarkIds().empty());
    answerList();
    EXPECT_TRUE(table()->getEmptyTip()->isVisible());
    EXPECT_EQ(Q::textOf(table()->getEmptyTip(), "Label_4"), "No bookmarks yet.");
    EXPECT_EQ(brightness(), "1111");

    // The times are put in as 30, 10, 20, 40, so neither the order of arrival nor the kind can
    // produce the expected rows by chance; only sorting by time gives first, second, third,
    // fourth.
    putBookmark(10, 10, 3, "third", 30);
    putBookmark(12, 12, 1, "first", 10);
    putBookmark(14, 14, 2, "second", 20);
    putBookmark(16, 16, 1, "fourth", 40);
    answerList();
    EXPECT_EQ(rows(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
    EXPECT_FALSE(table()->getEmptyTip()->isVisible());
    EXPECT_FLOAT_EQ(table()->getActualHeight(), 4 * 145 + getUIResourceMenuHeight() + 60 + 150);

    struct Step {
        int button;
        const char* brightness;
        std::vector<std::string> rows;
    };
    // Each step starts from the state the one before left. Button 1 switches all kinds, and
    // buttons 2, 3 and 4 switch the kinds 1, 2 and 3. Button 1 is lit only while all kinds are on:
    // the first tap on 2 dims it as well, giving "0011", and the last tap on 4 completes "0110" to
    // "1111".
    const Step steps[] = {
        {2, "0011", {"second", "third"}},
        {3, "0001", {"third"}},
        {4, "0000", {}},
        {3, "0010", {"second"}},
        {1, "1111", {"first", "second", "third", "fourth"}},
        {1, "0000", {}},
        {2, "0100", {"first", "fourth"}},
        {3, "0110", {"first", "second", "fourth"}},
        {4, "1111", {"first", "second", "third", "fourth"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string("tap on ") + std::to_string(s.button) + " gives " + s.brightness);
        EXPECT_TRUE(list->onClick(touches.onNode(filter(s.button))));
        EXPECT_EQ(brightness(), s.brightness);
        EXPECT_EQ(rows(), s.rows);
        EXPECT_EQ(table()->getEmptyTip()->isVisible(), s.rows.empty());
    }
    EXPECT_FALSE(list->onClick(touches.at(engine::Vec2(320, 2))));
}

TEST_F(WorldBookmarkListTest, ARowShowsItsBookmarkAndDeletesAfterTheConfirmation) {
    putBookmark(10, 10, 3, "300100", 30);
    putBookmark(12, 12, 1, "camp", 10);
    answerList();
    step();
    WorldBookmarkItemWidget* foe = row("300100");
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(foe->getDataIndex(), TileData::generateId(at(10, 10)));
    EXPECT_EQ(Q::textOf(foe->getRootWidget(), "Label_4"), "Kingdom #7 X:10 Y:10");
    EXPECT_EQ(Q::titleOf(foe->getRootWidget(), "Button_5"), "Delete");
    EXPECT_EQ(Q::titleOf(foe->getRootWidget(), "Button_6"), "Edit");

    // Cancelling keeps the row; confirming removes it at once, keeping the filter.
    EXPECT_TRUE(list->onClick(touches.onNode(filter(4))));
    // The second tap brings kind 3 back, so all three kinds are on again and both rows are listed
    // before the delete.
    EXPECT_TRUE(list->onClick(touches.onNode(filter(4))));
    PopupLayer* popups = scene->getPopupLayer();
    const std::size_t before = popups->getWindows().size();
    EXPECT_TRUE(table()->onClick(touches.on(foe->getRootWidget(), "Button_5")));
    ASSERT_EQ(popups->getWindows().size(), before + 1);
    auto* confirm = dynamic_cast<CommonConfirmWindowWidget*>(popups->getWindows().back());
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(popups->onClick(touches.onNode(confirm->getLeftButton())));
    step(1.0f / 60, 3);
    EXPECT_EQ(rows().size(), 2u);
    transport.clear();
    // The row is looked up again rather than reusing the earlier pointer, since the table may have
    // replaced its widgets in the frames between.
    EXPECT_TRUE(table()->onClick(touches.on(row("300100")->getRootWidget(), "Button_5")));
    confirm = dynamic_cast<CommonConfirmWindowWidget*>(popups->getWindows().back());
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(popups->onClick(touches.onNode(confirm->getRightButton())));
    step(1.0f / 60, 3);
    EXPECT_EQ(rows(), std::vector<std::string>{"camp"});
    EXPECT_EQ(commands(), std::vector<std::string>{"rumf"});
    EXPECT_EQ(table()->getFilterKinds().size(), 3u);
}

TEST_F(WorldBookmarkListTest, EditingInTheListsWindowRefreshesAtOnceAndTheWindowTakesEveryTap) {
    putBookmark(12, 12, 1, "camp", 10);
    answerList();
    step();
    WorldBookmarkItemWidget* camp = row("camp");
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(table()->onClick(touches.on(camp->getRootWidget(), "Button_6")));
    WorldBookmarkWindow* edit = list->getBookmarkWindow();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(list->getDimLayer()->isVisible());
    EXPECT_TRUE(list->isWindowShowing());
    EXPECT_EQ(edit->getMode(), WorldBookmarkWindow::kModeEdit);

    // The filter does not react while the window shows.
    EXPECT_TRUE(list->onClick(touches.onNode(filter(2))));
    EXPECT_EQ(brightness(), "1111");
    // Close only hides; the same window serves the next edit.
    EXPECT_TRUE(list->onClick(touches.on(edit->getRootWidget(), "Button_close")));
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(list->getDimLayer()->isVisible());
    EXPECT_TRUE(table()->onClick(touches.on(row("camp")->getRootWidget(), "Button_6")));
    EXPECT_EQ(list->getBookmarkWindow(), edit);
    edit->getNameField()->setString("base");
    // The tap goes to the list, which hands it to its window and refreshes the table when the save
    // is done; no new answer from the server is needed.
    EXPECT_TRUE(list->onClick(touches.on(edit->getRootWidget(), "Button_ok")));
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(rows(), std::vector<std::string>{"base"});
    step();
    EXPECT_NE(row("base"), nullptr);
}

TEST_F(WorldBookmarkListTest, GoToMovesTheMapToTheTileAndClosesTheList) {
    putBookmark(120, 100, 1, "hill", 10);
    answerList();
    step();
    WorldBookmarkItemWidget* hill = row("hill");
    ASSERT_NE(hill, nullptr);
    EXPECT_TRUE(table()->onClick(touches.on(hill->getRootWidget(), "Button_7")));
    // The tap only starts the move and the closing; the frames let both finish before the map's
    // centre is read.
    step(1.0f / 60, 3);
    const WorldPoint centre = scene->getWorldMapLayer()->getBackgroundLayer()->getScreenCenterCoordinate();
    EXPECT_EQ(static_cast<int>(centre.x), 120);
    EXPECT_EQ(static_cast<int>(centre.y), 100);
    // The list is closed (and gone from the scene).
    EXPECT_EQ(scene->getChildByTag(screen_tag::kWorldBookmarkLayer), nullptr);
    // The layer has left the scene, so the pointer may no longer be valid and is dropped.
    list = nullptr;
}

}  // namespace

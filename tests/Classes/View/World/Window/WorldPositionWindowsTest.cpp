// The popups of a position: the empty tile window (terrain, kingdom and
// coordinates, move-city and occupy offered only where allowed, checked again
// at the tap and run on a later frame) and the move city window (the item, the
// owned count, the move with an owned item or at its price).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PositionStage.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "KingdomList.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "View/MainSceneRegistry.h"
#include "View/World/Window/WorldEmptyTileWindow.h"
#include "View/World/Window/WorldMoveCityWindow.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "core/Touch.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Q = stagefixture::WidgetQueries;

// A kingdom other than the player's, listed in SetUp with status 1. Its tiles show as #8 and both
// actions are dimmed there.
constexpr int kOpenKingdom = 8;
// The one item SetUp registers, with a name and text in ItemDesc and a price in ItemConfig.
constexpr int kMoveItem = 1000011;

class WorldPositionWindowsTest : public world_map_test::PositionStage {
protected:
    // The base stage comes first because it provides the scene from which the window layer is
    // taken.
    void SetUp() override {
        PositionStage::SetUp();
        windows = scene->getWorldWindowLayer();
        ASSERT_NE(windows, nullptr);
        kingdom_list::list({{kOpenKingdom, 1}});
        WorldDataManager::getInstance()->addKingdomWarData(
            ValueMap{{"server_id", kOwnKingdom}, {"status", 2}, {"kingdom_uid", "k"}});
        // The move city window's expected texts come from these two tables: the name gives "with
        // Relocator?", the description fills Label_24, and the price 2000 shows as "2,000". Both
        // rows must carry the same id.
        ItemDesc::addItemDesc({{"id", kMoveItem}, {"name", "Relocator"}, {"description", "Moves the city."},
                               {"icon", "icon_move"}});
        ItemConfig::addItemConfig({{"id", kMoveItem}, {"price", 2000}});
    }

    // Gives null when no popup is open and also when the open one is of another type, so a single
    // null check in a test covers both.
    template <typename Window>
    Window* open() {
        auto* window = dynamic_cast<Window*>(windows->getWindow());
        return window;
    }
    WorldEmptyTileWindow* showEmpty(const WorldPoint& tile) {
        windows->showEmptyWindow(tile);
        return open<WorldEmptyTileWindow>();
    }
    // Adds to the items the player already has. The uid matches the id set on the user, so after
    // resetAllData the id has to be set again before this is called.
    void own(int itemId, int count) {
        GameUser::getInstance()->addItem(ValueMap{{"item_id", itemId}, {"item_nums", count}, {"id", itemId}, {"uid", "me"}});
    }

    WorldWindowLayer* windows = nullptr;
};

TEST_F(WorldPositionWindowsTest, AFreePositionShowsItsTerrainPlaceAndTheActionsItAllows) {
    struct Case {
        // Names the case in a failure message through SCOPED_TRACE.
        const char* what;
        // The z part holds the kingdom, so at(120, 100, 8) is expected as "Kingdom: #8" and as "#8
        // X:120 Y:100".
        WorldPoint tile;
        const char* terrain;
        const char* coordinates;
        // Whether Button_21 is bright. A refused action is dimmed and keeps its caption, so the
        // titles are checked in each case.
        bool move;
        bool occupy;
    };
    // The second case tells cutting from rounding: 120.9 and 100.6 must give 120 and 100, where
    // rounding would give 121 and 101. The third and fourth separate the two permissions, as the
    // war zone refuses only the occupation and the hill refuses both.
    const Case cases[] = {
        {"a plain of the own kingdom", at(120, 100), "Unknown land", "Coordinates: #7 X:120 Y:100", true, true},
        {"fractions are cut", at(120.9f, 100.6f), "Unknown land", "Coordinates: #7 X:120 Y:100", true, true},
        {"the war zone: a move, no occupation", at(140, 100), "Ruins", "Coordinates: #7 X:140 Y:100", true, false},
        {"a forbidden hill", at(100, 100), "Hill", "Coordinates: #7 X:100 Y:100", false, false},
        {"another kingdom whose map is unknown", at(120, 100, kOpenKingdom), "Unknown land", "Coordinates: #8 X:120 Y:100",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldEmptyTileWindow* window = showEmpty(c.tile);
        ASSERT_NE(window, nullptr);
        engine::Widget* root = window->getRootWidget();
        EXPECT_EQ(window->getX(), static_cast<int>(c.tile.x));
        EXPECT_EQ(window->getY(), static_cast<int>(c.tile.y));
        // The id is made from the uncut point here, so the id has to come out the same for 120.9
        // as for the position the window keeps.
        EXPECT_EQ(window->getTileId(), TileData::generateId(c.tile));
        EXPECT_TRUE(Q::shown(root, "Panel_1"));
        EXPECT_TRUE(Q::shown(root, "Panel_2"));
        EXPECT_FALSE(Q::shown(root, "Panel_3"));
        EXPECT_EQ(Q::textOf(root, "Label_top"), c.terrain);
        EXPECT_EQ(Q::textOf(root, "Label_21"), "Kingdom: #" + std::to_string(static_cast<int>(c.tile.z)));
        EXPECT_EQ(Q::textOf(root, "Label_22"), c.coordinates);
        EXPECT_EQ(Q::titleOf(root, "Button_21"), "Move City");
        EXPECT_EQ(Q::titleOf(root, "Button_22"), "Occupy");
        EXPECT_EQ(Q::bright(root, "Button_21"), c.move);
        EXPECT_EQ(Q::bright(root, "Button_22"), c.occupy);
        windows->hideAllWindows();
    }
}

TEST_F(WorldPositionWindowsTest, MoveCityClosesThePopupThenOpensTheMoveCityWindowForTheCutPosition) {
    WorldEmptyTileWindow* window = showEmpty(at(120.9f, 100.6f));
    ASSERT_NE(window, nullptr);
    // These handlers are called on the window and not through the layer, so the bookmark and close
    // taps are only reported and the popup is still open for the tap on Button_21.
    EXPECT_FALSE(window->onBookmarkClick(touches.nowhere()));
    EXPECT_TRUE(window->onBookmarkClick(touches.on(window->getRootWidget(), "Button_2")));
    EXPECT_TRUE(window->onCloseClick(touches.on(window->getRootWidget(), "Button_1")));
    EXPECT_FALSE(window->onClick(touches.on(window->getRootWidget(), "Label_22")));
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_21")));
    // The host closes the popup at once; the move comes on the next frame.
    windows->hideAllWindows();
    EXPECT_EQ(windows->getWindow(), nullptr);
    // The move was queued by the tap, and this frame runs it although the popup that queued it is
    // already gone.
    step();
    auto* move = open<WorldMoveCityWindow>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getX(), 120);
    EXPECT_EQ(move->getY(), 100);
    EXPECT_EQ(move->getServerId(), kOwnKingdom);
    // The empty tile popup was given no item, so the move city window must have been opened with
    // one chosen on the way.
    EXPECT_NE(move->getItemId(), 0);
}

TEST_F(WorldPositionWindowsTest, ADimmedActionTapLeavesThePopupAndAFailingCheckClosesItWithoutAction) {
    // Occupying is dimmed in another kingdom: the tap is no tap.
    WorldEmptyTileWindow* window = showEmpty(at(120, 100, kOpenKingdom));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->onClick(touches.on(window->getRootWidget(), "Button_22")));
    // A bright button whose check fails by the time of the tap (the city
    // moved to another kingdom meanwhile): taken, and nothing follows.
    window = showEmpty(at(120, 100));
    ASSERT_NE(window, nullptr);
    // Makes sure that the button was bright when drawn, so what follows tests the second check at
    // the tap and not the dimming.
    EXPECT_TRUE(window->getRootWidget() != nullptr && Q::bright(window->getRootWidget(), "Button_22"));
    // Changed after the popup was shown, which leaves the drawn button bright while the player's
    // kingdom is now 8 and the tile's is 7.
    GameUser::getInstance()->setWorldServerId(kOpenKingdom);
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_22")));
    windows->hideAllWindows();
    // Two frames give a wrongly queued action time to run before the checks that nothing opened.
    step(1.0f / 60, 2);
    EXPECT_EQ(windows->getWindow(), nullptr);
    EXPECT_TRUE(alerts.empty());
    // No march setup opened.
    engine::Node* setup = scene->getChildByTag(screen_tag::kWorldBattleLayer);
    // The battle layer may be absent or present but hidden; both mean that no setup is open.
    EXPECT_TRUE(setup == nullptr || !setup->isVisible());
}

TEST_F(WorldPositionWindowsTest, TheMoveCityWindowOffersTheOwnedItemOrItsPrice) {
    struct Case {
        const char* what;
        int owned;
        // True when Button_22 is offered for an owned item, false when Panel_3 offers the
        // purchase. Exactly one of them must show.
        bool button;
        const char* count;
    };
    const Case cases[] = {{"two owned", 2, true, "Owned: 2"}, {"none owned", 0, false, "Owned: 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the items of the case before, otherwise the two owned would still count in "none
        // owned". The id and the kingdom are lost with them and are set again.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(kOwnKingdom);
        if (c.owned > 0) own(kMoveItem, c.owned);
        // The tile lies in kingdom 5 while the player is in 7, so isOtherServer must be true. The
        // point 101.7, 33.2 is cut to 101, 33.
        windows->showMoveCityWindow(at(101.7f, 33.2f, 5), kMoveItem);
        auto* window = open<WorldMoveCityWindow>();
        ASSERT_NE(window, nullptr);
        engine::Widget* root = window->getRootWidget();
        EXPECT_EQ(window->getX(), 101);
        EXPECT_EQ(window->getY(), 33);
        EXPECT_EQ(window->getServerId(), 5);
        EXPECT_TRUE(window->isOtherServer());
        EXPECT_EQ(Q::textOf(root, "Label_top"), "Move City");
        EXPECT_EQ(Q::textOf(root, "Label_21"), "Move your city here with Relocator?");
        EXPECT_EQ(Q::textOf(root, "Label_22"), "Coordinates: #5 X:101 Y:33");
        EXPECT_EQ(Q::textOf(root, "Label_23"), c.count);
        EXPECT_EQ(Q::textOf(root, "Label_24"), "Moves the city.");
        EXPECT_EQ(Q::shown(root, "Button_22"), c.button);
        EXPECT_EQ(Q::shown(root, "Panel_3"), !c.button);
        // The two offers share their place: a tap there takes the one shown.
        if (c.button) {
            EXPECT_EQ(Q::titleOf(root, "Button_22"), "Move City");
            EXPECT_TRUE(window->onClick(touches.on(root, "Button_22")));
        } else {
            EXPECT_EQ(Q::textOf(root, "Label_31"), "Buy & Use");
            EXPECT_EQ(Q::textOf(root, "Label_32"), "2,000");
            // The tap is aimed at the caption inside the purchase offer, so it has to be taken for
            // the whole panel and not just for a button.
            EXPECT_TRUE(window->onClick(touches.on(root, "Label_31")));
        }
        EXPECT_FALSE(window->onClick(touches.on(root, "Label_24")));
        EXPECT_TRUE(window->onCloseClick(touches.on(root, "Button_1")));
        EXPECT_FALSE(window->onCloseClick(touches.nowhere()));
        windows->hideAllWindows();
    }
}

TEST_F(WorldPositionWindowsTest, AnItemWithoutItsRecordsKeepsTheLayoutButStillOffersTheMove) {
    // SetUp registers no row with this id in either table. The window must still keep the id and
    // take the tap on Button_22.
    windows->showMoveCityWindow(at(72, 228), 4242);
    auto* window = open<WorldMoveCityWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getItemId(), 4242);
    EXPECT_EQ(Q::textOf(window->getRootWidget(), "Label_top"), "");
    EXPECT_TRUE(window->onClick(touches.on(window->getRootWidget(), "Button_22")));
}

}  // namespace

// The HUD's map menu on the running main scene: the buttons each map mode
// shows, the full-screen switch, and what each button opens or switches to.

#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Constants/WorldConstants.h"
#include "AudioPreload.h"
#include "Controller/AudioController.h"
#include "HudStage.h"
#include "core/Clock.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Main/PopupLayer.h"
#include "View/Menu/WorldMenuWidget.h"
#include "View/ServerMap/ServerMapGoWindow.h"
#include "View/World/WorldMapLayer.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace hud_test {
namespace {

// Puts the map menu through real mode switches and taps, and reads the outcome from widget
// visibility, from the screens open by tag and from a list of recorded actions. The player's city
// gets a known place and server, so that a move home can be told from any other move. The list is
// filled from two sides: an observer adds to it during a tap, and noteMoves() adds what it finds
// afterwards. forgetMoves() has to run before the tap, or the traces of an earlier move would be
// recorded as its result.
class WorldMenuWidgetTest : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        GameUser::getInstance()->getVillage()->setX(kCityX);
        GameUser::getInstance()->getVillage()->setY(kCityY);
        GameUser::getInstance()->setWorldServerId(kCityServer);
        // Records the notification under its own name, so a case can expect it by that same
        // constant.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { calls.push_back(UI_SERVER_MAP_MOVE_TO_SELF); },
            UI_SERVER_MAP_MOVE_TO_SELF);
    }
    void TearDown() override {
        // The observer's callback holds this fixture, so it has to go before the fixture does.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        HudStage::TearDown();
    }
    WorldMenuWidget* menu() { return hud()->getWorldMenu(); }
    engine::Widget* root() { return menu()->getRootWidget(); }
    // The names of the mode buttons a player sees.
    std::vector<std::string> seen() {
        // The result keeps the order of the name list, with Button_30 last, so expected lists must
        // be written in that order.
        std::vector<std::string> out;
        for (const char* name : {"Button_21", "Button_22", "Button_23", "Button_24", "Button_25", "Button_26",
                                 "Button_30"}) {
            engine::Widget* button = ui_get_child_widget(root(), name);
            // A button inside a hidden panel keeps its own visible flag, so its ancestors and the
            // menu itself are checked as well.
            if (button != nullptr && button->isVisible() && button->isAncestorsVisible() && menu()->isVisible()) {
                out.push_back(name);
            }
        }
        return out;
    }
    // Unlike seen(), this reads only the widget's own flag. A name that is not in the layout
    // counts as not shown.
    bool shows(const char* name) {
        engine::Widget* widget = ui_get_child_widget(root(), name);
        return widget != nullptr && widget->isVisible();
    }
    void to(MainScene::SceneMode mode) {
        scene->doSwitchToMode(mode);
        step();
    }

    // The world map's go-to lies elsewhere and no window is open.
    void forgetMoves() {
        // The target (1, 1, 1) differs from the city's (345, 678, 9), so a move home made earlier
        // can no longer match in noteMoves().
        if (WorldMapLayer* map = scene->getWorldMapLayer()) map->goTo({1, 1, 1}, false);
        scene->getPopupLayer()->closeAllWindows();
        step();
    }
    // What the tap did beyond the scene's mode: "goHome" when the world map
    // went to the player's city, "serverGo" when the go-to-server window is open.
    void noteMoves() {
        const WorldMapLayer* map = scene->getWorldMapLayer();
        // All three parts must match, with z holding the server: the right x and y on another
        // server is not home.
        if (map != nullptr && map->hasTarget() && map->getTarget().x == kCityX && map->getTarget().y == kCityY &&
            map->getTarget().z == kCityServer) {
            calls.push_back("goHome");
        }
        // Only a visible window counts, so one that is still a child of the popup layer but hidden
        // adds nothing.
        for (engine::Node* child : scene->getPopupLayer()->getChildren()) {
            if (dynamic_cast<ServerMapGoWindow*>(child) != nullptr && child->isVisible()) calls.push_back("serverGo");
        }
    }

    static constexpr int kCityX = 345;
    static constexpr int kCityY = 678;
    static constexpr int kCityServer = 9;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(WorldMenuWidgetTest, EachMapModeShowsItsButtonsAndTheCityNone) {
    ASSERT_NE(menu(), nullptr);
    ASSERT_TRUE(menu()->hasServerMap());
    EXPECT_FALSE(menu()->isVisible());
    to(MainScene::World);
    // Button_25 is missing on purpose: it is the way out of full screen and shows only there.
    EXPECT_EQ(seen(), (Names{"Button_21", "Button_22", "Button_23", "Button_24", "Button_26", "Button_30"}));
    EXPECT_TRUE(shows("Panel_11"));
    EXPECT_FALSE(shows("Panel_21"));
    EXPECT_TRUE(menu()->getResourceMenu()->isVisible());
    to(MainScene::KingdomMap);
    EXPECT_EQ(seen(), (Names{"Button_21", "Button_22", "Button_23"}));
    EXPECT_TRUE(shows("Panel_21"));
    EXPECT_FALSE(shows("Panel_11"));
    EXPECT_FALSE(menu()->getResourceMenu()->isVisible());
    to(MainScene::ServerMap);
    EXPECT_EQ(seen(), (Names{"Button_21", "Button_22"}));
    EXPECT_TRUE(shows("Panel_21"));
    to(MainScene::City);
    // In the city the menu as a whole is hidden, which empties the list whatever the buttons' own
    // flags say.
    EXPECT_EQ(seen(), Names{});
}

TEST_F(WorldMenuWidgetTest, FullScreenLeavesOnlyItsExitAndPassesOtherTouchesOn) {
    to(MainScene::World);
    tapOn(root(), "Button_26");
    EXPECT_FALSE(menu()->isAllMenuShown());
    // The menu and the HUD both report this state, and a tap on the menu's button must change
    // both.
    EXPECT_FALSE(hud()->isShowWorldMapAllMenu());
    EXPECT_EQ(seen(), (Names{"Button_25"}));
    EXPECT_FALSE(menu()->getResourceMenu()->isVisible());
    // Elsewhere on the menu: not taken in full screen.
    stagefixture::Touches touches(scene_test::kViewHeight);
    // A false result means the menu left the touch to whatever lies behind it.
    EXPECT_FALSE(menu()->onClick(touches.at(root()->convertToWorldSpace(engine::Vec2(320, 90)))));
    tapOn(root(), "Button_25");
    EXPECT_TRUE(menu()->isAllMenuShown());
    EXPECT_TRUE(hud()->isShowWorldMapAllMenu());
    EXPECT_EQ(seen(), (Names{"Button_21", "Button_22", "Button_23", "Button_24", "Button_26", "Button_30"}));
    EXPECT_TRUE(menu()->getResourceMenu()->isVisible());
}

TEST_F(WorldMenuWidgetTest, TheMessageWindowStandsAboveTheMenusWhileTheyAreAllShown) {
    PopupLayer* popup = scene->getPopupLayer();
    ASSERT_NE(popup, nullptr);
    const engine::Vec2 overMenus(320, 156);
    const engine::Vec2 low(320, 81);
    // The warning is shown again after each change, because the window's place is checked as of
    // the latest showWarning().
    popup->showWarning("W203008");
    EXPECT_EQ(popup->getMessageWindow()->getPosition(), overMenus) << "in the city";
    to(MainScene::World);
    popup->showWarning("W203008");
    EXPECT_EQ(popup->getMessageWindow()->getPosition(), overMenus);
    tapOn(root(), "Button_26");
    popup->showWarning("W203008");
    // With the menus gone the window stands 75 points lower, at 81 instead of 156.
    EXPECT_EQ(popup->getMessageWindow()->getPosition(), low) << "the map in full screen";
    tapOn(root(), "Button_25");
    popup->showWarning("W203008");
    EXPECT_EQ(popup->getMessageWindow()->getPosition(), overMenus);
}

TEST_F(WorldMenuWidgetTest, BackToTheWorldFromTheKingdomMapAlwaysShowsAllMenus) {
    to(MainScene::World);
    // Full screen is entered through the scene here, not by a tap. If the state survived the trip
    // to the kingdom map, only Button_25 would be seen on return.
    scene->hideWorldMapAllMenu();
    to(MainScene::KingdomMap);
    to(MainScene::World);
    EXPECT_TRUE(menu()->isAllMenuShown());
    EXPECT_EQ(seen(), (Names{"Button_21", "Button_22", "Button_23", "Button_24", "Button_26", "Button_30"}));
}

TEST_F(WorldMenuWidgetTest, TheButtonsOpenTheirScreensAndSwitchModesThroughTheScene) {
    struct Case {
        MainScene::SceneMode mode;
        const char* button;
        MainScene::SceneMode after;
        int opens;            // a screen's tag, or 0
        const char* call;     // a recorded action, or ""
    };
    const Case cases[] = {
        {MainScene::World, "Button_21", MainScene::World, 0, "goHome"},
        {MainScene::World, "Button_22", MainScene::World, screen_tag::kWorldBookmarkLayer, ""},
        {MainScene::World, "Button_23", MainScene::World, screen_tag::kWorldMapGoDialog, ""},
        {MainScene::World, "Button_24", MainScene::KingdomMap, 0, ""},
        {MainScene::World, "Button_30", MainScene::ServerMap, 0, ""},
        // The scene's switch to the world map goes to the city.
        {MainScene::KingdomMap, "Button_21", MainScene::World, 0, "goHome"},
        {MainScene::KingdomMap, "Button_23", MainScene::World, 0, "goHome"},
        {MainScene::KingdomMap, "Button_22", MainScene::KingdomMap, screen_tag::kWorldMapGoDialog, ""},
        {MainScene::KingdomMap, "Button_27", MainScene::KingdomMap, screen_tag::kRechargeLayer, ""},
        {MainScene::ServerMap, "Button_21", MainScene::ServerMap, 0, UI_SERVER_MAP_MOVE_TO_SELF},
        {MainScene::ServerMap, "Button_22", MainScene::ServerMap, 0, "serverGo"},
        {MainScene::ServerMap, "Button_27", MainScene::ServerMap, screen_tag::kRechargeLayer, ""},
    };
    // Each case starts from closed screens and its own mode, taps one button, then compares the
    // mode, the opened screen and the recorded actions. For Button_23 on the kingdom map, the
    // target is first set to (1, 1, 1); the tap switches to the world, which moves to (345, 678,
    // 9), and noteMoves() records "goHome".
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.button);
        scene->closeUILayers();
        to(c.mode);
        // Must follow the mode switch, since switching to the world map itself moves to the city
        // and would look like the tap's doing.
        forgetMoves();
        calls.clear();
        if (c.opens != 0) {
            // Checked before the tap, so that finding the screen open afterwards proves the tap
            // opened it.
            EXPECT_FALSE(isOpen(c.opens));
        }
        tapOn(root(), c.button);
        step();
        noteMoves();
        EXPECT_EQ(scene->getSceneMode(), c.after);
        if (c.opens != 0) {
            EXPECT_TRUE(isOpen(c.opens));
        }
        // Compares the whole list, so an extra action fails the case as much as a missing one. A
        // case with an empty call demands that nothing was recorded.
        EXPECT_EQ(calls, std::string(c.call).empty() ? Names{} : Names{c.call});
        // The go-to dialog is no screen of the stack: it closes on its own.
        scene->closeWorldMapGoDialog();
        step();
    }
}

TEST_F(WorldMenuWidgetTest, AHandledModeButtonPlaysTheMenusSoundAndACounterTapDoesNot) {
    TableDatabaseFile database;
    ASSERT_TRUE(database.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="sound_des">
    <row id="35076" key="world_menu" res="all_button" priority="1" duration="0"/>
  </table>
</database>)"));
    // The order counts: the table has to be written before the configuration loads it, and the
    // sounds are preloaded from what was loaded.
    ConfigManager::getInstance()->loadConfig();
    preloadAllAudio();
    // Whatever played before lies far in the past.
    engine::Clock::advance(3'600'000);
    AudioController* audio = AudioController::getInstance();
    to(MainScene::World);
    const int before = audio->getLastEffectId();
    // If the menu's sound were already the last one played, the final check would pass without the
    // tap playing anything.
    ASSERT_NE(before, WorldMenuWidget::kClickSound);
    tapOn(root(), "Panel_31");
    EXPECT_EQ(audio->getLastEffectId(), before) << "the counters' tap is no mode button's";
    // Clears away what the counters' tap may have opened, so that the next tap reaches the menu.
    scene->closeUILayers();
    step();
    tapOn(root(), "Button_21");
    EXPECT_EQ(audio->getLastEffectId(), WorldMenuWidget::kClickSound);
}

TEST_F(WorldMenuWidgetTest, WithoutTheServerMapNoServerButtonShowsInAnyMode) {
    // A second menu made without the server map, next to the HUD's own, which has it.
    WorldMenuWidget* own = WorldMenuWidget::create(false);
    ASSERT_NE(own, nullptr);
    hud()->addChild(own);
    to(MainScene::World);
    // Called by hand after the scene has changed mode, so this menu takes up the mode the scene is
    // now in.
    own->switchSceneMode();
    EXPECT_FALSE(own->hasServerMap());
    engine::Widget* server = ui_get_child_widget(own->getRootWidget(), "Button_30");
    ASSERT_NE(server, nullptr);
    // Either flag may hide the button: its own or that of a panel around it.
    EXPECT_FALSE(server->isVisible() && server->isAncestorsVisible());
    to(MainScene::ServerMap);
    own->switchSceneMode();
    // With the server map, Button_21 and Button_22 show in this mode; here they must stay hidden
    // too.
    for (const char* name : {"Button_21", "Button_22", "Button_23", "Button_24", "Button_26"}) {
        EXPECT_FALSE(ui_get_child_widget(own->getRootWidget(), name)->isVisible()) << name;
    }
    // The panel still changes, which shows that the menu did take up the mode and only its buttons
    // are held back.
    EXPECT_TRUE(ui_get_child_widget(own->getRootWidget(), "Panel_21")->isVisible());
}

}  // namespace
}  // namespace hud_test

// The HUD's map parts on the running main scene: the coordinates box and the
// distance arrow following the world map's view, the server map's event box
// and enter-server button, the kingdom map's pin legend and war box, and the
// HUD of each map mode by scene dump and picture.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "2d/TextureCache.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Data/Event/EventDataManager.h"
#include "Data/World/WorldDataManager.h"
#include "HudStage.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/ExtensionHandler.h"
#include "View/Menu/MapHudSources.h"
#include "View/Menu/WorldMenuWidget.h"
#include "View/World/MapViewArea.h"
#include "View/World/WorldMapLayer.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace hud_test {
namespace {

// Checks what a player sees of the HUD while the scene is on one of its maps. One table test feeds
// bare offsets to the arrow geometry; the others drive a live scene through the fixture, which
// switches modes, moves the map and hands war data to the handler of server messages, and then
// read widget visibility and label texts back. Parts of the HUD refresh on certain frames or on a
// one-second schedule, so such a test has to step the scene between a change and its check. The
// event, world and notification singletons outlive a test, hence the clean-up in TearDown.
constexpr float kHalfWidth = scene_test::kViewWidth / 2;
constexpr float kHalfHeight = scene_test::kViewHeight / 2;

// Offsets run from the screen centre to the city with y upwards, and the expected rotation is the
// negated direction angle in degrees. For (1, -10) the direction is -84.2894, so the rotation is
// 84.2894, and the ray meets y = -h at x = h / 10. In these rows the flip goes with an x of zero
// or less, which is why straight up is flipped and steeply down and right is not.
TEST(DistanceArrowPlace, TheArrowLeavesTheScreenWhereTheWayToTheCityDoes) {
    struct Case {
        engine::Vec2 d;
        bool shown;
        engine::Vec2 point;
        float rotation;
        bool flipped;
    };
    // The corner row depends on the view's proportions: its 119.3942 is 180 minus 60.6058, the
    // angle whose tangent is h / w = 1.775. A view of another shape needs a new number there.
    const float w = kHalfWidth;
    const float h = kHalfHeight;
    const Case cases[] = {
        // Due right: the middle of the right edge, upright.
        {{10, 0}, true, {w, 0}, 0, false},
        // Straight up: the middle of the top edge, turned and flipped.
        {{0, 10}, true, {0, h}, -90, true},
        // Steeply down and right: the bottom edge.
        {{1, -10}, true, {h / 10, -h}, 84.2894f, false},
        // Left and a little up: the left edge.
        {{-10, 1}, true, {-w, w / 10}, -174.2894f, true},
        // Through the bottom-left corner: the left edge takes the corner.
        {{-w, -h}, true, {-w, -h}, 119.3942f, true},
        // The city at the very centre: no arrow, no division by zero.
        {{0, 0}, false, {0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.d.x) + "," + std::to_string(c.d.y));
        const DistanceArrowPlace place = placeDistanceArrow(c.d, w, h);
        EXPECT_EQ(place.shown, c.shown);
        // For a hidden arrow the point, rotation and flip are not compared, so the zeros of the
        // last row are fillers and not expected results.
        if (!c.shown) continue;
        EXPECT_NEAR(place.point.x, c.point.x, 0.01);
        EXPECT_NEAR(place.point.y, c.point.y, 0.01);
        EXPECT_NEAR(place.rotation, c.rotation, 0.01);
        EXPECT_EQ(place.flipped, c.flipped);
    }
}

class NewMenuLayerMapTest : public HudStage {
protected:
    // Observers are registered under this fixture object, so they have to go before it is
    // destroyed. Events and wars live in singletons; left in place, a war pushed here would still
    // be there when the next test builds its HUD.
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        EventDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        HudStage::TearDown();
    }
    // The extra step gives the HUD a frame to react to the new mode before a test reads its
    // widgets.
    void to(MainScene::SceneMode mode) {
        scene->doSwitchToMode(mode);
        step();
    }
    WorldMapLayer* map() { return scene->getWorldMapLayer(); }
    engine::Widget* arrow() { return hud()->getWorldDistanceWidget(); }
    // The world map in full screen, looking at the tile.
    void lookAt(float x, float y, float server) {
        map()->goTo({x, y, server}, false);
        step();
    }
    void fullScreenWorld() {
        to(MainScene::World);
        scene->hideWorldMapAllMenu();
        step();
    }
    // The server's push of a kingdom's war ("pkwi"), as the network delivers it.
    static void pushKingdomWar(int server, int status, int64_t endTime, const std::string& king = "",
                               const std::string& shortName = "", int countdown = 0) {
        // An ASSERT in a helper returns from the helper alone, so the calling test goes on after a
        // failure here. The end time and the countdown are moments in milliseconds on the test
        // clock, unlike the events' end times, which are in seconds.
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        const engine::ValueMap war{{"server_id", engine::Value(server)},
                                   {"status", engine::Value(status)},
                                   {"endtime", engine::Value(endTime)},
                                   {"kingdom_war_countdown", engine::Value(countdown)},
                                   {"kingdom_nickname", engine::Value(king)},
                                   {"alliance_shortname", engine::Value(shortName)}};
        // The message goes through the handler's dispatch by "cmd" instead of writing the war data
        // directly, so the parsing of the fields is covered as well.
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value("pkwi")}, {"params", engine::Value(war)}});
    }
};

TEST_F(NewMenuLayerMapTest, TheArrowShowsOnlyInFullScreenWithTheCityOffScreen) {
    to(MainScene::World);
    // A view far from the city at (120, 340) meets the off-screen condition first, so the hidden
    // arrow below can be put down to the menus that are still shown.
    lookAt(900, 900, 7);
    EXPECT_FALSE(arrow()->isVisible()) << "all menus shown";
    scene->hideWorldMapAllMenu();
    step();
    EXPECT_TRUE(arrow()->isVisible());
    // Back over the own city.
    lookAt(120, 340, 7);
    EXPECT_FALSE(arrow()->isVisible());
    lookAt(900, 900, 7);
    EXPECT_TRUE(arrow()->isVisible());
    // The last view left the arrow visible, so it is the change of mode that hides it here.
    to(MainScene::KingdomMap);
    EXPECT_FALSE(arrow()->isVisible());
}

TEST_F(NewMenuLayerMapTest, TheArrowFollowsAMovedViewWithItsDistanceAndPlace) {
    fullScreenWorld();
    // Distances are straight lines in tiles with the fraction cut off. From (420, 740) the offsets
    // are 300 and 400, giving exactly 500; from (500, 1000) they are 380 and 660, giving 761.58
    // and the text 761, which tells cutting from rounding. A centre in another kingdom has no
    // distance and shows question marks.
    struct Case {
        WorldPoint centre;
        const char* distance;
    };
    // The city is at (120, 340) of server 7.
    const Case cases[] = {
        {{420, 740, 7}, "Distance: 500"},
        {{500, 1000, 7}, "Distance: 761"},
        {{140, 340, 7}, "Distance: 20"},
        {{420, 740, 8}, "Distance: ???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        lookAt(c.centre.x, c.centre.y, c.centre.z);
        // This also holds for the row just 20 tiles away: at the map's scale that is already
        // enough to put the city off the screen.
        ASSERT_TRUE(arrow()->isVisible());
        EXPECT_EQ(textOf(arrow(), "Label_s"), c.distance);
        const engine::Vec2 home = MapViewArea::getViewPos({120, 340, 7});
        // The map's own centre: in the player's kingdom the tile's pixel up
        // to the view's rounding (the kingdom of 8 is not in the layout).
        const engine::Vec2 centre = map_hud::screenCenterPos(map());
        if (c.centre.z == 7) {
            EXPECT_NEAR(centre.x, MapViewArea::getViewPos(c.centre).x, 1);
            EXPECT_NEAR(centre.y, MapViewArea::getViewPos(c.centre).y, 1);
        }
        // The expected place comes from the same function the table test pins down with fixed
        // numbers. What is checked here is that the HUD feeds it the offset from the map's real
        // centre to the city.
        const DistanceArrowPlace place =
            placeDistanceArrow(engine::Vec2(home.x - centre.x, home.y - centre.y), kHalfWidth, kHalfHeight);
        // The function answers relative to the screen centre while the widget is placed from the
        // view's corner, so half the view is added on both axes. A point of (w, 0), the middle of
        // the right edge, becomes (2w, h).
        EXPECT_NEAR(arrow()->getPositionX(), place.point.x + kHalfWidth, 0.01);
        EXPECT_NEAR(arrow()->getPositionY(), place.point.y + kHalfHeight, 0.01);
        EXPECT_NEAR(arrow()->getRotation(), place.rotation, 0.01);
        // The flip is carried by the label inside the arrow, not by the arrow widget, so that is
        // where it has to be read.
        EXPECT_EQ(ui_get_child_widget(arrow(), "Label_s")->isFlippedX(), place.flipped);
    }
}

TEST_F(NewMenuLayerMapTest, ACityAtTheViewsCentreThatTheViewCallsOffScreenShowsNoArrow) {
    // The map's sheets stay out, so the tile it is sent to stands for its
    // centre; the player's kingdom is not in the kingdoms' layout, so every
    // tile of it lies at one view position. A far tile puts the city off
    // screen, and yet at the centre.
    engine::TextureCache::getInstance().setAsyncAutoComplete(false);
    // Makes kingdom 8 the player's own, so that the view positions of the city and of the tile
    // looked at coincide and their offset is zero.
    GameUser::getInstance()->setWorldServerId(8);
    fullScreenWorld();
    // Guards the set-up: with the background layer loaded the map would have a real centre and the
    // offset would no longer be zero.
    ASSERT_EQ(map()->getBackgroundLayer(), nullptr);
    lookAt(900, 900, 8);
    // With the city counted as off screen and the menus hidden, the usual conditions for the arrow
    // are met. What hides it is the zero offset, and the rotation of 0 shows that no angle was
    // applied.
    ASSERT_FALSE(map_hud::isHomeShowing(map()));
    EXPECT_FALSE(arrow()->isVisible());
    EXPECT_EQ(arrow()->getRotation(), 0);
}

TEST_F(NewMenuLayerMapTest, ATapOnTheArrowBringsTheMapBackToTheCity) {
    fullScreenWorld();
    lookAt(600, 20, 7);
    ASSERT_TRUE(arrow()->isVisible());
    stagefixture::Touches touches(scene_test::kViewHeight);
    // The arrow's body lies left of its tip.
    engine::Touch* touch = touches.at(arrow()->convertToWorldSpace(engine::Vec2(80, 25)));
    // The tap goes to the HUD's own click handler, and true means that the HUD took it.
    EXPECT_TRUE(hud()->onClick(touch));
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    // The map's target is read instead of its centre, so the check does not depend on how far the
    // view has travelled; no frame is run after the tap.
    EXPECT_EQ(map()->getTarget().x, 120);
    EXPECT_EQ(map()->getTarget().y, 340);
    EXPECT_EQ(map()->getTarget().z, 7);
}

TEST_F(NewMenuLayerMapTest, TheCoordinatesBoxShowsTheCentreTileWhileShownAndFadesOnce) {
    // The box alone: the map's sheets stay out, so no background layer shows
    // or hides the box as its view moves.
    engine::TextureCache::getInstance().setAsyncAutoComplete(false);
    engine::Widget* box = hud()->getCoordinatesBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    // Fractions are passed on purpose: the same call is repeated once the box is visible, and must
    // then read K:7 X:12 Y:30. The values are cut, not rounded, since 12.7 and 7.9 would otherwise
    // give 13 and 8. The kingdom is the third argument but comes first in the text.
    hud()->updateCoordinate(12.7f, 30.2f, 7.9f, false);
    EXPECT_EQ(textOf(box, "Label_3"), "") << "a hidden box keeps its text";
    to(MainScene::World);
    EXPECT_TRUE(box->isVisible());
    hud()->updateCoordinate(12.7f, 30.2f, 7.9f, false);
    EXPECT_EQ(textOf(box, "Label_3"), "K:7 X:12 Y:30");
    // The view moves on.
    hud()->updateCoordinate(401, 88, 7, true);
    EXPECT_EQ(textOf(box, "Label_3"), "K:7 X:401 Y:88");

    hud()->showOrHideCoordinate(false);
    // The fade is found by its tag. Getting the same pointer after a second request shows that the
    // running fade was neither restarted nor replaced.
    engine::Action* fade = box->getActionByTag(NewMenuLayer::kCoordinateFadeTag);
    ASSERT_NE(fade, nullptr);
    hud()->showOrHideCoordinate(false);
    EXPECT_EQ(box->getActionByTag(NewMenuLayer::kCoordinateFadeTag), fade) << "one fade-out only";
    // Five steps of half a second, 2.5 seconds together, are enough for the fade to end.
    step(0.5f, 5);
    EXPECT_EQ(box->getOpacity(), 0);
    // Fading changes the opacity and leaves the visible flag alone. Since texts are refused by the
    // flag, a faded box goes on taking them and is up to date when it comes back.
    EXPECT_TRUE(box->isVisible());
    hud()->updateCoordinate(5, 6, 7, false);
    EXPECT_EQ(textOf(box, "Label_3"), "K:7 X:5 Y:6") << "a faded box still takes texts";
    // Showing works at once: full opacity is expected without a frame in between.
    hud()->showOrHideCoordinate(true);
    EXPECT_EQ(box->getOpacity(), 255);
    hud()->adjustCoordinatePositionY(220);
    EXPECT_EQ(box->getPositionY(), 220);

    to(MainScene::City);
    EXPECT_FALSE(box->isVisible());
    // Leaving the maps clears the visible flag, so this call is dropped and the text of the faded
    // box stays.
    hud()->updateCoordinate(1, 2, 3, false);
    EXPECT_EQ(textOf(box, "Label_3"), "K:7 X:5 Y:6");
}

TEST_F(NewMenuLayerMapTest, TheServerMapsEventBoxShowsTheEventsCountdownOnTheServerMapOnly) {
    engine::Widget* panel = hud()->getServerEventPanel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int status;
        MainScene::SceneMode mode;
        bool shown;
        const char* text;
    };
    // Event end times are whole seconds, so the millisecond clock is divided by 1000 here and
    // multiplied back when the remaining time is worked out.
    const int64_t now = scene_test::kClockStart / 1000;
    const Case cases[] = {
        {2, MainScene::ServerMap, true, "Kingdom event in "},
        {3, MainScene::ServerMap, true, "Kingdom event ends in "},
        {1, MainScene::ServerMap, false, ""},
        {3, MainScene::World, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The same event id is used in each row, so a row changes the status of one event instead
        // of adding another beside it.
        EventDataManager::getInstance()->addEventInfoData({{"event_id", engine::Value(41)},
                                                           {"type", engine::Value(3)},
                                                           {"status", engine::Value(c.status)},
                                                           {"endtime", engine::Value(static_cast<double>(now + 125))}});
        to(c.mode);
        // The one-second schedule decides.
        step(1.0f, 2);
        EXPECT_EQ(panel->isVisible(), c.shown);
        if (c.shown) {
            // Read on the clock's second when the box is written.
            const int64_t end = (now + 125) * 1000;
            // Earlier rows have moved the clock, so a fixed countdown text would not hold. Writing
            // the box directly and reading the clock straight after, with no frame between, makes
            // both use the same moment; 125 seconds less the time already stepped is what remains.
            hud()->updateServerMapWidget(0);
            const int64_t left = (end - GameUser::correctedNow()) / 1000;
            EXPECT_EQ(textOf(panel, "Label_3"),
                      std::string(c.text) + getTimeDiffDeviationString(left));
        }
    }
    // The last row ended on the world map, so the switch back is needed: a hidden panel there
    // would say nothing about the missing event.
    EventDataManager::getInstance()->resetAllData();
    to(MainScene::ServerMap);
    step(1.0f, 2);
    EXPECT_FALSE(panel->isVisible()) << "no running event";
}

TEST_F(NewMenuLayerMapTest, TheEnterServerButtonShowsOnTheViewsAskAndMovesToThatKingdomsCity) {
    engine::Widget* enter = hud()->getServerEnterWidget();
    ASSERT_NE(enter, nullptr);
    to(MainScene::ServerMap);
    EXPECT_FALSE(enter->isVisible());
    // Posted without a map there is no kingdom id to enter, and the button has to stay as it was.
    engine::NotificationCenter::getInstance().postNotification(UI_ENTER_SERVER_MAP_SHOW);
    EXPECT_FALSE(enter->isVisible()) << "no object, no change";
    engine::ValueMap ask{{"id", engine::Value(9)}};
    engine::NotificationCenter::getInstance().postNotification(UI_ENTER_SERVER_MAP_SHOW, &ask);
    EXPECT_TRUE(enter->isVisible());
    engine::NotificationCenter::getInstance().postNotification(UI_ENTER_SERVER_MAP_HIDE);
    EXPECT_FALSE(enter->isVisible());
    // The second request names another kingdom, so the final target shows that the button follows
    // the latest id, 7, and not the earlier 9.
    ask["id"] = engine::Value(7);
    engine::NotificationCenter::getInstance().postNotification(UI_ENTER_SERVER_MAP_SHOW, &ask);
    EXPECT_EQ(ui_get_child_button(enter, "Button_in")->getTitleText(), "Enter");
    tapOn(enter, "Button_in");
    step();
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    // The button leads to a fixed tile, (256, 512), of the kingdom asked for, and not to the
    // player's own city at (120, 340), although kingdom 7 is the player's.
    EXPECT_EQ(map()->getTarget().x, 256);
    EXPECT_EQ(map()->getTarget().y, 512);
    EXPECT_EQ(map()->getTarget().z, 7);
    EXPECT_FALSE(enter->isVisible()) << "hidden at every mode change";
}

TEST_F(NewMenuLayerMapTest, APinRowTapTogglesItsTypeAndTellsTheKingdomMap) {
    // Collects the toggles in order as "type state", so one comparison covers the count, the order
    // and the content of the notifications.
    std::vector<std::string> toggled;
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [&toggled](const engine::Notice& object) {
            const auto* map = object.map();
            toggled.push_back(map->at("type").asString() + (map->at("isOn").asBool() ? " on" : " off"));
        },
        "ui_pin_type_toggled");
    engine::Widget* legend = hud()->getKingdomMenu();
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(textOf(legend, "Label_1"), "Alliance");
    to(MainScene::KingdomMap);
    ASSERT_TRUE(legend->isVisible());
    // The type is the row's number less one: Panel_3 reports "2" and Panel_1 reports "0". The
    // first tap on a row says on, so the rows start switched off, and a second tap takes it back.
    tapOn(legend, "Panel_3");
    tapOn(legend, "Panel_3");
    tapOn(legend, "Panel_1");
    EXPECT_EQ(toggled, (std::vector<std::string>{"2 on", "2 off", "0 on"}));
    engine::Widget* row = ui_get_child_widget(legend, "Panel_1");
    // A row has two pictures for its two states; with the type on, Image_11 shows and Image_12
    // does not.
    EXPECT_TRUE(ui_get_child_widget(row, "Image_11")->isVisible());
    EXPECT_FALSE(ui_get_child_widget(row, "Image_12")->isVisible());
    to(MainScene::World);
    toggled.clear();
    stagefixture::Touches touches(scene_test::kViewHeight);
    // The handler is called directly, since it has to refuse by itself: it returns false and posts
    // nothing while the legend is hidden.
    EXPECT_FALSE(hud()->onPinExampleClicked(touches.on(legend, "Panel_2"))) << "a hidden legend takes no tap";
    EXPECT_TRUE(toggled.empty());
}

TEST_F(NewMenuLayerMapTest, TheWarBoxShowsTheWarsStateAndTheKingLineEveryTenthFrame) {
    engine::Widget* box = hud()->getKingdomWarPanel();
    ASSERT_NE(box, nullptr);
    const int64_t now = scene_test::kClockStart;
    struct Case {
        int status;
        std::string nickname;
        std::string shortName;
        std::string down;
        std::string top;
    };
    const Case cases[] = {
        {0, "", "", "No kingdom war", "Kingdom #7 has no king"},
        {1, "Ragnar", "", "Kingdom war: 01:40", "Kingdom #7 King: Ragnar"},
        {2, "Ragnar", "NOR", "Kingdom war: 01:40", "Kingdom #7 King: (NOR)Ragnar"},
        {3, "Ragnar", "NOR", "Peace time: 01:40", "Kingdom #7 King: (NOR)Ragnar"},
        // An unknown state keeps the last text; the king line is still written.
        {4, "Eir", "", "Peace time: 01:40", "Kingdom #7 King: Eir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        pushKingdomWar(7, c.status, now + 100000, c.nickname, c.shortName);
        // Another kingdom's war, pushed last, is not the player's.
        pushKingdomWar(8, 3, now + 5000, "Other");
        // Among ten frames in a row there is one whose number divides by ten, wherever the counter
        // stood, so the box has been rewritten by the time it is read.
        step(1.0f / 60, 10);
        // The end lies 100000 ms ahead, which reads 01:40. The king's line takes the short name in
        // brackets when there is one, and says that there is no king when the nickname is empty.
        // The texts are checked before the kingdom map is opened, so they do not wait for the box
        // to show.
        EXPECT_EQ(textOf(box, "Label_down"), c.down);
        EXPECT_EQ(textOf(box, "Label_top"), c.top);
    }
    to(MainScene::KingdomMap);
    EXPECT_TRUE(box->isVisible());
    to(MainScene::World);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(NewMenuLayerMapTest, ANewHudWritesTheComingWarBeforeItsFirstFrame) {
    // State 0 with a countdown moment announces the coming war: 65000 ms ahead reads 01:05. The
    // end time, 90 seconds ahead, must not be the one shown. Without a countdown the same state
    // reads "No kingdom war".
    pushKingdomWar(7, 0, scene_test::kClockStart + 90000, "", "", static_cast<int>(scene_test::kClockStart + 65000));
    step();
    // Nothing is stepped between the creation and the checks, so the texts must have been written
    // while the HUD was being created.
    NewMenuLayer* other = NewMenuLayer::create();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(textOf(other->getKingdomWarPanel(), "Label_down"), "Kingdom war in 01:05");
    EXPECT_EQ(textOf(other->getKingdomWarPanel(), "Label_top"), "Kingdom #7 has no king");
    step();
}

// The dump's line of the named widget, "" without one.
std::string line(const std::string& dump, const std::string& name) {
    // The closing quote is part of the search, so "Panel_1" does not match "Panel_11". The first
    // match in the dump is the one used.
    const std::size_t at = dump.find("name=\"" + name + "\"");
    // An empty line contains neither "visible=true" nor "visible=false", so a missing widget fails
    // the check whichever list it is in.
    if (at == std::string::npos) return "";
    // On the dump's first line rfind finds no line break and returns npos; adding one wraps it to
    // 0, the start of the text. On the last line the find below returns npos too, and substr then
    // runs to the end.
    const std::size_t begin = dump.rfind('\n', at) + 1;
    return dump.substr(begin, dump.find('\n', at) - begin);
}

TEST_F(NewMenuLayerMapTest, EachMapModeShowsItsHudInTheDumpAndPicture) {
    // The war and the event are set before the first mode, so the boxes have something to show
    // when their map comes up.
    pushKingdomWar(7, 1, scene_test::kClockStart + 3600000, "Ragnar");
    EventDataManager::getInstance()->addEventInfoData(
        {{"event_id", engine::Value(41)}, {"type", engine::Value(3)}, {"status", engine::Value(2)},
         {"endtime", engine::Value(static_cast<double>(scene_test::kClockStart / 1000 + 600))}});
    engine::ColorLayer* ground = engine::ColorLayer::create(engine::Color4B(40, 70, 100, 255), 640, 1136);
    scene->addChild(ground, 1, 1);

    struct Case {
        MainScene::SceneMode mode;
        bool fullScreen;
        const char* name;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const Case cases[] = {
        {MainScene::World, false, "world", {"Panel_world", "Panel_coord", "Panel_11"}, {"Panel_pins", "Panel_war", "Panel_arrow", "Panel_profile"}},
        {MainScene::World, true, "world_full", {"Panel_world", "Panel_arrow", "Button_25"}, {"Panel_11", "Panel_pins"}},
        {MainScene::KingdomMap, false, "kingdom", {"Panel_world", "Panel_pins", "Panel_war"}, {"Panel_coord", "Panel_11", "Panel_arrow"}},
        {MainScene::ServerMap, false, "server", {"Panel_world"}, {"Panel_pins", "Panel_war", "Panel_arrow", "Panel_11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        to(c.mode);
        if (c.fullScreen) {
            scene->hideWorldMapAllMenu();
            // Far from the city at (120, 340), because Panel_arrow is expected in full screen and
            // a view over the city would hide it.
            lookAt(600, 900, 7);
        }
        hud()->updateCoordinate(118, 345, 7, false);
        step(1.0f, 2);
        const std::string dump = scene->dump();
        for (const std::string& name : c.shown) {
            EXPECT_NE(line(dump, name).find("visible=true"), std::string::npos) << name << "\n" << dump;
        }
        for (const std::string& name : c.hidden) {
            EXPECT_NE(line(dump, name).find("visible=false"), std::string::npos) << name << "\n" << dump;
        }
        // An ofstream does not create directories, so without this the dump would be lost without
        // an error.
        std::filesystem::create_directories("pictures");
        std::ofstream("pictures/hud_map_" + std::string(c.name) + ".txt") << dump;
        const engine::ScenePictureResult picture =
            engine::writeScenePicture(scene, "pictures/hud_map_" + std::string(c.name) + ".png");
        ASSERT_TRUE(picture.written) << picture.error;
        // Full screen belongs to the scene and not to the row, so it is undone before the next
        // mode is looked at.
        if (c.fullScreen) scene->showWorldMapAllMenu();
    }
    // The texts the player reads on the maps.
    to(MainScene::World);
    hud()->updateCoordinate(118, 345, 7, false);
    EXPECT_EQ(textOf(hud()->getCoordinatesBox(), "Label_3"), "K:7 X:118 Y:345");
    EXPECT_EQ(textOf(hud()->getKingdomWarPanel(), "Label_top"), "Kingdom #7 King: Ragnar");
    to(MainScene::ServerMap);
    hud()->updateServerMapWidget(0);
    // Goes through whole seconds just as the event's end time did; any milliseconds in the clock
    // start are cut in both places, so the two agree.
    const int64_t left = ((scene_test::kClockStart / 1000 + 600) * 1000 - GameUser::correctedNow()) / 1000;
    EXPECT_EQ(textOf(hud()->getServerEventPanel(), "Label_3"),
              "Kingdom event in " + getTimeDiffDeviationString(left));
}

TEST_F(NewMenuLayerMapTest, TheWarBoxReadsTheOwnKingdomsWarDataAsTheServerPushedIt) {
    engine::Widget* box = hud()->getKingdomWarPanel();
    ASSERT_NE(box, nullptr);
    // A single push on a fresh stage: the texts cannot be left over from an earlier state, as they
    // could be in the table of states.
    pushKingdomWar(7, 3, scene_test::kClockStart + 100000, "Ragnar", "NOR");
    step(1.0f / 60, 10);
    EXPECT_EQ(textOf(box, "Label_down"), "Peace time: 01:40");
    EXPECT_EQ(textOf(box, "Label_top"), "Kingdom #7 King: (NOR)Ragnar");
}

}  // namespace
}  // namespace hud_test

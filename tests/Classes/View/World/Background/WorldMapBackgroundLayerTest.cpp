#include "View/World/Background/WorldMapBackgroundLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "View/RequestWait.h"
#include "../../../Config/Tutorial/TutorialSteps.h"
#include "../../Menu/HudStage.h"
#include "MapViewProbe.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GlobalData.h"
#include "Data/World/MarchQueue.h"
#include "Plugin/ZUBFileUtil.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "View/World/Background/MapScrollView.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "View/World/MapViewArea.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace {

using Log = std::vector<std::string>;

constexpr float kOwnServer = 7;
const WorldPoint kHome{120, 340, kOwnServer};

// The background layer with the sub-layers' parts of the frame scripted:
// each call is written to the log and answered from the script.
class ScriptedBackground : public WorldMapBackgroundLayer {
public:
    static ScriptedBackground* make() { return engine::initAutoreleased(new (std::nothrow) ScriptedBackground()); }
    void createScrollView() override { mapView = MapViewProbe::make(); }
    MapViewProbe* probe() { return static_cast<MapViewProbe*>(mapView); }

    Log log;
    bool ringMoves = false;
    bool requesting = false;
    bool contentWork = false;
    bool animationWork = false;
    bool contentReplans = false;
    bool animationReplans = false;
    std::deque<bool> contentSteps;
    std::deque<bool> animationSteps;
    std::vector<WorldPoint> ringTiles;
    std::vector<WorldPoint> contentTiles;

protected:
    bool ringMoveTo(const WorldPoint& tile, bool force) override {
        log.push_back(force ? "ring forced" : "ring");
        ringTiles.push_back(tile);
        return ringMoves;
    }
    bool isRingRequesting() override { return requesting; }
    void subscribeRing() override { log.push_back("subscribe"); }
    bool contentMoveTo(const WorldPoint& tile) override {
        log.push_back("content");
        contentTiles.push_back(tile);
        return contentReplans;
    }
    bool contentHasWork() override { return contentWork; }
    bool contentStep() override {
        log.push_back("content step");
        return next(contentSteps);
    }
    bool animationsMoveTo(const WorldPoint&) override {
        log.push_back("animations");
        return animationReplans;
    }
    bool animationsHaveWork() override { return animationWork; }
    bool animationsStep() override {
        log.push_back("animations step");
        return next(animationSteps);
    }

private:
    static bool next(std::deque<bool>& script) {
        if (script.empty()) return false;
        const bool answer = script.front();
        script.pop_front();
        return answer;
    }
};

class WorldMapBackgroundLayerTest : public hud_test::HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        // The scene's own world map loads no sheets, so it makes no second
        // background beside this one.
        engine::TextureCache::getInstance().setAsyncAutoComplete(false);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            RequestWait::kFrame);
        layer = ScriptedBackground::make();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer, 1);
        step();
    }
    void TearDown() override {
        if (layer != nullptr) layer->removeFromParent();
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(RequestWait::kFrame);
        HudStage::TearDown();
    }
    // One frame 17 ms on; what the frame asked of the sub-layers.
    Log frame() {
        layer->log.clear();
        engine::Clock::advance(17);
        step();
        return layer->log;
    }
    // Frames until the next one is a fifth frame.
    void toBeforeFifth() {
        while ((layer->getFrameCount() + 1) % 5 != 0) frame();
    }
    // The sub-layers built and the first refresh behind, past the zoom's
    // settling time of init (the view counts as scaling for 200 ms).
    void build() {
        engine::Clock::advance(300);
        layer->showMapAreas(true);
        layer->log.clear();
    }
    static int count(const Log& log, const std::string& entry) {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    MapScrollView* view() { return layer->getMapScrollView(); }
    // The screen position of a map pixel.
    engine::Vec2 onScreen(const engine::Vec2& mapPixel) { return layer->getBatchNodeContainer()->convertToWorldSpace(mapPixel); }
    static std::string text(const WorldPoint& t) {
        return std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.z);
    }

    ScriptedBackground* layer = nullptr;
};

TEST_F(WorldMapBackgroundLayerTest, InitShowsHomeAtTheFurthestZoomBetweenTheHudBands) {
    MapScrollView* map = view();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(layer->getContentSize(), engine::Size(6488064, 6488064));
    EXPECT_FLOAT_EQ(map->getMinScale(), static_cast<float>(640 / 768.0));
    EXPECT_FLOAT_EQ(map->getMaxScale(), static_cast<float>(640 / 768.0 * 1.5));
    EXPECT_FLOAT_EQ(map->getZoomScale(), map->getMinScale());
    EXPECT_FLOAT_EQ(map->getZoomOvershootBelow(), 0.1f);
    EXPECT_FLOAT_EQ(map->getZoomOvershootAbove(), 0.15f);
    EXPECT_EQ(map->getViewSize(), engine::Size(640, 1136 - 75 - 150));
    EXPECT_EQ(map->getPosition(), engine::Vec2(0, 150));
    EXPECT_FALSE(map->isBounceable());
    EXPECT_EQ(layer->getRequestingSpritePosition(), engine::Vec2(50, 180));
    const WorldPoint centre = layer->getScreenCenterCoordinate();
    EXPECT_EQ(centre.x, kHome.x) << text(centre);
    EXPECT_EQ(centre.y, kHome.y) << text(centre);
    EXPECT_EQ(centre.z, kHome.z) << text(centre);
    EXPECT_TRUE(layer->isHomeShowing());
    // No sub-layer before the first refresh, and the frame does nothing more.
    EXPECT_EQ(layer->getCarmackLayer(), nullptr);
    EXPECT_TRUE(frame().empty());
}

TEST_F(WorldMapBackgroundLayerTest, TheFirstAcceptedRefreshBuildsTheNodeStackInItsOrderOnce) {
    build();
    engine::Sprite* container = layer->getBatchNodeContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getLocalZOrder(), 500);
    frame();
    // In drawing order: by z-order, equal ones as added (each sub-layer
    // before its nodes).
    const std::vector<int> zOrders = {10, 100, 201, 300, 300, 300, 300, 400, 500, 596, 600, 600, 700, 700, 700, 800, 900};
    const std::vector<engine::Node*>& children = container->getChildren();
    ASSERT_EQ(children.size(), zOrders.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->getLocalZOrder(), zOrders[i]) << i;
        EXPECT_EQ(children[i]->getContentSize(), engine::Size(6488064, 6488064)) << i;
        EXPECT_EQ(children[i]->getAnchorPoint(), engine::Vec2(0, 0)) << i;
        EXPECT_EQ(children[i]->getPosition(), engine::Vec2(0, 0)) << i;
        EXPECT_TRUE(children[i]->isVisible()) << i;
    }
    EXPECT_EQ(children[2], layer->getCarmackLayer());
    EXPECT_EQ(children[3], layer->getDataAreaLayer());
    EXPECT_EQ(children[12], layer->getAnimationLayer());
    layer->showMapAreas(true);
    layer->initMapAreas();
    EXPECT_EQ(container->getChildren().size(), zOrders.size());
}

TEST_F(WorldMapBackgroundLayerTest, AFrameRunsAtMostOneHeavyStepTheRingFirst) {
    build();
    layer->ringMoves = true;
    layer->animationSteps = {true, false};
    layer->contentSteps = {true};
    layer->centerMoveToTileData(WorldPoint{150, 380, kOwnServer}, 0);
    engine::Clock::advance(50);
    // The ring moves: nothing else this frame.
    EXPECT_EQ(frame(), (Log{"ring"}));
    EXPECT_EQ(text(layer->ringTiles.back()), text(layer->getTile(engine::Vec2(320, 455.5f))));
    // The next frames start from the top again; the ring's tile is unchanged.
    EXPECT_EQ(frame(), (Log{"animations step"}));
    EXPECT_EQ(frame(), (Log{"animations step", "content step"}));
}

TEST_F(WorldMapBackgroundLayerTest, AStillViewReplansAndSubscribesOnFifthFramesOnly) {
    build();
    for (int i = 0; i < 10; ++i) {
        const Log log = frame();
        if (layer->getFrameCount() % 5 == 0) {
            EXPECT_EQ(log, (Log{"animations step", "content step", "animations", "content", "subscribe"}));
        } else {
            EXPECT_EQ(log, (Log{"animations step", "content step"})) << layer->getFrameCount();
        }
    }
    // A re-plan ends the frame: the animations first, then the content.
    struct Case {
        bool animations, content;
        Log log;
    };
    const Case cases[] = {
        {true, false, {"animations step", "content step", "animations"}},
        {false, true, {"animations step", "content step", "animations", "content"}},
    };
    for (const Case& c : cases) {
        layer->animationReplans = c.animations;
        layer->contentReplans = c.content;
        toBeforeFifth();
        EXPECT_EQ(frame(), c.log);
    }
    // Holding still the ring is asked again only when forced.
    layer->log.clear();
    engine::Clock::advance(100);
    layer->goTo(kHome, false, false);
    EXPECT_EQ(layer->log, (Log{"content", "animations"}));
    layer->log.clear();
    engine::Clock::advance(100);
    layer->goTo(kHome, false, true);
    EXPECT_EQ(layer->log, (Log{"ring forced", "content", "animations"}));
}

TEST_F(WorldMapBackgroundLayerTest, AfterAMoveTheFirstFreeFifthFrameSettlesAllThreeLayers) {
    build();
    layer->centerMoveToTile(WorldPoint{124, 344, kOwnServer}, 0.3f);
    Log seen;
    for (int i = 0; i < 40 && view()->isMoving(); ++i) {
        const Log log = frame();
        seen.insert(seen.end(), log.begin(), log.end());
    }
    ASSERT_FALSE(view()->isMoving());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ring"), seen.end());
    toBeforeFifth();
    // The re-plans of the fifth frame, then the settle refresh (the ring
    // asked only when the last tile it saw was not the final one): no
    // subscription.
    const Log settle = frame();
    EXPECT_EQ(count(settle, "animations"), 2);
    EXPECT_EQ(count(settle, "content"), 2);
    EXPECT_EQ(count(settle, "subscribe"), 0);
    EXPECT_EQ(text(layer->ringTiles.back()), text(layer->getTile(engine::Vec2(320, 455.5f))));
    toBeforeFifth();
    EXPECT_EQ(frame(), (Log{"animations step", "content step", "animations", "content", "subscribe"}));
}

TEST_F(WorldMapBackgroundLayerTest, DuringASwipeTheContentIsCentredAgainstTheSwipesStep) {
    build();
    toBeforeFifth();
    layer->probe()->setScrollDistance(engine::Vec2(200, -100));
    layer->probe()->setTouchMoved(true);
    frame();
    ASSERT_FALSE(layer->contentTiles.empty());
    const float zoom = view()->getZoomScale();
    const WorldPoint expected = layer->getTile(engine::Vec2(320 - 200 / zoom, 455.5f + 100 / zoom));
    EXPECT_EQ(text(layer->contentTiles.back()), text(expected));
    layer->probe()->setTouchMoved(false);
}

TEST_F(WorldMapBackgroundLayerTest, EachRefreshKeepsItsOwnFiftyMillisecondClock) {
    build();
    struct Case {
        int64_t after;  // ms since the last accepted call
        bool reaches;
    };
    const Case cases[] = {{0, false}, {49, false}, {50, true}, {60, true}};
    for (const Case& c : cases) {
        engine::Clock::advance(100);
        layer->showMapDatas();
        layer->log.clear();
        engine::Clock::advance(c.after);
        layer->showMapDatas();
        EXPECT_EQ(layer->log, c.reaches ? Log{"content"} : Log{}) << c.after;
        // The other clock is its own: last accepted 100 ms or more ago.
        layer->log.clear();
        layer->showMapAnimations();
        EXPECT_EQ(layer->log, (Log{"animations"})) << c.after;
    }
}

TEST_F(WorldMapBackgroundLayerTest, TheSpinnerTurnsWhileAnyLayerWaitsAndGoesOnAFreeFifthFrame) {
    build();
    struct Case {
        bool requesting, content, animations;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        layer->requesting = c.requesting;
        layer->contentWork = c.content;
        layer->animationWork = c.animations;
        frame();
        engine::Sprite* spinner = layer->getRequestingSprite();
        ASSERT_NE(spinner, nullptr);
        spinner->retain();
        EXPECT_EQ(spinner->getParent(), layer);
        EXPECT_EQ(spinner->getSpriteFrameName(), "33567.png");
        EXPECT_EQ(spinner->getLocalZOrder(), 2147473647);
        EXPECT_EQ(spinner->getPosition(), engine::Vec2(50, 180));
        EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
        // Still waiting: a fifth frame keeps it.
        toBeforeFifth();
        frame();
        EXPECT_EQ(layer->getRequestingSprite(), spinner);
        layer->requesting = layer->contentWork = layer->animationWork = false;
        // A fifth frame with a re-plan keeps it too; the next free one ends it.
        layer->contentReplans = true;
        toBeforeFifth();
        frame();
        EXPECT_EQ(layer->getRequestingSprite(), spinner);
        layer->contentReplans = false;
        toBeforeFifth();
        frame();
        EXPECT_EQ(layer->getRequestingSprite(), nullptr);
        EXPECT_EQ(spinner->getParent(), nullptr);
        EXPECT_EQ(spinner->getNumberOfRunningActions(), 0u);
        spinner->release();
    }
}

TEST_F(WorldMapBackgroundLayerTest, AllScreenAndBackLeaveTheMapWhereItWasOnScreen) {
    layer->requesting = true;
    build();
    frame();
    ASSERT_NE(layer->getRequestingSprite(), nullptr);
    const engine::Vec2 home = MapViewArea::getViewPos(kHome);
    const engine::Vec2 before = onScreen(home);
    struct Step {
        bool allScreen;
        float viewHeight, viewY, spinnerY, boxY;
    };
    const Step steps[] = {
        {true, 1136, 0, 50, 20},
        {true, 1136, 0, 50, 20},  // asked again: nothing moves
        {false, 911, 150, 180, 150},
    };
    for (const Step& s : steps) {
        if (s.allScreen) {
            layer->showAllScreen();
        } else {
            layer->showNormalScreen();
        }
        EXPECT_EQ(view()->getViewSize(), engine::Size(640, s.viewHeight));
        EXPECT_EQ(view()->getPositionY(), s.viewY);
        const engine::Vec2 now = onScreen(home);
        EXPECT_NEAR(now.x, before.x, 0.5f);
        EXPECT_NEAR(now.y, before.y, 0.5f);
        EXPECT_EQ(layer->getRequestingSprite()->getPosition(), engine::Vec2(50, s.spinnerY));
        ASSERT_NE(hud()->getCoordinatesBox(), nullptr);
        EXPECT_EQ(hud()->getCoordinatesBox()->getPositionY(), s.boxY);
    }
}

TEST_F(WorldMapBackgroundLayerTest, AllScreenAtTheTopOfTheWorldIsPulledBackOnTheGrid) {
    // A tile of the top row of the world: its kingdom's cell is in row 0.
    const WorldPoint top = MapViewArea::getTileFromAllServerTile(engine::Vec2(25000, 9));
    layer->goTo(top, false, false);
    layer->showAllScreen();
    const engine::Vec2 corner = view()->getAllServerTile(view()->getContentOffset(), engine::Vec2(0, 1136));
    EXPECT_NEAR(corner.y, 0, 0.02f);
}

TEST_F(WorldMapBackgroundLayerTest, GoingToATileHomeOrAMovedCityCentresTheView) {
    build();
    const WorldPoint far{300, 700, kOwnServer};
    layer->goTo(far, true, false);
    WorldPoint centre = layer->getScreenCenterCoordinate();
    EXPECT_EQ(text(centre), text(far));
    EXPECT_FALSE(layer->isHomeShowing());
    EXPECT_FALSE(view()->isOffsetAnimating()) << "the flag never animates";

    // With a duration and a zoom: the zoom at once, the move over time.
    layer->goTo(WorldPoint{200, 500, kOwnServer}, 0.2f, 1.2f);
    EXPECT_FLOAT_EQ(view()->getZoomScale(), 1.2f);
    EXPECT_TRUE(view()->isOffsetAnimating());
    for (int i = 0; i < 30 && view()->isOffsetAnimating(); ++i) frame();
    centre = layer->getScreenCenterCoordinate();
    EXPECT_EQ(text(centre), text(WorldPoint{200, 500, kOwnServer}));

    layer->goToHome(false);
    EXPECT_EQ(text(layer->getScreenCenterCoordinate()), text(kHome));
    EXPECT_TRUE(layer->isHomeShowing());

    // A moved city: forced, and the box names the new tile.
    scene->doSwitchToMode(MainScene::World);
    step();
    layer->log.clear();
    engine::Clock::advance(100);
    const WorldPoint to{130, 360, kOwnServer};
    layer->showMoveCity(kHome, to);
    EXPECT_EQ(text(layer->getScreenCenterCoordinate()), text(to));
    ASSERT_FALSE(layer->log.empty());
    EXPECT_EQ(layer->log.front(), "ring forced");
}

TEST_F(WorldMapBackgroundLayerTest, HomeIsShowingWhileItsPixelIsInsideTheViewBoundsIncluded) {
    const float zoom = view()->getZoomScale();
    const engine::Vec2 home = MapViewArea::getViewPos(kHome);
    struct Case {
        float dx;  // view points from the home pixel at the left edge
        bool showing;
    };
    const Case cases[] = {{0, true}, {-1, false}, {1, true}, {639, true}, {641, false}};
    for (const Case& c : cases) {
        // The home pixel at view x = c.dx.
        view()->setContentOffset(engine::Vec2(c.dx - home.x * zoom, 455.5f - home.y * zoom), false);
        EXPECT_EQ(layer->isHomeShowing(), c.showing) << c.dx;
    }
}

TEST_F(WorldMapBackgroundLayerTest, AMovedCityNoticeMovesTheViewWhenItNamesATile) {
    build();
    // The kingdom right of the player's.
    const engine::Vec2 own = MapViewArea::getAllServerTileFromTile(kHome);
    const float otherServer = MapViewArea::getTileFromAllServerTile(engine::Vec2(own.x + 512, own.y)).z;
    ASSERT_NE(otherServer, 0);
    ASSERT_NE(otherServer, kOwnServer);
    struct Case {
        const char* name;
        engine::ValueMap payload;
        bool moves;
        WorldPoint to;
    };
    const Case cases[] = {
        {"own kingdom", {{"x", engine::Value(140)}, {"y", engine::Value(380)}}, true, {140, 380, kOwnServer}},
        {"other kingdom",
         {{"x", engine::Value(150)}, {"y", engine::Value(390)}, {"server_id", engine::Value(otherServer)}},
         true,
         {150, 390, otherServer}},
        {"no y", {{"x", engine::Value(160)}}, false, {}},
    };
    // The world controller's follow-up may move the home itself: a notice
    // that moves nothing leaves the view where it was.
    for (const Case& c : cases) {
        layer->goToHome(false);
        const WorldPoint before = layer->getScreenCenterCoordinate();
        engine::Value copy(c.payload);
        engine::NotificationCenter::getInstance().postNotification("world_move_city_ok", &copy.asValueMap());
        const WorldPoint centre = layer->getScreenCenterCoordinate();
        EXPECT_EQ(text(centre), text(c.moves ? c.to : before)) << c.name;
    }
    layer->goToHome(false);
    const WorldPoint before = layer->getScreenCenterCoordinate();
    engine::NotificationCenter::getInstance().postNotification("world_move_city_ok");
    EXPECT_EQ(text(layer->getScreenCenterCoordinate()), text(before));
}

TEST_F(WorldMapBackgroundLayerTest, ANewMarchMovesTheViewToWhereTheNewestOutgoingMarchSetsOff) {
    build();
    const int64_t now = engine::Clock::nowMillis() + GameUser::getInstance()->getTimeDiff();
    struct March {
        int type;    // 1 attack, 3 gathering (outgoing); 10 a return; 5 scouting
        int status;  // 1 busy, 0 idle
        int64_t start, end;
        int x, y;  // where it sets off
    };
    struct Case {
        const char* name;
        March first, second;
        bool moves;
        WorldPoint to;
    };
    const Case cases[] = {
        {"newest outgoing", {1, 1, now - 5000, now + 60000, 200, 400}, {3, 1, now - 1000, now + 60000, 210, 410},
         true, {210, 410, kOwnServer}},
        {"the older one idle", {1, 1, now - 5000, now + 60000, 200, 400}, {3, 0, now - 1000, now + 60000, 210, 410},
         true, {200, 400, kOwnServer}},
        {"past its end", {1, 1, now - 5000, now - 1, 220, 420}, {1, 0, now, now + 1, 0, 0}, false, {}},
        {"returning", {10, 1, now - 5000, now + 60000, 230, 430}, {1, 0, now, now + 1, 0, 0}, false, {}},
        {"scouting", {5, 1, now - 5000, now + 60000, 240, 440}, {1, 0, now, now + 1, 0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        int id = 1;
        for (const March& m : {c.first, c.second}) {
            GameUser::getInstance()->addMarchQueue({{"id", id++},
                                                    {"uid", hud_test::kPlayerId},
                                                    {"status", m.status},
                                                    {"march_type", m.type},
                                                    {"starttime", m.start},
                                                    {"endtime", m.end},
                                                    {"startX", m.x},
                                                    {"startY", m.y},
                                                    {"from_server", 7},
                                                    {"endX", 300},
                                                    {"endY", 600},
                                                    {"to_server", 7}});
        }
        layer->goToHome(false);
        engine::NotificationCenter::getInstance().postNotification("ui_march_ok");
        EXPECT_EQ(text(layer->getScreenCenterCoordinate()), text(c.moves ? c.to : kHome)) << c.name;
    }
}

TEST_F(WorldMapBackgroundLayerTest, AModeSwitchEndsACoasting) {
    view()->scheduleDeaccelerateScrolling();
    ASSERT_TRUE(view()->isDeaccelerateScrollingScheduled());
    engine::NotificationCenter::getInstance().postNotification("ui_main_scene_switch_end_event");
    EXPECT_FALSE(view()->isDeaccelerateScrollingScheduled());
}

}  // namespace

namespace {

// A chain node of the scene that shows a window of its own.
class WindowShowingNode : public TouchChainNode {
public:
    static WindowShowingNode* make() { return engine::initAutoreleased(new (std::nothrow) WindowShowingNode()); }
    bool touchesBegan(const Touches&, engine::Event*) override { return false; }
    bool touchesMoved(const Touches&, engine::Event*) override { return false; }
    bool touchesEnded(const Touches&, engine::Event*) override { return false; }
    bool touchesCancelled(const Touches&, engine::Event*) override { return false; }
    bool isWindowShowing() override { return showing; }
    bool showing = false;
};

TEST_F(WorldMapBackgroundLayerTest, TheViewTakesTouchesUnlessATutorialABookmarkOrAnotherWindowHoldsThem) {
    scene->doSwitchToMode(MainScene::World);
    step();
    ASSERT_NE(scene->getWorldMapLayer(), nullptr);
    WorldWindowLayer* windows = scene->getWorldMapLayer()->getWindowLayer();
    ASSERT_NE(windows, nullptr);
    WindowShowingNode* other = WindowShowingNode::make();
    scene->addChild(other);
    scene->addTouchChainNode(other);
    struct Case {
        const char* name;
        bool forcedStep, bookmark, childWindow, marchWindow, tileWindow;
        bool takesTouches;
    };
    // A march popup is no tile popup: another screen's window still holds
    // the map; over a tile popup the map moves.
    const Case cases[] = {
        {"nothing open", false, false, false, false, false, true},
        {"an enforced tutorial step", true, false, false, false, false, false},
        {"the bookmark window", false, true, false, false, false, false},
        {"another screen's window", false, false, true, false, false, false},
        {"another window over a march window", false, false, true, true, false, false},
        {"another window over a tile popup", false, false, true, false, true, true},
    };
    ASSERT_TRUE(tutorial_steps::load({{{"id", "1"}, {"force", "1"}}}));
    for (const Case& c : cases) {
        if (c.forcedStep) tutorial_steps::play(1);
        engine::Node* bookmark = nullptr;
        if (c.bookmark) {
            bookmark = engine::Node::create();
            windows->addChild(bookmark, 1, WorldWindowLayer::kBookmarkTag);
        }
        other->showing = c.childWindow;
        if (c.marchWindow) {
            GameUser::getInstance()->addMarchQueue({{"id", 1}, {"uid", hud_test::kPlayerId}, {"status", 1},
                                                    {"march_type", 1}});
            ASSERT_TRUE(windows->showMarchWindow(1));
        }
        if (c.tileWindow) windows->showEmptyWindow(WorldPoint{30, 40, 7});
        frame();
        EXPECT_EQ(view()->isTouchEnabled(), c.takesTouches) << c.name;
        // The step has no next one: finishing it leaves none.
        if (c.forcedStep) TutorialUIManager::getInstance()->forceUpdateTutorial();
        ASSERT_EQ(tutorial_steps::playing(), 0) << c.name;
        if (bookmark != nullptr) bookmark->removeFromParent();
        windows->hideAllWindows();
    }
    NewTutorialConfig::clearNewTutorialConfigs();
}

TEST_F(WorldMapBackgroundLayerTest, TheCoordinateBoxShowsWhileTheViewMovesOverAnOpenKingdomOrInTestMode) {
    scene->doSwitchToMode(MainScene::World);
    step();
    build();
    engine::Widget* box = hud()->getCoordinatesBox();
    ASSERT_NE(box, nullptr);
    auto shown = [box] {
        return box->isVisible() && box->getOpacity() == 255 &&
               box->getActionByTag(NewMenuLayer::kCoordinateFadeTag) == nullptr;
    };
    // The kingdom right of the player's is not in the kingdom list.
    const engine::Vec2 own = MapViewArea::getAllServerTileFromTile(kHome);
    const float closed = MapViewArea::getTileFromAllServerTile(engine::Vec2(own.x + 512, own.y)).z;
    ASSERT_NE(closed, 0);
    struct Case {
        const char* mode;
        float server;
        bool shows;
    };
    const Case cases[] = {{"prod", kOwnServer, true}, {"prod", closed, false}, {"test", closed, true}};
    const std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    for (const Case& c : cases) {
        const std::string folder = engine::FileUtils::getInstance().getWritablePath() + "bg_settings/";
        ZUBFileUtil::createDirectory("bg_settings");
        ZUBFileUtil::createDirectory("bg_settings/config");
        std::ofstream(folder + "config/global_data.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << "<key>production_mode</key><string>" << c.mode << "</string></dict></plist>";
        std::vector<std::string> withSettings = {folder};
        withSettings.insert(withSettings.end(), paths.begin(), paths.end());
        engine::FileUtils::getInstance().setSearchPaths(withSettings);
        GlobalData::purge();

        layer->goTo(WorldPoint{200, 400, c.server}, false, false);
        layer->probe()->setScrollDistance(engine::Vec2(1, 1));
        layer->probe()->setTouchMoved(true);
        frame();
        EXPECT_EQ(shown(), c.shows) << c.mode << " " << c.server;
        // At rest the box fades.
        layer->probe()->setTouchMoved(false);
        engine::Clock::advance(300);
        frame();
        EXPECT_FALSE(shown()) << c.mode << " " << c.server;
    }
    engine::FileUtils::getInstance().setSearchPaths(paths);
    GlobalData::purge();
}

}  // namespace

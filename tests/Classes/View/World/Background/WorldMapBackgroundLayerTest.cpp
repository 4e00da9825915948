#include "View/World/Background/WorldMapBackgroundLayer.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Data/GameUser.h"
#include "View/RequestWait.h"
#include "../../../Config/Tutorial/TutorialSteps.h"
#include "../../../Plugin/RecordingPlatformClient.h"
#include "../../Menu/HudStage.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "2d/TextureCache.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/MapArea.h"
#include "Logic/World/WorldManager.h"
#include "MapAnswers.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Plugin/ZUBFileUtil.h"
#include "TransportStandIn.h"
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
#include "core/GlView.h"
#include "core/NotificationCenter.h"

namespace {

constexpr float kOwnServer = 7;
const WorldPoint kHome{120, 340, kOwnServer};
// Two tiles off home: one in home's map area, one in the next area.
const WorldPoint kNearHome{122, 340, kOwnServer};
const WorldPoint kNextArea{130, 340, kOwnServer};
// The ring forgets what it subscribed to when the scene switches to the map.
constexpr const char* kSwitchedToWorld = "ui_switch_to_world_end_event";

engine::Vec2 allServer(const WorldPoint& tile) { return MapViewArea::getAllServerTileFromTile(tile); }

std::string text(const WorldPoint& t) {
    return std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.z);
}
std::string text(const engine::Vec2& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The bounds of the 3 x 3 map areas around the tile, as "nlm" names them.
engine::ValueVector areasAround(const WorldPoint& tile) {
    const MapViewArea centre(tile);
    engine::ValueVector list;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const MapViewArea area(centre.getMinX() + MapViewArea::kWidth * dx,
                                   centre.getMinY() + MapViewArea::kHeight * dy);
            list.push_back(engine::Value(engine::ValueVector{engine::Value(area.getMinX()), engine::Value(area.getMinY()),
                                                             engine::Value(area.getMaxX()),
                                                             engine::Value(area.getMaxY())}));
        }
    }
    return list;
}

// What one frame left: the requests it sent and what the three sub-layers
// and the spinner show.
struct Seen {
    int frame = 0;
    std::vector<std::string> sent;
    // The tile the ring was last told, and whether it waits for map data.
    WorldPoint ring;
    bool ringWaits = false;
    // The content layer's planned centre (all-server), its queued tiles and
    // its placed tile pictures.
    engine::Vec2 content;
    std::size_t contentWork = 0;
    std::size_t dataSprites = 0;
    // The march layer's planned centre (all-server) and its queued marches.
    engine::Vec2 marches;
    std::size_t marchTasks = 0;
    engine::Sprite* spinner = nullptr;
    bool moving = false;

    int count(const std::string& command) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), command));
    }
    bool idle() const { return !ringWaits && contentWork == 0 && marchTasks == 0 && !moving; }
};

// The background layer as the world map makes it once its map sheet is in,
// over a logged-in transport that records what the map asks of the server.
class WorldMapBackgroundLayerTest : public hud_test::HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        // The world map's sheets wait for the test.
        engine::TextureCache::getInstance().setAsyncAutoComplete(false);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            RequestWait::kFrame);
        WorldDataManager::getInstance()->resetAllData();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        WorldManager::getInstance()->onUserLogin(nullptr);
        // The player has seen the world map's welcome window.
        LocalDataManager::getInstance()->setUserShouldShowTutorialWindow(false);
        WorldMapLayer* map = scene->getWorldMapLayer();
        ASSERT_NE(map, nullptr);
        map->loadingMapResourceFinished(nullptr);
        layer = map->getBackgroundLayer();
        ASSERT_NE(layer, nullptr);
        step();
    }
    void TearDown() override {
        WorldManager::getInstance()->onUserLogin(nullptr);
        transportStandIn_.end();
        WorldDataManager::getInstance()->resetAllData();
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(RequestWait::kFrame);
        HudStage::TearDown();
    }

    // The other sheets in, past the zoom's settling time of init (the view
    // counts as scaling for 200 ms): the world map's first refresh builds
    // the sub-layers.
    void build() {
        engine::Clock::advance(300);
        engine::TextureCache& textures = engine::TextureCache::getInstance();
        for (const std::string& file : textures.getPendingAsyncFiles()) textures.completeAsync(file);
        step();
        ASSERT_NE(layer->getCarmackLayer(), nullptr);
    }
    // One frame 17 ms on (about 34 ms in all).
    Seen frame() {
        const std::size_t before = transport.sent().size();
        engine::Clock::advance(17);
        step();
        return seen(before);
    }
    Seen seen(std::size_t sentBefore) const {
        Seen s;
        s.frame = layer->getFrameCount();
        const std::vector<SFSExtensionRequest> sent = transport.sent();
        for (std::size_t i = sentBefore; i < sent.size(); ++i) s.sent.push_back(sent[i].getCommand());
        if (const WorldMapCarmackLayer* ring = layer->getCarmackLayer()) {
            s.ring = ring->getScreenCenter();
            s.ringWaits = ring->isRequesting();
        }
        if (const WorldMapDataAreaLayer* content = layer->getDataAreaLayer()) {
            s.content = content->getScreenCenter();
            s.contentWork = content->getUpdateTasks().size() + content->getRefreshTasks().size() +
                            content->getRecycleTasks().size();
            s.dataSprites = content->getDataSprites().size();
        }
        if (const WorldMapAnimationLayer* marches = layer->getAnimationLayer()) {
            s.marches = marches->getScreenCenterTile();
            s.marchTasks = marches->getMyAnimationTasks().size() + marches->getOtherAnimationTasks().size() +
                           marches->getFireAnimationTasks().size() + marches->getSmokeAnimationTasks().size();
        }
        s.spinner = layer->getRequestingSprite();
        s.moving = layer->isMoving() || layer->isScaling();
        return s;
    }
    Seen now() const { return seen(transport.sent().size()); }
    // Frames until the next one is a fifth frame.
    void toBeforeFifth() {
        while ((layer->getFrameCount() + 1) % 5 != 0) frame();
    }
    // Frames until nothing waits or works and the spinner is gone.
    void rest() {
        for (int i = 0; i < 600; ++i) {
            const Seen s = frame();
            if (s.idle() && s.spinner == nullptr) return;
        }
        ADD_FAILURE() << "the map never came to rest";
    }
    // The content or the march layer planned for a new centre.
    static bool replanned(const Seen& before, const Seen& after) {
        return text(after.content) != text(before.content) || text(after.marches) != text(before.marches);
    }
    // Frames up to the first free fifth frame: nothing queued before it and
    // nothing re-planned on it; that frame (frame 0: none came).
    Seen settleFrame() {
        for (int i = 0; i < 60; ++i) {
            const Seen before = now();
            const Seen s = frame();
            if (s.frame % 5 == 0 && before.contentWork == 0 && before.marchTasks == 0 && !replanned(before, s)) return s;
        }
        return Seen();
    }
    // A jump of the view that refreshes nothing: the frames' refreshes follow.
    void jump(const WorldPoint& tile) { layer->centerMoveToTileData(tile, 0); }

    // The "cross_map_area" list of the last "nlm" sent; empty without one.
    engine::ValueVector lastAskedAreas() const {
        engine::ValueVector areas;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "nlm") areas = request.getParams().at("cross_map_area").asValueVector();
        }
        return areas;
    }
    // The server's "enlm" for the areas: the tiles of the 3 x 3 areas around
    // the tile when asked, and marches of other players crossing the tile;
    // the application's pump then delivers the notices it queued.
    static void answer(const WorldPoint& around, bool tiles, int marches,
                       const engine::ValueVector& areas) {
        const engine::Vec2 centre = allServer(around);
        engine::ValueMap params =
            map_answers::ringAnswer(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y), 0);
        if (!tiles) params["map_data"] = engine::ValueVector{};
        engine::ValueVector list;
        for (int i = 0; i < marches; ++i) {
            engine::ValueMap march = map_answers::march(1 + i, 1 + i, static_cast<int32_t>(around.z), 1);
            march["startX"] = static_cast<int>(around.x) - 4;
            march["startY"] = static_cast<int>(around.y) + i;
            march["endX"] = static_cast<int>(around.x) + 4;
            march["endY"] = static_cast<int>(around.y) + i;
            list.push_back(engine::Value(march));
        }
        params["march_data"] = list;
        params["cross_map_area"] = areas;
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value("enlm")}, {"params", engine::Value(params)}});
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }

    MapScrollView* view() { return layer->getMapScrollView(); }
    engine::GlView* screen() { return scene_test::SceneStage::view; }
    // A finger at a design point, down, moved and lifted through the view.
    using Phase = void (engine::GlView::*)(int, const intptr_t[], const float[], const float[]);
    void finger(Phase phase, float x, float y) {
        const intptr_t id = 0;
        const float frameY = scene_test::kViewHeight - y;
        (screen()->*phase)(1, &id, &x, &frameY);
    }
    void fingerDown(float x, float y) { finger(&engine::GlView::handleTouchesBegin, x, y); }
    void fingerTo(float x, float y) { finger(&engine::GlView::handleTouchesMove, x, y); }
    void fingerUp(float x, float y) { finger(&engine::GlView::handleTouchesEnd, x, y); }
    // The screen position of a map pixel.
    engine::Vec2 onScreen(const engine::Vec2& mapPixel) { return layer->getBatchNodeContainer()->convertToWorldSpace(mapPixel); }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
    WorldMapBackgroundLayer* layer = nullptr;
};

TEST_F(WorldMapBackgroundLayerTest, InitShowsHomeAtTheFurthestZoomBetweenTheHudBands) {
    MapScrollView* map = view();
    ASSERT_NE(map, nullptr);
    // The map's whole grid in the view; the world map gives the layer
    // itself the screen's size.
    EXPECT_EQ(map->getContentSize(), engine::Size(6488064, 6488064));
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 1136));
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
    // No sub-layer before the first refresh, and the frame does nothing more:
    // no map data asked for, nothing subscribed, no spinner.
    const Seen s = frame();
    EXPECT_EQ(layer->getCarmackLayer(), nullptr);
    EXPECT_EQ(layer->getDataAreaLayer(), nullptr);
    EXPECT_EQ(layer->getAnimationLayer(), nullptr);
    EXPECT_EQ(s.count("nlm") + s.count("sma"), 0);
    EXPECT_EQ(s.spinner, nullptr);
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
    ASSERT_EQ(MapViewArea(kNearHome).getId(), MapViewArea(kHome).getId());
    ASSERT_NE(MapViewArea(kNextArea).getId(), MapViewArea(kHome).getId());
    // One march of another player near home in the store.
    answer(kNearHome, false, 1, {});
    build();
    rest();
    // A go-to next to home re-plans the content and the marches; the tiles
    // around it come in; then the view jumps into the next area before the
    // ring's clock lets it follow.
    engine::Clock::advance(100);
    layer->goTo(kNearHome, false, false);
    answer(kNearHome, true, 0, areasAround(kNearHome));
    jump(kNextArea);
    engine::Clock::advance(50);
    const Seen planned = now();
    ASSERT_EQ(planned.marchTasks, 1u);
    ASSERT_GT(planned.contentWork, 0u);
    ASSERT_EQ(planned.dataSprites, 0u);

    // The ring re-centres and asks for its new areas: nothing else this frame.
    const Seen ring = frame();
    EXPECT_EQ(ring.count("nlm"), 1);
    EXPECT_EQ(text(ring.ring), text(kNextArea));
    EXPECT_EQ(ring.marchTasks, 1u);
    EXPECT_EQ(ring.contentWork, planned.contentWork);
    EXPECT_EQ(ring.dataSprites, 0u);
    // The next frames start from the top again, the ring's tile unchanged:
    // the march is drawn, then the content places its first tiles.
    const Seen march = frame();
    EXPECT_EQ(march.count("nlm"), 0);
    EXPECT_EQ(march.marchTasks, 0u);
    EXPECT_EQ(march.contentWork, planned.contentWork);
    EXPECT_EQ(march.dataSprites, 0u);
    const Seen content = frame();
    EXPECT_EQ(content.count("nlm"), 0);
    EXPECT_LT(content.contentWork, planned.contentWork);
    EXPECT_GT(content.dataSprites, 0u);
    EXPECT_EQ(text(content.ring), text(kNextArea));
}

TEST_F(WorldMapBackgroundLayerTest, AStillViewReplansAndSubscribesOnFifthFramesOnly) {
    build();
    rest();
    const Seen still = now();
    // Still: a fifth frame subscribes the ring's areas again once the ring
    // forgot them; no other frame does, and nothing re-plans.
    for (int i = 0; i < 10; ++i) {
        engine::NotificationCenter::getInstance().postNotification(kSwitchedToWorld);
        const Seen s = frame();
        EXPECT_EQ(s.count("sma"), s.frame % 5 == 0 ? 1 : 0) << s.frame;
        EXPECT_EQ(s.count("nlm"), 0) << s.frame;
        EXPECT_EQ(text(s.content), text(still.content)) << s.frame;
        EXPECT_EQ(text(s.marches), text(still.marches)) << s.frame;
    }

    // Two tiles on within the area: a re-plan ends its fifth frame, the
    // marches' first, the content's on the next fifth frame, and only the
    // fifth frame after those subscribes.
    jump(kNearHome);
    engine::NotificationCenter::getInstance().postNotification(kSwitchedToWorld);
    const engine::Vec2 near = allServer(kNearHome);
    toBeforeFifth();
    Seen s = frame();
    EXPECT_EQ(text(s.marches), text(near));
    EXPECT_EQ(text(s.content), text(still.content));
    EXPECT_EQ(s.count("sma"), 0);
    toBeforeFifth();
    s = frame();
    EXPECT_EQ(text(s.content), text(near));
    EXPECT_EQ(s.count("sma"), 0);
    EXPECT_GT(s.contentWork, 0u);
    while (frame().contentWork > 0) {
    }
    toBeforeFifth();
    EXPECT_EQ(frame().count("sma"), 1);
    EXPECT_TRUE(lastAskedAreas().empty()) << "the ring stayed in its area";

    // Holding still the ring is asked again only when forced: a forced
    // refresh asks for the ring's nine areas.
    engine::Clock::advance(100);
    std::size_t before = transport.sent().size();
    layer->goTo(kNearHome, false, false);
    EXPECT_EQ(seen(before).count("nlm"), 0);
    engine::Clock::advance(100);
    before = transport.sent().size();
    layer->goTo(kNearHome, false, true);
    EXPECT_EQ(seen(before).count("nlm"), 1);
    EXPECT_EQ(lastAskedAreas().size(), 9u);
}

TEST_F(WorldMapBackgroundLayerTest, AfterAMoveTheFirstFreeFifthFrameSettlesAllThreeLayers) {
    build();
    rest();
    const WorldPoint far{124, 360, kOwnServer};
    ASSERT_NE(MapViewArea(far).getId(), MapViewArea(kHome).getId());
    layer->centerMoveToTile(far, 0.3f);
    int asked = 0;
    for (int i = 0; i < 40 && view()->isMoving(); ++i) asked += frame().count("nlm");
    ASSERT_FALSE(view()->isMoving());
    EXPECT_GT(asked, 0) << "the ring follows the move";
    // The fifth frames re-plan at the final tile; the first free one
    // settles the three layers there instead of subscribing.
    const Seen settle = settleFrame();
    ASSERT_NE(settle.frame, 0);
    EXPECT_EQ(settle.count("sma"), 0);
    EXPECT_EQ(text(settle.ring), text(far));
    EXPECT_EQ(text(settle.content), text(allServer(far)));
    EXPECT_EQ(text(settle.marches), text(allServer(far)));
    // The next free fifth frame subscribes the ring around the final tile.
    toBeforeFifth();
    EXPECT_EQ(frame().count("sma"), 1);
    const MapViewArea centre(far);
    EXPECT_EQ(layer->getCarmackLayer()->getSubscribedAreas().count(
                  MapArea::getMapAreaId(centre.getMinX(), centre.getMinY())),
              1u);
}

TEST_F(WorldMapBackgroundLayerTest, DuringASwipeTheContentIsCentredAgainstTheSwipesStep) {
    scene->doSwitchToMode(MainScene::World);
    step();
    build();
    rest();
    ASSERT_TRUE(view()->isTouchEnabled());
    // A finger on the map's middle takes a long step right and down, and
    // stays down.
    fingerDown(320, 605);
    frame();
    fingerTo(330, 600);
    frame();
    fingerTo(530, 500);
    ASSERT_TRUE(view()->isMoving());
    const engine::Vec2 d = view()->getScrollDistance();
    const float zoom = view()->getZoomScale();
    const engine::Vec2 centre(320, 455.5f);
    const WorldPoint expected = layer->getTile(engine::Vec2(centre.x - d.x / zoom, centre.y - d.y / zoom));
    ASSERT_GE(std::fabs(allServer(expected).x - allServer(layer->getTile(centre)).x), 1.0f)
        << "the step is long enough to tell the two apart";
    // The marches re-plan on the next fifth frame, the content on the one
    // after: both at the view's middle held back by the step.
    toBeforeFifth();
    EXPECT_EQ(text(frame().marches), text(allServer(expected)));
    toBeforeFifth();
    EXPECT_EQ(text(frame().content), text(allServer(expected)));
    fingerUp(530, 500);
}

TEST_F(WorldMapBackgroundLayerTest, ADragKeepsRefreshingTheMapWhenTheTimeOfDayIsSetBackOrForward) {
    scene->doSwitchToMode(MainScene::World);
    step();
    build();
    rest();
    ASSERT_TRUE(view()->isTouchEnabled());
    const auto floored = [](const WorldPoint& t) {
        return std::to_string(std::floor(t.x)) + "," + std::to_string(std::floor(t.y)) + "," +
               std::to_string(std::floor(t.z));
    };
    for (const int64_t shift : {-3600 * 1000LL, 86400 * 1000LL}) {
        SCOPED_TRACE(shift);
        fingerDown(320, 605);
        frame();
        fingerTo(330, 600);
        frame();
        // The device's clock is changed while the finger is down.
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        const Seen before = now();
        float x = 330, y = 600;
        for (int i = 0; i < 10; ++i) {
            fingerTo(x += 30, y -= 15);
            for (int f = 0; f < 5; ++f) frame();
        }
        // Still dragged: the ring stands on the tile under the view's middle,
        // and the content and the marches were planned anew on the way.
        const engine::Size& size = view()->getViewSize();
        const Seen during = now();
        EXPECT_EQ(floored(during.ring), floored(layer->getTile(engine::Vec2(size.width / 2, size.height / 2))));
        EXPECT_NE(floored(during.ring), floored(before.ring));
        EXPECT_NE(text(during.content), text(before.content));
        EXPECT_NE(text(during.marches), text(before.marches));
        fingerUp(x, y);
        rest();
    }
}

TEST_F(WorldMapBackgroundLayerTest, EachRefreshKeepsItsOwnFiftyMillisecondClock) {
    build();
    rest();
    // Each refresh, and where the layer it drives last planned.
    struct Refresh {
        const char* name;
        std::function<void()> call;
        std::function<std::string()> centre;
    };
    const Refresh refreshes[] = {
        {"ring", [this] { layer->showMapAreas(false); },
         [this] { return text(allServer(layer->getCarmackLayer()->getScreenCenter())); }},
        {"content", [this] { layer->showMapDatas(); },
         [this] { return text(layer->getDataAreaLayer()->getScreenCenter()); }},
        {"marches", [this] { layer->showMapAnimations(); },
         [this] { return text(layer->getAnimationLayer()->getScreenCenterTile()); }},
    };
    struct Case {
        int64_t after;  // ms since the last accepted call
        bool reaches;
    };
    const Case cases[] = {{0, false}, {49, false}, {50, true}, {60, true}};
    float x = 100;
    for (const Refresh& r : refreshes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.name) + " " + std::to_string(c.after));
            const WorldPoint first{x, 340, kOwnServer};
            const WorldPoint second{x + 2, 340, kOwnServer};
            x += 4;
            engine::Clock::advance(100);
            jump(first);
            r.call();
            ASSERT_EQ(r.centre(), text(allServer(first)));
            engine::Clock::advance(c.after);
            jump(second);
            r.call();
            EXPECT_EQ(r.centre(), text(allServer(c.reaches ? second : first)));
            // The other clocks are their own: last accepted 100 ms or more ago.
            for (const Refresh& other : refreshes) {
                if (&other == &r) continue;
                other.call();
                EXPECT_EQ(other.centre(), text(allServer(second))) << other.name;
            }
        }
    }
}

TEST_F(WorldMapBackgroundLayerTest, TheSpinnerTurnsWhileAnyLayerWaitsAndGoesOnAFreeFifthFrame) {
    build();
    rest();
    // A tile two columns off the view's centre within its map area.
    auto aside = [this] {
        const WorldPoint c = layer->getScreenCenterCoordinate();
        const WorldPoint right{c.x + 2, c.y, c.z};
        return MapViewArea(right).getId() == MapViewArea(c).getId() ? right : WorldPoint{c.x - 2, c.y, c.z};
    };
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> waits;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"the ring asks for map data",
         [this] {
             jump(kNextArea);
             for (int i = 0; i < 3 && lastAskedAreas().empty(); ++i) frame();
         },
         [this] { return layer->getCarmackLayer()->isRequesting(); },
         [this] { answer(kNextArea, false, 0, lastAskedAreas()); }},
        {"the content draws the tiles that came in",
         [this] {
             const WorldPoint c = layer->getScreenCenterCoordinate();
             answer(c, true, 0, areasAround(c));
         },
         [this] { return layer->getDataAreaLayer()->hasUpdateTask(); }, nullptr},
        {"the march layer draws the marches of a new centre",
         [this, &aside] {
             answer(layer->getScreenCenterCoordinate(), false, 8, {});
             jump(aside());
             toBeforeFifth();
             frame();
         },
         [this] { return layer->getAnimationLayer()->hasUpdateTask(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(layer->getRequestingSprite(), nullptr);
        c.start();
        ASSERT_TRUE(c.waits());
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
        ASSERT_TRUE(c.waits());
        frame();
        EXPECT_EQ(layer->getRequestingSprite(), spinner);
        if (c.end) c.end();
        for (int i = 0; i < 600 && c.waits(); ++i) frame();
        ASSERT_FALSE(c.waits());
        // A fifth frame with a re-plan keeps it too; the first free one ends it.
        jump(aside());
        toBeforeFifth();
        const Seen before = now();
        const Seen replan = frame();
        ASSERT_NE(text(replan.marches), text(before.marches));
        EXPECT_EQ(replan.spinner, spinner);
        Seen last = replan;
        for (int i = 0; i < 600 && last.spinner != nullptr; ++i) {
            const Seen previous = last;
            last = frame();
            if (last.spinner == nullptr) {
                EXPECT_EQ(last.frame % 5, 0);
                EXPECT_TRUE(previous.idle()) << "the frame before it left nothing to do";
            }
        }
        EXPECT_EQ(last.spinner, nullptr);
        EXPECT_EQ(spinner->getParent(), nullptr);
        EXPECT_EQ(spinner->getNumberOfRunningActions(), 0u);
        spinner->release();
    }
}

TEST_F(WorldMapBackgroundLayerTest, AllScreenAndBackLeaveTheMapWhereItWasOnScreen) {
    build();
    rest();
    // The ring waits for the areas of the next one: the spinner turns.
    jump(kNextArea);
    for (int i = 0; i < 4 && layer->getRequestingSprite() == nullptr; ++i) frame();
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

    // A moved city: forced, so the ring follows even while its clock holds
    // a refresh back (one went out this very moment).
    scene->doSwitchToMode(MainScene::World);
    step();
    engine::Clock::advance(100);
    layer->goToHome(false);
    const WorldPoint to{130, 360, kOwnServer};
    layer->showMoveCity(kHome, to);
    EXPECT_EQ(text(layer->getScreenCenterCoordinate()), text(to));
    EXPECT_EQ(text(layer->getCarmackLayer()->getScreenCenter()), text(to));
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
    emptyTablesAtTheEngineReset();
}

TEST_F(WorldMapBackgroundLayerTest, TheCoordinateBoxShowsWhileTheViewMovesOverAnOpenKingdomOrInTestMode) {
    scene->doSwitchToMode(MainScene::World);
    step();
    build();
    rest();
    ASSERT_TRUE(view()->isTouchEnabled());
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
        // A finger drags the map a little and stays down.
        fingerDown(320, 605);
        frame();
        fingerTo(330, 600);
        frame();
        fingerTo(340, 595);
        frame();
        ASSERT_TRUE(view()->isMoving()) << c.mode << " " << c.server;
        EXPECT_EQ(shown(), c.shows) << c.mode << " " << c.server;
        // Lifted, the map coasts to a stop; at rest the box fades.
        fingerUp(340, 595);
        for (int i = 0; i < 200 && view()->isMoving(); ++i) frame();
        ASSERT_FALSE(view()->isMoving());
        engine::Clock::advance(300);
        frame();
        EXPECT_FALSE(shown()) << c.mode << " " << c.server;
    }
    engine::FileUtils::getInstance().setSearchPaths(paths);
    GlobalData::purge();
}

}  // namespace

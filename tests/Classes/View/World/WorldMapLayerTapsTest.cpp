// The world map's taps and what it does beside the map: an open popup, a
// scroll or a zoom and an invalid tile stop a tap; a march sprite takes it
// before the tile; a tile tap is posted and ends in the popup host's
// initWindow. The idle guide, the tutorial popup, the show and hide hooks and
// the forwards to the background.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "Constants/WorldConstants.h"
#include "Controller/AudioController.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Touches.h"
#include "View/Window/TutorialWindowWidget.h"
#include "View/World/MapViewArea.h"
#include "View/World/Layers/WorldMapAnimationLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "WorldMapStage.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "ui/ZoomScrollView.h"

namespace world_map_test {
namespace {

using engine::Value;
using engine::ValueMap;

// A popup host that may take every tap, and records the popups asked for.
class Windows : public WorldWindowLayer {
public:
    static Windows* create() { return engine::initAutoreleased(new (std::nothrow) Windows()); }
    // Replaces the host's own decision, so a test can make a popup claim the tap without opening
    // one.
    bool onClick(engine::Touch*) override { return takesTaps; }
    // The base class still does its work first; the call is then recorded with its tile, which is
    // null when the map has no record for the position.
    void initWindow(const std::shared_ptr<TileData>& tile, const WorldPoint& position) override {
        WorldWindowLayer::initWindow(tile, position);
        asked.push_back({tile, position});
    }
    bool takesTaps = false;
    std::vector<std::pair<std::shared_ptr<TileData>, WorldPoint>> asked;
};

class TapsTest : public WorldMapStage {
protected:
    void SetUp() override {
        WorldMapStage::SetUp();
        layer = map();
        ASSERT_NE(layer, nullptr);
        windows = Windows::create();
        scene->addChild(windows);
        layer->setWindowLayer(windows);
        // The background does not exist until the map sheet is in, so it and its animation layer
        // can be fetched only after this call. The popup host is already set by then.
        loadAllSheets();
        background = layer->getBackgroundLayer();
        ASSERT_NE(background, nullptr);
        animations = background->getAnimationLayer();
        ASSERT_NE(animations, nullptr);
        // Centres the view on the tile that most tests tap, so its touch falls inside the view.
        layer->goTo(kTile, false);
        // The view's first zoom has settled.
        engine::Clock::advance(1000);
    }

    // The touch on the screen over the map pixel of the tile.
    engine::Touch* touchOn(const WorldPoint& tile) { return touchOnPixel(MapViewArea::getViewPos(tile)); }
    // Turns a map pixel into a screen touch by applying the scroll view's zoom, then its offset,
    // then its place in the world. With zoom 0.5 and offset (-100, -200), pixel (1000, 2000)
    // becomes (400, 800) in the view's space. The touch is valid for the present zoom and offset,
    // so it has to be made again after the view moves.
    engine::Touch* touchOnPixel(const engine::Vec2& pixel) {
        engine::ZoomScrollView* view = background->getScrollView();
        // Without a scroll view there is no zoom or offset to apply, and the pixel is used as the
        // screen position.
        if (view == nullptr) return touches.at(pixel);
        const float zoom = view->getZoomScale();
        const engine::Vec2 offset = view->getContentOffset();
        return touches.at(view->convertToWorldSpaceAR(engine::Vec2(pixel.x * zoom + offset.x, pixel.y * zoom + offset.y)));
    }
    // A march sprite of the animation layer over the touch.
    engine::Sprite* marchSprite(engine::Touch* touch, int tag, int64_t queueId, const std::string& globalId) {
        // Builds a 40 by 40 sprite centred on the touch, so it reaches 20 units to each side. The
        // tag tells whose march it is, the data index carries the queue id and the name the global
        // id; the tap finds its march from these three.
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(40, 40));
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(touch->getLocation());
        sprite->setTag(tag);
        sprite->setDataIndex(queueId);
        sprite->setName(globalId);
        scene->addChild(sprite);
        // The tap looks for sprites in this table. Clearing the table therefore takes a sprite out
        // of play even though it is still a child of the scene.
        animations->getMarchSprites()["sprite-" + globalId] = sprite;
        return sprite;
    }
    static int lastSound() { return AudioController::getInstance()->getLastEffectId(); }

    const WorldPoint kTile{120, 340, 7};
    WorldMapLayer* layer = nullptr;
    Windows* windows = nullptr;
    WorldMapBackgroundLayer* background = nullptr;
    WorldMapAnimationLayer* animations = nullptr;
    stagefixture::Touches touches{scene_test::kViewHeight};
};

TEST_F(TapsTest, ATapIsStoppedByAPopupAZoomOrATileOutsideTheKingdoms) {
    struct Case {
        const char* what;
        bool popupTakes;
        bool zooming;
        bool outside;
        // This is what onClick returns, and it does not follow from whether the tile is posted: a
        // free tile is posted and still answers false, while a tile outside the kingdoms answers
        // true without a post.
        bool consumed;
        bool posted;
    };
    const Case cases[] = {
        {"an open popup takes it", true, false, false, true, false},
        {"during a zoom it does nothing", false, true, false, false, false},
        {"a tile outside every kingdom is swallowed", false, false, true, true, false},
        {"a free tile is posted", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made afresh for each case, so the counts below start at zero.
        Posts posts({UI_WORLD_TILE_CLICKED});
        windows->takesTaps = c.popupTakes;
        // Tells the background of a zoom directly, which is enough for it to count as zooming; the
        // scale itself stays as it was.
        if (c.zooming) background->scrollViewDidZoom(background->getScrollView());
        engine::Touch* touch = c.outside ? touchOnPixel(engine::Vec2(-5000, -5000)) : touchOn(kTile);
        EXPECT_EQ(layer->onClick(touch), c.consumed);
        ASSERT_EQ(posts.count(UI_WORLD_TILE_CLICKED), c.posted ? 1u : 0u);
        if (c.posted) {
            const ValueMap& payload = posts.posted[0].second;
            EXPECT_EQ(payload.at("x").asInt(), 120);
            EXPECT_EQ(payload.at("y").asInt(), 340);
            EXPECT_EQ(payload.at("server_id").asInt(), 7);
            EXPECT_EQ(lastSound(), WorldMapLayer::kTileClickSound);
        } else {
            // The rows that expect no post stand before the free tile, because its tap leaves
            // kTileClickSound as the last effect id. A stopped case placed after it could fail
            // here.
            EXPECT_NE(lastSound(), WorldMapLayer::kTileClickSound);
        }
        // The zoom counts as ongoing for 200 ms.
        engine::Clock::advance(1000);
    }
}

TEST_F(TapsTest, AMarchSpriteUnderTheTapOpensItsPopupBeforeTheTile) {
    GameUser::getInstance()->setId("me");
    // The two marches live in different stores: number 3 in the player's own queue and number 9,
    // of "u2", in the map's store.
    ValueMap own{{"id", 3}, {"uid", "me"}, {"status", 1}, {"march_type", 1}, {"endtime", static_cast<int64_t>(9e12)}};
    GameUser::getInstance()->addMarchQueue(own);
    ValueMap other{{"id", 9}, {"uid", "u2"}, {"status", 1}, {"march_type", 1}, {"endtime", static_cast<int64_t>(9e12)}};
    WorldDataManager::getInstance()->addMarchQueues({{"march_data", engine::ValueVector{Value(other)}}});
    // The map's store keys a march by its uid and id joined with an underscore, here "u2" and 9.
    // The sprite names in the table below rely on that form.
    ASSERT_NE(WorldDataManager::getInstance()->getMapMarchData("u2_9"), nullptr);
    struct Case {
        const char* what;
        int tag;
        int64_t queueId;
        const char* globalId;
        bool visible;
        bool consumed;
        // The id of the march whose popup is open, 0 for none.
        int shownId;
    };
    // With tag 0 the queue id is enough: 3 is found although "x_1" is unknown. When the queue id
    // is unknown, as 44 is, the global id "u2_9" leads to march 9. Tag 7 shows that the tag counts
    // too: queue id 3 exists, yet no popup opens.
    const Case cases[] = {
        {"the player's march by its queue id", 0, 3, "x_1", true, true, 3},
        {"the player's tag on a map march, by its global id", 0, 44, "u2_9", true, true, 9},
        {"a friend's march", 1, 9, "u2_9", true, true, 9},
        {"another's march nobody knows", 2, 5, "u5_5", true, false, 0},
        {"a sprite of another kind", 7, 3, "me_3", true, false, 0},
        {"a hidden sprite", 1, 9, "u2_9", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings the shown march id back to 0, so a case that opens nothing cannot pass or fail on
        // the popup of the case before it.
        windows->hideAllWindows();
        animations->getMarchSprites().clear();
        Posts posts({UI_WORLD_TILE_CLICKED});
        engine::Touch* touch = touchOn(kTile);
        marchSprite(touch, c.tag, c.queueId, c.globalId)->setVisible(c.visible);
        EXPECT_EQ(layer->onClick(touch), c.consumed);
        EXPECT_EQ(windows->getShownMarchId(), c.shownId);
        // A sprite that opens no popup does not swallow the tap, which goes on to the tile beneath
        // it.
        EXPECT_EQ(posts.count(UI_WORLD_TILE_CLICKED), c.consumed ? 0u : 1u);
    }
    // A sprite beside the tap is not hit.
    windows->hideAllWindows();
    animations->getMarchSprites().clear();
    engine::Touch* touch = touchOn(kTile);
    // The sprite's half width is 20, so a shift of 21 puts the touch one unit outside its edge.
    // Queue id 3 is a known march, so a hit would open its popup.
    marchSprite(touch, 0, 3, "me_3")->setPosition(engine::Vec2(touch->getLocation().x + 21, touch->getLocation().y));
    EXPECT_FALSE(layer->onClick(touch));
    EXPECT_EQ(windows->getShownMarchId(), 0);
}

// The ring of map areas answers the tile click with "ui_world_show_tile_window";
// the map hands the tile and its record (none while not loaded) to the popup
// host.
TEST_F(TapsTest, ATileTapEndsInThePopupHostsInitWindow) {
    // The tap answers false although it leads to a popup. The whole chain runs inside the post, so
    // the host's record can be read straight after the call.
    EXPECT_FALSE(layer->onClick(touchOn(kTile)));
    ASSERT_EQ(windows->asked.size(), 1u);
    EXPECT_EQ(windows->asked[0].first, nullptr);
    EXPECT_EQ(windows->asked[0].second.x, 120);
    EXPECT_EQ(windows->asked[0].second.y, 340);
    EXPECT_EQ(windows->asked[0].second.z, 7);

    const ValueMap tile{{"x", 120}, {"y", 340}, {"server_id", 7}, {"type", 1}};
    // Once the store holds the tile, the same tap must hand over its record instead of null.
    WorldDataManager::getInstance()->addTileDatas({{"map_data", engine::ValueVector{Value(tile)}}});
    EXPECT_FALSE(layer->onClick(touchOn(kTile)));
    ASSERT_EQ(windows->asked.size(), 2u);
    ASSERT_NE(windows->asked[1].first, nullptr);
    EXPECT_EQ(windows->asked[1].first->getId(), TileData::generateId(kTile));
}

TEST_F(TapsTest, AShowTileWindowWithoutItsKeysOrHostIsDropped) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UI_WORLD_SHOW_TILE_WINDOW, nullptr);
    // Each round leaves out one of the three keys, since any one of them missing is enough to drop
    // the request.
    for (const char* missing : {"x", "y", "server_id"}) {
        ValueMap payload{{"x", 1}, {"y", 3}, {"server_id", 7}};
        payload.erase(missing);
        centre.postNotification(UI_WORLD_SHOW_TILE_WINDOW, &payload);
    }
    EXPECT_TRUE(windows->asked.empty());
    ValueMap payload{{"x", 1}, {"y", 3}, {"server_id", 7}};
    layer->setWindowLayer(nullptr);
    centre.postNotification(UI_WORLD_SHOW_TILE_WINDOW, &payload);
    // A tap on a tile must also get through without a host, as its post comes back as a request
    // for a window.
    EXPECT_FALSE(layer->onClick(touchOn(kTile)));
    layer->setWindowLayer(windows);
    // Checked after the host is back: requests made without one are dropped, not kept for later.
    // The same payload then works, so it was the missing host that stopped it.
    EXPECT_TRUE(windows->asked.empty());
    centre.postNotification(UI_WORLD_SHOW_TILE_WINDOW, &payload);
    EXPECT_EQ(windows->asked.size(), 1u);
}

TEST_F(TapsTest, HidingClosesThePopupsAndShowingBringsTheMapBack) {
    GameUser::getInstance()->setId("me");
    GameUser::getInstance()->addMarchQueue(
        {{"id", 3}, {"uid", "me"}, {"status", 1}, {"march_type", 1}, {"endtime", static_cast<int64_t>(9e12)}});
    // The popup opens because march 3 is in the player's queue; without it the check for 0 after
    // onHide would prove nothing.
    ASSERT_TRUE(windows->showMarchWindow(3));
    layer->onHide();
    EXPECT_FALSE(background->isVisible());
    EXPECT_FALSE(windows->isVisible());
    EXPECT_EQ(windows->getShownMarchId(), 0);
    layer->onShow();
    EXPECT_TRUE(background->isVisible());
    EXPECT_TRUE(windows->isVisible());
}

TEST_F(TapsTest, TheForwardsReachTheBackground) {
    // SetUp has already centred the view on the home tile (120, 340), so the map must first move
    // away for goToHome to have something to do.
    layer->goTo(WorldPoint{200, 400, 7}, true);
    EXPECT_FALSE(layer->isHomeShowing());
    EXPECT_EQ(static_cast<int>(layer->getScreenCenterCoordinate().x), 200);
    EXPECT_EQ(static_cast<int>(layer->getScreenCenterCoordinate().y), 400);
    layer->goToHome(false);
    EXPECT_TRUE(layer->isHomeShowing());
    EXPECT_EQ(static_cast<int>(layer->getScreenCenterCoordinate().x), 120);
    EXPECT_EQ(static_cast<int>(layer->getScreenCenterCoordinate().y), 340);
}

// Without a background every forward answers nothing.
TEST_F(WorldMapStage, WithoutABackgroundTheForwardsAnswerNothing) {
    // The sheets are not loaded here, so the layer has no background, and the calls below must
    // come through without one.
    WorldMapLayer* layer = map();
    layer->goToHome(true);
    layer->showAllScreen();
    layer->showNormalScreen();
    EXPECT_FALSE(layer->isHomeShowing());
    EXPECT_EQ(layer->getScreenCenterCoordinate().x, 0);
    EXPECT_EQ(layer->getScreenCenterCoordinate().z, 0);
    EXPECT_EQ(layer->getScreenCenterPos(), engine::Vec2());
    stagefixture::Touches touches(scene_test::kViewHeight);
    EXPECT_FALSE(layer->onClick(touches.at(engine::Vec2(320, 568))));
}

}  // namespace
}  // namespace world_map_test

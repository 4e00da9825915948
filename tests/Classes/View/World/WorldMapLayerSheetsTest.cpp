// The world map's sheets and its ready step: the loaders it makes, the
// background layer the map sheet brings, the go-to and city move that wait
// for every sheet, the animation sheets counted once, and the frame
// animations built from the frames the sheets hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/FrameAnimation.h"
#include "2d/FrameAnimationCache.h"
#include "2d/SpriteFrameCache.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "WorldMapStage.h"

namespace world_map_test {
namespace {

void expectTile(const WorldPoint& actual, float x, float y, float z) {
    EXPECT_EQ(static_cast<int>(actual.x), static_cast<int>(x));
    EXPECT_EQ(static_cast<int>(actual.y), static_cast<int>(y));
    EXPECT_EQ(static_cast<int>(actual.z), static_cast<int>(z));
}

using SheetsTest = WorldMapStage;

TEST_F(SheetsTest, TheLoadersAskForTheMapTheContentAndEveryAnimationSheet) {
    WorldMapLayer* layer = map();
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> loaded;
    for (const auto& loader : layer->getResourceLoaders()) loaded.push_back(loader->getImageFile() + " " + loader->getSheetFile());
    EXPECT_EQ(loaded, (std::vector<std::string>{"plist/world-0.pvr.ccz plist/world-0.plist",
                                                "plist/world-data-0.pvr.ccz plist/world-data-0.plist",
                                                "plist/world-animation-0.pvr.ccz plist/world-animation-0.plist",
                                                "plist/world-animation-1.pvr.ccz plist/world-animation-1.plist"}));
    EXPECT_EQ(layer->getBackgroundLayer(), nullptr);

    loadAllSheets();
    WorldMapBackgroundLayer* background = layer->getBackgroundLayer();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), layer);
    EXPECT_EQ(background->getLocalZOrder(), 1);
    EXPECT_EQ(background->getTouchChainPriority(), 1);
    EXPECT_TRUE(background->isTouchChainEnabled());
    EXPECT_EQ(background->getContentSize().width, layer->getContentSize().width);
    // Every sheet in: a go-to lands at once.
    layer->goTo(WorldPoint{30, 40, 7}, false);
    EXPECT_FALSE(layer->hasPendingGoTo());
    EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("city_1.png"), nullptr);
}

// Sheets in every order: the background exists from the map sheet on, the
// go-to waits for the last sheet, a second early go-to replaces the first.
TEST_F(SheetsTest, AnEarlyGoToLandsOnceEverySheetIsInWhateverTheirOrder) {
    struct Case {
        const char* what;
        std::vector<char> order;  // m map, d content, a animation
    };
    const Case cases[] = {
        {"map first", {'m', 'd', 'a', 'a'}},
        {"map last", {'a', 'd', 'a', 'm'}},
        {"map between the animations", {'a', 'm', 'a', 'd'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldMapLayer* layer = WorldMapLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        layer->goTo(WorldPoint{10, 20, 7}, true);
        layer->goTo(WorldPoint{30, 40, 7}, false);
        ASSERT_TRUE(layer->hasPendingGoTo());
        const std::size_t before = mapRequests();
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            const bool last = i + 1 == c.order.size();
            switch (c.order[i]) {
                case 'm': layer->loadingMapResourceFinished(nullptr); break;
                case 'd': layer->loadingDataResourceFinished(nullptr); break;
                default: layer->loadingAnimationResourceFinished(nullptr); break;
            }
            if (!last) {
                EXPECT_TRUE(layer->hasPendingGoTo()) << i;
                EXPECT_EQ(mapRequests(), before) << i;
            }
        }
        ASSERT_NE(layer->getBackgroundLayer(), nullptr);
        EXPECT_FALSE(layer->hasPendingGoTo());
        expectTile(layer->getScreenCenterCoordinate(), 30, 40, 7);
        expectTile(layer->getTarget(), 30, 40, 7);
        // The ring around the tile is asked for once.
        EXPECT_EQ(mapRequests(), before + 1);
        layer->removeFromParent();
    }
}

TEST_F(SheetsTest, AGoToBeatsAWaitingCityMoveWhichKeepsWaiting) {
    WorldMapLayer* layer = map();
    layer->showMoveCity(WorldPoint{1, 3, 7}, WorldPoint{50, 60, 7});
    layer->goTo(WorldPoint{120, 340, 7}, false);
    loadAllSheets();
    ASSERT_NE(layer->getBackgroundLayer(), nullptr);
    expectTile(layer->getScreenCenterCoordinate(), 120, 340, 7);
    expectTile(layer->getPendingMoveCityFrom(), 1, 3, 7);
    expectTile(layer->getPendingMoveCityTo(), 50, 60, 7);
}

TEST_F(SheetsTest, AnEarlyCityMoveIsShownOnceTheMapIsReady) {
    WorldMapLayer* layer = map();
    layer->showMoveCity(WorldPoint{1, 3, 7}, WorldPoint{50, 60, 7});
    EXPECT_EQ(layer->getBackgroundLayer(), nullptr);
    loadAllSheets();
    ASSERT_NE(layer->getBackgroundLayer(), nullptr);
    expectTile(layer->getScreenCenterCoordinate(), 50, 60, 7);
    expectTile(layer->getPendingMoveCityFrom(), 0, 0, 0);
    expectTile(layer->getPendingMoveCityTo(), 0, 0, 0);
    // Once ready, a move goes straight to the map.
    layer->showMoveCity(WorldPoint{50, 60, 7}, WorldPoint{70, 80, 7});
    expectTile(layer->getScreenCenterCoordinate(), 70, 80, 7);
    expectTile(layer->getPendingMoveCityTo(), 0, 0, 0);
}

TEST_F(SheetsTest, TheFrameAnimationsHoldTheFramesTheSheetsHave) {
    map();
    loadAllSheets();
    struct Case {
        const char* name;
        std::vector<std::string> frames;
        float delay;
    };
    const Case cases[] = {
        {"world_fire", numberedFrames("world_fire_%03d.png", 0, 3), 0.09259259f},
        {"world_smoke", {"world_smoke_005.png"}, 0.09259259f},
        {"world_city_move", numberedFrames("qiancheng_%03d.png", 1, 14), 0.07857143f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FrameAnimation* animation = engine::FrameAnimationCache::getInstance().getAnimation(c.name);
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->getFrameCount(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(animation->getFrames().at(i),
                      engine::SpriteFrameCache::getInstance().getSpriteFrameByName(c.frames[i]))
                << i;
        }
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.delay);
        EXPECT_TRUE(animation->getRestoreOriginalFrame());
    }
}

// The count stops at the first missing number; once found it is kept for the
// process (an engine reset starts it afresh), and a count of 0 is looked for again.
TEST_F(SheetsTest, TheAnimationSheetsAreCountedUpToTheFirstGapAndKeptOnceFound) {
    const auto present = [this](const std::vector<int>& numbers) {
        for (int i = 0; i < 12; ++i) {
            engine::FileUtils::getInstance().removeFile(folder + "plist/world-animation-" + std::to_string(i) + ".plist");
        }
        for (int i : numbers) writeSheet(folder, "world-animation-" + std::to_string(i), {"f.png"});
    };
    present({});
    EXPECT_EQ(WorldMapLayer::getAnimationCount(), 0);
    present({0, 1, 3});
    EXPECT_EQ(WorldMapLayer::getAnimationCount(), 2);
    present({});
    EXPECT_EQ(WorldMapLayer::getAnimationCount(), 2);
}

TEST_F(SheetsTest, TheAnimationSheetsAreCountedUpToTenAtMost) {
    for (int i = 0; i < 12; ++i) writeSheet(folder, "world-animation-" + std::to_string(i), {"f.png"});
    EXPECT_EQ(WorldMapLayer::getAnimationCount(), 10);
}

class NoAnimationSheetTest : public WorldMapStage {
protected:
    void writeSheets() override {
        writeSheet(folder, "world-0", {"map_plain_01.png"});
        writeSheet(folder, "world-data-0", {"city_1.png"});
    }
};

TEST_F(NoAnimationSheetTest, TheMapIsReadyAfterTheMapAndContentSheetsWithoutAnimations) {
    WorldMapLayer* layer = map();
    EXPECT_EQ(layer->getResourceLoaders().size(), 2u);
    layer->goTo(WorldPoint{64, 128, 7}, false);
    loadAllSheets();
    ASSERT_NE(layer->getBackgroundLayer(), nullptr);
    EXPECT_FALSE(layer->hasPendingGoTo());
    expectTile(layer->getScreenCenterCoordinate(), 64, 128, 7);
    EXPECT_FALSE(layer->isAnimationInited());
    for (const char* name : {"world_fire", "world_smoke", "world_city_move"}) {
        EXPECT_EQ(engine::FrameAnimationCache::getInstance().getAnimation(name), nullptr) << name;
    }
}

// A loader whose layer is gone never calls back; loads still running end
// with the layer.
TEST_F(SheetsTest, TheLayersLoadersGoWithIt) {
    ASSERT_NE(WorldMapLayer::create(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().getPendingAsyncCount(), 4u);
    // The frame's end drains the pool: nothing else holds the layer.
    step();
    EXPECT_EQ(engine::TextureCache::getInstance().getPendingAsyncCount(), 0u);
}

}  // namespace
}  // namespace world_map_test

#pragma once
// The ring of map areas on the whole road: a started world manager, the
// game's own layouts and map sheet, and the ring on the background layer's
// terrain and dark batch nodes in a container the test keeps. No scene runs,
// so a test plays the ring's frames itself.

#include <gtest/gtest.h>

#include "2d/Node.h"
#include "2d/SpriteBatch.h"
#include "2d/SpriteFrameCache.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/World/Background/WorldMapCarmackLayer.h"

#include "RoadStage.h"

namespace road {

class RingRoadStage : public RoadStage {
protected:
    // Called by the test's SetUp with its own road account.
    void startRing(const char* account) {
        startAccount(account);
        WorldDataManager::getInstance()->resetAllData();
        world = WorldManager::getInstance();
        ASSERT_NE(world, nullptr);
        world->start();
        useShippedLayouts();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-0.plist",
                                                                          "plist/world-0.pvr.ccz");
        container = engine::Node::create();
        container->retain();
        terrain = engine::SpriteBatch::create("plist/world-0.pvr.ccz");
        dark = engine::SpriteBatch::create("plist/world-0.pvr.ccz");
        ASSERT_NE(terrain, nullptr);
        container->addChild(terrain);
        container->addChild(dark);
        ring = WorldMapCarmackLayer::create();
        ASSERT_NE(ring, nullptr);
        container->addChild(ring);
        ring->setSpriteBatchNode(terrain);
        ring->setDarkBatchNode(dark);
    }
    void TearDown() override {
        if (container != nullptr) container->release();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
    }

    WorldManager* world = nullptr;
    engine::Node* container = nullptr;
    engine::SpriteBatch* terrain = nullptr;
    engine::SpriteBatch* dark = nullptr;
    WorldMapCarmackLayer* ring = nullptr;
};

}  // namespace road

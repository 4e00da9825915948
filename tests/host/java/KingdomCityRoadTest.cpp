// The kingdom city on the whole road: when the city's area enters the ring,
// the kingdom's information goes out as "gki" for the screen centre's kingdom,
// the scripted server's "pkwi" answer fills the world store, and the next
// tenth-frame refresh of the ring shows the peace shield, the war state and
// the king with his alliance over the city.
#include <gtest/gtest.h>

#include <string>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "2d/SpriteBatch.h"
#include "2d/SpriteFrameCache.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

class KingdomCityRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-kingdom-city-1");
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        WorldManager::getInstance()->start();
        useShippedLayouts();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-0.plist",
                                                                          "plist/world-0.pvr.ccz");
        // The background layer's container, kept by the test: no scene runs.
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
        LanguageConfig::getInstance()->clearStringMap();
        RoadTest::TearDown();
    }

    // The server ids of the "gki" requests the server received.
    std::vector<int> askedKingdoms() const {
        std::vector<int> ids;
        for (const engine::ValueMap& params : received("gki")) ids.push_back(params.at("server_id").asInt());
        return ids;
    }
    std::string textOf(const char* name) const {
        auto* text = dynamic_cast<engine::Text*>(engine::seekWidgetByName(ring->getKingdomCityWidget(), name));
        return text != nullptr && text->isVisible() ? text->getString() : "<hidden>";
    }

    engine::Node* container = nullptr;
    engine::SpriteBatch* terrain = nullptr;
    engine::SpriteBatch* dark = nullptr;
    WorldMapCarmackLayer* ring = nullptr;
};

TEST_F(KingdomCityRoadTest, TheCityAsksForItsKingdomAndShowsTheAnswerAtTheNextRefresh) {
    ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("kingdom_city/city.json"))));
    ASSERT_EQ(GameUser::getInstance()->getWorldServerId(), 3);

    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{256, 512, 3}, false));
    ASSERT_TRUE(pumpUntil([&] { return WorldDataManager::getInstance()->getKingdomWarData(3) != nullptr; }))
        << HostControl::posted();
    EXPECT_EQ(askedKingdoms().front(), 3);
    ASSERT_TRUE(pumpUntil([&] { return ring->getKingdomCitySprite() != nullptr; })) << HostControl::posted();
    // No scene runs: the test plays the ring's frames.
    for (int frame = 0; frame < 10; ++frame) ring->update(0.02f);
    ASSERT_NE(ring->getKingdomCityShield(), nullptr);
    EXPECT_EQ(textOf("Label_name"), "(KS)Queen");
    EXPECT_EQ(textOf("Label_font").rfind("Kingdom war: ", 0), 0u) << textOf("Label_font");
}

}  // namespace

// The kingdom city on the whole road: when the city of an opened kingdom
// enters the ring, its information goes out as "gki" for that kingdom,
// the scripted server's "pkwi" answer fills the world store, and the next
// tenth-frame refresh of the ring shows the peace shield, the war state and
// the king with his alliance over the city.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "Config/LanguageConfig.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RingRoadStage.h"

namespace {

class KingdomCityRoadTest : public road::RingRoadStage {
protected:
    void SetUp() override {
        startRing("road-kingdom-city-1");
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
    }
    void TearDown() override {
        LanguageConfig::getInstance()->clearStringMap();
        RingRoadStage::TearDown();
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
};

TEST_F(KingdomCityRoadTest, TheCityAsksForItsKingdomAndShowsTheAnswerAtTheNextRefresh) {
    ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("kingdom_city/city.json"))));
    ASSERT_EQ(GameUser::getInstance()->getWorldServerId(), 3);

    // An opened kingdom beside the own one, whose information only the ring asks for.
    world->doGetServerList();
    ASSERT_TRUE(pumpUntil([] { return WorldCrossServerController::getInstance()->isServerOpened(5); }))
        << HostControl::posted();
    ASSERT_TRUE(ring->screenCenterMoveTo(WorldPoint{256, 512, 5}, false));
    ASSERT_TRUE(pumpUntil([&] { return WorldDataManager::getInstance()->getKingdomWarData(5) != nullptr; }))
        << HostControl::posted();
    const std::vector<int> asked = askedKingdoms();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 5), 1);
    ASSERT_TRUE(pumpUntil([&] { return ring->getKingdomCitySprite() != nullptr; })) << HostControl::posted();
    EXPECT_EQ(ring->getKingdomCitySprite()->getTag(), 5);
    // No scene runs: the test plays the ring's frames.
    for (int frame = 0; frame < 10; ++frame) ring->update(0.02f);
    ASSERT_NE(ring->getKingdomCityShield(), nullptr);
    EXPECT_EQ(textOf("Label_name"), "(KS)Queen");
    EXPECT_EQ(textOf("Label_font").rfind("Kingdom war: ", 0), 0u) << textOf("Label_font");
}

}  // namespace

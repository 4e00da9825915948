// The background layer over the real ring of map areas and the recorded
// game server: the spinner while the ring waits for map data, and the home
// tile asked for anew when the stronghold changes.
#include <gtest/gtest.h>

#include <string>

#include "Data/Building/BuildingDataManager.h"
#include "Data/Village.h"
#include "RingStage.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "core/Clock.h"

namespace ring_test {
namespace {

class BackgroundRingTest : public RingStage {
protected:
    void SetUp() override {
        RingStage::SetUp();
        background = WorldMapBackgroundLayer::create();
        ASSERT_NE(background, nullptr);
        scene->addChild(background);
    }
    void TearDown() override {
        BuildingDataManager::getInstance()->resetAllData();
        RingStage::TearDown();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::advance(17);
            step(1.0f / 60);
        }
    }
    int sentCount(const std::string& command) const {
        int n = 0;
        for (const SFSExtensionRequest& request : transport.sent()) n += request.getCommand() == command ? 1 : 0;
        return n;
    }

    WorldMapBackgroundLayer* background = nullptr;
};

TEST_F(BackgroundRingTest, ARingWhoseAnswerNeverComesLetsTheSpinnerGoWhenTheRequestLapses) {
    background->goTo(own(100, 200), false, true);
    ASSERT_NE(background->getCarmackLayer(), nullptr);
    frames(10);
    EXPECT_EQ(background->getRequestingSprite(), nullptr) << "the first build asks for nothing";

    // Into the next area: the ring asks for it and waits; no answer comes.
    engine::Clock::advance(100);
    background->goTo(own(100 + 16, 200), false, false);
    ASSERT_TRUE(background->getCarmackLayer()->isRequesting());
    frames(1);
    engine::Sprite* spinner = background->getRequestingSprite();
    ASSERT_NE(spinner, nullptr);
    // Still waiting a moment before the request's lifetime ends.
    engine::Clock::advance(9500);
    frames(10);
    EXPECT_EQ(background->getRequestingSprite(), spinner);
    // Past it the wait lapses and the next free fifth frame ends the spinner.
    engine::Clock::advance(1000);
    frames(10);
    EXPECT_FALSE(background->getCarmackLayer()->isRequesting());
    EXPECT_EQ(background->getRequestingSprite(), nullptr);
}

TEST_F(BackgroundRingTest, AnUpgradedStrongholdAsksForTheHomeTileAgain) {
    GameUser::getInstance()->getVillage()->fromValueMap({{"x", engine::Value(120)}, {"y", engine::Value(340)}});
    BuildingDataManager::getInstance()->addBuildings(engine::ValueVector{
        engine::Value(engine::ValueMap{{"id", 1}, {"uid", "u"}, {"itemid", 100000}, {"level", 5}, {"pos", 1}}),
        engine::Value(engine::ValueMap{{"id", 2}, {"uid", "u"}, {"itemid", 100400}, {"level", 3}, {"pos", 2}}),
    });
    struct Case {
        const char* name;
        engine::ValueMap payload;
        int requests;
    };
    const Case cases[] = {
        {"the stronghold", {{"building", engine::Value(engine::ValueMap{{"id", 1}})}}, 1},
        {"another building", {{"building", engine::Value(engine::ValueMap{{"id", 2}})}}, 0},
        {"no such building", {{"building", engine::Value(engine::ValueMap{{"id", 99}})}}, 0},
        {"no id", {{"building", engine::Value(engine::ValueMap{{"level", 5}})}}, 0},
        {"not a map", {{"building", engine::Value(1)}}, 0},
        {"no building", {}, 0},
    };
    for (const Case& c : cases) {
        const int before = sentCount("nlbp");
        engine::ValueMap payload = c.payload;
        engine::NotificationCenter::getInstance().postNotification("building_updated", &payload);
        EXPECT_EQ(sentCount("nlbp") - before, c.requests) << c.name;
    }
    const int before = sentCount("nlbp");
    engine::NotificationCenter::getInstance().postNotification("building_updated");
    EXPECT_EQ(sentCount("nlbp"), before);
}

}  // namespace
}  // namespace ring_test

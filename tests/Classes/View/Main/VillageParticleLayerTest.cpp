// The city's weather against the stepped clock: the roll, the rain's fade a
// minute after it, the next roll five minutes after it, the early roll of a
// retry or reconnect, and the switch that turns it all off. The dice are
// the engine's, given known draws, so each roll is known before it comes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Data/GlobalData.h"
#include "StageFixture.h"
#include "View/Main/VillageParticleLayer.h"
#include "2d/ParticleSystem.h"
#include "core/NotificationCenter.h"
#include "core/Random.h"
#include "platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// Half a second is exact in binary, so the steps add up without drift and a check can sit half a
// second before or after a deadline.
constexpr float kFrame = 0.5f;

// Each test gets a settings folder of its own, searched ahead of the resources, and starts with
// the weather on and the shipped assets. A test that wants other settings calls useWeather() again
// before makeLayer().
class VillageWeatherTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The process id and the test's name keep tests running side by side from writing the same
        // settings file.
        settings_ = fs::temp_directory_path() /
                    ("weather-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(settings_ / "config");
        useWeather(true, shippedAssets());
    }
    void TearDown() override {
        // The loaded settings came from the folder deleted below, so they are dropped with it and
        // cannot reach the next test.
        GlobalData::purge();
        std::error_code ignored;
        fs::remove_all(settings_, ignored);
    }

    static std::string shippedAssets() { return std::string(KC_TEST_FIXTURES) + "/../../../assets"; }

    void useWeather(bool on, const std::string& resources) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anything can read the file.
        std::ofstream(settings_ / "config" / "global_data.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << "<key>city_weather</key><string>" << (on ? "1" : "0") << "</string></dict></plist>";
        // The order matters: the settings folder comes first, so its config file is found ahead of
        // one at the same path in the resources.
        engine::FileUtils::getInstance().setSearchPaths({settings_.string() + "/", resources});
        GlobalData::purge();
    }

    // The engine's dice give these rolls first (true: rain), then clear skies.
    VillageParticleLayer* makeLayer(const std::vector<bool>& rains) {
        // The count is shared because the source outlives this call and may be copied. Copies that
        // each had a count of their own could give the same roll twice.
        auto next = std::make_shared<std::size_t>(0);
        engine::Random::useSource([rains, next] {
            // Each draw from the source uses up one entry, whoever asks for it. Past the end of
            // the list the index stays put and the answer is clear. With {false, true} the draws
            // are 0.1, 0.9, then 0.1 from there on.
            const bool rain = *next < rains.size() && rains[(*next)++];
            return rain ? 0.9 : 0.1;
        });
        // The dice are loaded before this because the first roll is over by the time makeLayer()
        // returns: the tests count rain without a step in between.
        VillageParticleLayer* layer = VillageParticleLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr) scene->addChild(layer, VillageParticleLayer::kTag, VillageParticleLayer::kTag);
        return layer;
    }

    // Steps until the clock has moved the seconds on.
    static void wait(float seconds) { step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }

    // Names the children in the order the layer holds them. A child that is no particle system is
    // listed as "<other>" instead of being skipped, so a stray node fails the comparison.
    static std::vector<std::string> files(const VillageParticleLayer* layer) {
        std::vector<std::string> names;
        for (engine::Node* child : layer->getChildren()) {
            auto* rain = dynamic_cast<engine::ParticleSystem*>(child);
            names.push_back(rain != nullptr ? rain->getFileName() : "<other>");
        }
        return names;
    }
    static const std::vector<std::string>& allRain() {
        static const std::vector<std::string> names = {"ui/new/rain1.plist", "ui/new/rain2.plist",
                                                       "ui/new/rain3.plist"};
        return names;
    }

    fs::path settings_;
};

TEST_F(VillageWeatherTest, ADrawOf49IsClearAndOf50Rain) {
    EXPECT_FALSE(VillageParticleLayer::isRainDraw(0));
    EXPECT_FALSE(VillageParticleLayer::isRainDraw(49));
    EXPECT_TRUE(VillageParticleLayer::isRainDraw(50));
    EXPECT_TRUE(VillageParticleLayer::isRainDraw(100));
    // The draws cover 0..100 and nothing beyond, each as likely.
    const double edges[] = {0.0, 0.49, 0.495, 0.999999};
    int low = 100;
    int high = 0;
    for (double edge : edges) {
        engine::Random::useSource([edge] { return edge; });
        const int draw = VillageParticleLayer::drawWeather();
        low = std::min(low, draw);
        high = std::max(high, draw);
    }
    // The two values straddle a border between 101 equal parts: 0.495 x 101 = 49.995 gives 49, and
    // 0.496 x 101 = 50.096 gives 50, the first draw that means rain.
    engine::Random::useSource([] { return 0.495; });
    EXPECT_EQ(VillageParticleLayer::drawWeather(), 49);
    engine::Random::useSource([] { return 0.496; });
    EXPECT_EQ(VillageParticleLayer::drawWeather(), 50);
    // The highest edge gives it: 0.999999 x 101 is just under 101, so the top draw is 100 and not
    // 101.
    EXPECT_EQ(high, 100);
}

TEST_F(VillageWeatherTest, RainFallsFromTheTopMiddleFadesAfterAMinuteAndTheNextRollComesAtFiveMinutes) {
    VillageParticleLayer* layer = makeLayer({true, true});
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->onClick(nullptr));
    ASSERT_EQ(files(layer), allRain());
    const engine::Size visible = layer->getContentSize();
    for (engine::Node* rain : layer->getChildren()) {
        EXPECT_EQ(rain->getPosition().x, visible.width * 0.5f);
        EXPECT_EQ(rain->getPosition().y, visible.height);
        EXPECT_EQ(rain->getAnchorPoint().x, 0.5f);
        EXPECT_EQ(rain->getAnchorPoint().y, 0.5f);
        EXPECT_TRUE(rain->isCascadeOpacityEnabled());
    }
    // The clock stands at 59.5 s, one step short of the fade, so the rain must still be whole.
    wait(59.5f);
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_EQ(layer->getChildren().front()->getOpacity(), 255);
    // Between 60 and 63 s the rain fades out and is gone.
    wait(1.5f);
    // At 61 s the fade is under way: the nodes are still there, only fainter.
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_LT(layer->getChildren().front()->getOpacity(), 255);
    wait(2.5f);
    // At 63.5 s the nodes themselves are gone, not merely transparent.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The second roll, at 300 s, brings rain again.
    wait(236.0f);
    // At 299.5 s, one step before the second roll; the wait below ends at 300.5 s, just past it.
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    wait(1.0f);
    EXPECT_EQ(files(layer), allRain());
    EXPECT_TRUE(layer->isScheduled(VillageParticleLayer::kShowKey)) << "the next roll waits again";
}

// The second roll comes while the first rain is still up. Three files, not six, show that the old
// rain is replaced or kept, but not added to.
TEST_F(VillageWeatherTest, TwoRainsInARowNeverStack) {
    VillageParticleLayer* layer = makeLayer({true, true});
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    // No step follows, so the roll has to happen within the post itself.
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RETRY);
    EXPECT_EQ(files(layer), allRain());
}

TEST_F(VillageWeatherTest, AReconnectRollsAtOnceAndMovesBothTimers) {
    // Clear at 0 s; the reconnect at 100 s brings rain, and so would any
    // later roll.
    VillageParticleLayer* layer = makeLayer({false, true, true});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    wait(100.0f);
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RECONNECT);
    ASSERT_EQ(files(layer), allRain());
    // The clock is at 159.5 s, 59.5 s after the reconnect. A removal still counted from the
    // layer's start would not fit the fade expected from 160 s.
    wait(59.5f);
    EXPECT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_EQ(layer->getChildren().front()->getOpacity(), 255);
    wait(4.0f);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "faded from 160 s";
    // This ends at 300.5 s. The third roll is loaded as rain, so a show timer left over from the
    // start would be seen here.
    wait(137.0f);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "no roll at 300 s";
    // The clock reaches 399.5 s, one step before 300 s have passed since the reconnect.
    wait(99.0f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    wait(1.0f);
    EXPECT_EQ(files(layer), allRain()) << "the next roll comes at 400 s";
}

TEST_F(VillageWeatherTest, WithTheWeatherOffNoRainEverShows) {
    useWeather(false, shippedAssets());
    // Every loaded roll is rain, so a single roll taken in spite of the switch would show.
    VillageParticleLayer* layer = makeLayer({true, true, true});
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isScheduled(VillageParticleLayer::kRemoveKey));
    EXPECT_FALSE(layer->isScheduled(VillageParticleLayer::kShowKey));
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RETRY);
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RECONNECT);
    // 400 s runs past both the 60 s and the 300 s marks, so a timer started by either notice would
    // have fired.
    wait(400.0f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_FALSE(layer->isScheduled(VillageParticleLayer::kShowKey));
}

TEST_F(VillageWeatherTest, ARainFileThatCannotBeReadIsLeftOut) {
    // The fixture folder takes the place of the shipped assets instead of joining them; otherwise
    // rain2 would be found there. The other two files must still load, in their order.
    useWeather(true, std::string(KC_TEST_FIXTURES) + "/weather_partial/");
    VillageParticleLayer* layer = makeLayer({true});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(files(layer), (std::vector<std::string>{"ui/new/rain1.plist", "ui/new/rain3.plist"}));
}

TEST_F(VillageWeatherTest, AGoneLayerHearsNoMoreRetries) {
    VillageParticleLayer* layer = makeLayer({true});
    ASSERT_NE(layer, nullptr);
    scene->removeChild(layer);
    // The layer's pointer must not be used from here on, since the scene may have held its last
    // reference.
    step(kFrame);
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RETRY);
    engine::NotificationCenter::getInstance().postNotification(APP_DID_AUTO_RECONNECT);
    // Nothing is checked at the end: the test passes if neither the notices nor 400 s of timers
    // reach the removed layer and bring the process down.
    wait(400.0f);
}

}  // namespace

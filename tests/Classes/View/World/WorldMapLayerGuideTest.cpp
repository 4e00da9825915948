// The world map's idle guide (its switch, its threshold and what counts as
// the player being active) and the world map tutorial popup.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Data/LocalDataManager.h"
#include "View/MainScene.h"
#include "View/Window/TutorialWindowWidget.h"
#include "WorldMapStage.h"
#include "core/Clock.h"

namespace world_map_test {
namespace {

using engine::Value;
using engine::ValueMap;

// Drives the world map layer's idle guide with a clock moved by hand and counts the kIdleGuideIdle
// posts that come out. GuideTest's idleFor moves the time and then calls updateIdleGuide itself,
// so a test decides to the millisecond when the guide looks at the clock. The off tests share one
// check, expectOff, and differ in the configuration they feed the stage by overriding globalKeys
// or databaseXml. The popup test steps frames instead and counts the tutorial widgets found under
// the scene.
class GuideTest : public WorldMapStage {
protected:
    void SetUp() override {
        WorldMapStage::SetUp();
        layer = map();
        ASSERT_NE(layer, nullptr);
    }
    // Moves the clock on and runs the guide once.
    void idleFor(int64_t ms) {
        engine::Clock::advance(ms);
        layer->updateIdleGuide(0);
    }

    WorldMapLayer* layer = nullptr;
    Posts posts{{WorldMapLayer::kIdleGuideIdle}};
};

// The threshold is strict: at exactly kIdleSeconds * 1000 ms nothing is posted, and one
// millisecond more brings the post.
TEST_F(GuideTest, TheGuideFiresOnlyAfterMoreThanItsSecondsAndThenCountsAgain) {
    ASSERT_EQ(layer->getIdleGuideSeconds(), kIdleSeconds);
    idleFor(kIdleSeconds * 1000);
    EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), 0u);
    idleFor(1);
    ASSERT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), 1u);
    EXPECT_EQ(posts.posted[0].second.at("type").asInt(), 1);
    // The count starts again from the post.
    idleFor(kIdleSeconds * 1000);
    EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), 1u);
    idleFor(1);
    EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), 2u);
}

TEST_F(GuideTest, ATimeOfDaySetBackOrForwardNeitherSilencesTheGuideNorFiresItEarly) {
    // One hour back, then one day forward. A guide that measured by the time of day would stay
    // silent for an extra hour in the first round and fire at once in the second.
    for (const int64_t shift : {-3600 * 1000LL, 86400 * 1000LL}) {
        SCOPED_TRACE(shift);
        // The recorder is not cleared between the rounds, so each round compares with its own
        // starting count.
        const std::size_t before = posts.count(WorldMapLayer::kIdleGuideIdle);
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        idleFor(kIdleSeconds * 1000);
        EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), before);
        idleFor(1);
        EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), before + 1);
    }
}

TEST_F(GuideTest, ThePlayerCountsAsActiveWhileTouchingTheWorldMapOrBusyElsewhere) {
    scene->switchToWorldMode();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> undo;
        // Whether the act puts the idle count back to zero, which decides between no post and one
        // post at the end of the case.
        bool restarts;
    };
    // The payloads and the screen pointer are declared outside the table because its lambdas
    // capture them by reference and run later, in the loop.
    ValueMap worldTouch{{"mode", Value(MainScene::World)}};
    ValueMap cityTouch{{"mode", Value(MainScene::City)}};
    scene_test::Screen* screen = nullptr;
    const Case cases[] = {
        {"a touch in world mode",
         [&] {
             engine::NotificationCenter::getInstance().postNotification(UI_IDLE_GUIDE_USER_TOUCH_EVENT, &worldTouch);
         },
         [] {}, true},
        {"a touch reported for the city",
         [&] {
             engine::NotificationCenter::getInstance().postNotification(UI_IDLE_GUIDE_USER_TOUCH_EVENT, &cityTouch);
         },
         [] {}, false},
        {"a touch without its mode",
         [&] { engine::NotificationCenter::getInstance().postNotification(UI_IDLE_GUIDE_USER_TOUCH_EVENT, nullptr); },
         [] {}, false},
        {"the map hidden",
         [&] {
             layer->setVisible(false);
             // The guide has to run while the map is still hidden: undo shows it again before the
             // next check, which would then notice nothing. The screen case does the same.
             layer->updateIdleGuide(0);
         },
         [&] { layer->setVisible(true); }, true},
        {"a screen open",
         [&] {
             screen = scene_test::Screen::create("screen");
             scene->openLayer(screen);
             layer->updateIdleGuide(0);
         },
         [&] { scene->closeUILayers(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forces a post, which restarts the count, so each case begins from zero whatever the one
        // before it left.
        idleFor(kIdleSeconds * 1000 + 1);
        posts.posted.clear();
        // The act falls 10 ms before the threshold and the last check 10 ms after it. An act that
        // does not restart the count gives threshold + 10 ms and a post; one that does leaves just
        // 20 ms.
        idleFor(kIdleSeconds * 1000 - 10);
        c.act();
        c.undo();
        idleFor(20);
        EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), c.restarts ? 0u : 1u);
    }
}

TEST_F(GuideTest, TheTutorialPopupOpensOnceASecondAfterTheSwitch) {
    auto popups = [this] {
        int n = 0;
        // Walks the whole tree by type, so a popup is counted whatever node it hangs under.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (dynamic_cast<TutorialWindowWidget*>(node) != nullptr) ++n;
            for (engine::Node* child : node->getChildren()) walk(child);
        };
        walk(scene);
        return n;
    };
    // The user's flag is not set yet, so this call must open nothing.
    layer->showTutorialWindow();
    EXPECT_EQ(popups(), 0);
    LocalDataManager::getInstance()->setUserShouldShowTutorialWindow(true);
    layer->showTutorialWindow();
    // A second call while the first is still waiting must not lead to a second popup.
    layer->showTutorialWindow();
    step(0.5f);
    EXPECT_EQ(popups(), 0);
    // 0.5 s and 0.6 s add up to 1.1 s, just past the one-second delay.
    step(0.6f);
    step();
    EXPECT_EQ(popups(), 1);
    // Opening the popup clears the flag, which is why the call below stays without effect.
    EXPECT_FALSE(LocalDataManager::getInstance()->userShouldShowTutorialWindow());
    layer->showTutorialWindow();
    step(1.5f, 2);
    EXPECT_EQ(popups(), 1);
}

// The guide is off without its switch or without its row.
class GuideOffTest : public WorldMapStage {
protected:
    void expectOff() {
        WorldMapLayer* layer = map();
        ASSERT_NE(layer, nullptr);
        Posts posts({WorldMapLayer::kIdleGuideIdle});
        // Zero seconds stands for a guide that is off, not for one that fires at once: an hour
        // without activity still posts nothing.
        EXPECT_EQ(layer->getIdleGuideSeconds(), 0);
        engine::Clock::advance(3600 * 1000);
        layer->updateIdleGuide(0);
        step();
        EXPECT_EQ(posts.count(WorldMapLayer::kIdleGuideIdle), 0u);
    }
};

class GuideSwitchedOffTest : public GuideOffTest {
protected:
    std::string globalKeys() const override { return "<key>new_idle_guide</key><false/>"; }
};

class GuideWithoutRowTest : public GuideOffTest {
protected:
    // The table exists but holds a single unrelated row, so the guide's own row is not found while
    // the switch stays as the stage sets it.
    std::string databaseXml() const override {
        return "<database><table name=\"data_config\"><row id=\"base_battle\" k1=\"3\"/></table></database>";
    }
};

TEST_F(GuideSwitchedOffTest, TheGuideNeverFires) { expectOff(); }
TEST_F(GuideWithoutRowTest, TheGuideNeverFires) { expectOff(); }

}  // namespace
}  // namespace world_map_test

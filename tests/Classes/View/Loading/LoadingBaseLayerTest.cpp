// The loading screen's background, extras, loading widget, tip and version.
#include "View/Loading/LoadingBaseLayer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Data/LocalDataManager.h"
#include "LoadingStage.h"
#include "LogCapture.h"
#include "2d/SkeletonNode.h"
#include "core/Random.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// Brings up the loading screen on the stage and reads back the nodes it built, by position, scale
// and z-order. Settings and the chosen picture are written before runLoadingScene, because the
// screen takes them up while it is built; a later picture needs its notification. The z-orders
// stack the picture at 100, extra images at 200, animations at 300 and the loading and version
// widgets at 400. The scale and tip arithmetic is also called directly, without a scene.
class LoadingBaseLayerTest : public LoadingStage {
protected:
    // Looks at direct children only and keeps their order. The cast also accepts classes derived
    // from T, so a caller may have to filter further, as the extra images test does by z-order.
    template <typename T>
    static std::vector<T*> childrenOf(engine::Node* node) {
        std::vector<T*> out;
        for (engine::Node* child : node->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
        }
        return out;
    }
    // A missing label and an invisible one give the same marker, so a comparison with a real tip
    // fails with readable text instead of a null access.
    static std::string tipOf(LoadingLayer* layer) {
        auto* tip = engine::seekWidgetByName<engine::Text>(layer->getLoadingWidget(), "text_des");
        return tip != nullptr && tip->isVisible() ? tip->getString() : std::string("(hidden)");
    }
};

TEST_F(LoadingBaseLayerTest, LoadsOnlyTheGapFreeRunOfSheetsFromZero) {
    runLoadingScene();
    // Sheets 0 and 1; the one after the gap is not read.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // The frame cache shows which sheets were read: a frame can be found by name only once its
    // sheet is in.
    EXPECT_NE(frames.getSpriteFrameByName("loading_bg.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("loading_tall.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("loading_gap.png"), nullptr);
}

TEST_F(LoadingBaseLayerTest, ThePictureFillsTheHeightAndTheWidgetSitsByItsScaleOrBySetting) {
    struct Case {
        const char* trace;
        std::string picture;
        std::string barSetting;
        float scale;
        float widgetY;
    } cases[] = {
        {"1136 high picture: scale 1, 1 x 200 - 74", "loading_bg", "", 1.0f, 126.0f},
        {"568 high picture: scale 2, 2 x 200 - 74", "loading_tall", "", 2.0f, 326.0f},
        {"the setting's first integer wins", "loading_bg", "90,0", 1.0f, 90.0f},
        {"an empty setting changes nothing", "loading_tall", "", 2.0f, 326.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        // The last case follows the one with 90,0, so its 326 also shows that the earlier setting
        // does not linger into the next screen.
        writeSettings(c.barSetting.empty() ? "" : setting("loading_bar", c.barSetting));
        LocalDataManager::getInstance()->setLoadingPicture(c.picture);
        LoadingLayer* layer = runLoadingScene();
        engine::Sprite* picture = layer->getBackgroundPicture();
        ASSERT_NE(picture, nullptr);
        // The scale is the view's height over the picture's, 1136 / 568 = 2 for the tall one. Both
        // axes take it, so the picture keeps its proportions whatever width results.
        EXPECT_FLOAT_EQ(picture->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(picture->getScaleX(), c.scale);
        EXPECT_EQ(picture->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(picture->getLocalZOrder(), 100);
        engine::Widget* widget = layer->getLoadingWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->getPosition(), engine::Vec2(320, c.widgetY));
        EXPECT_EQ(widget->getAnchorPoint(), engine::Vec2(0.5f, 0));
        EXPECT_EQ(widget->getLocalZOrder(), 400);
        EXPECT_FALSE(widget->isTouchEnabled());
        ASSERT_NE(layer->getLoadingBar(), nullptr);
        EXPECT_EQ(layer->getLoadingBar()->getPercent(), 0.0f);
    }
}

TEST_F(LoadingBaseLayerTest, ExtraImagesArePlacedByModeThreeOnlyAndBadEntriesSkipped) {
    // Entries are split at the bars and their fields at the commas. The first is placed, the
    // second has another mode and stays at the origin, the third lacks its position and the fourth
    // names no known image, so two sprites remain.
    writeSettings(setting("loading_image", "logo_x,3,320,100|logo_x,1,50,50|logo_x,3|missing,3,1,1"));
    LoadingLayer* layer = runLoadingScene();
    std::vector<engine::Sprite*> extras;
    for (engine::Sprite* sprite : childrenOf<engine::Sprite>(layer)) {
        // The background is a sprite child too; z-order 200 tells the extras apart from it.
        if (sprite->getLocalZOrder() == 200) extras.push_back(sprite);
    }
    ASSERT_EQ(extras.size(), 2u);
    EXPECT_EQ(extras[0]->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    // The setting's y counts down from the top edge: 100 puts the image's upper edge at 1036.
    EXPECT_EQ(extras[0]->getPosition(), engine::Vec2(320, 1136 - 100));
    EXPECT_EQ(extras[1]->getPosition(), engine::Vec2(0, 0));
}

TEST_F(LoadingBaseLayerTest, AnAnimationsScaleIsTheWholeRatioAndDefinedWithoutA) {
    const float unit = 1136.0f / 2048.0f;
    struct Case {
        // The ratio is b / a in whole numbers, times the view's height over 2048. So 3 / 2 counts
        // as 1, 2 / 3 as 0 and 2 / 1 as 2, while a zero a falls back to 1 instead of dividing.
        int a, b;
        float scale;
    } cases[] = {{2, 3, unit}, {3, 2, 0.0f}, {1, 2, 2 * unit}, {0, 5, unit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        EXPECT_FLOAT_EQ(LoadingBaseLayer::animationScale(c.a, c.b, 1136), c.scale);
    }

    // Three entries must leave one node: the last has fewer fields than the others, and an entry
    // that fails must not stop the rest of the list.
    writeSettings(setting("loading_animation", "dragon,2,2,3|ghost,1,1,1|dragon,1"));
    LoadingLayer* layer = runLoadingScene();
    std::vector<engine::SkeletonNode*> animations = childrenOf<engine::SkeletonNode>(layer);
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0]->getLocalZOrder(), 300);
    EXPECT_EQ(animations[0]->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // Anchored at its bottom centre on the view's lower edge, the animation grows upwards when
    // scaled.
    EXPECT_EQ(animations[0]->getPosition(), engine::Vec2(320, 0));
    EXPECT_FLOAT_EQ(animations[0]->getScaleY(), unit);
}

TEST_F(LoadingBaseLayerTest, TheTipIsDrawnUniformlyOverEveryKey) {
    // The fixed seed makes the counts the same on every run, so the tolerance below cannot fail by
    // chance now and then.
    std::mt19937 random(7);
    engine::Random::useSource([&random] { return std::uniform_real_distribution<double>(0.0, 1.0)(random); });
    for (int count : {1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        std::vector<int> seen(static_cast<std::size_t>(count), 0);
        // The draws grow with the number of keys, so a fair share stays 6000. With three keys and
        // a doubled last one, 18000 draws would split into about 4500, 4500 and 9000, far outside
        // the tolerance of 400. Fair draws spread by a standard deviation of about 70 at most.
        const int draws = 6000 * count;
        for (int i = 0; i < draws; ++i) {
            const int index = LoadingBaseLayer::pickTipIndex(count);
            // The range checks have to stop the test, since the index is used on the counters
            // right after.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, count);
            ++seen[static_cast<std::size_t>(index)];
        }
        // Each key near 6000 of its share; the old drawing gave the last key twice as many.
        for (int n : seen) EXPECT_NEAR(n, 6000, 400);
    }

    LoadingLayer* layer = runLoadingScene();
    const std::string tip = tipOf(layer);
    EXPECT_TRUE(tip == "First tip" || tip == "Second tip" || tip == "Third tip") << tip;
}

TEST_F(LoadingBaseLayerTest, TheVersionWidgetHangsFromTheTopLeft) {
    LoadingLayer* layer = runLoadingScene();
    engine::Widget* version = layer->getVersionWidget();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getPosition(), engine::Vec2(0, 1136 - 40));
    EXPECT_EQ(version->getLocalZOrder(), 400);
    auto* label = engine::seekWidgetByName<engine::Text>(version, "Label_1");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the version text is left open.
    EXPECT_EQ(label->getString().rfind("V ", 0), 0u) << label->getString();
}

TEST_F(LoadingBaseLayerTest, ANewPictureReplacesTheOldButKeepsTheFirstScale) {
    LocalDataManager::getInstance()->setLoadingPicture("loading_tall");
    LoadingLayer* layer = runLoadingScene();
    ASSERT_FLOAT_EQ(layer->getBackgroundPicture()->getScaleY(), 2.0f);
    LocalDataManager::getInstance()->setLoadingPicture("loading_bg");
    // No step follows, so the picture has to change while the notification is handled.
    post(LOADING_PICTURE_UPDATED);
    EXPECT_EQ(layer->getPictureNames(), (std::vector<std::string>{"loading_tall", "loading_bg"}));
    // The height of the texture rectangle proves that the new picture is really shown, not just
    // added to the names. On a fresh screen it would get scale 1; here the 2 from the first
    // picture stays.
    EXPECT_EQ(layer->getBackgroundPicture()->getTextureRect().size.height, 1136.0f);
    EXPECT_FLOAT_EQ(layer->getBackgroundPicture()->getScaleY(), 2.0f);
}

TEST_F(LoadingBaseLayerTest, AMissingBarIsLoggedAndTheScreenStillComesUp) {
    // The substitute layout is a bare root without any children, so the lookup of the bar finds
    // nothing. It has to be in place before the scene runs.
    std::filesystem::create_directories(settingsDir_ + "ui/new");
    std::ofstream(settingsDir_ + "ui/new/loading_1.csb") << R"({"kind": "Layout", "name": "root", "size": [600, 120]})";
    LogCapture log;
    LoadingLayer* layer = runLoadingScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLoadingBar(), nullptr);
    EXPECT_TRUE(log.contains("initLoadingWidget")) << "the assertion names its function";
    // Frames of the load with no bar to follow.
    step(0.05f);
    step(0.05f);
}

}  // namespace

#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"

namespace {

// The shipped layouts hold every name the loading screen looks up, of its kind.
TEST(LoadingLayoutsTest, TheShippedLayoutsHoldTheNamesOfTheirKinds) {
    // This test has no stage behind it, so it points the file search at the shipped assets itself.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets"});
    struct Case {
        const char* layout;
        const char* name;
        bool (*isKind)(engine::Widget*);
    } cases[] = {
        {"new/loading_1", "text_des", [](engine::Widget* w) { return dynamic_cast<engine::Text*>(w) != nullptr; }},
        {"new/loading_1", "ProgressBar_3",
         [](engine::Widget* w) { return dynamic_cast<engine::LoadingBar*>(w) != nullptr; }},
        {"new/ver_new_1", "Label_1", [](engine::Widget* w) { return dynamic_cast<engine::Text*>(w) != nullptr; }},
        {"new/loading_network_error_1", "text_name",
         [](engine::Widget* w) { return dynamic_cast<engine::Text*>(w) != nullptr; }},
        {"new/loading_network_error_1", "text_des",
         [](engine::Widget* w) { return dynamic_cast<engine::Text*>(w) != nullptr; }},
        {"new/loading_network_error_1", "Panel_2button",
         [](engine::Widget* w) { return dynamic_cast<engine::Layout*>(w) != nullptr; }},
        {"new/loading_network_error_1", "Panel_1button",
         [](engine::Widget* w) { return dynamic_cast<engine::Layout*>(w) != nullptr; }},
        {"new/loading_network_error_1", "Button_1",
         [](engine::Widget* w) { return dynamic_cast<engine::Button*>(w) != nullptr; }},
        {"new/loading_network_error_1", "Button_2",
         [](engine::Widget* w) { return dynamic_cast<engine::Button*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.name);
        engine::Widget* root = engine::LayoutReader::load(c.layout);
        ASSERT_NE(root, nullptr);
        // A dynamic_cast of null gives null, so a name that is absent fails here just like a
        // widget of the wrong kind, and the trace tells which layout and name it was.
        EXPECT_TRUE(c.isKind(engine::seekWidgetByName(root, c.name)));
    }
}

}  // namespace

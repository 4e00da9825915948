#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../Menu/HudStage.h"
#include "Config/LanguageConfig.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace {

// The process ends with the main scene still shown, as a benchmark or a
// child process does: the director's end takes the scene down, and the
// scene's and the HUD's destructors still find the sound engine, the centre
// and the HUD's own lists. The sounds start after the director is made, so
// the sound engine is the newer of the two.
TEST(MainSceneExitTest, ProcessEndWithTheSceneAndHudShownAndSoundsPlayingIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
            engine::Clock::useManualClock(scene_test::kClockStart);
            engine::GlView* view =
                engine::GlView::create("exit", scene_test::kViewWidth, scene_test::kViewHeight);
            view->setDesignResolutionSize(scene_test::kViewWidth, scene_test::kViewHeight,
                                          engine::ResolutionPolicy::FixedWidth);
            engine::Director::getInstance().setGlView(view);
            engine::FileUtils::getInstance().setSearchPaths({assets});
            LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
            hud_test::setPlayer();
            MainScene* scene = MainScene::create();
            if (scene == nullptr) std::exit(3);
            engine::Director::getInstance().runWithScene(scene);
            engine::Director::getInstance().step(1.0f / 60);
            NewMenuLayer* hud = scene->getMenuLayer();
            if (hud == nullptr || !hud->isVisible() || hud->getProfilePanel() == nullptr) std::exit(4);
            engine::AudioEngine& audio = engine::AudioEngine::getInstance();
            audio.playBackgroundMusic("music.mp3", true);
            audio.playEffect("click.mp3", true);  // a looping effect plays on until stopped
            if (!audio.isBackgroundMusicPlaying() || audio.getPlayingEffects().empty()) std::exit(5);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

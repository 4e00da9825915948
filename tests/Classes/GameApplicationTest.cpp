// The application object's hooks: launch, background and foreground with
// the resume and the restart through a new loading scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "GameApplication.h"
#include "HeldLoad.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/RecordingPlatformClient.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ZUBFileUtil.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/Scene.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace {

using Log = std::vector<std::string>;

// Start of the manual clock. Ages in the tests come from advancing it, so they don't depend on how
// fast the tests run.
constexpr int64_t kClockStart = 9000000;

// Runs the application's hooks against a recording client, a manual clock and a network that gives
// no answers. Observers note each lifecycle notice in posted, so the tests can check both what was
// sent and when the notices came in relation to it.
class GameApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kClockStart);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        engine::GlView* view = engine::GlView::create("app", 640, 1136);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        director().setGlView(view);
        // The loading screen's own scene; the network holds every answer
        // back, so its load waits for its file list.
        held_load::holdTheNetwork();
        for (const char* name : {APP_WILL_ENTER_BACKGROUND, APP_DID_ENTER_BACKGROUND, APP_WILL_ENTER_FOREGROUND,
                                 APP_DID_ENTER_FOREGROUND}) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice&) {
                    // The count is taken at the moment of the notice, which puts notices and
                    // commands in one order: "after 1 sent" in the background test means that rb
                    // had already gone out.
                    posted.push_back(std::string(name) + " after " + std::to_string(transport.sent().size()) +
                                     " sent");
                },
                name);
        }
    }
    void TearDown() override {
        // The observers capture this, so they must be gone before the fixture is destroyed.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        engine::HttpClient::getInstance()->setTransport(nullptr);
        transportStandIn_.end();
        // The settings belong to a singleton, and one test switches the music off; later tests
        // expect both on.
        LocalDataManager::getInstance()->setUserMusicOn(true);
        LocalDataManager::getInstance()->setUserMusicEffectOn(true);
        engine::Clock::useSystemClock();
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    // A main scene that finished its set-up now, running.
    MainScene* runMainScene() {
        MainScene* scene = MainScene::create();
        director().runWithScene(scene);
        // One frame with no time passed. The manual clock stands still meanwhile, so the scene's
        // age counts from here.
        director().step(0);
        return scene;
    }

    RecordingPlatformClient transport;
    GameApplication app;
    Log posted;
    // The loads the loading screens started.
    static int loadingScenes() { return held_load::loadsStarted(); }
    // Declared after transport, so it is destroyed before the client whose address it was given.
    TransportStandIn transportStandIn_;
};

// The running scene holds a loading screen.
bool runsLoading() {
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    // Without a running scene there is no loading screen either. Only direct children are looked
    // at below.
    if (running == nullptr) return false;
    for (engine::Node* child : running->getChildren()) {
        if (dynamic_cast<LoadingLayer*>(child) != nullptr) return true;
    }
    return false;
}

TEST_F(GameApplicationTest, BackgroundSendsRbStopsTheLoopAndPausesTheSound) {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic("music.mp3", true);
    app.applicationDidEnterBackground();
    EXPECT_EQ(transport.sentCommands(), (Log{"rb"}));
    // Both notices carry the same count: rb goes out before the first of them, and nothing more is
    // sent between them.
    EXPECT_EQ(posted, (Log{"app_will_enter_background after 1 sent", "app_did_enter_background after 1 sent"}));
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(audio.getMusicState(), engine::MusicState::Paused);
}

TEST_F(GameApplicationTest, ForegroundResumesOnlyAMainSceneOlderThanASecond) {
    // The limit is strict: an age of 1000 ms restarts through a loading scene, 1001 ms resumes.
    // Without a main scene it restarts whatever time has passed.
    struct Case {
        const char* name;
        bool mainScene;
        int64_t ageMs;
        bool resumes;
        int64_t clockShiftMs;  // the device's clock changed while away
    };
    const Case cases[] = {
        {"no main scene", false, 5000, false, 0},
        {"set up 1000 ms ago", true, 1000, false, 0},
        {"set up 1001 ms ago", true, 1001, true, 0},
        // The age is time passed, not a difference of times of day.
        {"set up a minute ago, the clock set back an hour", true, 60000, true, -3600 * 1000},
        {"set up 500 ms ago, the clock set a day forward", true, 500, false, 86400 * 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a fresh engine, so the fixture's set-up has to run again for the
        // view, the observers and the held network.
        engine::Engine::reset();
        transport.clear();
        SetUp();
        if (c.mainScene) runMainScene();
        engine::Clock::advance(c.ageMs);
        app.applicationDidEnterBackground();
        // advance() above lets time pass; setMillis() only changes the time of day. In the fourth
        // case the two times of day differ by 60000 - 3600000 = -3540000 ms, yet the scene resumes
        // because a minute has passed. In the last, the clock shows more than a day, but only 500
        // ms passed.
        engine::Clock::setMillis(engine::Clock::nowMillis() + c.clockShiftMs);
        posted.clear();
        // Taken after the background hook, so the command it sent is part of the base and only
        // what the foreground adds is judged.
        const std::size_t sentBefore = transport.sent().size();
        const int loadingBefore = loadingScenes();
        app.applicationWillEnterForeground();
        EXPECT_TRUE(director().isAnimating());
        const Log commands = transport.sentCommands();
        // Exactly one more command, and it is rf. The size is compared first, so back() is never
        // called on an empty list.
        const bool sentRf = commands.size() == sentBefore + 1 && commands.back() == "rf";
        EXPECT_EQ(sentRf, c.resumes);
        EXPECT_EQ(loadingScenes() - loadingBefore, c.resumes ? 0 : 1);
        // On a resume, rf goes out between the two notices: with 1 sent before, they read "after
        // 1" and "after 2". On a restart both show the same count.
        const std::string sent = std::to_string(sentBefore + (c.resumes ? 1 : 0));
        EXPECT_EQ(posted, (Log{"app_will_enter_foreground after " + std::to_string(sentBefore) + " sent",
                               "app_did_enter_foreground after " + sent + " sent"}));
        const Log calls = transport.callNames();
        const bool loggedOut = std::find(calls.begin(), calls.end(), "logout") != calls.end();
        // Restart and resume exclude each other: the restart logs out and sends no rf, the resume
        // sends rf and stays logged in.
        EXPECT_EQ(loggedOut, !c.resumes);
        if (!c.resumes) {
            // The new loading scene takes over in the next frame.
            director().step(1.0f / 60);
            EXPECT_TRUE(runsLoading());
            // The old main scene must have unregistered itself, or the UI manager would still
            // point to it.
            if (c.mainScene) { EXPECT_EQ(UIManager::getInstance()->getMainScene(), nullptr); }
        } else {
            director().step(1.0f / 60);
            EXPECT_FALSE(runsLoading());
            EXPECT_NE(UIManager::getInstance()->getMainScene(), nullptr);
        }
        // Pairs with the SetUp() call above. The framework calls TearDown() once more after the
        // loop, so it has to bear running twice in a row.
        TearDown();
    }
}

TEST_F(GameApplicationTest, ARestartPausesOnlyTheSoundThePlayerSwitchedOff) {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    LocalDataManager::getInstance()->setUserMusicOn(false);
    LocalDataManager::getInstance()->setUserMusicEffectOn(true);
    audio.playBackgroundMusic("music.mp3", true);
    const unsigned int effect = audio.playEffect("click.mp3", true);
    // No main scene was run, so this takes the restart path, where the player's two sound settings
    // decide separately what is paused.
    app.applicationWillEnterForeground();
    EXPECT_EQ(audio.getMusicState(), engine::MusicState::Paused);
    ASSERT_EQ(audio.getPlayingEffects().size(), 1u);
    EXPECT_EQ(audio.getPlayingEffects().front().id, effect);
    EXPECT_FALSE(audio.getPlayingEffects().front().paused);
}

TEST_F(GameApplicationTest, LaunchMakesTheViewWhenTheHostHasNoneAndShowsTheLoadingScene) {
    // Takes away the view that the fixture installed, so the launch has to make its own.
    director().setGlView(nullptr);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(director().getGlView(), nullptr);
    EXPECT_EQ(director().getGlView()->getViewName(), "QWN");
    EXPECT_EQ(director().getProjection(), engine::Projection::TwoD);
    EXPECT_EQ(loadingScenes(), 1);
    EXPECT_TRUE(runsLoading());
    const double interval = director().getAnimationInterval();
    // Either rate is accepted because it depends on the device; the build mode test below checks
    // which one applies.
    EXPECT_TRUE(interval == 1.0 / 60 || interval == 1.0 / 30);
}

TEST_F(GameApplicationTest, TheSurfaceAsksForFullColourDepthAndStencil) {
    app.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::GlView::getGLContextAttrs();
    EXPECT_EQ(attrs, (engine::GLContextAttrs{8, 8, 8, 8, 24, 8}));
}

// The build mode of the global settings: the display statistics and the
// notices of missing files are on only in the test build.
struct BuildModeCase {
    const char* name;
    // Put as it stands into the plist's dict; an empty text leaves the production_mode key out
    // altogether.
    const char* plistEntries;
    bool diagnostics;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BuildModeCase& c, std::ostream* os) { *os << c.name; }

class GameApplicationBuildModeTest : public GameApplicationTest,
                                     public ::testing::WithParamInterface<BuildModeCase> {
protected:
    void SetUp() override {
        GameApplicationTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        savedPaths = files.getSearchPaths();
        const std::string dir = files.getWritablePath() + "app_build_mode/";
        ZUBFileUtil::createDirectory("app_build_mode");
        ZUBFileUtil::createDirectory("app_build_mode/config");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the settings are read again.
        std::ofstream(dir + "config/global_data.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" << GetParam().plistEntries
            << "</dict></plist>";
        files.setSearchPaths({dir});
        // Drops the settings already loaded, so that the launch reads the plist just written.
        GlobalData::purge();
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setSearchPaths(savedPaths);
        // Comes after the search paths are restored, so settings loaded later come from the usual
        // place and not from this case's folder.
        GlobalData::purge();
        GameApplicationTest::TearDown();
    }
    std::vector<std::string> savedPaths;
};

TEST_P(GameApplicationBuildModeTest, LaunchSetsTheDiagnosticsByTheBuildModeAndTheFrameByTheDevice) {
    // Both switches start opposite to the expected result, so a launch that left either of them
    // alone would fail.
    engine::FileUtils::getInstance().setFileNotFoundNoticesEnabled(!GetParam().diagnostics);
    director().setDisplayStats(!GetParam().diagnostics);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director().isDisplayStats(), GetParam().diagnostics);
    EXPECT_EQ(engine::FileUtils::getInstance().isFileNotFoundNoticesEnabled(), GetParam().diagnostics);
    // Only a performance level above 1 gives 60 frames a second; a lower level, or no DeviceUtil
    // instance, gives 30.
    const bool fast = DeviceUtil::getInstance() && DeviceUtil::getInstance()->getPerformanceLevel() > 1;
    EXPECT_EQ(director().getAnimationInterval(), fast ? 1.0 / 60 : 1.0 / 30);
}

// Only the exact lower-case text "test" turns the diagnostics on; "Test", "prod" and a missing key
// all leave them off. The lambda makes each name part of a test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, GameApplicationBuildModeTest,
                         ::testing::Values(
                             BuildModeCase{"Test", "<key>production_mode</key><string>test</string>", true},
                             BuildModeCase{"Production", "<key>production_mode</key><string>prod</string>", false},
                             BuildModeCase{"OtherCase", "<key>production_mode</key><string>Test</string>", false},
                             BuildModeCase{"Missing", "", false}),
                         [](const ::testing::TestParamInfo<BuildModeCase>& info) { return info.param.name; });

}  // namespace

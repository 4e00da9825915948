#include "GameApplication.h"

#include <utility>

#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/InputHelper.h"
#include "Plugin/Kivo/KivoExtensionHelper.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "View/Loading/LoadingLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/Scene.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace {

bool isTestMode() { return GlobalData::getInstance()->stringFromKey("production_mode") == "test"; }

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->exitWhenAppEnds();
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    engine::GlView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = director.getGlView();
    if (view == nullptr) {
        view = engine::GlView::create("QWN");
        director.setGlView(view);
    }
    director.setProjection(engine::Projection::TwoD);
    const engine::ViewSize frame = view->getFrameSize();
    const float designHeight = frame.width > 0 ? 640.0f * frame.height / frame.width : 0.0f;
    view->setDesignResolutionSize(640, designHeight, engine::ResolutionPolicy::FixedWidth);
    director.setDisplayStats(isTestMode());
    engine::FileUtils::getInstance().setFileNotFoundNoticesEnabled(isTestMode());

    const bool fast = DeviceUtil::getInstance() && DeviceUtil::getInstance()->getPerformanceLevel() > 1;
    director.setAnimationInterval(fast ? 1.0 / 60 : 1.0 / 30);
    const float drain = fast ? 1.0f / 60 : 1.0f / 30;
    director.getScheduler().schedule([](float dt) { MTNotificationQueue::getInstance()->postUINotifications(dt); },
                                     MTNotificationQueue::getInstance(), drain, false, "app_ui_notifications");

    KivoExtensionHelper::getInstance()->initContext();
    if (VUVIVO* sdk = VUVIVO::getInstance()) {
        sdk->initWhenAppStarts();
        sdk->logLoadingEvent("logo");
    }
    if (engine::Scene* loading = LoadingLayer::scene()) director.runWithScene(loading);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    SFSClient::getInstance()->send(SFSExtensionRequest(CMD_RB, engine::ValueMap(), false));
    post(APP_WILL_ENTER_BACKGROUND);
    engine::Director::getInstance().stopAnimation();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.pauseAllEffects();
    if (audio.isBackgroundMusicPlaying()) audio.pauseBackgroundMusic();
    post(APP_DID_ENTER_BACKGROUND);
}

void GameApplication::applicationWillEnterForeground() {
    post(APP_WILL_ENTER_FOREGROUND);
    engine::Director& director = engine::Director::getInstance();
    director.startAnimation();
    MainScene* scene = mainScene();
    // The scene's age is time passed: a clock changed while away is no reason to start again.
    const int64_t now = engine::Clock::steadyMillis();
    const bool resume = scene != nullptr && scene->isInited() && scene->getInitTime() >= 1 &&
                        now - scene->getInitTime() > kResumeAfterMillis;
    if (resume) {
        SFSClient::getInstance()->send(SFSExtensionRequest(CMD_RF, engine::ValueMap(), false));
    } else {
        InputHelper::closeInput();
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        LocalDataManager* settings = LocalDataManager::getInstance();
        if (!settings->isUserMusicOn()) audio.pauseBackgroundMusic();
        if (!settings->isUserMusicEffectOn()) audio.pauseAllEffects();
        SFSClient::getInstance()->logoutAndDisconnect();
        if (engine::Scene* loading = LoadingLayer::scene()) director.replaceScene(loading);
    }
    post(APP_DID_ENTER_FOREGROUND);
}

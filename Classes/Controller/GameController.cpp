#include "Controller/GameController.h"

#include <new>
#include <utility>

#include "Controller/ControllerInstance.h"
#include "Constants/SessionConstants.h"
#include "Controller/LoadingController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/MainScene.h"
#include "View/Setting/SettingBlogLayer.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "2d/FadeOut.h"
#include "2d/Sequence.h"
#include "core/Director.h"

namespace {

constexpr const char* kProductionModeKey = "production_mode";
constexpr const char* kTestMode = "test";
constexpr const char* kNotTestTitle = "A200036";
constexpr const char* kNotTestText = "W102000";
constexpr const char* kRestartTitle = "Notice";
constexpr const char* kRestartText = "Restart Game?";

// The window's callback action of an action; null for none.
engine::Call* callOf(const GameController::Action& action) {
    return action ? engine::Call::create(action) : nullptr;
}

}  // namespace

GameController* GameController::getInstance() {
    return controller_instance::once<GameController>([] { return new (std::nothrow) GameController(); });
}

void GameController::restartGame() {
    GlobalData* global = GlobalData::getInstance();
    const std::string mode = global != nullptr ? global->stringFromKey(kProductionModeKey) : std::string();
    if (mode != kTestMode) {
        if (alertWindow_) {
            alertWindow_(kNotTestTitle, kNotTestText, Action(), BUTTON_KEY_OK);
        } else if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow(kNotTestTitle, kNotTestText, nullptr, BUTTON_KEY_OK);
        }
        return;
    }
    // The fade is looked up when the player confirms: the main scene may
    // have gone by then.
    Action confirm = [this] {
        if (mainSceneFade_) mainSceneFade_(kRestartFadeSeconds, [this] { doRestartGame(); });
    };
    if (confirmWindow_) {
        confirmWindow_(kRestartTitle, kRestartText, confirm, Action(), BUTTON_KEY_OK, BUTTON_KEY_CANCEL,
                       Action());
    } else if (WindowController* windows = WindowController::getInstance()) {
        windows->showConfirmWindow(kRestartTitle, kRestartText, callOf(confirm), nullptr, BUTTON_KEY_OK,
                                   BUTTON_KEY_CANCEL, nullptr);
    }
}

void GameController::doRestartGame() {
    if (SFSClient* client = gameServerClient()) client->logoutAndDisconnect();
    if (LocalDataManager* local = LocalDataManager::getInstance()) {
        local->resetUserLocalData();
        local->clearUserAllBindInfo();
        local->setNewUser(true);
    }
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    startLoadingScene();
}

void GameController::doSwitchABTest() {
    if (SFSClient* client = gameServerClient()) client->disconnect();
    startLoadingScene();
    engine::Director::getInstance().getScheduler().runOnGlThread([] {
        LocalDataManager* local = LocalDataManager::getInstance();
        if (local == nullptr) return;
        local->setABTestCode(local->getABTestCode() == kABTestCodeB ? kABTestCodeA : kABTestCodeB);
    });
}

bool GameController::openBlogLayer() {
    // The screen goes on top of the main scene's screens: none without it.
    UIManager* ui = UIManager::getInstance();
    SettingBlogLayer* blog = ui != nullptr && ui->getMainScene() != nullptr ? SettingBlogLayer::create() : nullptr;
    if (blog == nullptr) return false;
    ui->openLayer(blog);
    return true;
}

void GameController::startLoadingScene() {
    if (loadingSceneStarter_) {
        loadingSceneStarter_();
        return;
    }
    // As the loading controller's own reload: the load starts again from its beginning.
    if (LoadingController* loading = LoadingController::getInstance()) loading->onReloadGame(nullptr);
}

void GameController::setAlertWindow(AlertWindow window) { alertWindow_ = std::move(window); }

void GameController::setConfirmWindow(ConfirmWindow window) { confirmWindow_ = std::move(window); }

void GameController::setMainSceneFade(MainSceneFade fade) {
    mainSceneFade_ = fade ? std::move(fade) : MainSceneFade(fadeRunningMainScene);
}

void GameController::fadeRunningMainScene(float seconds, const Action& then) {
    MainScene* scene = UIManager::getInstance()->getMainScene();
    if (scene == nullptr) return;
    engine::Call* after = callOf(then);
    if (after == nullptr) {
        scene->runAction(engine::FadeOut::create(seconds));
        return;
    }
    scene->runAction(engine::Sequence::create(engine::FadeOut::create(seconds), after));
}

void GameController::setLoadingSceneStarter(LoadingSceneStarter starter) { loadingSceneStarter_ = std::move(starter); }

void GameController::setGameServerClient(SFSClient* client) { client_ = client; }

SFSClient* GameController::gameServerClient() const {
    return client_ != nullptr ? client_ : SFSClient::getInstance();
}

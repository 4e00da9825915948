/*
 * Ends the running session and starts the load again, either as a new player or with the other
 * test code, and also opens the blog screen. restartGame is the guarded way in: it checks the
 * mode, asks the player and fades the main scene before it runs doRestartGame. doRestartGame and
 * doSwitchABTest act at once, without asking.
 */
#include "Controller/GameController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Constants/SessionConstants.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/Loading/LoadingLayer.h"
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
    return engine::process_instance::once<GameController>([] { return new (std::nothrow) GameController(); });
}

void GameController::restartGame() {
    GlobalData* global = GlobalData::getInstance();
    // Without the global data the mode stays empty, which is not the test mode, so the restart is
    // refused.
    const std::string mode = global != nullptr ? global->stringFromKey(kProductionModeKey) : std::string();
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    if (mode != kTestMode) {
        windows->showAlertWindow(kNotTestTitle, kNotTestText, nullptr, BUTTON_KEY_OK);
        return;
    }
    // The main scene is looked up when the player confirms: it may have gone
    // by then.
    Action confirm = [this] { fadeRunningMainScene(kRestartFadeSeconds, [this] { doRestartGame(); }); };
    windows->showConfirmWindow(kRestartTitle, kRestartText, callOf(confirm), nullptr, BUTTON_KEY_OK,
                               BUTTON_KEY_CANCEL, nullptr);
}

void GameController::doRestartGame() {
    // The logout comes before the local data and the player state are emptied, and the new load
    // comes last so that it starts from the cleared state. A manager that is missing is skipped,
    // and the load starts all the same.
    if (SFSClient* client = SFSClient::getInstance()) client->logoutAndDisconnect();
    if (LocalDataManager* local = LocalDataManager::getInstance()) {
        local->resetUserLocalData();
        local->clearUserAllBindInfo();
        local->setNewUser(true);
    }
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    LoadingLayer::startNewScene();
}

void GameController::doSwitchABTest() {
    if (SFSClient* client = SFSClient::getInstance()) client->disconnect();
    LoadingLayer::startNewScene();
    engine::Director::getInstance().getScheduler().runOnGlThread([] {
        LocalDataManager* local = LocalDataManager::getInstance();
        if (local == nullptr) return;
        // Only code B leads back to A; any other stored value, not just A, leads to B. So 31300
        // becomes 0, while both 0 and 5 become 31300.
        local->setABTestCode(local->getABTestCode() == kABTestCodeB ? kABTestCodeA : kABTestCodeB);
    });
}

bool GameController::openBlogLayer() {
    // The screen goes on top of the main scene's screens: none without it.
    UIManager* ui = UIManager::getInstance();
    // The scene is checked first, so that no blog screen is created without a scene to hold it.
    SettingBlogLayer* blog = mainScene() != nullptr ? SettingBlogLayer::create() : nullptr;
    if (blog == nullptr) return false;
    ui->openLayer(blog);
    return true;
}

void GameController::fadeRunningMainScene(float seconds, const Action& then) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    engine::Call* after = callOf(then);
    if (after == nullptr) {
        scene->runAction(engine::FadeOut::create(seconds));
        return;
    }
    // The sequence runs the action only after the fade has ended, so the restart does not cut the
    // fade short.
    scene->runAction(engine::Sequence::create(engine::FadeOut::create(seconds), after));
}

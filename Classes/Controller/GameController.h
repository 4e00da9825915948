#pragma once
// The session-wide actions that throw the current session away: starting over
// as a new player, switching the stored A/B test group, and opening the news
// blog screen.
//
// GL thread only; no members of its own besides the seams to the screens
// that this build does not have (windows, main scene, loading scene, blog).
//
// Use: GameController::getInstance()->doRestartGame()

#include <functional>
#include <string>

#include "base/RefCounted.h"

class SFSClient;

class GameController : public engine::RefCounted {
public:
    // The two A/B test codes the switch alternates between.
    static constexpr int kABTestCodeA = 0;
    static constexpr int kABTestCodeB = 31300;
    // Seconds of the main scene's fade-out before a confirmed restart.
    static constexpr float kRestartFadeSeconds = 1.0f;

    using Action = std::function<void()>;
    // The window host's alert: title key, text key, completion action (may be
    // empty), button key.
    using AlertWindow = std::function<void(const std::string& titleKey, const std::string& textKey,
                                           const Action& done, const std::string& buttonKey)>;
    // The window host's confirmation: title, text, confirm action, cancel
    // action, first and second button keys, close action (actions may be
    // empty).
    using ConfirmWindow = std::function<void(const std::string& title, const std::string& text, const Action& confirm,
                                             const Action& cancel, const std::string& button1,
                                             const std::string& button2, const Action& close)>;
    // Runs on the main scene a fade-out of the given length, then the action
    // (by default on the running main scene; nothing without one).
    using MainSceneFade = std::function<void(float seconds, const Action& then)>;
    // Replaces the running scene with a new loading scene.
    using LoadingSceneStarter = std::function<void()>;
    // The process instance (ControllerInstance.h): allocate, construct, init.
    static GameController* getInstance();

    // The process uses getInstance(); a test builds its own.
    GameController() = default;
    ~GameController() override = default;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    bool init() { return true; }

    // Asks before restarting, and only in test mode.
    void restartGame();
    // Restarts at once as a new player: logout, forget the user and its
    // bindings, empty the player state, start the load again.
    void doRestartGame();
    // Restarts the load with the other A/B test code.
    void doSwitchABTest();
    // Creates the blog screen and opens it in front on the main scene; false
    // without a main scene or when the screen could not be created.
    bool openBlogLayer();

    // Seams; an empty function restores the default (the window controller's
    // windows, the running main scene's fade, the loading controller's reload).
    void setAlertWindow(AlertWindow window);
    void setConfirmWindow(ConfirmWindow window);
    void setMainSceneFade(MainSceneFade fade);
    void setLoadingSceneStarter(LoadingSceneStarter starter);
    // Test seam, not owned; null restores the process instance.
    void setGameServerClient(SFSClient* client);

private:
    static void fadeRunningMainScene(float seconds, const Action& then);

    SFSClient* gameServerClient() const;
    void startLoadingScene();

    AlertWindow alertWindow_;
    ConfirmWindow confirmWindow_;
    MainSceneFade mainSceneFade_ = fadeRunningMainScene;
    LoadingSceneStarter loadingSceneStarter_;
    SFSClient* client_ = nullptr;

};

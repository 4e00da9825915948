#pragma once
// The session-wide actions that throw the current session away: starting over
// as a new player, switching the stored A/B test group, and opening the news
// blog screen.
//
// GL thread only; no members of its own: it works through the window
// controller, the running main scene, the loading screen and the game
// server's process client.
//
// Use: GameController::getInstance()->doRestartGame()

#include <functional>

#include "base/RefCounted.h"

class GameController : public engine::RefCounted {
public:
    // The two A/B test codes the switch alternates between.
    static constexpr int kABTestCodeA = 0;
    static constexpr int kABTestCodeB = 31300;
    // Seconds of the main scene's fade-out before a confirmed restart.
    static constexpr float kRestartFadeSeconds = 1.0f;

    using Action = std::function<void()>;
    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static GameController* getInstance();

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

private:
    // Made by getInstance() alone: one per engine life.
    GameController() = default;

    // Fades the running main scene out for the given seconds, then runs the
    // action; nothing without a main scene.
    static void fadeRunningMainScene(float seconds, const Action& then);
};

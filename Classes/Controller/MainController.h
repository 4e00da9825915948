#pragma once
// Two small jobs for the main scene: it carries out requests to return to the
// city, optionally with a notification to post once the city is shown, and
// after each login it registers the device's push token with the game server.
//
// GL thread only (every notification arrives there); no lock.
//
// Use: post "ui_switch_to_village_start_event" with {"after_event": name, ...}

#include <string>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class MainController : public engine::RefCounted {
public:
    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static MainController* getInstance();

    ~MainController() override;
    MainController(const MainController&) = delete;
    MainController& operator=(const MainController&) = delete;

    // Observes the two switch events and "loading_user_login_ok".
    bool init();

    void onSwitchToVillageStartEvent(const engine::Notice& object);
    void onSwitchToVillageEndEvent(const engine::Notice& object);
    void onUserLogin(const engine::Notice& object);

    const std::string& getAfterEvent() const { return afterEvent; }
    const engine::ValueMap& getAfterEventArgs() const { return afterEventArgs; }

private:
    // Made by getInstance() alone: one per engine life.
    MainController() = default;

    // The running main scene's switchToCityMode; nothing without one.
    static void switchRunningSceneToCity();

    std::string afterEvent;
    engine::ValueMap afterEventArgs;
};

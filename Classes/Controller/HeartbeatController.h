#pragma once
// Keeps a quiet connection honest while the player is in the main scene: on
// every 60th one-second tick it asks the server for a resource sync ("syncr");
// any server answer, a resource update or a login clears the wait. When more
// than 60 s pass after a sync without any of them, the connection counts as
// broken: "network_status_error" is posted (the connection supervision then
// reconnects) and the heartbeat stays quiet until the next answer.
//
// GL thread only; no lock.
//
// Use: HeartbeatController::getInstance() (the controller loader creates it).

#include <cstdint>

#include "base/RefCounted.h"
#include "core/Notice.h"

class HeartbeatController : public engine::RefCounted {
public:
    enum Phase {
        Idle = 0,
        WaitingForAnswer = 1,
        Expired = 2,
    };

    static constexpr float kTickSeconds = 1.0f;
    static constexpr int kSyncEveryTicks = 60;
    static constexpr int64_t kAnswerLimitMs = 60000;

    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static HeartbeatController* getInstance();

    ~HeartbeatController() override;
    HeartbeatController(const HeartbeatController&) = delete;
    HeartbeatController& operator=(const HeartbeatController&) = delete;

    // Registers the five observers.
    bool init();
    void update(float dt);

    void onAppDidEnterMainScene(const engine::Notice& object);
    void onAppDidExitMainScene(const engine::Notice& object);
    // An answer, a resource update or a login: the wait is over.
    void onHeartbeatUpdated(const engine::Notice& object);
    void onUserLogin(const engine::Notice& object);

    int getPhase() const { return phase_; }
    int64_t getSyncSentTime() const { return syncSentTime_; }
    bool isInMainScene() const { return inMainScene_ == 1; }

private:
    // Made by getInstance() alone: one per engine life.
    HeartbeatController();

    void clearWait();

    // Made once; never destroyed before process exit.

    int inMainScene_ = 0;
    int tickCount_ = 0;
    int phase_ = Idle;
    // Steady ms (a change of the device's clock is no answer coming late); 0 = none.
    int64_t syncSentTime_ = 0;
};

#pragma once
// Watches the game-server connection while the player is in the main scene
// and repairs it without the player's help, in two kinds of episode:
// - auto retry: the transport reports that it retries the connection; the
//   reports are counted and, when the transport resumes, the player logs in
//   again once;
// - auto reconnect: the controller itself repeats the login, after a network
//   status error, a lost or failed connection without a logged-in user, a
//   failed retry episode or the return from the background.
// A join-zone answer that the client refuses leaves the transport logged in
// without a player state: that session is dropped, so the next re-login of
// the episode logs in afresh instead of asking it for a reload; outside an
// episode the drop starts one, as a lost connection would.
// Each episode ends by a successful login, by its limits (15 s, or more than
// 4 retries / 2 reconnects) or by leaving the main scene. A failed retry
// episode is announced with "app_auto_retry_expired" and becomes a reconnect
// episode; a failed reconnect episode expires: the connection client is reset
// and "app_auto_reconnect_expired" is posted.
//
// GL thread: notifications and the one-second tick arrive there. The
// recursive mutex keeps each group of flag, time and counter changes whole;
// it is never held across a call into another component.
//
// Use: NetworkController::getInstance() (the controller loader creates it).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "base/RefCounted.h"
#include "core/Notice.h"

class NetworkController : public engine::RefCounted {
public:
    enum State {
        OutsideMainScene = 1,
        InMainScene = 2,
        InBackground = 3,
        Expired = 4,
    };

    static constexpr int64_t kRetrySpacingMs = 100;
    static constexpr int64_t kReconnectSpacingMs = 1000;
    static constexpr int64_t kEpisodeLimitMs = 15000;
    static constexpr int kRetryCountLimit = 4;
    static constexpr int kReconnectCountLimit = 2;
    static constexpr float kTickSeconds = 1.0f;

    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static NetworkController* getInstance();

    ~NetworkController() override;
    NetworkController(const NetworkController&) = delete;
    NetworkController& operator=(const NetworkController&) = delete;

    // Registers the eleven observers.
    bool init();
    // Supervision tick, every second while an episode runs.
    virtual void update(float dt);

    void onAppDidEnterMainScene(const engine::Notice& object);
    void onAppDidExitMainScene(const engine::Notice& object);
    void onAppWillEnterBackground(const engine::Notice& object);
    void onAppDidEnterForeground(const engine::Notice& object);
    void onSFSConnectionError(const engine::Notice& object);
    void onSFSConnectionLost(const engine::Notice& object);
    void onSFSConnectionRetry(const engine::Notice& object);
    void onSFSConnectionResume(const engine::Notice& object);
    void onNetworkStatusError(const engine::Notice& object);
    void onUserLogin(const engine::Notice& object);
    void onUserLoginRefused(const engine::Notice& object);

    void doLogin();
    void doReset();
    void doNetworkExpired();
    void clearAutoReconnectStatus();
    void clearAutoRetryStatus();
    // Drops stale connection reports still waiting in the cross-thread queue.
    void removeNetworkNotifications();

    // Read-outs.
    int getState() const { return state_.load(); }
    bool isAutoReconnecting();
    bool isAutoRetrying();
    int getRetryCount();
    int getReconnectCount();
    bool isTickScheduled() const;

private:
    // Made by getInstance() alone: one per engine life.
    NetworkController();

    template <typename Fn>
    void locked(Fn&& fn);
    void onConnectionFailure(const engine::Notice& object);
    // Gives a retry episode up and starts a reconnect episode.
    void doRetryExpired();
    bool hasUser() const;
    void logLoadingEvent(const std::string& step) const;
    void scheduleTick();

    std::atomic<int> state_{OutsideMainScene};
    bool autoReconnecting_ = false;
    bool autoRetrying_ = false;
    bool retryResumed_ = false;
    // Steady ms: a change of the device's clock neither counts nor ends an episode.
    int64_t retryStartTime_ = 0;
    int64_t retryLastTime_ = 0;
    int64_t reconnectStartTime_ = 0;
    int64_t reconnectLastTime_ = 0;
    int retryCount_ = 0;
    int reconnectCount_ = 0;
    mutable std::recursive_mutex mutex_;
};

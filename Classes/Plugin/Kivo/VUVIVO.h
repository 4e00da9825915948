#pragma once
// The platform SDK facade: the library's one entry to the maker's platform
// services that the host runs (start-up and per-game hooks, the store purchase
// of a shop pack and its results, the device's country and language codes,
// URL opening, attribution texts) and the game's analytics events. Every
// platform call goes through ZUBPlatformSDK, the platform's
// (engine::PlatformSlot<ZUBPlatformSDK>), read afresh by every operation;
// without one each delegating operation does nothing and answers its default.
//
// Threads: the hooks, the 10-s update and the engine-centre observers run on
// the GL thread; onGameLog on the worker pump; the payment results on the
// host's calling thread. Analytics may be logged from any thread.

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Notice.h"

class GiftBagData;

class VUVIVO : public engine::RefCounted {
public:
    // Answer of a nickname request.
    enum class GetGameNicknameResult { Success, Failed, NotSupported };
    using GetGameNicknameCallback = std::function<void(GetGameNicknameResult, const engine::ValueMap&)>;

    // Why the current loading or reconnection happens.
    enum LoadingMode : int {
        kLoadingModeLoading = 0,
        kLoadingModeHome = 2,
        kLoadingModeReconnect = 3,
        kLoadingModeAutoRetry = 4,
        kLoadingModeAutoReconnect = 5,
    };

    // One game event as it went out, kept for tests and diagnostics.
    struct LoggedEvent {
        std::string name;
        engine::ValueMap values;
        std::string cause1;
        std::string cause2;
        std::string cause3;
    };
    // How many of the latest events the record keeps.
    static constexpr std::size_t kRecentEventLimit = 32;
    // Seconds between two platform updates once the game has started.
    static constexpr float kUpdateInterval = 10.0f;
    // Scheduler key of the platform update.
    static constexpr const char* kUpdateKey = "VUVIVO::update";
    // Message key of the three checks when there is no platform object.
    static constexpr const char* kNoPlatformString = "W102000";

    // The one facade of the engine's life (core/ProcessInstance.h): made
    // and init'd on the first call, dropped with its registrations by an
    // engine reset; the game never resets, so there it lives until exit.
    // Made on the GL thread at launch: init registers GL observers.
    static VUVIVO* getInstance();

    // Gives the Android platform to the slot and registers the ten observers
    // (once: a second call only gives the platform again).
    void init();
    // Scheduler target: the platform's periodic update.
    virtual void update(float dt);

    int getLoadingMode() const { return loadingMode_.load(); }
    // "loading", "home", "reconnect", "auto_retry", "auto_reconnect", else "".
    std::string getLoadingModeText() const;

    // Hooks.
    void initWhenAppStarts();
    // Also stops the periodic update.
    void exitWhenAppEnds();
    // Also starts (or keeps) the single 10-s update timer.
    void initWhenGameStarted();
    void getGameNickname(const GetGameNicknameCallback& callback);

    // Store purchase. Nothing for a null pack: else the pack id, product id,
    // pushed-gift id and device UID go to the platform.
    void startPayment(const std::shared_ptr<GiftBagData>& pack);
    bool isDeviceSupports();
    bool isServiceAvailable();
    bool isConnected();
    std::string deviceNotSupportedString();
    std::string serviceNotAvailableString();
    std::string notConnectedString();
    // Results from the host, any thread: each posts its notification through
    // the worker queue; the error also logs its analytics.
    void onGooglePlayInitSuccess();
    void onGooglePlayPaymentSuccess(const std::string& purchaseData, const std::string& signature);
    void onGooglePlayPaymentError(const std::string& errorData, const std::string& errorCode);

    void openUrl(const std::string& url);
    // Process-wide caches, not the facade's: a non-empty answer of the platform
    // is kept for good (an engine reset empties them).
    std::string getCountryCode();
    std::string getLanguageCode();
    std::string getAppsFlyerConversionJSON();
    std::string getAppsFlyerAppOpenJSON();
    // Called with every other reset of the player state; keeps nothing to reset.
    void resetAllData();
    // RFC 3986 percent-encoding (unreserved characters stay).
    static std::string url_encode(const std::string& text);

    // Analytics. A game event goes through the game server while a user is
    // logged in, otherwise over HTTP; an empty name logs nothing.
    void logGameEvent(std::string eventName, const engine::ValueMap& values, std::string cause1,
                      std::string cause2, std::string cause3);
    void logGameEventBySFS(std::string eventName, const engine::ValueMap& values, std::string cause1,
                           std::string cause2, std::string cause3);
    void logGameEventByHttp(std::string eventName, const engine::ValueMap& values, std::string cause1,
                            std::string cause2, std::string cause3);
    // Counts the step under "loading_" + step in the user store (flushed) and
    // posts the event "loading" over HTTP with the step, the loading mode's
    // text and the new count.
    void logLoadingEvent(std::string step, const engine::ValueMap& values);
    void logLoadingEvent(std::string step);
    // Counts the step under its own name and logs the event "new_user".
    void logNewUserEvent(std::string step);
    // A purchase the game server confirmed (its response parameters); the game
    // event is always "purchase".
    void logPurchaseSuccess(std::string eventName, const engine::ValueMap& params);
    void logAppsFlyerEvent(std::string eventName);
    void logAppsFlyerEvent(std::string eventName, std::string value);
    void logAppsFlyerEvent(std::string eventName, const engine::ValueMap& values);
    void logFacebookPurchase(double amount, std::string currency);

    // The latest events sent, oldest first (both transports).
    std::vector<LoggedEvent> getRecentEvents() const;
    void clearRecentEvents();

    // Observers; the object is the notification's value map or null.
    void onGameLog(const engine::Notice& object);
    void onUserLoginSuccess(const engine::Notice& object);
    void onAppWillEnterForeground(const engine::Notice& object);
    void onAppDidEnterMainScene(const engine::Notice& object);
    void onAppWillReconnect(const engine::Notice& object);
    void onAppWillAutoRetry(const engine::Notice& object);
    void onAppDidAutoRetry(const engine::Notice& object);
    void onAppWillAutoReconnect(const engine::Notice& object);
    void onAppDidAutoReconnect(const engine::Notice& object);

private:
    VUVIVO();
    // Run by the engine's reset: leaves the centres and stops the update timer.
    ~VUVIVO() override;

    // Adds one to the integer under the key and flushes; returns the new count.
    int incrementCounter(const std::string& key);
    void recordEvent(LoggedEvent event);

    std::atomic<int> loadingMode_{kLoadingModeLoading};
    bool registered_ = false;
    // Guards the funnel counters' read-add-write and the event record.
    mutable std::mutex mutex_;
    std::deque<LoggedEvent> recentEvents_;
};

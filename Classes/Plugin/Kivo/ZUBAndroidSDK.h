#pragma once
// The platform SDK of the Android host: every operation that reaches the host
// is one call of a static method of "com/vantel/common/sdk/VUVIVO" (platform
// services, analytics, attribution, Facebook purchase logging) or
// "com/vantel/common/sdk/PaySDK" (the store purchase). It keeps nothing; the
// three message keys are fixed here and the host is not asked for them.
//
// Any thread, as VUVIVO calls it: no state, and each call runs on the calling
// thread's attached environment.

#include <memory>
#include <string>

#include "Plugin/Kivo/ZUBPlatformSDK.h"
#include "base/RefCounted.h"

class ZUBAndroidSDK : public ZUBPlatformSDK, public engine::RefCounted {
public:
    // Purchases not supported on this device / store service not available /
    // store not connected.
    static constexpr const char* kDeviceNotSupportedKey = "W203013";
    static constexpr const char* kServiceNotAvailableKey = "W203011";
    static constexpr const char* kNotConnectedKey = "W203012";

    // The one instance, made once (safe between threads) and kept for good.
    static std::shared_ptr<ZUBAndroidSDK> getInstance();

    ZUBAndroidSDK() = default;
    // Does nothing.
    void init();

    void startPayment(std::string packId, std::string productId, std::string giftPushId,
                      std::string deviceUID) override;
    bool isDeviceSupports() override;
    bool isServiceAvailable() override;
    bool isConnected() override;
    std::string deviceNotSupportedString() override;
    std::string serviceNotAvailableString() override;
    std::string notConnectedString() override;
    std::string getCountryCode() override;
    std::string getLanguageCode() override;
    void openUrl(std::string url) override;
    // The host has no nickname service: the callback is answered at once with
    // NotSupported and an empty map, so no caller waits for an answer that
    // never comes.
    void getGameNickname(VUVIVO::GetGameNicknameCallback callback) override;
    void logEvent(const std::string& eventName) override;
    // The map travels as JSON object text.
    void logEvent(const std::string& eventName, const engine::ValueMap& values) override;
    void logTimedEvent(const std::string& eventName) override;
    void logTimedEvent(const std::string& eventName, const engine::ValueMap& values) override;
    void endTimedEvent(const std::string& eventName) override;
    void logAppsFlyerEvent(const std::string& eventName, const std::string& value) override;
    void logAppsFlyerEvent(const std::string& eventName, const engine::ValueMap& values) override;
    // The amount as an output stream writes a double by default (4.99, 100,
    // 1.23457e+06).
    void logFacebookPurchase(double amount, const std::string& currency) override;
    std::string getAppsFlyerConversionJSON() override;
    std::string getAppsFlyerAppOpenJSON() override;
    // Nothing to do on this host.
    void initWhenAppStarts() override;
    void exitWhenAppEnds() override;
    void initWhenGameStarted() override;
    void doUpdate() override;

    virtual ~ZUBAndroidSDK() override = default;

    // The text logFacebookPurchase hands to the host.
    static std::string formatAmount(double amount);
};

// Host calls: each looks its static method up on every call, from any thread;
// a missing method is logged as "jni: no method: <name>" and answered with the
// default (nothing, false or the empty text). A Java exception thrown by the
// method is cleared and also gives the default.
void java_vuvivo_startPayment(const std::string& packId, const std::string& productId,
                              const std::string& giftPushId, const std::string& deviceUID);
bool java_vuvivo_isConnected();
bool java_vuvivo_isDeviceSupports();
bool java_vuvivo_isServiceAvailable();
void java_vuvivo_initWhenGameStarted();
void java_vuvivo_doUpdate();
void java_vuvivo_openUrl(const std::string& url);
void java_vuvivo_logEvent(const std::string& eventName);
void java_vuvivo_logEvent(const std::string& eventName, const std::string& json);
void java_vuvivo_logTimedEvent(const std::string& eventName);
void java_vuvivo_logTimedEvent(const std::string& eventName, const std::string& json);
void java_vuvivo_endTimedEvent(const std::string& eventName);
void java_vuvivo_logAppsFlyerEventWithString(const std::string& eventName, const std::string& value);
void java_vuvivo_logAppsFlyerEventWithJSON(const std::string& eventName, const std::string& json);
void java_vuvivo_logFacebookPurchase(const std::string& amount, const std::string& currency);
std::string java_getCountryCode();
std::string java_getLanguageCode();
std::string java_getAppsFlyerConversionJSON();
std::string java_getAppsFlyerAppOpenJSON();

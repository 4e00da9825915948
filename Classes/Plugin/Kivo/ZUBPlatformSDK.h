#pragma once
// The platform side of the platform SDK facade: pure operations only, one per
// service the host application runs (store purchase, codes, URL opening,
// analytics, attribution texts and the per-game hooks). The facade reaches the
// implementation through engine::PlatformSlot<ZUBPlatformSDK>, which owns
// nothing; the destructor is protected so that it is never deleted through
// this interface.
// Any thread, as the facade calls it; the Android implementation keeps nothing.

#include <string>

#include "Plugin/Kivo/VUVIVO.h"
#include "base/Value.h"

class ZUBPlatformSDK {
public:
    // Pack id, store product id, pushed-gift id, device UID.
    virtual void startPayment(std::string packId, std::string productId, std::string giftPushId,
                              std::string deviceUID) = 0;
    virtual bool isDeviceSupports() = 0;
    virtual bool isServiceAvailable() = 0;
    virtual bool isConnected() = 0;
    // Keys of the language tables for the alerts of the three checks above.
    virtual std::string deviceNotSupportedString() = 0;
    virtual std::string serviceNotAvailableString() = 0;
    virtual std::string notConnectedString() = 0;
    virtual std::string getCountryCode() = 0;
    virtual std::string getLanguageCode() = 0;
    virtual void openUrl(std::string url) = 0;
    virtual void getGameNickname(VUVIVO::GetGameNicknameCallback callback) = 0;
    virtual void logEvent(const std::string& eventName) = 0;
    virtual void logEvent(const std::string& eventName, const engine::ValueMap& values) = 0;
    virtual void logTimedEvent(const std::string& eventName) = 0;
    virtual void logTimedEvent(const std::string& eventName, const engine::ValueMap& values) = 0;
    virtual void endTimedEvent(const std::string& eventName) = 0;
    virtual void logAppsFlyerEvent(const std::string& eventName, const std::string& value) = 0;
    virtual void logAppsFlyerEvent(const std::string& eventName, const engine::ValueMap& values) = 0;
    virtual void logFacebookPurchase(double amount, const std::string& currency) = 0;
    virtual std::string getAppsFlyerConversionJSON() = 0;
    virtual std::string getAppsFlyerAppOpenJSON() = 0;
    virtual void initWhenAppStarts() = 0;
    virtual void exitWhenAppEnds() = 0;
    virtual void initWhenGameStarted() = 0;
    virtual void doUpdate() = 0;

protected:
    ZUBPlatformSDK() = default;
    ZUBPlatformSDK(const ZUBPlatformSDK&) = default;
    ZUBPlatformSDK& operator=(const ZUBPlatformSDK&) = default;
    ~ZUBPlatformSDK() = default;
};

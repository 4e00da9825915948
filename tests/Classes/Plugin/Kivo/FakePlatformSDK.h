/*
 * Stands in for the real platform by overriding its virtual calls. Most actions become one line of
 * text that record() appends to a list, while queries are answered from public fields or
 * constants. One mutex guards the call list, the kept maps and the query counters, so several
 * threads may call in at once. The public answer fields are outside that lock, so a test sets them
 * before other threads start. Tests then read copies through calls(), appsFlyerMaps() and the two
 * query counters.
 */
#pragma once
// A platform for the facade's tests: answers from fields the test sets and
// records every call as "name(arg,...)" (maps as their JSON text).

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Plugin/Kivo/ZUBPlatformSDK.h"
#include "Plugin/RapidJSONUtil.h"

class FakePlatformSDK : public ZUBPlatformSDK {
public:
    bool deviceSupports = true;
    bool serviceAvailable = true;
    bool connected = true;
    // Answered in turn, the last one for good; empty: "".
    std::vector<std::string> countryCodes;
    // Advances separately from the country list, because each list has its own counter.
    std::vector<std::string> languageCodes;
    std::string conversionJSON = "{\"af_status\":\"Organic\"}";
    std::string appOpenJSON = "{\"link\":\"x\"}";

    void startPayment(std::string packId, std::string productId, std::string giftPushId,
                      std::string deviceUID) override {
        record("startPayment(" + packId + "," + productId + "," + giftPushId + "," + deviceUID + ")");
    }
    // The comma operator records the call first and then yields the field as the result.
    bool isDeviceSupports() override { return record("isDeviceSupports()"), deviceSupports; }
    bool isServiceAvailable() override { return record("isServiceAvailable()"), serviceAvailable; }
    bool isConnected() override { return record("isConnected()"), connected; }
    // The three message texts are constants and leave no entry in the call list.
    std::string deviceNotSupportedString() override { return "fake_not_supported"; }
    std::string serviceNotAvailableString() override { return "fake_not_available"; }
    std::string notConnectedString() override { return "fake_not_connected"; }
    // Code queries are counted, not recorded: every HTTP event asks for them.
    std::string getCountryCode() override { return next(countryCodes, countryAsked_); }
    std::string getLanguageCode() override { return next(languageCodes, languageAsked_); }
    void openUrl(std::string url) override { record("openUrl(" + url + ")"); }
    // The callback is never run; only whether one was given is recorded.
    void getGameNickname(VUVIVO::GetGameNicknameCallback callback) override {
        record(std::string("getGameNickname(") + (callback ? "callback" : "none") + ")");
    }
    void logEvent(const std::string& name) override { record("logEvent(" + name + ")"); }
    void logEvent(const std::string& name, const engine::ValueMap& values) override {
        record("logEvent(" + name + "," + RapidJSONUtil::getJsonString(values) + ")");
    }
    void logTimedEvent(const std::string& name) override { record("logTimedEvent(" + name + ")"); }
    void logTimedEvent(const std::string& name, const engine::ValueMap& values) override {
        record("logTimedEvent(" + name + "," + RapidJSONUtil::getJsonString(values) + ")");
    }
    void endTimedEvent(const std::string& name) override { record("endTimedEvent(" + name + ")"); }
    void logAppsFlyerEvent(const std::string& name, const std::string& value) override {
        record("logAppsFlyerEvent(" + name + ",text:" + value + ")");
    }
    // Locks here instead of calling record(), because std::mutex is not recursive and the map and
    // its call line must be added together. The map is kept whole so that a test can check value
    // types, which text would lose.
    void logAppsFlyerEvent(const std::string& name, const engine::ValueMap& values) override {
        std::lock_guard<std::mutex> lock(mutex_);
        appsFlyerMaps_.push_back(values);
        calls_.push_back("logAppsFlyerEvent(" + name + ",map)");
    }
    // std::to_string writes six decimals, so 4.99 is recorded as "4.990000".
    void logFacebookPurchase(double amount, const std::string& currency) override {
        record("logFacebookPurchase(" + std::to_string(amount) + "," + currency + ")");
    }
    std::string getAppsFlyerConversionJSON() override { return conversionJSON; }
    std::string getAppsFlyerAppOpenJSON() override { return appOpenJSON; }
    void initWhenAppStarts() override { record("initWhenAppStarts()"); }
    void exitWhenAppEnds() override { record("exitWhenAppEnds()"); }
    void initWhenGameStarted() override { record("initWhenGameStarted()"); }
    void doUpdate() override { record("doUpdate()"); }

    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // recording.
    std::vector<std::string> calls() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    std::vector<engine::ValueMap> appsFlyerMaps() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return appsFlyerMaps_;
    }
    // Counts answered queries only: next() leaves the counter alone when its list is empty.
    std::size_t countryQueries() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return countryAsked_;
    }
    std::size_t languageQueries() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return languageAsked_;
    }
    // The query counters are kept, so the country and language answers continue where they were.
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
        appsFlyerMaps_.clear();
    }

private:
    // Takes the lock itself, so it must not be called with mutex_ already held.
    void record(const std::string& call) {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(call);
    }
    // Picks the answer by the number of earlier queries. With {"en","de"} the first call gives
    // index 0, the second index 1, and the third min(2, 1) = 1, so "de" again.
    std::string next(const std::vector<std::string>& answers, std::size_t& asked) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Must come before the index is worked out: size() - 1 on an empty list would wrap to a
        // huge number and read out of range.
        if (answers.empty()) return std::string();
        const std::string answer = answers[std::min(asked, answers.size() - 1)];
        ++asked;
        return answer;
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<engine::ValueMap> appsFlyerMaps_;
    std::size_t countryAsked_ = 0;
    std::size_t languageAsked_ = 0;
};

/*
 * Joins the game to the platform SDK object and turns game happenings into analytics events. Plain
 * requests look up the platform object and forward to it, with a fixed answer when there is none.
 * Engine notices set the loading mode and start the update timer, while log notices from the
 * worker centre become game events. logGameEvent picks the server connection or HTTP, and both
 * routes end in recordEvent; loading events go straight to HTTP. The loading mode is atomic,
 * mutex_ covers the stored counters and the event record, and the code caches have a lock of their
 * own.
 */
#include "Plugin/Kivo/VUVIVO.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <new>
#include <utility>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SdkConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "Data/Recharge/GiftBagData.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/AnalyticsEvent.h"
#include "Plugin/Kivo/ZUBAndroidSDK.h"
#include "Plugin/Kivo/ZUBPlatformSDK.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/ProcessInstance.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "platform/FileUtils.h"
#include "platform/PlatformSlot.h"
#include "platform/UserStore.h"

namespace {

constexpr const char* kLoadingEventName = "loading";
// Keeps the loading steps apart from other integers in the user store: step "start" is counted
// under "loading_start".
constexpr const char* kLoadingCounterPrefix = "loading_";
constexpr const char* kNewUserEventName = "new_user";
constexpr const char* kPurchaseEventName = "purchase";
constexpr const char* kPurchaseErrorEventName = "purchase_error";
constexpr const char* kAppsFlyerPurchase = "af_purchase";
constexpr const char* kAppsFlyerRevenueError = "af_revenue_error";
constexpr const char* kPurchaseCurrency = "USD";
// The entry of a log notice's map that names the event; onGameLog ignores a notice without it.
constexpr const char* kEventNameKey = "event_name";

constexpr const char* kLogUrlKey = "log_url";
constexpr const char* kLogTestUrlKey = "log_test_url";
constexpr int kHttpConnectTimeout = 2;
constexpr int kHttpReadTimeout = 10;

constexpr const char* kMaskedValue = "***";

// The two process-wide code caches; emptied by every engine reset, so each
// test starts without them.
struct CodeCaches {
    // Guards both texts. It is held only to read or write them, not while the platform is asked
    // for a code.
    std::mutex mutex;
    std::string countryCode;
    std::string languageCode;
};

CodeCaches& codeCaches() {
    // Kept, its mutex with it: another thread may be reading a code at the reset.
    return *engine::process_instance::once<CodeCaches>([] { return new CodeCaches(); }, [](CodeCaches& caches) {
        std::lock_guard<std::mutex> lock(caches.mutex);
        caches.countryCode.clear();
        caches.languageCode.clear();
    });
}

// The analytics address from the global settings: "log_url" in production
// (or when the device is switched to the production servers), else
// "log_test_url". An absent file gives the empty text.
std::string analyticsLogUrl() {
    // Without a data manager the address is empty too, the same answer as for an absent settings
    // file.
    const LocalDataManager* local = LocalDataManager::getInstance();
    return local != nullptr ? local->getEnvironmentInfo(kLogUrlKey, kLogTestUrlKey) : std::string();
}

std::string lowerCase(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 would give where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Store errors may carry the purchase token or the signature: their values
// leave the device masked.
void maskSecrets(engine::ValueMap& map) {
    for (auto& entry : map) {
        const std::string key = lowerCase(entry.first);
        if (key.find("token") != std::string::npos || key.find("password") != std::string::npos ||
            key.find("signature") != std::string::npos) {
            entry.second = engine::Value(kMaskedValue);
        } else if (entry.second.getType() == engine::Value::Type::MAP) {
            maskSecrets(entry.second.asValueMap());
        }
    }
}

// Gives an empty text when there is no device object, so callers can pass the result on without a
// check of their own.
std::string deviceUID() {
    const auto& device = DeviceUtil::getInstance();
    return device ? device->getDeviceUID() : std::string();
}

std::string appVersion() {
    // Stays empty without a device object; the lookup below then finds nothing and the version is
    // an empty text.
    engine::ValueMap info;
    if (const auto& device = DeviceUtil::getInstance()) device->getDeviceInfo(&info);
    auto found = info.find("app_version");
    return found != info.end() ? found->second.asString() : std::string();
}

const engine::ValueMap* asMap(const engine::Notice& object) { return object.map(); }

// Callers keep the result in a local variable, so that the null check and the call that follows
// use the same pointer even if the slot changes in between.
ZUBPlatformSDK* platformNow() { return engine::PlatformSlot<ZUBPlatformSDK>::get(); }

}  // namespace

VUVIVO* VUVIVO::getInstance() {
    // Nothing runs at exit: the slot is never destroyed, and the centres the
    // destructor leaves may be gone by then.
    return engine::process_instance::once<VUVIVO>([] { return new (std::nothrow) VUVIVO(); });
}

VUVIVO::VUVIVO() = default;

// Undoes what init and initWhenGameStarted set up, since both leave this raw pointer with other
// objects: the two notification centres and the scheduler. The lock taken at the end is released
// when the body ends, before the mutex itself is destroyed with the other members.
VUVIVO::~VUVIVO() {
    if (registered_) {
        engine::NotificationCenter::removeAllObserversIfAlive(this);
        // Not emptied by the engine's reset: the registration would outlive the facade.
        if (ThreadNotificationCenter* worker = ThreadNotificationCenter::getInstance()) {
            worker->removeObserver(this, GAME_LOG);
        }
    }
    // A timer must not outlive its target.
    engine::Director::getInstance().getScheduler().unschedule(kUpdateKey, this);
    // A host thread's last event went in under the lock, and the caller's wait
    // for that thread may be one this side cannot see: the record goes under it too.
    std::lock_guard<std::mutex> lock(mutex_);
    recentEvents_.clear();
}

// Fills the platform slot first and on every call, so that handlers registered below find a
// platform. The registrations themselves happen once and are paired with their removal in the
// destructor.
void VUVIVO::init() {
    // The Android one lives until exit: the slot may hand it out to the end.
    engine::PlatformSlot<ZUBPlatformSDK>::provide(ZUBAndroidSDK::getInstance().get());
    // A second registration would have a notice handled twice, so the flag is set before the first
    // observer goes in and is not cleared again.
    if (registered_) return;
    registered_ = true;

    if (ThreadNotificationCenter* worker = ThreadNotificationCenter::getInstance()) {
        // Log notices come from the worker centre and not from the engine's centre, which is why
        // this one is registered, and later removed, separately.
        worker->addObserver(this, THREAD_NOTIFICATION_SELECTOR(VUVIVO::onGameLog), GAME_LOG);
    }
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Pairs each notice with its handler. Two notices, UI_RELOAD_GAME_EVENT and
    // APP_WILL_RECONNECT, share onAppWillReconnect because both lead to the same loading mode. A
    // new engine notice needs only a row here and a method with this signature.
    const std::pair<const char*, void (VUVIVO::*)(const engine::Notice&)> observers[] = {
        {LOADING_USER_LOGIN_OK, &VUVIVO::onUserLoginSuccess},
        {APP_WILL_ENTER_FOREGROUND, &VUVIVO::onAppWillEnterForeground},
        {APP_DID_ENTER_MAIN_SCENE, &VUVIVO::onAppDidEnterMainScene},
        {UI_RELOAD_GAME_EVENT, &VUVIVO::onAppWillReconnect},
        {APP_WILL_RECONNECT, &VUVIVO::onAppWillReconnect},
        {APP_WILL_AUTO_RETRY, &VUVIVO::onAppWillAutoRetry},
        {APP_DID_AUTO_RETRY, &VUVIVO::onAppDidAutoRetry},
        {APP_WILL_AUTO_RECONNECT, &VUVIVO::onAppWillAutoReconnect},
        {APP_DID_AUTO_RECONNECT, &VUVIVO::onAppDidAutoReconnect},
    };
    for (const auto& observer : observers) {
        // Copied so that the lambda holds the member pointer by value: the table is a local array
        // and is gone once init returns, while the observers live on.
        auto handler = observer.second;
        centre.addObserver(
            this, [this, handler](const engine::Notice& object) { (this->*handler)(object); }, observer.first);
    }
}

std::string VUVIVO::getLoadingModeText() const {
    // The mode is read once, so a change from another thread cannot fall between two cases. These
    // texts go out as the second cause of each loading event. A number without an enumerator, such
    // as 1, gives an empty text.
    switch (loadingMode_.load()) {
        case kLoadingModeLoading:
            return "loading";
        case kLoadingModeHome:
            return "home";
        case kLoadingModeReconnect:
            return "reconnect";
        case kLoadingModeAutoRetry:
            return "auto_retry";
        case kLoadingModeAutoReconnect:
            return "auto_reconnect";
        default:
            return std::string();
    }
}

// Hooks.

void VUVIVO::initWhenAppStarts() {
    if (auto platform = platformNow()) platform->initWhenAppStarts();
}

void VUVIVO::exitWhenAppEnds() {
    if (auto platform = platformNow()) platform->exitWhenAppEnds();
    engine::Director& director = engine::Director::getInstance();
    // The scheduler belongs to the director, which may already be finished when the app ends, so
    // it is reached only while the director is valid.
    if (director.isValid()) director.getScheduler().unschedule(kUpdateKey, this);
}

// Runs again after each entry to the main scene and each finished automatic retry or reconnection,
// so the platform's hook is called each time while the timer stays single. The lambda holds this
// pointer; the key and target given here are the ones the destructor and exitWhenAppEnds use to
// stop it.
void VUVIVO::initWhenGameStarted() {
    if (auto platform = platformNow()) platform->initWhenGameStarted();
    // The same key again only renews the one timer.
    engine::Director::getInstance().getScheduler().schedule([this](float dt) { update(dt); }, this,
                                                            kUpdateInterval, false, kUpdateKey);
}

void VUVIVO::update(float /*dt*/) {
    if (auto platform = platformNow()) platform->doUpdate();
}

void VUVIVO::getGameNickname(const GetGameNicknameCallback& callback) {
    if (auto platform = platformNow()) platform->getGameNickname(callback);
}

// Store purchase.

void VUVIVO::startPayment(const std::shared_ptr<GiftBagData>& pack) {
    auto platform = platformNow();
    if (!pack || !platform) return;
    // The numeric ids travel as decimal text, so a pack id of 12 is sent as "12". The device UID
    // may be empty when there is no device object.
    platform->startPayment(std::to_string(pack->getId()), pack->getProductId(), std::to_string(pack->getGiftPushId()),
                           deviceUID());
}

bool VUVIVO::isDeviceSupports() {
    auto platform = platformNow();
    // A missing platform counts as a failed check. The matching text method then gives
    // kNoPlatformString, so a caller that shows the reason for a false answer still has a message
    // key; the next two checks work alike.
    return platform && platform->isDeviceSupports();
}

bool VUVIVO::isServiceAvailable() {
    auto platform = platformNow();
    return platform && platform->isServiceAvailable();
}

bool VUVIVO::isConnected() {
    auto platform = platformNow();
    return platform && platform->isConnected();
}

std::string VUVIVO::deviceNotSupportedString() {
    auto platform = platformNow();
    return platform ? platform->deviceNotSupportedString() : kNoPlatformString;
}

std::string VUVIVO::serviceNotAvailableString() {
    auto platform = platformNow();
    return platform ? platform->serviceNotAvailableString() : kNoPlatformString;
}

std::string VUVIVO::notConnectedString() {
    auto platform = platformNow();
    return platform ? platform->notConnectedString() : kNoPlatformString;
}

void VUVIVO::onGooglePlayInitSuccess() {
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) queue->postNotification(GOOGLE_PLAY_INIT_OK);
}

void VUVIVO::onGooglePlayPaymentSuccess(const std::string& purchaseData, const std::string& signature) {
    // The purchase data is passed on as the text it came in, without being parsed here, so the
    // signature still belongs to exactly that text.
    const engine::ValueMap values{{"msg", engine::Value(purchaseData)}, {"sign", engine::Value(signature)}};
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postNotification(GOOGLE_PLAY_PAYMENT_OK, values);
    }
}

// Does two separate jobs: the notification goes out first with the texts as received, whatever
// their form, and the analytics follow only if the error data is a JSON object.
void VUVIVO::onGooglePlayPaymentError(const std::string& errorData, const std::string& errorCode) {
    const engine::ValueMap values{{"msg", engine::Value(errorData)}, {"code", engine::Value(errorCode)}};
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postNotification(GOOGLE_PLAY_PAYMENT_ERROR, values);
    }

    const engine::Value parsed = RapidJSONUtil::getValueFromJsonString(errorData);
    // Plain error text or a JSON array ends here; the game has been notified by then, and only the
    // analytics are left out.
    if (parsed.getType() != engine::Value::Type::MAP) return;
    engine::ValueMap details = parsed.asValueMap();
    // emplace does not overwrite: error data {"code":"7"} with error code "3" keeps "7", while
    // data without a "code" gets "3".
    details.emplace("code", engine::Value(errorCode));  // the object's own "code" wins
    // Must come before both log calls below, as each of them passes the details on to be sent.
    maskSecrets(details);
    logAppsFlyerEvent(kAppsFlyerRevenueError, details);
    logGameEvent(kPurchaseErrorEventName, details, std::string(), std::string(), std::string());
}

// Platform services.

void VUVIVO::openUrl(const std::string& url) {
    if (auto platform = platformNow()) platform->openUrl(url);
}

// Looks in the cache, asks the platform without holding the lock, then stores the answer. Two
// threads may therefore both ask, but the first non-empty answer stored wins and both return it.
// An empty answer leaves the cache empty, so the next call asks again. getLanguageCode follows the
// same steps.
std::string VUVIVO::getCountryCode() {
    CodeCaches& caches = codeCaches();
    {
        std::lock_guard<std::mutex> lock(caches.mutex);
        if (!caches.countryCode.empty()) return caches.countryCode;
    }
    auto platform = platformNow();
    if (!platform) return std::string();
    std::string code = platform->getCountryCode();
    std::lock_guard<std::mutex> lock(caches.mutex);
    // Checked again because another thread may have stored its answer while the lock was free.
    if (caches.countryCode.empty()) caches.countryCode = code;
    return caches.countryCode;
}

std::string VUVIVO::getLanguageCode() {
    CodeCaches& caches = codeCaches();
    {
        std::lock_guard<std::mutex> lock(caches.mutex);
        if (!caches.languageCode.empty()) return caches.languageCode;
    }
    auto platform = platformNow();
    if (!platform) return std::string();
    std::string code = platform->getLanguageCode();
    std::lock_guard<std::mutex> lock(caches.mutex);
    if (caches.languageCode.empty()) caches.languageCode = code;
    return caches.languageCode;
}

std::string VUVIVO::getAppsFlyerConversionJSON() {
    auto platform = platformNow();
    return platform ? platform->getAppsFlyerConversionJSON() : std::string();
}

std::string VUVIVO::getAppsFlyerAppOpenJSON() {
    auto platform = platformNow();
    return platform ? platform->getAppsFlyerAppOpenJSON() : std::string();
}

void VUVIVO::resetAllData() {}

std::string VUVIVO::url_encode(const std::string& text) {
    // curl takes the length as an int, so a longer text would overflow the cast below; it gives an
    // empty result instead.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::string();
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return std::string();
    std::string encoded;
    // For example "a b&c" becomes "a%20b%26c". A length of 0 tells curl to measure the text
    // itself, which for an empty string again gives 0 and an empty result.
    if (char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()))) {
        encoded = escaped;
        // The escaped text was allocated by curl and has to be freed by curl_free, after the copy
        // into the string.
        curl_free(escaped);
    }
    curl_easy_cleanup(curl);
    return encoded;
}

// Analytics.

void VUVIVO::logGameEvent(std::string eventName, const engine::ValueMap& values, std::string cause1,
                          std::string cause2, std::string cause3) {
    // The two transport methods do not repeat this test, so a direct call to either of them must
    // bring a name.
    if (eventName.empty()) return;
    SFSClient* client = SFSClient::getInstance();
    if (client != nullptr && client->hasUser()) {
        logGameEventBySFS(std::move(eventName), values, std::move(cause1), std::move(cause2), std::move(cause3));
    } else {
        logGameEventByHttp(std::move(eventName), values, std::move(cause1), std::move(cause2), std::move(cause3));
    }
}

void VUVIVO::logGameEventBySFS(std::string eventName, const engine::ValueMap& values, std::string cause1,
                               std::string cause2, std::string cause3) {
    const AnalyticsEvent event(eventName, values, cause1, cause2, cause3);
    if (SFSClient* client = SFSClient::getInstance()) {
        client->send(SFSExtensionRequest(CMD_GLOG, event.getServerParams(), false));
    }
    // The strings are moved away only here, after the event has been built from them and handed
    // over.
    recordEvent(LoggedEvent{std::move(eventName), values, std::move(cause1), std::move(cause2), std::move(cause3)});
}

void VUVIVO::logGameEventByHttp(std::string eventName, const engine::ValueMap& values, std::string cause1,
                                std::string cause2, std::string cause3) {
    const AnalyticsEvent event(eventName, values, cause1, cause2, cause3);
    AnalyticsEvent::DeviceContext context;
    // The HTTP route describes the device in the request itself. Any of these texts may be empty,
    // for instance the two codes when there is no platform object, and the report is sent all the
    // same.
    context.uuid = deviceUID();
    context.language = getLanguageCode();
    context.region = getCountryCode();
    context.channel = getAppChannel();
    context.clientVersion = getCV();
    context.appVersion = appVersion();

    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setUrl(analyticsLogUrl());
    request->setRequestData(event.getHttpBody(context));
    // A report never holds up a download: it waits behind every other request.
    request->setBackground(true);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // The timeouts are set on the shared client, not on this request, and are set anew with every
    // report.
    client->setTimeoutForConnect(kHttpConnectTimeout);
    client->setTimeoutForRead(kHttpReadTimeout);
    client->send(request);
    // Gives up the reference that new created; it has to come after send, while this method still
    // owns the request.
    request->release();

    recordEvent(LoggedEvent{std::move(eventName), values, std::move(cause1), std::move(cause2), std::move(cause3)});
}

// Reads, adds, stores and flushes under one lock; a key not yet stored counts from 0, so the first
// call returns 1. mutex_ is not recursive and recordEvent takes it too, so this must be called,
// and must return, without the lock held.
int VUVIVO::incrementCounter(const std::string& key) {
    // Two threads counting the same step must not lose a count.
    std::lock_guard<std::mutex> lock(mutex_);
    engine::UserStore& store = engine::UserStore::getInstance();
    const int count = store.getIntegerForKey(key, 0) + 1;
    store.setIntegerForKey(key, count);
    store.flush();
    return count;
}

// Sends the step, mode and count as the three causes. If "start" is logged for the third time
// during a reconnection, the counter "loading_start" becomes 3 and the causes are "start",
// "reconnect" and "3".
void VUVIVO::logLoadingEvent(std::string step, const engine::ValueMap& values) {
    std::string mode = getLoadingModeText();
    const int count = incrementCounter(kLoadingCounterPrefix + step);
    logGameEventByHttp(kLoadingEventName, values, std::move(step), std::move(mode), std::to_string(count));
}

void VUVIVO::logLoadingEvent(std::string step) { logLoadingEvent(std::move(step), engine::ValueMap()); }

void VUVIVO::logNewUserEvent(std::string step) {
    // The store key is the bare step name, without a prefix, so renaming a step starts its count
    // again from 1.
    const int count = incrementCounter(step);
    const engine::ValueMap values{{"step", engine::Value(step)}, {"times", engine::Value(count)}};
    logGameEvent(kNewUserEventName, values, std::string(), std::string(), std::string());
    // The game event above goes out in any case; only the session recorder's two entries are
    // limited to players still in the tutorial.
    if (!NewTutorialConfig::isInNewUserTutorial()) return;
    if (const auto& appsee = AppseeSDK::getInstance()) {
        appsee->addEvent(step);
        appsee->addEvent(kNewUserEventName, values);
    }
}

void VUVIVO::logPurchaseSuccess(std::string /*eventName*/, const engine::ValueMap& params) {
    // All four entries are required before anything is sent, so a purchase is reported to every
    // service or to none. It also means that the at() calls below cannot throw for a missing key.
    for (const char* key : {"order_id", "product_id", "purchase_price", "purchase_diamond"}) {
        if (!valuemap_contains_key(params, key)) return;
    }
    // The attribution services get the price as a number, with 0.0 as the fallback, while the game
    // event further down carries the parameter's own value unchanged.
    const double price = try_get_double_value(params, "purchase_price", 0.0);
    const engine::ValueMap appsFlyer{{"af_revenue", engine::Value(price)},
                                     {"af_currency", engine::Value(kPurchaseCurrency)}};
    logFacebookPurchase(price, kPurchaseCurrency);
    logAppsFlyerEvent(kAppsFlyerPurchase, appsFlyer);
    const engine::ValueMap game{{"order_id", params.at("order_id")},
                                {"product_id", params.at("product_id")},
                                {"price", params.at("purchase_price")},
                                {"diamond", params.at("purchase_diamond")},
                                {"uuid", engine::Value(deviceUID())}};
    logGameEvent(kPurchaseEventName, game, std::string(), std::string(), std::string());
}

// The explicit empty map selects the overload that takes values, so an event without data follows
// the same path as one with data.
void VUVIVO::logAppsFlyerEvent(std::string eventName) { logAppsFlyerEvent(std::move(eventName), engine::ValueMap()); }

void VUVIVO::logAppsFlyerEvent(std::string eventName, std::string value) {
    if (auto platform = platformNow()) platform->logAppsFlyerEvent(eventName, value);
}

void VUVIVO::logAppsFlyerEvent(std::string eventName, const engine::ValueMap& values) {
    if (auto platform = platformNow()) platform->logAppsFlyerEvent(eventName, values);
}

void VUVIVO::logFacebookPurchase(double amount, std::string currency) {
    if (auto platform = platformNow()) platform->logFacebookPurchase(amount, currency);
}

void VUVIVO::recordEvent(LoggedEvent event) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Adding comes first and trimming second: with 32 events stored, the new one makes 33 and the
    // oldest is dropped from the front.
    recentEvents_.push_back(std::move(event));
    while (recentEvents_.size() > kRecentEventLimit) recentEvents_.pop_front();
}

// Returns a copy made under the lock, so the caller can walk through it while other threads go on
// logging.
std::vector<VUVIVO::LoggedEvent> VUVIVO::getRecentEvents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<LoggedEvent>(recentEvents_.begin(), recentEvents_.end());
}

void VUVIVO::clearRecentEvents() {
    std::lock_guard<std::mutex> lock(mutex_);
    recentEvents_.clear();
}

// Observers.

void VUVIVO::onGameLog(const engine::Notice& object) {
    const engine::ValueMap* values = asMap(object);
    if (values == nullptr) return;
    auto name = values->find(kEventNameKey);
    if (name == values->end()) return;
    // The whole map goes along as the event's values, the "event_name" entry included. An empty
    // name is stopped in logGameEvent.
    logGameEvent(name->second.asString(), *values, std::string(), std::string(), std::string());
}

void VUVIVO::onUserLoginSuccess(const engine::Notice& /*object*/) {
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->onUserLogin();
}

// The mode stays "home" until another notice changes it, so loading steps logged after the return
// to the foreground carry that text.
void VUVIVO::onAppWillEnterForeground(const engine::Notice& /*object*/) { loadingMode_ = kLoadingModeHome; }

// Ends whichever mode was set before: after a reconnection the value goes from 3 back to 0, and
// later loading events report "loading" again. The two automatic "did" handlers below do the same.
void VUVIVO::onAppDidEnterMainScene(const engine::Notice& /*object*/) {
    loadingMode_ = kLoadingModeLoading;
    initWhenGameStarted();
}

void VUVIVO::onAppWillReconnect(const engine::Notice& /*object*/) { loadingMode_ = kLoadingModeReconnect; }

void VUVIVO::onAppWillAutoRetry(const engine::Notice& /*object*/) { loadingMode_ = kLoadingModeAutoRetry; }

void VUVIVO::onAppDidAutoRetry(const engine::Notice& /*object*/) {
    loadingMode_ = kLoadingModeLoading;
    initWhenGameStarted();
}

void VUVIVO::onAppWillAutoReconnect(const engine::Notice& /*object*/) { loadingMode_ = kLoadingModeAutoReconnect; }

void VUVIVO::onAppDidAutoReconnect(const engine::Notice& /*object*/) {
    loadingMode_ = kLoadingModeLoading;
    initWhenGameStarted();
}

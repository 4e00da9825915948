/*
 * Drives the start of the game with two state machines that run side by side: updateState_ covers
 * the digest list, the file download and the loading of atlases, tables and sounds; loginState_
 * covers the server status check and the login. initLoading resets both and starts the first. When
 * the update part ends, and no forced update stops it, the status check and the resource load
 * start together. HTTP answers become notices, and the steps behind them check the current state,
 * so late answers are dropped. doLoginFinish joins both sides and posts the outcome once the
 * resources are loaded.
 */
#include "Controller/LoadingController.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <memory>
#include <new>

#include "Constants/ObserverTable.h"
#include "core/ProcessInstance.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigConstants.h"
#include "Constants/DownloadConstants.h"
#include "Constants/GuardedStep.h"
#include "Constants/LoadingConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/AudioController.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTask.h"
#include "Controller/LanguageDownloadController.h"
#include "Config/ConfigManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/LoginRequestHandler.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/MD5Util.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace {

constexpr const char* kOwner = "LoadingController";
// The keys name the timers. A timer is taken off by key and target, so the key given to unschedule
// must be the one it was scheduled with.
constexpr const char* kUpdateMusicKey = "LoadingController::updateMusic";
constexpr const char* kUpdateMD5Key = "LoadingController::updateMD5";
constexpr const char* kUpdateDownloadKey = "LoadingController::updateResourceDownload";
constexpr const char* kUpdateLoadingKey = "LoadingController::updateResourceLoading";
constexpr const char* kUpdateLoginKey = "LoadingController::updateLogin";

// Atlas base names without their number; buildUIResourceNames adds 0, 1, 2 and so on. The order
// here is also the loading order.
const char* const kAtlasPrefixes[] = {
    "plist/city-bg-",     "plist/city-image-", "plist/ui-8888-", "plist/main-ui-", "plist/main-ui-hd-",
    "plist/ui-animation-", "plist/world-ui-",  "plist/bg-",      "plist/mail-",
};
constexpr const char* kAnimationPrefix = "plist/city-animation-";
// Numbers 0 to 9 are tried for a prefix; an atlas numbered 10 would not be found.
constexpr int kMaxAtlasesPerPrefix = 10;

// updateMusic preloads these and plays the first, so the order matters.
const char* const kMusics[] = {"audio/loading.mp3", "audio/city.mp3", "audio/world.mp3"};

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

// Posts on a later pass of the GL thread; the task owns its copy of the map.
void postLater(const char* name) {
    // The task keeps the pointer, not the text, so the name must be a string that lasts, such as
    // the event constants passed in this code.
    scheduler().runOnGlThread([name] { engine::NotificationCenter::getInstance().postNotification(name); });
}

void postLater(const char* name, const engine::ValueMap& values) {
    // Copied because the caller's map may be gone when the task runs. The shared pointer frees the
    // copy together with the last copy of the task.
    auto copy = std::make_shared<engine::ValueMap>(values);
    scheduler().runOnGlThread(
        [name, copy] { engine::NotificationCenter::getInstance().postNotification(name, copy.get()); });
}

// An empty path gives an empty digest, which differs from the digest of real content, so such a
// file counts as out of date.
std::string fileMd5(const std::string& path) {
    if (path.empty()) return std::string();
    return ThreadSafeFileUtils::getInstance()->md5(path);
}

// Looks the name up through ZUBFileUtil, the class that also stores and deletes downloaded copies;
// shipped files are looked up through ThreadSafeFileUtils instead.
std::string writableMd5(const std::string& name) { return fileMd5(ZUBFileUtil::fullPathForFilename(name)); }

// One GET with the loading time-outs; the client keeps the request while it runs.
void sendGet(const std::string& url, engine::HttpResponseCallback callback) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl(url);
    request->setResponseCallback(std::move(callback));
    // The time-outs are set on the shared client, not on this one request.
    client->setTimeoutForConnect(LOADING_HTTP_CONNECT_TIMEOUT);
    client->setTimeoutForRead(LOADING_HTTP_READ_TIMEOUT);
    client->send(request);
    request->release();
}

// A host name of letters, digits and inner hyphens in dot-separated labels,
// or an IPv4 or IPv6 address. Empty counts as absent.
bool isEndpointAddress(const std::string& address) {
    if (address.empty()) return true;
    // Sized for IPv6, the larger of the two: inet_pton writes 4 bytes for IPv4 and 16 for IPv6.
    unsigned char binary[sizeof(in6_addr)];
    if (inet_pton(AF_INET, address.c_str(), binary) == 1 || inet_pton(AF_INET6, address.c_str(), binary) == 1) {
        return true;
    }
    std::string name = address;
    // One trailing dot marks a fully qualified name and is allowed. "a.." still fails, as the loop
    // then meets an empty label.
    if (name.back() == '.') name.pop_back();
    // DNS allows names of up to 253 characters in this form, and labels of up to 63.
    if (name.empty() || name.size() > 253) return false;
    bool lastLabelNumeric = false;
    std::size_t start = 0;
    // With <= an empty label after a last dot is looked at too. At the last label dot equals the
    // size, so start becomes size + 1 and the loop ends.
    while (start <= name.size()) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        const std::string label = name.substr(start, dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        lastLabelNumeric = true;
        for (char c : label) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
            if (!std::isdigit(static_cast<unsigned char>(c))) lastLabelNumeric = false;
        }
        start = dot + 1;
    }
    // All digits at the end is a malformed IPv4 address, not a name.
    return !lastLabelNumeric;
}

// A port the answer gives must be one a connection can use; an absent one stays 0.
bool isEndpointPort(const engine::ValueMap& map, const char* key) {
    // An absent port passes, but one given as 0 or 70000 is refused.
    auto it = map.find(key);
    if (it == map.end()) return true;
    // A list or a map holds no number that could be a port.
    if (it->second.isContainer()) return false;
    const int64_t port = it->second.asInt64();
    return port >= 1 && port <= 65535;
}

// Reads the status answer. The bool is false when the answer cannot be used: no JSON map, no
// "server" map, no "maintaince" entry, or a bad port or address. The caller then counts a failed
// try.
std::pair<ServerStatus, bool> parseServerStatus(engine::HttpResponse* response) {
    const engine::Value value = RapidJSONUtil::getValueFromJsonString(response->getResponseDataString());
    if (value.getType() != engine::Value::Type::MAP) return {ServerStatus(), false};
    const engine::ValueMap& root = value.asValueMap();
    auto server = root.find("server");
    if (server == root.end() || server->second.getType() != engine::Value::Type::MAP) return {ServerStatus(), false};
    const engine::ValueMap& map = server->second.asValueMap();
    // The flag is required: without this test an answer that lacks it would read as a server that
    // is up.
    if (!valuemap_contains_key(map, "maintaince")) return {ServerStatus(), false};
    ServerStatus status;
    // Absent texts become empty and absent ports 0; the checks below let both pass.
    status.ip = try_get_string_value(map, "ip", "");
    status.ipv4 = try_get_string_value(map, "ipv4", "");
    status.ipv6 = try_get_string_value(map, "ipv6", "");
    status.zone = try_get_string_value(map, "zone", "");
    status.port = try_get_int_value(map, "port", 0);
    status.port1 = try_get_int_value(map, "port1", 0);
    status.port2 = try_get_int_value(map, "port2", 0);
    status.httpPort = try_get_int_value(map, "http_port", 0);
    status.maintaince = try_get_int_value(map, "maintaince", 0) != 0;
    // Under maintenance the endpoint is not used.
    if (!status.maintaince) {
        for (const char* key : {"port", "port1", "port2"}) {
            if (!isEndpointPort(map, key)) {
                engine::Log::error("LoadingController status answer with the bad port \"%s\"", key);
                return {ServerStatus(), false};
            }
        }
        const std::pair<const char*, const std::string*> addresses[] = {
            {"ip", &status.ip}, {"ipv4", &status.ipv4}, {"ipv6", &status.ipv6}};
        for (const auto& address : addresses) {
            if (!isEndpointAddress(*address.second)) {
                engine::Log::error("LoadingController status answer with the bad address \"%s\"", address.first);
                return {ServerStatus(), false};
            }
        }
    }
    return {status, true};
}

// count / total in [0, 1]; a load with nothing to load is complete.
double fraction(int count, int total) {
    // Keeps a zero total out of the division as well. For example, 3 of 4 gives 0.75 and 0 of 0
    // gives 1.
    if (total <= 0) return 1.0;
    return std::min(1.0, std::max(0.0, static_cast<double>(count) / static_cast<double>(total)));
}

// Compares two runs of decimal digits as numbers of any length.
int compareDigits(const std::string& a, const std::string& b) {
    // A run of zeros or an empty run has no first non-zero digit. min turns npos into the size, so
    // both become empty text and compare as equal.
    const std::size_t za = std::min(a.find_first_not_of('0'), a.size());
    const std::size_t zb = std::min(b.find_first_not_of('0'), b.size());
    const std::string ta = a.substr(za);
    const std::string tb = b.substr(zb);
    // Without leading zeros the longer run is the larger number, so 10 beats 9. At equal length
    // the text order is the number order. Nothing is converted to an integer, so long runs cannot
    // overflow.
    if (ta.size() != tb.size()) return ta.size() < tb.size() ? -1 : 1;
    return ta.compare(tb) < 0 ? -1 : (ta == tb ? 0 : 1);
}

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string> splitDots(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

// Given to the texture cache as the callback for an atlas image. The texture is ignored, so the
// chain of loads moves on whatever the cache hands over.
void onUILoadingFinished(engine::Texture*) {
    // Never inside the texture cache's own callback.
    scheduler().runOnGlThread(
        [] { engine::NotificationCenter::getInstance().postNotification(UI_LOADING_FINISHED_EVENT); });
}

// ---------------------------------------------------------------------------
// Core

namespace {
}  // namespace

LoadingController* LoadingController::getInstance() {
    return engine::process_instance::once<LoadingController>([] { return new (std::nothrow) LoadingController(); });
}

// Leaves the object idle: init puts the observers and hooks in place, and initLoading starts the
// load.
LoadingController::LoadingController() {
    serverMd5Map_.reserve(10);
    versionErrorInfo_.reserve(10);
    pincodeWindowInfo_.reserve(10);
}

LoadingController::~LoadingController() {
    // The observers, the timers and the two hooks set in init all refer to this object, so they
    // are taken away before its members are destroyed.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    scheduler().unscheduleAllForTarget(this);
    LocalDataManager::setServerMd5Source(nullptr);
    LoginRequestHandler::setRetryTimesResetter(nullptr);
}

// Wraps a member handler as an HTTP callback. The weak handle taken from life_ is tested before
// this is used, so an answer for a destroyed object is dropped.
engine::HttpResponseCallback LoadingController::guardedCallback(
    void (LoadingController::*handler)(engine::HttpClient*, engine::HttpResponse*)) {
    // An answer may come after this object is gone (dropped at the engine's reset).
    return [this, alive = life_.weak(), handler](engine::HttpClient* client, engine::HttpResponse* response) {
        if (!alive.expired()) (this->*handler)(client, response);
    };
}

// Runs fn with mutex_ held. The mutex is recursive, so a locked block may call a method that locks
// again, as initLoading does with initValues.
template <typename Fn>
bool LoadingController::locked(Fn&& fn) {
    return run_locked(kOwner, mutex_, fn);
}

// Tells whether updateState_ is one of the given states. The result is a snapshot, as the lock is
// released before the caller acts on it.
bool LoadingController::updateIn(std::initializer_list<int> states) {
    // Starts as false, so a guard refuses unless the comparison was made.
    bool result = false;
    locked([&] { result = std::find(states.begin(), states.end(), updateState_) != states.end(); });
    return result;
}

// The same snapshot test for loginState_.
bool LoadingController::loginIn(std::initializer_list<int> states) {
    bool result = false;
    locked([&] { result = std::find(states.begin(), states.end(), loginState_) != states.end(); });
    return result;
}

// Has to run before initLoading. Without it no notice reaches this object, and the load would stop
// after the first HTTP answer.
bool LoadingController::init() {
    buildUIResourceNames();
    registerObservers();
    // The lambda returns a value, so the map is copied while the lock is held and the reader gets
    // a copy of its own.
    LocalDataManager::setServerMd5Source([this] {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return serverMd5Map_;
    });
    // Lets the login request handler set the retry count back to zero through this hook.
    LoginRequestHandler::setRetryTimesResetter([this] { resetLoginRetryTimes(); });
    return true;
}

// Lists the atlases found on the device as base names such as "plist/mail-0", to which ".plist"
// and ".pvr.ccz" are added on loading.
void LoadingController::buildUIResourceNames() {
    std::vector<std::string> prefixes(std::begin(kAtlasPrefixes), std::end(kAtlasPrefixes));
    const auto& device = DeviceUtil::getInstance();
    // The city animation atlases are listed for a performance level above 1; without a device
    // object they are left out.
    if (device && device->getPerformanceLevel() > 1) prefixes.push_back(kAnimationPrefix);
    std::vector<std::string> names;
    for (const std::string& prefix : prefixes) {
        for (int i = 0; i < kMaxAtlasesPerPrefix; ++i) {
            const std::string base = prefix + std::to_string(i);
            // The numbering must have no gaps: with 0, 1 and 3 present the search stops at 2, and
            // 3 is not listed.
            if (!ThreadSafeFileUtils::getInstance()->isFileExist(base + ".plist")) break;
            names.push_back(base);
        }
    }
    // The list is built in a local first, so the lock is not held during the file checks.
    locked([&] { uiResourceNames_ = names; });
}

// Ties the notices to their handlers. The HTTP callbacks post their results through
// MTNotificationQueue, and the handlers named here make the state changes that follow.
void LoadingController::registerObservers() {
    observe_member(this, UI_RELOAD_GAME_EVENT, &LoadingController::onReloadGame);
    observe_member(this, LOADING_RESOURCE_HOST_WILL_CHECK, &LoadingController::onAsyncResourceHostWillCheck);
    observe_member(this, LOADING_HOST_WILL_CHECK, &LoadingController::onAsyncHostWillCheck);
    observe_member(this, LOADING_SOCKET_WILL_CHECK, &LoadingController::onAsyncSocketWillCheck);
    observe_member(this, UI_VALIDATE_REQUEST_COMPLETED_OK, &LoadingController::onValidateRequestCompletedOK);
    observe_member(this, UI_VALIDATE_REQUEST_COMPLETED_ERROR, &LoadingController::onValidateRequestCompletedError);
    observe_member(this, UI_DOWNLOAD_REQUEST_COMPLETED_OK, &LoadingController::onDownloadRequestCompletedOK);
    observe_member(this, UI_DOWNLOAD_REQUEST_COMPLETED_ERROR, &LoadingController::onDownloadRequestCompletedError);
    observe_member(this, UI_LOADING_FINISHED_EVENT, &LoadingController::onUILoadingFinishedEvent);
    observe_member(this, UI_SERVER_REQUEST_COMPLETED_OK, &LoadingController::onCheckServerMaintainceOK);
    observe_member(this, UI_SERVER_REQUEST_COMPLETED_ERROR, &LoadingController::onCheckServerMaintainceError);
    observe_member(this, UI_SERVER_REQUEST_COMPLETED_RETRY, &LoadingController::onCheckServerMaintainceRetry);
    observe_member(this, UI_AUDIO_LOADING_FINISHED, &LoadingController::onAudioLoadingFinished);
    observe_member(this, UI_CONFIG_LOADING_FINISHED, &LoadingController::onConfigLoadingFinished);
    observe_member(this, LOADING_USER_LOGIN_OK, &LoadingController::onLoginSuccess);
    observe_member(this, LOADING_USER_LOGIN_ERROR, &LoadingController::onLoginAnswerRefused);
    observe_member(this, UI_SHOW_PINCODE_INPUT_WINDOW, &LoadingController::onNotifyShowPincodeWindow);
    observe_member(this, UI_SHOW_LOGIN_WINDOW, &LoadingController::onNotifyShowLoginWindow);
    observe_member(this, UI_PINCODE_DO_LOGIN, &LoadingController::onPincodeDoLogin);
    observe_member(this, UI_ACCOUNT_DO_LOGIN, &LoadingController::onAccountDoLogin);
    observe_member(this, UI_LOADING_VERSION_ERROR, &LoadingController::onVersionError);
    // The login flow reports these refusals straight to the loading screen.
    observe_member(this, LOADING_SERVER_UNDER_MAINTAINCE, &LoadingController::onLoginRefused);
    observe_member(this, LOADING_USER_BANNED, &LoadingController::onLoginRefused);
}

// Starts a load, or starts it over from whatever state the last one ended in. The states are set
// without a guard, because doMD5Download goes on from Idle alone.
void LoadingController::initLoading() {
    locked([&] {
        updateState_ = Idle;
        loginState_ = LoginNone;
        initValues();
    });
    logStep("loading_ui");
    scheduler().schedule([this](float dt) { updateMusic(dt); }, this, 0.0f, 0, LOADING_TIMER_INTERVAL, false,
                         kUpdateMusicKey);
    doMD5Download();
}

// Clears the counters and clocks of one load. accountChanged_ stays, so an account change made
// before a restart still picks the login type. The file sets stay too and are emptied by
// doMD5Validate.
void LoadingController::initValues() {
    locked([&] {
        md5RetryCount_ = 0;
        downloadRetryCount_ = 0;
        maintainceRetryCount_ = 0;
        loginRetryTimes_ = 0;
        uiLoadedCount_ = 0;
        uiTotalCount_ = 0;
        resourceLoadingStarted_ = false;
        loadingPercent_ = 0;
        md5ElapsedTime_ = 0;
        downloadElapsedTime_ = 0;
        loginElapsedTime_ = 0;
    });
}

float LoadingController::getLoadingPercent() const {
    // locked is not a const method, so the const readers take the mutex themselves.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return loadingPercent_;
}

int LoadingController::getLoginRetryTimes() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return loginRetryTimes_;
}

// Reached through the hook set in init. After a reset the login has its full number of retries
// again.
void LoadingController::resetLoginRetryTimes() {
    locked([&] { loginRetryTimes_ = 0; });
}

// Preloads the tracks whatever the user's setting is, but starts the loading music only when the
// user has music on.
void LoadingController::updateMusic(float) {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    for (const char* music : kMusics) audio.preloadBackgroundMusic(music);
    if (LocalDataManager::getInstance()->isUserMusicOn()) audio.playBackgroundMusic(kMusics[0], true);
}

// The connection is reset before the restart, so the new load does not begin on top of the old
// session.
void LoadingController::onReloadGame(const engine::Notice&) {
    SFSClient::getInstance()->reset();
    if (sceneReloader_) {
        sceneReloader_();
    } else {
        // Without a loading screen the machine restarts as the new screen would.
        initLoading();
    }
}

void LoadingController::logStep(const std::string& step) {
    // Without a VUVIVO instance the step is simply not logged.
    if (VUVIVO* vuvivo = VUVIVO::getInstance()) vuvivo->logLoadingEvent(step);
}

// Guards.
bool LoadingController::canGoToMD5Download() { return updateIn({Idle}); }
// An "is" guard tells whether a state is the current one; a "canGoTo" guard tells whether a step
// may start from it. A refused step returns quietly, which is how late and repeated answers are
// dropped.
bool LoadingController::isMD5Download() { return updateIn({MD5Download}); }
bool LoadingController::canGoToMD5Validate() { return updateIn({MD5DownloadOK}); }
bool LoadingController::isMD5Validate() { return updateIn({MD5Validate}); }
bool LoadingController::canGoToResourceDownload() { return updateIn({MD5ValidateOK}); }
bool LoadingController::isResourceDownload() { return updateIn({ResourceDownload}); }
// True when the update part has ended, with or without new files. A login that is already OK opens
// the stage too.
bool LoadingController::canGoToResourceLoading() {
    return updateIn({MD5DownloadError, MD5ValidateSkip, ResourceDownloadOK, ResourceDownloadError}) ||
           loginIn({LoginOK});
}
bool LoadingController::isResourceLoading() { return updateIn({ResourceLoading}); }
bool LoadingController::isResourceLoadingOK() { return updateIn({ResourceLoadingOK}); }
// Same rule as for the resource load, since both start when the update part ends.
bool LoadingController::canGoToCheckServerMaintaince() { return canGoToResourceLoading(); }
bool LoadingController::isCheckServerMaintaince() { return loginIn({CheckServerMaintaince}); }
// A failed status check does not bar the login. LoginTimeout is listed for the retry, LoginPincode
// and InputAccount for what the player enters in those windows.
bool LoadingController::canGoToLogin() {
    return loginIn({CheckServerMaintainceOK, CheckServerMaintainceError, LoginTimeout, LoginPincode, InputAccount});
}
bool LoadingController::isLogin() { return loginIn({Login}); }
// The four kinds of login start from Login, the state doLogin sets just before it picks one of
// them.
bool LoadingController::canGoToLoginByDefault() { return loginIn({Login}); }
bool LoadingController::canGoToLoginByGuest() { return loginIn({Login}); }
bool LoadingController::canGoToLoginByEmail() { return loginIn({Login}); }
bool LoadingController::canGoToLoginByFacebook() { return loginIn({Login}); }
bool LoadingController::isLoginByDefault() { return loginIn({LoginByDefault}); }
bool LoadingController::isLoginByGuest() { return loginIn({LoginByGuest}); }
bool LoadingController::isLoginByEmail() { return loginIn({LoginByEmail}); }
bool LoadingController::isLoginByFacebook() { return loginIn({LoginByFacebook}); }
// These four states mean that an attempt is under way; the handlers of a refused login use the
// same test.
bool LoadingController::canGoToLoginTimeout() {
    return loginIn({LoginByDefault, LoginByGuest, LoginByEmail, LoginByFacebook});
}
bool LoadingController::canGoToLoginOK() { return canGoToLoginTimeout(); }
bool LoadingController::isLoginTimeout() { return loginIn({LoginTimeout}); }
bool LoadingController::isLoginOK() { return loginIn({LoginOK}); }
bool LoadingController::canGoToNetworkError() { return loginIn({CheckServerMaintainceError, LoginTimeout}); }
bool LoadingController::isNetworkError() { return loginIn({NetworkError}); }
// LoginPincode itself is listed, so a second notice can replace the stored window data.
bool LoadingController::canGoToLoginPincode() {
    return loginIn({LoginByDefault, LoginByGuest, LoginByEmail, LoginByFacebook, LoginPincode});
}
bool LoadingController::isLoginPincode() { return loginIn({LoginPincode}); }
// InputAccount itself is listed, so a repeated notice asks for the window again.
bool LoadingController::canGoToInputAccount() {
    return loginIn({LoginByDefault, LoginByGuest, LoginByEmail, LoginByFacebook, InputAccount});
}
bool LoadingController::isInputAccount() { return loginIn({InputAccount}); }

// Helpers.
int LoadingController::compareVersions(const std::string& a, const std::string& b) {
    // Returns -1, 0 or 1. Parts are compared from the left, first by their leading digits as a
    // number, then by the text after them: "1.0.10" beats "1.0.9", and "1.0b" beats "1.0".
    const std::vector<std::string> pa = splitDots(a);
    const std::vector<std::string> pb = splitDots(b);
    const std::size_t n = std::max(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A missing part is empty and compares like 0, so "1.0" equals "1".
        const std::string x = i < pa.size() ? pa[i] : std::string();
        const std::string y = i < pb.size() ? pb[i] : std::string();
        auto digitsEnd = [](const std::string& s) {
            std::size_t k = 0;
            while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
            return k;
        };
        const std::size_t dx = digitsEnd(x);
        const std::size_t dy = digitsEnd(y);
        const int numeric = compareDigits(x.substr(0, dx), y.substr(0, dy));
        if (numeric != 0) return numeric;
        const int rest = x.substr(dx).compare(y.substr(dy));
        if (rest != 0) return rest < 0 ? -1 : 1;
    }
    return 0;
}

std::string LoadingController::joinConfigUrl(const std::string& base, const std::string& path) {
    // The configuration host's one address rule, shared with the file downloads.
    return DownloadTask::buildUrl(base, path);
}

// Puts the values in place of printf conversions, in order and whatever the type letter:
// "u=%s&n=%d" with "x" and "1" gives "u=x&n=1". Values left over at the end are not used.
std::string LoadingController::fillTemplate(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        std::size_t j = i + 1;
        // "%%" stands for one percent sign and uses up no value.
        if (j < pattern.size() && pattern[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        while (j < pattern.size() && std::strchr("-+ #0123456789.hlLqjzt", pattern[j]) != nullptr) ++j;
        if (j >= pattern.size()) break;  // an unfinished conversion at the end is dropped
        // A conversion beyond the last value adds nothing, but it is still taken out of the text.
        if (next < values.size()) out += values[next];
        ++next;
        // j stands on the type letter, and the loop's own step then moves past it.
        i = j;
    }
    return out;
}

std::string LoadingController::languagePackName() const {
    return LanguageDownloadController::getLanguageFileName(DOWNLOAD_TEXT_PACK);
}

// Read-outs and seams.
int LoadingController::getUpdateState() {
    int state = Idle;
    locked([&] { state = updateState_; });
    return state;
}

int LoadingController::getLoginState() {
    int state = LoginNone;
    locked([&] { state = loginState_; });
    return state;
}

// The file sets are handed out as copies, so a caller can walk one while answers change the
// original.
LoadingController::FileSet LoadingController::getDownloadFiles() {
    FileSet files;
    locked([&] { files = downloadFiles_; });
    return files;
}

LoadingController::FileSet LoadingController::getRequestedFiles() {
    FileSet files;
    locked([&] { files = requestedFiles_; });
    return files;
}

LoadingController::FileSet LoadingController::getFinishedFiles() {
    FileSet files;
    locked([&] { files = finishedFiles_; });
    return files;
}

std::vector<std::string> LoadingController::getUIResourceNames() {
    std::vector<std::string> names;
    locked([&] { names = uiResourceNames_; });
    return names;
}

// With a reloader set, onReloadGame calls it in place of initLoading; an empty function brings
// back the restart without a screen.
void LoadingController::setSceneReloader(std::function<void()> reloader) { sceneReloader_ = std::move(reloader); }

// ---------------------------------------------------------------------------
// Update check

void LoadingController::requestConfig(const std::string& path,
                                      engine::HttpResponseCallback callback,
                                      bool updateList) {
    // Recorded before the request goes out: findRequestedName uses this set to map an answer back
    // to its file, and requestNextFile skips the names in it. The digest list is not one of the
    // files to fetch, so it is left out.
    if (!updateList) locked([&] { requestedFiles_[path] = path; });
    const std::string url =
        joinConfigUrl(LocalDataManager::getInstance()->getEnvironmentInfo(CONFIG_URL_KEY, CONFIG_TEST_URL_KEY), path);
    logStep(url);
    sendGet(url, std::move(callback));
}

void LoadingController::doMD5Download() {
    if (!canGoToMD5Download()) return;
    // The state moves first, because doMD5DownloadError below goes ahead from MD5Download alone.
    locked([&] {
        updateState_ = MD5Download;
        loadingPercent_ = 0;
    });
    // A folder that cannot be made ends the update part but not the load, which goes on with the
    // files at hand.
    for (const char* folder : {"/json", "/csb", "/image", "/lang"}) {
        if (!ZUBFileUtil::createDirectory(folder)) {
            engine::Log::error("LoadingController: cannot create folder %s", folder);
            doMD5DownloadError();
            return;
        }
    }
    locked([&] { md5ElapsedTime_ = 0; });
    scheduler().schedule([this](float dt) { updateMD5(dt); }, this, LOADING_TIMER_INTERVAL, false, kUpdateMD5Key);
    logStep("md5_request");
    const std::string configHost =
        LocalDataManager::getInstance()->getEnvironmentInfo(CONFIG_HOST_KEY, CONFIG_TEST_HOST_KEY);
    // onAsyncResourceHostWillCheck observes this notice and logs whether the host can be reached.
    // The request below goes out whatever the probe finds.
    engine::ValueMap host{{"ip", engine::Value(configHost)}};
    engine::NotificationCenter::getInstance().postNotification(LOADING_RESOURCE_HOST_WILL_CHECK, &host);
    requestConfig(MD5_LIST_PATH, guardedCallback(&LoadingController::onValidateRequestCompleted),
                  true);
}

// Moves the bar from 0 to 10 by the clock, not by download progress: 0.05 s gives 5, and at 0.1 s
// it reaches 10 and the timer stops.
void LoadingController::updateMD5(float dt) {
    if (!isMD5Download()) return;
    bool done = false;
    locked([&] {
        md5ElapsedTime_ += dt;
        loadingPercent_ = std::min(10.0f, md5ElapsedTime_ * 10.0f / 0.1f);
        if (md5ElapsedTime_ >= 0.1f) {
            loadingPercent_ = 10.0f;
            done = true;
        }
    });
    if (done) scheduler().unschedule(kUpdateMD5Key, this);
}

// Turns the answer for the digest list into an OK or an error notice, or asks again. Transport
// failures and unreadable bodies share md5RetryCount_ but have separate limits.
void LoadingController::onValidateRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (!isMD5Download()) return;
    if (DownloadController::isFailedResponse(response)) {
        int count = 0;
        locked([&] { count = ++md5RetryCount_; });
        // The count is raised before the test, so a limit of n allows n repeats after the first
        // request.
        if (count <= MD5_TRANSPORT_RETRY_LIMIT) {
            doMD5DownloadRetry();
        } else {
            MTNotificationQueue::postUICopy(UI_VALIDATE_REQUEST_COMPLETED_ERROR);
        }
        return;
    }
    // An answer can arrive and still not be the list, for example an HTML page, so the body must
    // parse to a map before it counts as good.
    const engine::Value value = RapidJSONUtil::getValueFromJsonString(response->getResponseDataString());
    if (value.getType() != engine::Value::Type::MAP) {
        int count = 0;
        locked([&] { count = ++md5RetryCount_; });
        if (count <= MD5_PARSE_RETRY_LIMIT) {
            doMD5DownloadRetry();
        } else {
            MTNotificationQueue::postUICopy(UI_VALIDATE_REQUEST_COMPLETED_ERROR);
        }
        return;
    }
    locked([&] { md5RetryCount_ = 0; });
    MTNotificationQueue::postUICopy(UI_VALIDATE_REQUEST_COMPLETED_OK, &value.asValueMap());
}

void LoadingController::doMD5DownloadRetry() {
    if (!isMD5Download()) return;
    requestConfig(MD5_LIST_PATH, guardedCallback(&LoadingController::onValidateRequestCompleted),
                  true);
}

void LoadingController::onValidateRequestCompletedOK(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    doMD5DownloadOK(*object.map());
}

void LoadingController::onValidateRequestCompletedError(const engine::Notice&) {
    if (isMD5Download()) doMD5DownloadError();
}

// Gives up the update, not the load: the game goes on with the files it has.
void LoadingController::doMD5DownloadError() {
    if (!isMD5Download()) return;
    locked([&] {
        updateState_ = MD5DownloadError;
        loadingPercent_ = 10.0f;
    });
    scheduler().unschedule(kUpdateMD5Key, this);
    // The status check has to come first. Its guard reads updateState_, and doResourceLoading
    // changes that to ResourceLoading, from which the check would be refused.
    doCheckServerMaintaince();
    doResourceLoading(false);
}

// Stores the list for doMD5Validate and for the hook given to LocalDataManager, then goes straight
// on to the comparison.
void LoadingController::doMD5DownloadOK(const engine::ValueMap& map) {
    if (!isMD5Download()) return;
    locked([&] {
        updateState_ = MD5DownloadOK;
        loadingPercent_ = 10.0f;
    });
    scheduler().unschedule(kUpdateMD5Key, this);
    logStep("md5_download");
    const engine::ValueMap copy = map;  // the caller's map may be ours
    locked([&] {
        serverMd5Map_.clear();
        serverMd5Map_ = copy;
        serverMd5Time_ = client_timestamp();
    });
    LocalDataManager::getInstance()->resetClientMD5(copy);
    doMD5Validate(copy);
}

// Compares the server's list with the files on the device and takes one of three ways: a forced
// update, a skip, or a download of the files that differ. The parameter is not used; the list is
// read from serverMd5Map_.
void LoadingController::doMD5Validate(const engine::ValueMap&) {
    if (!canGoToMD5Validate()) return;
    locked([&] { updateState_ = MD5Validate; });
    logStep("md5_compute");

    engine::ValueMap list;
    // Works on a copy, so the hashing of files below runs without the lock.
    locked([&] { list = serverMd5Map_; });
    static const engine::ValueMap kEmpty;
    // vc may refer into list or to kEmpty, so both have to live at least as long as it does.
    const engine::ValueMap& vc = try_get_value_map(list, MD5_VERSION_CONTROL, kEmpty);

    // Versions are dot-separated numbers: 1.0.10 is newer than 1.0.9.
    if (valuemap_contains_key(vc, "cv") && compareVersions(try_get_string_value(vc, "cv", ""), getCV()) > 0) {
        engine::ValueMap payload;
        // The update address is looked up by channel: channel 3 reads "url_3". Without such an
        // entry the payload stays empty.
        const std::string urlKey = "url_" + std::to_string(getAppChannel());
        if (valuemap_contains_key(vc, urlKey)) payload["url"] = engine::Value(try_get_string_value(vc, urlKey, ""));
        doForceUpdate(payload);
        // Neither the status check nor the resource load is started, so the load rests in
        // ForceUpdate.
        return;
    }

    const std::string picture = try_get_string_value(vc, "loading", "");
    LocalDataManager* local = LocalDataManager::getInstance();
    // An unchanged picture is neither saved again nor announced.
    if (!picture.empty() && picture != local->getLoadingPicture("")) {
        local->setLoadingPicture(picture);
        engine::NotificationCenter::getInstance().postNotification(LOADING_PICTURE_UPDATED);
    }

    const auto& device = DeviceUtil::getInstance();
    const std::string build = device ? device->getVersion() : std::string();
    const std::string lowest = try_get_string_value(vc, "app_build", "");
    const std::string highest = try_get_string_value(vc, "app_build_max", "");
    // Builds from lowest to highest take the update, both ends included: with a lowest of 1.2.0,
    // build 1.1.9 skips it and build 1.2.0 takes it. An empty bound or an unknown build turns the
    // test off.
    if ((!lowest.empty() && !build.empty() && compareVersions(lowest, build) > 0) ||
        (!highest.empty() && !build.empty() && compareVersions(highest, build) < 0)) {
        doMD5ValidateSkip();
        return;
    }

    // Names left from an earlier load would count as already requested or finished, so the sets
    // are emptied before they are filled again.
    locked([&] {
        downloadFiles_.clear();
        requestedFiles_.clear();
        finishedFiles_.clear();
    });

    for (const auto& entry : list) {
        const std::string& name = entry.first;
        // An entry that holds a map or a list carries no digest to compare.
        if (name.find("json/") == std::string::npos || entry.second.isContainer()) continue;
        if (!ZUBFileUtil::isSafeName(name)) {
            engine::Log::error("LoadingController: file name refused: %s", name.c_str());
            continue;
        }
        const std::string serverMd5 = entry.second.asString();
        // The writable copy is compared first; when it matches, nothing has to be done for this
        // file.
        if (writableMd5(name) == serverMd5) continue;
        // The five characters of "json/" are cut off: "json/item.json" is looked up as
        // "config/item.json", the copy shipped with the game.
        const std::string shipped = "config/" + name.substr(5);
        if (fileMd5(ThreadSafeFileUtils::getInstance()->fullPathForFilename(shipped)) == serverMd5) {
            // The shipped copy already has the content the server wants, so the differing writable
            // copy is removed instead of being downloaded again.
            ZUBFileUtil::deleteFile(name);
        } else {
            locked([&] { downloadFiles_[name] = name; });
        }
    }

    // Only the pack of the current language is looked up, and only its writable copy is compared.
    // A list without an entry for it leaves the pack alone.
    const std::string pack = languagePackName();
    auto packEntry = list.find(pack);
    if (packEntry != list.end() && !packEntry->second.isContainer()) {
        if (!ZUBFileUtil::isSafeName(pack)) {
            engine::Log::error("LoadingController: file name refused: %s", pack.c_str());
        } else if (writableMd5(pack) != packEntry->second.asString()) {
            locked([&] { downloadFiles_[pack] = pack; });
        }
    }

    bool empty = true;
    locked([&] { empty = downloadFiles_.empty(); });
    if (empty) {
        doMD5ValidateSkip();
    } else {
        doMD5ValidateOK();
    }
}

void LoadingController::doForceUpdate(const engine::ValueMap& payload) {
    if (!isMD5Validate()) return;
    locked([&] { updateState_ = ForceUpdate; });
    logStep("force_update");
    engine::ValueMap copy = payload;
    engine::NotificationCenter::getInstance().postNotification(NETWORK_UPDATE_CHECK_FAILED, &copy);
}

// Reached when no file differs or when the build is outside the range. The load goes on without a
// download.
void LoadingController::doMD5ValidateSkip() {
    if (!isMD5Validate()) return;
    locked([&] { updateState_ = MD5ValidateSkip; });
    logStep("md5_skip");
    doCheckServerMaintaince();
    doResourceLoading(false);
}

void LoadingController::doMD5ValidateOK() {
    if (!isMD5Validate()) return;
    locked([&] { updateState_ = MD5ValidateOK; });
    doResourceDownload();
}

// ---------------------------------------------------------------------------
// Resource download

void LoadingController::doResourceDownload() {
    // Asks for the first file. A good answer then asks for the next, so the files come one at a
    // time.
    if (!canGoToResourceDownload()) return;
    std::string first;
    locked([&] {
        updateState_ = ResourceDownload;
        downloadElapsedTime_ = 0;
        if (!downloadFiles_.empty()) first = downloadFiles_.begin()->first;
    });
    scheduler().schedule([this](float dt) { updateResourceDownload(dt); }, this, LOADING_TIMER_INTERVAL, false,
                         kUpdateDownloadKey);
    logStep("config_request");
    // With nothing to fetch no answer would come to end the stage, so it is ended here.
    if (first.empty()) {
        doResourceDownloadOK();
        return;
    }
    requestConfig(first, guardedCallback(&LoadingController::onDownloadRequestCompleted),
                  false);
}

// Moves the bar from 10 to 40 within half a second by the clock, whatever the number of files:
// 0.25 s gives 25.
void LoadingController::updateResourceDownload(float dt) {
    if (!isResourceDownload()) return;
    bool done = false;
    locked([&] {
        downloadElapsedTime_ += dt;
        loadingPercent_ = std::min(40.0f, downloadElapsedTime_ * 30.0f / 0.5f + 10.0f);
        if (downloadElapsedTime_ >= 0.5f) {
            loadingPercent_ = 40.0f;
            done = true;
        }
    });
    if (done) scheduler().unschedule(kUpdateDownloadKey, this);
}

// Packs the address and the body of the answer into a notice, or asks for the same file again. A
// good answer clears downloadRetryCount_, so the limit applies to failures in a row.
void LoadingController::onDownloadRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (response == nullptr || response->getRequest() == nullptr) return;
    engine::ValueMap payload{{"url", engine::Value(response->getRequest()->getUrl())}};
    if (DownloadController::isFailedResponse(response)) {
        int count = 0;
        locked([&] { count = ++downloadRetryCount_; });
        if (count <= DOWNLOAD_RETRY_LIMIT) {
            doResourceDownloadRetry(response->getRequest()->getUrl());
        } else {
            // A file that uses up its retries ends the download for the remaining ones too. What
            // was stored stays, and the others are compared again at the next load.
            MTNotificationQueue::postUICopy(UI_DOWNLOAD_REQUEST_COMPLETED_ERROR);
        }
        return;
    }
    locked([&] { downloadRetryCount_ = 0; });
    payload["data"] = engine::Value(response->getResponseDataString());
    MTNotificationQueue::postUICopy(UI_DOWNLOAD_REQUEST_COMPLETED_OK, &payload);
}

// Finds which file an answer belongs to by looking for a requested name inside its address. The
// result is empty when none fits, and the callers then do nothing.
std::string LoadingController::findRequestedName(const std::string& url) {
    std::string found;
    locked([&] {
        for (const auto& entry : requestedFiles_) {
            if (url.find(entry.first) != std::string::npos) found = entry.first;
        }
    });
    return found;
}

void LoadingController::doResourceDownloadRetry(const std::string& url) {
    if (!isResourceDownload()) return;
    const std::string name = findRequestedName(url);
    if (name.empty()) return;
    requestConfig(name, guardedCallback(&LoadingController::onDownloadRequestCompleted),
                  false);
}

// Writes a file only when its body has the digest from the server's list, so a cut-off or altered
// download does not replace the copy on the device.
bool LoadingController::storeVerified(const std::string& name, const std::string& data, const std::string& digest) {
    if (!ZUBFileUtil::isSafeName(name) || md5_hex(data) != digest) return false;
    if (!ZUBFileUtil::replaceFile(name, data)) {
        engine::Log::error("LoadingController: cannot store %s", name.c_str());
        return false;
    }
    return true;
}

// Stores one file and moves on to the next or to the end of the stage. The state test drops an
// answer that comes after the stage has ended.
void LoadingController::onDownloadRequestCompletedOK(const engine::Notice& object) {
    if (object.empty() || !isResourceDownload()) return;
    if (object.map() == nullptr) return;
    const engine::ValueMap& payload = *object.map();
    const std::string name = findRequestedName(try_get_string_value(payload, "url", ""));
    if (name.empty()) return;
    const std::string data = try_get_string_value(payload, "data", "");
    std::string digest;
    bool plain = false;
    // The digest is copied out under the lock, so the hashing and writing below run without it.
    locked([&] {
        auto it = serverMd5Map_.find(name);
        if (it != serverMd5Map_.end() && !it->second.isContainer()) {
            plain = true;
            digest = it->second.asString();
        }
    });
    // A dropped file still counts as finished below. Otherwise one bad file would keep the stage
    // from ending.
    if (plain && !storeVerified(name, data, digest)) {
        engine::Log::info("LoadingController: dropped %s", name.c_str());
    }
    bool complete = false;
    locked([&] {
        // The set is keyed by name, so a file answered twice counts once.
        finishedFiles_[name] = name;
        complete = finishedFiles_.size() >= downloadFiles_.size();
    });
    if (complete) {
        doResourceDownloadOK();
    } else {
        requestNextFile();
    }
}

// Asks for the first file that is neither requested nor finished. When there is none it does
// nothing, and the answers still under way carry the stage on.
void LoadingController::requestNextFile() {
    std::string next;
    locked([&] {
        for (const auto& entry : downloadFiles_) {
            if (requestedFiles_.count(entry.first) == 0 && finishedFiles_.count(entry.first) == 0) {
                next = entry.first;
                break;
            }
        }
    });
    if (next.empty()) return;
    requestConfig(next, guardedCallback(&LoadingController::onDownloadRequestCompleted),
                  false);
}

void LoadingController::onDownloadRequestCompletedError(const engine::Notice&) { doResourceDownloadError(); }

void LoadingController::doResourceDownloadOK() {
    if (!isResourceDownload()) return;
    // A download that ends before its bar animation does leaves the bar at its end.
    locked([&] {
        updateState_ = ResourceDownloadOK;
        loadingPercent_ = std::max(loadingPercent_, 40.0f);
    });
    scheduler().unschedule(kUpdateDownloadKey, this);
    logStep("config_download");
    doCheckServerMaintaince();
    doResourceLoading(false);
}

// The load goes on as after a full download, with the files that were stored so far.
void LoadingController::doResourceDownloadError() {
    if (!isResourceDownload()) return;
    locked([&] {
        updateState_ = ResourceDownloadError;
        loadingPercent_ = std::max(loadingPercent_, 40.0f);
    });
    scheduler().unschedule(kUpdateDownloadKey, this);
    logStep("config_skip");
    doCheckServerMaintaince();
    doResourceLoading(false);
}

// ---------------------------------------------------------------------------
// Reachability probes

void LoadingController::logNetworkKind() {
    // Availability is asked first, so a network that is there but is not Wi-Fi is logged as
    // mobile.
    SFSClient* client = SFSClient::getInstance();
    if (!client->isNetworkAvailable()) {
        logStep("network_not_available");
    } else if (client->isNetworkAvailableViaWiFi()) {
        logStep("network_wifi");
    } else {
        logStep("network_mobile");
    }
}

// Shared by the two host probes, which differ in the steps they log. A notice without a map is
// ignored; one without "ip" logs the kind of network alone.
void LoadingController::probeHost(const engine::Notice& object, const char* reachableStep,
                                  const char* unreachableStep) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& map = *object.map();
    logNetworkKind();
    if (!valuemap_contains_key(map, "ip")) return;
    const bool reachable = SFSClient::getInstance()->isHostReachable(try_get_string_value(map, "ip", ""));
    logStep(reachable ? reachableStep : unreachableStep);
}

void LoadingController::onAsyncResourceHostWillCheck(const engine::Notice& object) {
    probeHost(object, "resource_reachable", "resource_not_reachable");
}

void LoadingController::onAsyncHostWillCheck(const engine::Notice& object) {
    probeHost(object, "host_reachable", "host_not_reachable");
}

void LoadingController::onAsyncSocketWillCheck(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& map = *object.map();
    logNetworkKind();
    // A socket probe needs both entries. Without them only the kind of network is logged.
    if (!valuemap_contains_key(map, "ip") || !valuemap_contains_key(map, "port")) return;
    const bool reachable = SFSClient::getInstance()->isSocketReachable(try_get_string_value(map, "ip", ""),
                                                                       try_get_int_value(map, "port", 0));
    logStep(reachable ? "socket_reachable" : "socket_not_reachable");
}

// ---------------------------------------------------------------------------
// Resource loading stage

void LoadingController::doResourceLoading(bool force) {
    // A normal start is checked against the state. A forced one comes from updateLogin after a
    // login; it passes this guard and leaves updateState_ as it is.
    if (!force && !canGoToResourceLoading()) return;
    bool started = false;
    locked([&] { started = force && (uiLoadedCount_ != 0 || resourceLoadingStarted_); });
    // A forced start after any start of this load would load the tables again.
    if (started) return;
    std::string first;
    bool anyLeft = false;
    locked([&] {
        if (!force) updateState_ = ResourceLoading;
        resourceLoadingStarted_ = true;
        uiTotalCount_ = static_cast<int>(uiResourceNames_.size());
        anyLeft = uiLoadedCount_ < uiTotalCount_;
        if (anyLeft) {
            // The number of loaded atlases is also the index of the next one: with 2 loaded, the
            // name at index 2 follows.
            currentUIResource_ = uiResourceNames_[static_cast<std::size_t>(uiLoadedCount_)];
            first = currentUIResource_;
        }
    });
    scheduler().schedule([this](float dt) { updateResourceLoading(dt); }, this, LOADING_TIMER_INTERVAL, false,
                         kUpdateLoadingKey);
    logStep("resource_loading");
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postNotification(UI_LOADING_INIT_STARTED, engine::ValueMap());
    }
    if (anyLeft) {
        // Starts the chain with one image; onUILoadingFinishedEvent asks for the following ones,
        // one after another.
        engine::TextureCache::getInstance().addImageAsync(first + ".pvr.ccz", onUILoadingFinished);
    } else {
        // With no atlas left to load no image event will come, so the end of the stage is tested
        // here.
        doResourceLoadingOK();
    }
}

void LoadingController::updateResourceLoading(float) {
    if (!isResourceLoading()) return;
    int loaded = 0;
    int total = 0;
    locked([&] {
        loaded = uiLoadedCount_;
        total = uiTotalCount_;
    });
    const LoadCounts counts = loadCounts();
    // The stage starts at 40 and adds up to 14 points for atlases, 30 for tables and 14 for
    // sounds. Half the atlases, all tables and no sound yet give 40 + 7 + 30 = 77; with everything
    // loaded the bar stands at 98.
    const double percent = 40.0 + 14.0 * fraction(loaded, total) +
                           30.0 * fraction(counts.tables, counts.tablesTotal) +
                           14.0 * fraction(counts.sounds, counts.soundsTotal);
    locked([&] { loadingPercent_ = static_cast<float>(percent); });
}

// Counts one atlas, adds its frames and asks for the next. With three atlases the first event
// makes n 1, so index 0 is the one loaded and index 1 the next; the third event finds no next one
// and tests for the end.
void LoadingController::onUILoadingFinishedEvent(const engine::Notice&) {
    int n = 0;
    int total = 0;
    std::string loadedName;
    std::string nextName;
    locked([&] {
        ++uiLoadedCount_;
        n = uiLoadedCount_;
        total = uiTotalCount_;
        const int size = static_cast<int>(uiResourceNames_.size());
        if (n - 1 >= 0 && n - 1 < size) loadedName = uiResourceNames_[static_cast<std::size_t>(n - 1)];
        if (n > 0 && n < total && n < size) nextName = uiResourceNames_[static_cast<std::size_t>(n)];
    });
    if (!loadedName.empty()) onUIFileLoaded(loadedName);
    if (n > 0 && n < total && !nextName.empty()) {
        engine::TextureCache::getInstance().addImageAsync(nextName + ".pvr.ccz", onUILoadingFinished);
    } else {
        doResourceLoadingOK();
    }
}

void LoadingController::onUIFileLoaded(const std::string& name) {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(name + ".plist", name + ".pvr.ccz");
}

// Atlases, tables and sounds finish in no fixed order. Their notices lead to doResourceLoadingOK,
// which tests the counts of all three, so the last one to finish ends the stage.
void LoadingController::onAudioLoadingFinished(const engine::Notice&) {
    if (!isResourceLoading()) return;
    logStep("audio_finish");
    doResourceLoadingOK();
}

void LoadingController::onConfigLoadingFinished(const engine::Notice&) {
    // A failed table load ends the load whether or not the stage was forced:
    // no count would ever complete it.
    const std::string error = ConfigManager::getInstance()->getLoadError();
    if (!error.empty()) {
        doResourceLoadingError(error);
        return;
    }
    if (isResourceLoading()) {
        logStep("config_finish");
        doResourceLoadingOK();
    }
    // A login held for the tables goes now.
    doLogin();
}

// Looks at the counts and not at updateState_, so it also serves a load forced by the login. A
// part with a total of 0 counts as finished.
bool LoadingController::isResourceLoadingFinished() {
    int loaded = 0;
    int total = 0;
    locked([&] {
        loaded = uiLoadedCount_;
        total = uiTotalCount_;
    });
    if (loaded < total) return false;
    const LoadCounts counts = loadCounts();
    return counts.tables >= counts.tablesTotal && counts.sounds >= counts.soundsTotal;
}

// The login waits for the tables alone; atlases and sounds may still be loading.
bool LoadingController::tablesWhole() {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables->getCount() == tables->getTotal();
}

// The counts are read from their owners at the time of the call, and no copy is kept that could
// grow old.
LoadingController::LoadCounts LoadingController::loadCounts() const {
    LoadCounts counts;
    ConfigManager* tables = ConfigManager::getInstance();
    AudioController* audio = AudioController::getInstance();
    counts.tables = tables->getCount();
    counts.tablesTotal = tables->getTotal();
    counts.sounds = audio->getAudioCount();
    counts.soundsTotal = audio->getAudioTotal();
    return counts;
}

void LoadingController::doResourceLoadingOK() {
    if (!isResourceLoading() || !isResourceLoadingFinished()) return;
    // The stage may end between two of its timer's frames: the bar shows the finished stage.
    updateResourceLoading(0);
    // The state changes after the last bar update, because updateResourceLoading does nothing once
    // the state has left ResourceLoading.
    locked([&] {
        updateState_ = ResourceLoadingOK;
        uiLoadedCount_ = uiTotalCount_;
    });
    scheduler().unschedule(kUpdateLoadingKey, this);
    logStep("resource_finish");
    // A login result that came before the resources were ready was held back, and this call
    // reports it.
    doLoginFinish();
}

// Stops the whole load until initLoading starts it again. A load that has not reached the resource
// stage, or has already finished, is left alone.
void LoadingController::doResourceLoadingError(const std::string& error) {
    bool ending = false;
    locked([&] {
        // Depends on the order of the state values: FinishedNetworkError and the values above it
        // count as ended.
        ending = resourceLoadingStarted_ && updateState_ < FinishedNetworkError;
        // This leaves the lambda, not the method, so the flag is tested again below.
        if (!ending) return;
        updateState_ = FinishedLoadError;
        // The status check and the login stop too: nothing of this load goes
        // on behind the failure, and a retry starts the whole load again.
        loginState_ = LoginNone;
    });
    if (!ending) return;
    scheduler().unschedule(kUpdateLoadingKey, this);
    scheduler().unschedule(kUpdateLoginKey, this);
    const std::string message = "The game data could not be loaded: " + error;
    engine::Log::error("LoadingController load failed: %s", message.c_str());
    postLater(LOADING_RESOURCE_LOADING_FAILED, engine::ValueMap{{"message", engine::Value(message)}});
}

// Uses addImage in place of the asynchronous call and leaves the counters and states of the staged
// load untouched.
void LoadingController::forceLoadUIResources() {
    for (const std::string& name : getUIResourceNames()) {
        const std::string texture = name + ".pvr.ccz";
        engine::TextureCache::getInstance().addImage(texture);
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(name + ".plist", texture);
    }
}

// ---------------------------------------------------------------------------
// Server status and maintenance check

void LoadingController::doCheckServerMaintaince() {
    // The login side starts here and runs beside the resource load; doLoginFinish brings the two
    // together.
    if (!canGoToCheckServerMaintaince()) return;
    locked([&] { loginState_ = CheckServerMaintaince; });
    logStep("maintain_request");
    doRequestServerMaintaince();
}

// Sends the first status request and the retries. The stored balance info is cleared before
// asking, and doCheckServerMaintainceOK fills it from a good answer.
void LoadingController::doRequestServerMaintaince() {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->clearUserBalanceInfo();
    const auto& device = DeviceUtil::getInstance();
    // The uid fills the first conversion of the template, followed by the new-user flag, the
    // channel and the market. Without a device object it is empty and leaves its place empty.
    const std::string uid = device ? device->getOrNewDeviceUID() : std::string();
    // The template comes from the settings file: filled without printf.
    const std::string url =
        fillTemplate(local->getEnvironmentInfo(SERVER_STATUS_URL_KEY, SERVER_STATUS_TEST_URL_KEY),
                     {uid, local->isNewUser() ? "1" : "0", std::to_string(getAppChannel()),
                      std::to_string(getGameMarket())});
    sendGet(url, guardedCallback(&LoadingController::onCheckServerMaintaince));
}

// Turns the status answer into one of three notices: OK, retry or error. loginState_ is not
// changed here; the observers of the notices do that.
void LoadingController::onCheckServerMaintaince(engine::HttpClient*, engine::HttpResponse* response) {
    std::pair<ServerStatus, bool> parsed{ServerStatus(), false};
    if (!DownloadController::isFailedResponse(response)) parsed = parseServerStatus(response);
    if (!parsed.second) {
        int count = 0;
        // Transport failures and unusable bodies share this count. A good answer does not clear
        // it; initValues does at the next load.
        locked([&] { count = ++maintainceRetryCount_; });
        MTNotificationQueue::postUICopy(count <= MAINTAINCE_RETRY_LIMIT ? UI_SERVER_REQUEST_COMPLETED_RETRY : UI_SERVER_REQUEST_COMPLETED_ERROR);
        return;
    }
    const ServerStatus& status = parsed.first;
    // Built from the parsed status, so the observers get known entries with known types and not
    // the raw answer.
    const engine::ValueMap map{
        {"ip", engine::Value(status.ip)},         {"ipv4", engine::Value(status.ipv4)},
        {"ipv6", engine::Value(status.ipv6)},     {"zone", engine::Value(status.zone)},
        {"port", engine::Value(status.port)},     {"port1", engine::Value(status.port1)},
        {"port2", engine::Value(status.port2)},   {"http_port", engine::Value(status.httpPort)},
        {"maintaince", engine::Value(status.maintaince)},
    };
    MTNotificationQueue::postUICopy(UI_SERVER_REQUEST_COMPLETED_OK, &map);
}

void LoadingController::onCheckServerMaintainceOK(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap map = *object.map();
    if (!valuemap_contains_key(map, "maintaince")) return;
    if (try_get_bool_value(map, "maintaince", false)) {
        doCheckServerUnderMaintaince();
    } else {
        doCheckServerMaintainceOK(map);
    }
}

// A retry notice that arrives after the check has ended sends nothing.
void LoadingController::onCheckServerMaintainceRetry(const engine::Notice&) {
    if (isCheckServerMaintaince()) doRequestServerMaintaince();
}

void LoadingController::onCheckServerMaintainceError(const engine::Notice&) { doCheckServerMaintainceError(); }

// No login is tried. doLoginFinish tells the screen, at the latest when the resources are loaded.
void LoadingController::doCheckServerUnderMaintaince() {
    if (!isCheckServerMaintaince()) return;
    locked([&] { loginState_ = ServerUnderMaintaince; });
    logStep("under_maintaince");
    doLoginFinish();
}

void LoadingController::doCheckServerMaintainceOK(const engine::ValueMap& map) {
    if (!isCheckServerMaintaince()) return;
    locked([&] { loginState_ = CheckServerMaintainceOK; });
    // The connection data is stored before doLogin, so that it is in place when an attempt starts.
    LocalDataManager::getInstance()->setUserBalance(
        try_get_string_value(map, "ip", ""), try_get_string_value(map, "ipv4", ""),
        try_get_string_value(map, "ipv6", ""), try_get_int_value(map, "port", 0), try_get_int_value(map, "port1", 0),
        try_get_int_value(map, "port2", 0), try_get_string_value(map, "zone", ""),
        try_get_int_value(map, "http_port", 0));
    logStep("maintain_finish");
    doLogin();
}

// The login is tried all the same; its own time-outs then decide whether the load ends in a
// network error.
void LoadingController::doCheckServerMaintainceError() {
    if (!isCheckServerMaintaince()) return;
    locked([&] { loginState_ = CheckServerMaintainceError; });
    logStep("maintain_error");
    doLogin();
}

// ---------------------------------------------------------------------------
// Login stage

void LoadingController::doLogin() {
    if (!canGoToLogin()) return;
    // The attempt resets the lots and its answer fills the city from the
    // tables: it waits for them, in the status check's state and with no
    // timer, and the tables' finish starts it.
    if (!tablesWhole()) return;
    locked([&] {
        loginState_ = Login;
        loginElapsedTime_ = 0;
    });
    logStep("login_request");
    // The timer is on before the attempt starts, so an answer given at once
    // can stop it.
    scheduler().schedule([this](float dt) { updateLogin(dt); }, this, LOADING_TIMER_INTERVAL, false, kUpdateLoginKey);
    // An account change picks its login type for one attempt. The flag is cleared here, so a retry
    // after a time-out uses the default login.
    if (accountChanged_) {
        accountChanged_ = false;
        switch (LocalDataManager::getInstance()->getUserLastLoginType()) {
            case LoginRequest::LOGIN_TYPE_EMAIL:
                doLoginByEmail();
                break;
            case LoginRequest::LOGIN_TYPE_FACEBOOK:
                doLoginByFacebook();
                break;
            case LoginRequest::LOGIN_TYPE_GUEST:
                doLoginByGuest();
                break;
            default:
                doLoginByDefault();
                break;
        }
    } else {
        doLoginByDefault();
    }
}

// The state leaves Login before the account manager is called. An answer given at once then finds
// an attempt under way, which doLoginOK and doLoginTimeout require.
void LoadingController::beginAttempt(int state) {
    locked([&] { loginState_ = state; });
    // Every attempt starts from a closed connection and an empty player.
    SFSClient::getInstance()->logoutAndDisconnect();
    GameUser::getInstance()->resetAllData();
}

void LoadingController::doLoginByDefault() {
    if (!canGoToLoginByDefault()) return;
    beginAttempt(LoginByDefault);
    // Hands over the number of retries so far, which is 0 for the first attempt of a load.
    AccountManager::getInstance()->doLogin(getLoginRetryTimes());
}

// Makes the same account call as the default login; what differs is the state.
void LoadingController::doLoginByGuest() {
    if (!canGoToLoginByGuest()) return;
    beginAttempt(LoginByGuest);
    AccountManager::getInstance()->doLogin(getLoginRetryTimes());
}

void LoadingController::doLoginByEmail() {
    if (!canGoToLoginByEmail()) return;
    beginAttempt(LoginByEmail);
    AccountManager::getInstance()->doLoginByEmailPassword(getLoginRetryTimes());
}

void LoadingController::doLoginByFacebook() {
    if (!canGoToLoginByFacebook()) return;
    beginAttempt(LoginByFacebook);
    AccountManager::getInstance()->doLoginByFacebook(getLoginRetryTimes());
}

// Serves as the clock of an attempt and, after a good login, as a poll: it stays on until
// doLoginFinish finds the resources loaded and takes it off.
void LoadingController::updateLogin(float dt) {
    if (isLoginOK()) {
        // Makes sure that a resource load was started. If one was, the call returns without doing
        // anything.
        doResourceLoading(true);
        doLoginFinish();
        return;
    }
    bool timedOut = false;
    loginElapsedTime_ += dt;
    if (loginElapsedTime_ > LOGIN_ATTEMPT_SECONDS) {
        loginElapsedTime_ = 0;
        timedOut = true;
    }
    // In the pincode and account window states the guard of doLoginTimeout refuses, so the time
    // the player takes does not count as a failed attempt.
    if (timedOut) doLoginTimeout();
}

// Counts a failed attempt and tries again. A limit of n gives n retries after the first attempt,
// and the next failure becomes a network error.
void LoadingController::doLoginTimeout() {
    if (!canGoToLoginTimeout()) return;
    int retries = 0;
    locked([&] {
        loginState_ = LoginTimeout;
        retries = ++loginRetryTimes_;
    });
    // Taken off before doLogin, which schedules a new timer under the same key.
    scheduler().unschedule(kUpdateLoginKey, this);
    if (retries <= LOGIN_RETRY_LIMIT) {
        doLogin();
    } else {
        doSFSNetworkError();
    }
}

// Ends the login side; doLoginFinish chooses between the two network notices.
void LoadingController::doSFSNetworkError() {
    if (!canGoToNetworkError()) return;
    locked([&] { loginState_ = NetworkError; });
    doLoginFinish();
}

void LoadingController::onLoginSuccess(const engine::Notice&) { doLoginOK(); }

// Accepts a success only from an attempt under way. If the resources are not ready the result
// stays in loginState_, and both updateLogin and doResourceLoadingOK ask for the finish again.
void LoadingController::doLoginOK() {
    if (!canGoToLoginOK()) return;
    locked([&] { loginState_ = LoginOK; });
    doLoginFinish();
}

// Keeps the window data until doLoginFinish posts it, which can be later when resources are still
// loading. The login goes on through onPincodeDoLogin.
void LoadingController::onNotifyShowPincodeWindow(const engine::Notice& object) {
    if (!canGoToLoginPincode()) return;
    locked([&] { loginState_ = LoginPincode; });
    if (object.map() == nullptr) return;
    const engine::ValueMap copy = *object.map();
    locked([&] { pincodeWindowInfo_ = copy; });
    doLoginFinish();
}

void LoadingController::onNotifyShowLoginWindow(const engine::Notice&) {
    if (!canGoToInputAccount()) return;
    locked([&] { loginState_ = InputAccount; });
    doLoginFinish();
}

// Once doLogin has moved the state on, a second notice does nothing.
void LoadingController::onPincodeDoLogin(const engine::Notice&) {
    if (isLoginPincode()) doLogin();
}

void LoadingController::onAccountDoLogin(const engine::Notice&) {
    if (isInputAccount()) doLogin();
}

// Has no state guard: a version error replaces whatever login state there is. State and data are
// set under one lock, so doLoginFinish does not read one without the other.
void LoadingController::onVersionError(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap copy = *object.map();
    locked([&] {
        loginState_ = VersionError;
        versionErrorInfo_ = copy;
    });
    doLoginFinish();
}

// doLoginFinish posts LOADING_SERVER_UNDER_MAINTAINCE as well, and that notice also arrives here.
// loginState_ is then ServerUnderMaintaince, so the guard drops it.
void LoadingController::onLoginRefused(const engine::Notice&) {
    // Only a refusal of the attempt under way; the loading screen shows it.
    if (!canGoToLoginTimeout()) return;
    // doLoginFinish is not called, as it has no case for LoginRefused. With the timer off, no
    // time-out starts another attempt.
    locked([&] { loginState_ = LoginRefused; });
    scheduler().unschedule(kUpdateLoginKey, this);
}

// Treats a refused answer like a time-out: it uses up one retry and leads to another attempt or to
// the network error.
void LoadingController::onLoginAnswerRefused(const engine::Notice&) {
    if (!canGoToLoginTimeout()) return;
    engine::Log::info("LoadingController login answer refused: the attempt failed");
    doLoginTimeout();
}

// Only notes the change. The next doLogin reads the flag and the stored type.
void LoadingController::changeAccount(int loginType) {
    accountChanged_ = true;
    LocalDataManager::getInstance()->setUserLastLoginType(loginType);
}

// ---------------------------------------------------------------------------
// Load completion

void LoadingController::doLoginFinish() {
    // Called from both sides. While resources are missing it does nothing, and doResourceLoadingOK
    // calls it again later, so the side that ends last sends the result.
    if (!isResourceLoadingFinished()) return;
    int state = LoginNone;
    locked([&] { state = loginState_; });
    switch (state) {
        case ServerUnderMaintaince:
            locked([&] {
                updateState_ = FinishedMaintaince;
                loginState_ = ServerUnderMaintaince;
            });
            scheduler().unschedule(kUpdateLoginKey, this);
            postLater(LOADING_SERVER_UNDER_MAINTAINCE);
            break;
        // The load is not over here. The state stays LoginPincode, from which onPincodeDoLogin can
        // start a new attempt.
        case LoginPincode: {
            engine::ValueMap info;
            locked([&] { info = pincodeWindowInfo_; });
            scheduler().unschedule(kUpdateLoginKey, this);
            postLater(LOADING_SHOW_PINCODE_WINDOW, info);
            break;
        }
        case InputAccount:
            scheduler().unschedule(kUpdateLoginKey, this);
            postLater(LOADING_SHOW_LOGIN_WINDOW);
            break;
        case LoginOK:
            // LoginFinished has no case in this switch, so a further call does not post the finish
            // event twice.
            locked([&] {
                updateState_ = FinishedLoginOK;
                loginState_ = LoginFinished;
            });
            scheduler().unschedule(kUpdateLoginKey, this);
            postLater(LOADING_LOGIN_FINISHED_EVENT);
            break;
        // doLoginTimeout has already taken the login timer off on the way here. The network is
        // asked for at this point to tell a missing connection from a server that did not answer.
        case NetworkError:
            locked([&] {
                updateState_ = FinishedNetworkError;
                loginState_ = NetworkError;
            });
            postLater(SFSClient::getInstance()->isNetworkAvailable() ? LOADING_NETWORK_ERROR
                                                                    : LOADING_NETWORK_NOT_REACHABLE);
            break;
        case VersionError: {
            engine::ValueMap info;
            locked([&] {
                updateState_ = FinishedVersionError;
                loginState_ = VersionError;
                info = versionErrorInfo_;
            });
            scheduler().unschedule(kUpdateLoginKey, this);
            postLater(LOADING_LOGIN_VERSION_ERROR, info);
            break;
        }
        // The status check or an attempt is still running, or the result has already been sent.
        default:
            break;
    }
}

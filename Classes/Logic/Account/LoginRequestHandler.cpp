#include "Logic/Account/LoginRequestHandler.h"

#include "Constants/SecretKeys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "Constants/AppConstants.h"
#include "Constants/CommonUtils.h"
#include "Constants/LoadingConstants.h"
#include "Constants/NetworkConstants.h"
#include "Constants/SessionConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/MD5Util.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kReconnectKey = "LoginRequestHandler::reconnect";
constexpr float kReconnectInterval = 0.5f;

constexpr const char* kFieldSeparator = "`";

// The salt the game server shares with this build, used unless the setting
// names another. Only a fixed piece of it enters the signature.
constexpr const char* kBuiltInSalt = "q7#Vm2Lx9!tRb4Kp@Zs8Nd0Wf&Yh3Jc6Gu";
constexpr std::size_t kSaltLength = 34;
constexpr std::size_t kSaltPieceOffset = 3;
constexpr std::size_t kSaltPieceLength = 12;
constexpr const char* kSaltSetting = "KC_LOGIN_SALT";

// Secrets of the login parameters and of the account's answers, and
// identifiers the platform may add to the device information: never written
// to the log.
constexpr const auto& kSecretKeys = secret_keys::kSecrets;
constexpr const auto& kDeviceIdentifierKeys = secret_keys::kDeviceIdentifiers;
constexpr const char* kMasked = secret_keys::kMasked;

bool isValidSalt(const std::string& salt) {
    if (salt.size() != kSaltLength) return false;
    for (char c : salt) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

bool usable(const std::string& ip, int port, const std::string& zone) {
    return !ip.empty() && port > 0 && !zone.empty();
}

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

void post(const char* name, engine::ValueMap values) {
    engine::NotificationCenter::getInstance().postNotification(name, &values);
}

std::function<void()>& retryTimesResetter() {
    static std::function<void()> resetter;
    return resetter;
}

}  // namespace

LoginRequestHandler::LoginRequestHandler() {
    loggingIn_ = false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { login(object); }, SFS_CONNECTION);
    center.addObserver(
        this, [this](const engine::Notice& object) { onLoginSuccess(object); }, SFS_LOGIN_SUCCESS);
    center.addObserver(
        this, [this](const engine::Notice& object) { onLoginError(object); }, SFS_LOGIN_ERROR);
    // A connection that breaks before the verdict ends the attempt, so that the
    // next connection logs in again.
    center.addObserver(
        this,
        [this](const engine::Notice&) {
            if (loggingIn_) engine::Log::info("login: connection lost before the answer");
            loggingIn_ = false;
        },
        SFS_CONNECTION_LOST);
}

LoginRequestHandler::~LoginRequestHandler() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.removeObserver(this, SFS_CONNECTION);
    center.removeObserver(this, SFS_LOGIN_SUCCESS);
    center.removeObserver(this, SFS_LOGIN_ERROR);
    center.removeObserver(this, SFS_CONNECTION_LOST);
    engine::Director::getInstance().getScheduler().unschedule(kReconnectKey, this);
}

void LoginRequestHandler::handle(std::shared_ptr<LoginRequest> request) {
    request_ = std::move(request);
    if (SFSClient::getInstance()->isConnected()) {
        doLogin();
    } else {
        doConnect();
    }
}

std::string LoginRequestHandler::getIP() const { return ip_; }
void LoginRequestHandler::setIP(const std::string& ip) { ip_ = ip; }
int LoginRequestHandler::getPort() const { return port_; }
void LoginRequestHandler::setPort(int port) { port_ = port; }
std::string LoginRequestHandler::getZone() const { return zone_; }
void LoginRequestHandler::setZone(const std::string& zone) { zone_ = zone; }
std::string LoginRequestHandler::getUserName() const { return userName_; }
void LoginRequestHandler::setUserName(const std::string& userName) { userName_ = userName; }

void LoginRequestHandler::login(const engine::Notice&) {
    if (request_ && !loggingIn_) doLogin();
}

void LoginRequestHandler::doConnect() {
    LocalDataManager* local = LocalDataManager::getInstance();
    const int retries = request_ ? request_->getRetryTimes() : 0;
    std::string ip = local->getUserBalanceIp(retries);
    int port = local->getUserBalancePort(retries);
    std::string zone = local->getUserBalanceZone();
    if (!usable(ip, port, zone)) {
        ip = local->getSFSLastLoginIp();
        port = local->getSFSLastLoginPort();
        zone = local->getSFSLastLoginZone();
    }
    if (!usable(ip, port, zone)) {
        GlobalData* global = GlobalData::getInstance();
        const std::string mode = global->stringFromKey("production_mode");
        const bool testServers = mode == "test" && local->getServerType(0) != 1;
        if (testServers) {
            ip = global->stringFromKey("sfs_test_login_ip");
            port = global->intFromKey("sfs_test_login_port");
            zone = global->stringFromKey("sfs_test_login_zone");
        } else {
            ip = global->stringFromKey("sfs_first_login_ip");
            port = global->intFromKey("sfs_first_login_port");
            zone = global->stringFromKey("sfs_first_login_zone");
        }
    }
    ip_ = ip;
    port_ = port;
    zone_ = zone;
    SFSClient::getInstance()->connect(ip_, port_);
}

void LoginRequestHandler::doLogin() {
    if (loggingIn_ || !request_) return;
    loggingIn_ = true;

    const std::string uid = DeviceUtil::processDeviceUID();
    // The UID is the guest's credential: only whether there is one is logged.
    engine::Log::info("login: get device uid: %s", uid.empty() ? "(none)" : kMasked);
    const std::string loginTime = std::to_string(client_timestamp_seconds());

    engine::ValueMap deviceInfo;
    if (const auto& device = DeviceUtil::getInstance()) device->getDeviceInfo(&deviceInfo);

    LocalDataManager* local = LocalDataManager::getInstance();
    VUVIVO* sdk = VUVIVO::getInstance();
    const int loginType = static_cast<int>(request_->getLoginType());
    const int channel = getAppChannel();

    engine::ValueMap params;
    params["device_info"] = engine::Value(deviceInfo);
    params["login_type"] = engine::Value(loginType);
    params["gcm_regid "] = engine::Value("");  // the server's key, with its trailing blank
    params["ios_device_token"] = engine::Value("");
    params["os"] = engine::Value(channel);
    params["app_channel"] = engine::Value(channel);
    params["l"] = engine::Value(0);
    params["language"] = engine::Value(sdk != nullptr ? sdk->getLanguageCode() : std::string());
    params["cv"] = engine::Value(getCV());
    params["appBuild"] = engine::Value(try_get_string_value(deviceInfo, "app_build", ""));
    params["appVersion"] = engine::Value(try_get_string_value(deviceInfo, "app_version", ""));
    params["time_zone"] = engine::Value(currentTimeZone());
    params["type"] = engine::Value(0);
    params["uuid"] = engine::Value(uid);
    if (loginType == LoginRequest::LOGIN_TYPE_EMAIL) {
        params["binding_account"] = engine::Value(local->getUserBindedEmail());
        params["password"] = engine::Value(local->getUserBindedEmailPassword());
    } else if (loginType == LoginRequest::LOGIN_TYPE_FACEBOOK) {
        params["binding_account"] = engine::Value(local->getUserBindedFacebook());
    }
    params["t"] = engine::Value(loginTime);
    params["s"] = engine::Value(loginSignature(uid, channel, getCV(), loginTime));
    params["is_new"] = engine::Value(local->isNewUser());
    const int pin = local->getUserTempPincode();
    if (pin >= 0) params["pin"] = engine::Value(pin);
    // Sent true once after the e-mail screen set it.
    params["manual_input_email"] = engine::Value(local->isUserManualInputEmail());
    local->setUserManualInputEmail(false);

    engine::Log::info("login %s", loggableParams(params).c_str());

    SFSClient* client = SFSClient::getInstance();
    const bool connected = client->isConnected();
    client->login(uid, "", zone_, params);
    if (!connected) {
        // The client drops a login without a connection: no verdict will come,
        // so the next connection must be free to log in.
        engine::Log::info("login: dropped, not connected");
        loggingIn_ = false;
    }
}

void LoginRequestHandler::onLoginSuccess(const engine::Notice&) {
    loggingIn_ = false;
    LocalDataManager* local = LocalDataManager::getInstance();
    local->setUserTempPincode(-1);
    local->setSFSLastLoginIp(ip_);
    local->setSFSLastLoginPort(port_);
    local->setSFSLastLoginZone(zone_);
    local->setNewUser(false);
}

void LoginRequestHandler::onLoginError(const engine::Notice& object) {
    loggingIn_ = false;
    if (object.map() == nullptr) return;
    const engine::ValueMap& error = *object.map();
    auto it = error.find("errorMessage");
    if (it == error.end()) return;
    const std::string message = it->second.asString();
    engine::Log::info("errorMessage %s", message.c_str());
    const std::vector<std::string> fields = splitErrorFields(message);
    if (fields.empty()) return;
    onRefused(fields);
}

void LoginRequestHandler::onRefused(const std::vector<std::string>& fields) {
    const std::string& code = fields[0];
    // Field 1 is the argument of "16" and "18"; without it the prompt or the
    // ban screen still shows, with an empty text.
    const std::string argument = fields.size() > 1 ? fields[1] : std::string();
    LocalDataManager* local = LocalDataManager::getInstance();

    if (code == "1") {
        if (fields.size() >= 2) post(UI_LOADING_VERSION_ERROR, {{"url", engine::Value(fields[1])}});
    } else if (code == "9") {
        if (fields.size() >= 8) redirectToBalanceServer(fields);
    } else if (code == "6" || code == "7" || code == "15") {
        const int error = code == "6" ? 101 : code == "7" ? 102 : 103;
        local->clearUserAllBindInfo();
        post(UI_SHOW_LOGIN_WINDOW);
        post(UI_SHOW_LOGIN_ERROR, {{"error", engine::Value(error)}});
    } else if (code == "14") {
        post(UI_SHOW_LOGIN_WINDOW);
    } else if (code == "16") {
        local->setUserTempPincode(-1);
        post(UI_SHOW_PINCODE_INPUT_WINDOW, {{"email", engine::Value(argument)}});
    } else if (code == "17") {
        post(LOADING_SERVER_UNDER_MAINTAINCE);
    } else if (code == "18") {
        post(LOADING_USER_BANNED, {{"endtime", engine::Value(argument)}});
    }
}

void LoginRequestHandler::redirectToBalanceServer(const std::vector<std::string>& fields) {
    LocalDataManager* local = LocalDataManager::getInstance();
    local->clearUserBalanceInfo();
    local->clearSFSLastLoginInfo();
    local->setUserBalanceIp(fields[1], fields[4], fields[5]);
    // Read as atoi does, saturated instead of overflowing.
    local->setUserBalancePort(string_to_long(fields[2]), string_to_long(fields[6]), string_to_long(fields[7]));
    local->setUserBalanceZone(fields[3]);
    if (retryTimesResetter()) retryTimesResetter()();
    SFSClient::getInstance()->disconnect();
    engine::Director::getInstance().getScheduler().schedule([this](float dt) { reconnect(dt); }, this,
                                                            kReconnectInterval, false, kReconnectKey);
    if (fields.size() > 8 && string_to_long(fields[8]) > 0) local->setNewUser(true);
}

void LoginRequestHandler::reconnect(float) {
    doConnect();
    engine::Director::getInstance().getScheduler().unschedule(kReconnectKey, this);
}

bool LoginRequestHandler::isReconnectScheduled() const {
    return engine::Director::getInstance().getScheduler().isScheduled(kReconnectKey, this);
}

void LoginRequestHandler::setRetryTimesResetter(std::function<void()> resetter) {
    retryTimesResetter() = std::move(resetter);
}

std::string LoginRequestHandler::loginSalt() {
    const char* setting = std::getenv(kSaltSetting);
    if (setting != nullptr && *setting != '\0') {
        if (isValidSalt(setting)) return setting;
        engine::Log::error("login salt setting %s ignored: not %zu printable characters", kSaltSetting,
                           kSaltLength);
    }
    return kBuiltInSalt;
}

std::string LoginRequestHandler::loginSignature(const std::string& uid, int appChannel,
                                                const std::string& clientVersion, const std::string& loginTime) {
    const std::string piece = loginSalt().substr(kSaltPieceOffset, kSaltPieceLength);
    return md5_hex(uid + std::to_string(appChannel) + clientVersion + piece + loginTime);
}

std::string LoginRequestHandler::formatTimeZone(long secondsEastOfUtc) {
    const long hours = secondsEastOfUtc / 3600;  // truncated toward zero: whole hours only
    char text[32];
    std::snprintf(text, sizeof text, "GMT%+02ld:00", hours);
    return text;
}

std::string LoginRequestHandler::currentTimeZone() {
    tzset();
    // timezone: the standard-time offset in seconds west of UTC.
    return formatTimeZone(-static_cast<long>(timezone));
}

std::vector<std::string> LoginRequestHandler::splitErrorFields(const std::string& text) {
    std::vector<std::string> fields = string_split(text, kFieldSeparator);
    fields.erase(std::remove(fields.begin(), fields.end(), std::string()), fields.end());
    return fields;
}

namespace {

void maskSecrets(engine::Value& value);

// Secrets are masked wherever they sit: an answer nests them ("user" of a join).
void maskSecrets(engine::ValueMap& map) {
    for (const char* key : kSecretKeys) {
        auto it = map.find(key);
        if (it != map.end()) it->second = engine::Value(kMasked);
    }
    auto info = map.find("device_info");
    if (info != map.end() && info->second.getType() == engine::Value::Type::MAP) {
        engine::ValueMap& device = info->second.asValueMap();
        for (const char* key : kDeviceIdentifierKeys) {
            auto it = device.find(key);
            if (it != device.end()) it->second = engine::Value(kMasked);
        }
    }
    for (auto& entry : map) maskSecrets(entry.second);
}

void maskSecrets(engine::Value& value) {
    if (value.getType() == engine::Value::Type::MAP) {
        maskSecrets(value.asValueMap());
    } else if (value.getType() == engine::Value::Type::VECTOR) {
        for (engine::Value& item : value.asValueVector()) maskSecrets(item);
    }
}

}  // namespace

std::string LoginRequestHandler::loggableParams(const engine::ValueMap& params) {
    engine::ValueMap shown = params;
    maskSecrets(shown);
    return RapidJSONUtil::getJsonString(shown);
}

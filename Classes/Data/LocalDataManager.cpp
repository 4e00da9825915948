#include "Data/LocalDataManager.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/LoadingConstants.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Constants/CommonUtils.h"
#include "Controller/BuildingController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"
#include "platform/UserStore.h"

namespace {

// Device keys.
constexpr const char* kUserIsNew = "user_is_new";
constexpr const char* kAllianceFilterKey = "alliance_filter_data_key";
constexpr const char* kLastLoginType = "last_login_type";
constexpr const char* kBindEmail = "user_bind_email";
constexpr const char* kBindEmailPassword = "user_bind_email_password";
constexpr const char* kBindFacebook = "user_bind_facebook";
constexpr const char* kTempPincode = "pin_code_for_login";
constexpr const char* kManualInputEmail = "manual_input_email";
constexpr const char* kLastLoginIp = "sfs_last_login_ip";
constexpr const char* kLastLoginPort = "sfs_last_login_port";
constexpr const char* kLastLoginZone = "sfs_last_login_zone";
constexpr const char* kServerType = "server_type";
constexpr const char* kABTestCode = "abtest_code";
constexpr const char* kBalanceHost = "user_balance_host";
constexpr const char* kBalanceIpv4 = "user_balance_ipv4";
constexpr const char* kBalanceIpv6 = "user_balance_ipv6";
constexpr const char* kBalancePort = "user_balance_port";
constexpr const char* kBalancePort1 = "user_balance_port_1";
constexpr const char* kBalancePort2 = "user_balance_port_2";
constexpr const char* kBalanceZone = "user_balance_zone";
constexpr const char* kBalanceHttpPort = "user_balance_http_port";
constexpr const char* kLastUserIdKey = "jux_user_id";
constexpr const char* kClientMd5 = "client_md5";
constexpr const char* kClientMd5Time = "client_md5_time";
constexpr const char* kLoadingPicture = "loading_picture_name";
constexpr int kNewUserEventFirst = 200000;
constexpr int kNewUserEventLast = 200100;

// Per-user keys.
constexpr const char* kShowQuest = "should_show_quest";
constexpr const char* kShowTutorialWindow = "should_show_tutorial_window";
constexpr const char* kShowGatherGoldTip = "should_show_gather_gold_tip";
constexpr const char* kMusic = "user_set_music";
constexpr const char* kMusicEffect = "user_set_music_effect";
constexpr const char* kIdleGuide = "user_idle_guide";
constexpr const char* kTaskGuide = "user_task_guide";
constexpr const char* kMarchHeroAlert = "user_march_hero_alert";
constexpr const char* kDiamondCostAlert = "user_diamond_cost_alert";
constexpr const char* kJoinAllianceReward = "join_alliance_reward";
constexpr const char* kBlogLastOpenTime = "blog_last_open_time";
constexpr const char* kGuideTrigger = "guide_trigger";
constexpr const char* kStrongholdLevelFormat = "stronghold_level_%02d";

constexpr const char* kLevelAchievedEvent = "af_level_achieved";

// Marks an enciphered credential; a plain MD5 digest never starts with it.
constexpr const char* kCipherMark = "aes1:";

LocalDataManager::ServerMd5Source g_serverMd5;

engine::UserStore& store() { return engine::UserStore::getInstance(); }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string encipher(const std::string& plain) {
    if (plain.empty()) return std::string();
    return std::string(kCipherMark) + aes_encrypt(plain);
}

// "" for a damaged value rather than a throw.
std::string decipher(const std::string& stored) {
    try {
        return aes_decrypt(stored.substr(std::char_traits<char>::length(kCipherMark)));
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string formatInt(const char* format, int value) {
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

}  // namespace

LocalDataManager* LocalDataManager::getInstance() {
    // A reset drops every observer and the session's memory.
    return engine::process_instance::once<LocalDataManager>([] { return new (std::nothrow) LocalDataManager(); },
                                                            [](LocalDataManager& held) {
                                                                g_serverMd5 = nullptr;
                                                                held.tempPincode_ = -1;
                                                                held.allianceFilter_ = nullptr;
                                                                held.allianceFilterUser_.clear();
                                                                held.init();
                                                            });
}

LocalDataManager::~LocalDataManager() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeObserver(this, LOADING_USER_LOGIN_OK);
}

bool LocalDataManager::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& sender) { onUserLoginSuccess(sender); }, LOADING_USER_LOGIN_OK);
    return true;
}

// Keys and raw values.

std::string LocalDataManager::getUserId() const {
    if (const auto& user = GameUser::getInstance()) {
        std::string id = user->getId();
        if (!id.empty()) return id;
    }
    return store().getStringForKey(kLastUserIdKey);
}

std::string LocalDataManager::getUserKey(const std::string& key) const { return getUserId() + key; }

void LocalDataManager::setDeviceInt(const std::string& key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}

void LocalDataManager::setDeviceString(const std::string& key, const std::string& value) {
    store().setStringForKey(key, value);
    store().flush();
}

void LocalDataManager::setUserInt(const std::string& key, int value) { setDeviceInt(getUserKey(key), value); }

int LocalDataManager::getDeviceInt(const std::string& key, int defaultValue) const {
    return store().getIntegerForKey(key, defaultValue);
}

std::string LocalDataManager::getDeviceString(const std::string& key) const { return store().getStringForKey(key); }

int LocalDataManager::getUserInt(const std::string& key, int defaultValue) const {
    return getDeviceInt(getUserKey(key), defaultValue);
}

engine::ValueMap LocalDataManager::getDeviceValueMap(const std::string& key) const {
    if (key.empty()) return engine::ValueMap();
    const std::string text = store().getStringForKey(key);
    if (text.empty()) return engine::ValueMap();
    engine::Value value = RapidJSONUtil::getValueFromJsonString(text);
    if (value.getType() != engine::Value::Type::MAP) return engine::ValueMap();
    return value.asValueMap();
}

void LocalDataManager::setDeviceValueMap(const std::string& key, const engine::ValueMap& map) {
    if (key.empty()) return;
    const std::string text = RapidJSONUtil::getJsonString(map);
    if (text.empty()) return;
    store().setStringForKey(key, text);
}

engine::ValueMap LocalDataManager::getUserValueMap(const std::string& key) const {
    return getDeviceValueMap(getUserKey(key));
}

void LocalDataManager::setUserValueMap(const std::string& key, const engine::ValueMap& map) {
    setDeviceValueMap(getUserKey(key), map);
}

// Device settings.

void LocalDataManager::setNewUser(bool isNew) {
    if (isNew) clearSFSLastLoginInfo();
    setDeviceInt(kUserIsNew, isNew ? 1 : 0);
}
bool LocalDataManager::isNewUser() const { return getDeviceInt(kUserIsNew, 0) > 0; }

void LocalDataManager::setUserLastLoginType(int type) { setDeviceInt(kLastLoginType, type); }
int LocalDataManager::getUserLastLoginType() const { return getDeviceInt(kLastLoginType, 1); }

void LocalDataManager::setUserBindedEmail(const std::string& email) { setDeviceString(kBindEmail, email); }
std::string LocalDataManager::getUserBindedEmail() const { return getDeviceString(kBindEmail); }

void LocalDataManager::setUserBindedEmailPassword(const std::string& digest) {
    setDeviceString(kBindEmailPassword, encipher(digest));
}

std::string LocalDataManager::getUserBindedEmailPassword() const {
    const std::string stored = getDeviceString(kBindEmailPassword);
    if (stored.empty()) return stored;
    if (startsWith(stored, kCipherMark)) return decipher(stored);
    // Left in the clear by an older build: read it and keep it enciphered from now on.
    store().setStringForKey(kBindEmailPassword, encipher(stored));
    store().flush();
    return stored;
}

void LocalDataManager::setUserBindedFacebook(const std::string& facebookId) {
    setDeviceString(kBindFacebook, facebookId);
}
std::string LocalDataManager::getUserBindedFacebook() const { return getDeviceString(kBindFacebook); }

void LocalDataManager::setUserTempPincode(int pin) {
    tempPincode_ = pin;
    if (store().hasKey(kTempPincode)) {
        store().deleteValueForKey(kTempPincode);
        store().flush();
    }
}

int LocalDataManager::getUserTempPincode() const {
    if (store().hasKey(kTempPincode)) {
        // Left in the clear by an older build: moved into the session.
        tempPincode_ = store().getIntegerForKey(kTempPincode, -1);
        store().deleteValueForKey(kTempPincode);
        store().flush();
    }
    return tempPincode_;
}

void LocalDataManager::setUserManualInputEmail(bool manual) { setDeviceInt(kManualInputEmail, manual ? 1 : 0); }
bool LocalDataManager::isUserManualInputEmail() const { return getDeviceInt(kManualInputEmail, 0) > 0; }

void LocalDataManager::setSFSLastLoginIp(const std::string& ip) { setDeviceString(kLastLoginIp, ip); }
std::string LocalDataManager::getSFSLastLoginIp() const { return getDeviceString(kLastLoginIp); }
void LocalDataManager::setSFSLastLoginPort(int port) { setDeviceInt(kLastLoginPort, port); }
int LocalDataManager::getSFSLastLoginPort() const { return getDeviceInt(kLastLoginPort, 0); }
void LocalDataManager::setSFSLastLoginZone(const std::string& zone) { setDeviceString(kLastLoginZone, zone); }
std::string LocalDataManager::getSFSLastLoginZone() const { return getDeviceString(kLastLoginZone); }

void LocalDataManager::setServerType(int type) {
    clearUserBalanceInfo();
    clearSFSLastLoginInfo();
    setDeviceInt(kServerType, type);
}
int LocalDataManager::getServerType(int defaultType) const { return getDeviceInt(kServerType, defaultType); }

void LocalDataManager::setABTestCode(int code) { setDeviceInt(kABTestCode, code); }
int LocalDataManager::getABTestCode() const { return getDeviceInt(kABTestCode, 0); }

void LocalDataManager::setUserBalanceIp(const std::string& host, const std::string& ipv4, const std::string& ipv6) {
    store().setStringForKey(kBalanceHost, host);
    store().setStringForKey(kBalanceIpv4, ipv4);
    store().setStringForKey(kBalanceIpv6, ipv6);
    store().flush();
}

void LocalDataManager::setUserBalancePort(int port, int port1, int port2) {
    store().setIntegerForKey(kBalancePort, port);
    store().setIntegerForKey(kBalancePort1, port1);
    store().setIntegerForKey(kBalancePort2, port2);
    store().flush();
}

std::string LocalDataManager::getUserBalanceIp(int retryTimes) const {
    // A negative count is no attempt yet; its remainder would be negative.
    const int r = retryTimes > 0 ? retryTimes : 0;
    switch (r % 3) {
        case 1:
            return getDeviceString(kBalanceIpv4);
        case 2:
            return getDeviceString(kBalanceIpv6);
        default:
            return getDeviceString(kBalanceHost);
    }
}

int LocalDataManager::getUserBalancePort(int retryTimes) const {
    const int r = retryTimes > 0 ? retryTimes : 0;
    switch (r / 3) {
        case 1:
            return getDeviceInt(kBalancePort1, 0);
        case 2:
            return getDeviceInt(kBalancePort2, 0);
        default:
            return getDeviceInt(kBalancePort, 0);
    }
}

void LocalDataManager::setUserBalanceZone(const std::string& zone) { setDeviceString(kBalanceZone, zone); }
std::string LocalDataManager::getUserBalanceZone() const { return getDeviceString(kBalanceZone); }
void LocalDataManager::setUserBalanceHttpPort(int port) { setDeviceInt(kBalanceHttpPort, port); }
int LocalDataManager::getUserBalanceHttpPort() const { return getDeviceInt(kBalanceHttpPort, 0); }

void LocalDataManager::setUserBalance(const std::string& host, const std::string& ipv4, const std::string& ipv6,
                                      int port, int port1, int port2, const std::string& zone, int httpPort) {
    store().setStringForKey(kBalanceHost, host);
    store().setStringForKey(kBalanceIpv4, ipv4);
    store().setStringForKey(kBalanceIpv6, ipv6);
    store().setIntegerForKey(kBalancePort, port);
    store().setIntegerForKey(kBalancePort1, port1);
    store().setIntegerForKey(kBalancePort2, port2);
    store().setStringForKey(kBalanceZone, zone);
    store().setIntegerForKey(kBalanceHttpPort, httpPort);
    store().flush();
}

// Client file digests.

void LocalDataManager::updateClientMD5(const std::string& file) {
    if (ZUBFileUtil::isFileExist(file)) {
        engine::ValueMap digests = getDeviceValueMap(kClientMd5);
        if (digests.find(file) == digests.end()) {
            digests.emplace(file, engine::Value(ThreadSafeFileUtils::getInstance()->md5(
                                      ZUBFileUtil::fullPathForFilename(file))));
            setDeviceValueMap(kClientMd5, digests);
        }
    }
    engine::ValueMap times = getDeviceValueMap(kClientMd5Time);
    if (times.find(file) == times.end()) {
        times.emplace(file, engine::Value(static_cast<int64_t>(client_timestamp())));
        setDeviceValueMap(kClientMd5Time, times);
    }
}

void LocalDataManager::resetClientMD5() { resetClientMD5(g_serverMd5 ? g_serverMd5() : engine::ValueMap()); }

void LocalDataManager::resetClientMD5(const engine::ValueMap& serverMd5) {
    engine::ValueMap digests = getDeviceValueMap(kClientMd5);
    engine::ValueMap times = getDeviceValueMap(kClientMd5Time);
    std::vector<std::string> changed;
    for (const auto& entry : digests) {
        auto server = serverMd5.find(entry.first);
        if (server != serverMd5.end() && server->second.asString() != entry.second.asString()) {
            changed.push_back(entry.first);
        }
    }
    if (changed.empty()) return;
    for (const std::string& file : changed) {
        digests.erase(file);
        times.erase(file);
    }
    setDeviceValueMap(kClientMd5, digests);
    setDeviceValueMap(kClientMd5Time, times);
}

std::string LocalDataManager::getClientMD5(const std::string& file) const {
    const engine::ValueMap digests = getDeviceValueMap(kClientMd5);
    auto it = digests.find(file);
    return it != digests.end() ? it->second.asString() : std::string();
}

int64_t LocalDataManager::getClientMD5Time(const std::string& file) const {
    const engine::ValueMap times = getDeviceValueMap(kClientMd5Time);
    auto it = times.find(file);
    return it != times.end() ? it->second.asInt64() : 0;
}

void LocalDataManager::setLoadingPicture(const std::string& name) { setDeviceString(kLoadingPicture, name); }
std::string LocalDataManager::getLoadingPicture(const std::string& defaultName) const {
    return store().getStringForKey(kLoadingPicture, defaultName);
}

// Per-user settings.

void LocalDataManager::setUserShouldShowQuestIcon(bool show) { setUserInt(kShowQuest, show ? 1 : 0); }
bool LocalDataManager::userShouldShowQuestIcon() const { return getUserInt(kShowQuest, 0) > 0; }
void LocalDataManager::setUserShouldShowTutorialWindow(bool show) { setUserInt(kShowTutorialWindow, show ? 1 : 0); }
bool LocalDataManager::userShouldShowTutorialWindow() const { return getUserInt(kShowTutorialWindow, 1) > 0; }
void LocalDataManager::setUserShouldShowGatherGoldTips(bool show) { setUserInt(kShowGatherGoldTip, show ? 1 : 0); }
bool LocalDataManager::userShouldShowGatherGoldTips() const { return getUserInt(kShowGatherGoldTip, 1) > 0; }
void LocalDataManager::setUserMusicOn(bool on) { setUserInt(kMusic, on ? 1 : 0); }
bool LocalDataManager::isUserMusicOn() const { return getUserInt(kMusic, 1) > 0; }
void LocalDataManager::setUserMusicEffectOn(bool on) { setUserInt(kMusicEffect, on ? 1 : 0); }
bool LocalDataManager::isUserMusicEffectOn() const { return getUserInt(kMusicEffect, 1) > 0; }
void LocalDataManager::setIdleGuideOn(bool on) { setUserInt(kIdleGuide, on ? 1 : 0); }
bool LocalDataManager::isIdleGuideOn() const { return getUserInt(kIdleGuide, 1) > 0; }
void LocalDataManager::setTaskGuideOn(bool on) { setUserInt(kTaskGuide, on ? 1 : 0); }
bool LocalDataManager::isTaskGuideOn() const { return getUserInt(kTaskGuide, 1) > 0; }
void LocalDataManager::setMarchHeroAlertOn(bool on) { setUserInt(kMarchHeroAlert, on ? 1 : 0); }
bool LocalDataManager::isMarchHeroAlertOn() const { return getUserInt(kMarchHeroAlert, 1) > 0; }
void LocalDataManager::setDiamondCostAlert(int alert) { setUserInt(kDiamondCostAlert, alert); }
int LocalDataManager::getDiamondCostAlert() const { return getUserInt(kDiamondCostAlert, 1); }
void LocalDataManager::setJoinAllianceReward(int reward) { setUserInt(kJoinAllianceReward, reward); }
int LocalDataManager::getJoinAllianceReward() const { return getUserInt(kJoinAllianceReward, 0); }

void LocalDataManager::updateBlogLastOpenTime() {
    const int64_t seconds = GameUser::correctedNowSeconds();
    setUserInt(kBlogLastOpenTime, static_cast<int>(seconds));
}

int64_t LocalDataManager::getBlogLastOpenTime() const { return getUserInt(kBlogLastOpenTime, 0); }

int LocalDataManager::getGuideTrigger(const std::string& trigger) const {
    const engine::ValueMap triggers = getUserValueMap(kGuideTrigger);
    auto it = triggers.find(trigger);
    return it != triggers.end() ? it->second.asInt() : -1;
}

void LocalDataManager::setGuideTrigger(const std::string& trigger, int count) {
    engine::ValueMap triggers = getUserValueMap(kGuideTrigger);
    triggers.erase(trigger);
    triggers.emplace(trigger, engine::Value(count));
    setUserValueMap(kGuideTrigger, triggers);
}

void LocalDataManager::resetAllGuideTriggers() {
    for (const auto& entry : NewTutorialConfig::getNewTutorialConfigs()) {
        if (entry.second && !entry.second->getTrigger().empty()) setGuideTrigger(entry.second->getTrigger(), 0);
    }
}

std::string LocalDataManager::getEnvironmentInfo(const std::string& productionKey, const std::string& testKey) const {
    GlobalData* global = GlobalData::getInstance();
    if (global == nullptr) return std::string();
    if (global->stringFromKey("production_mode") == "prod") return global->stringFromKey(productionKey);
    if (getServerType(0) == 1) return global->stringFromKey(productionKey);
    return global->stringFromKey(testKey);
}

// Clearing.

void LocalDataManager::clearUserAllBindInfo() {
    setUserLastLoginType(1);
    setUserBindedEmail("");
    setUserBindedEmailPassword("");
    setUserBindedFacebook("");
}

void LocalDataManager::clearSFSLastLoginInfo() {
    setSFSLastLoginIp("");
    setSFSLastLoginZone("");
    setSFSLastLoginPort(0);
}

void LocalDataManager::clearUserBalanceInfo() { setUserBalance("", "", "", 0, 0, 0, "", 0); }

void LocalDataManager::resetUserLocalData() {
    for (int n = kNewUserEventFirst; n <= kNewUserEventLast; ++n) {
        store().setIntegerForKey(formatInt("new_user_%d", n), 0);
    }
    store().flush();
}

std::shared_ptr<AllianceFilterData> LocalDataManager::getAllianceFilterData() const {
    const std::string user = getUserId();
    if (!allianceFilter_ || allianceFilterUser_ != user) {
        auto filter = std::make_shared<AllianceFilterData>();
        filter->fromValueMap(getUserValueMap(kAllianceFilterKey));
        allianceFilter_ = std::move(filter);
        allianceFilterUser_ = user;
    }
    return allianceFilter_;
}

void LocalDataManager::setAllianceFilterData(const std::shared_ptr<AllianceFilterData>& filter) {
    if (!filter) return;
    allianceFilter_ = filter;
    allianceFilterUser_ = getUserId();
    setUserValueMap(kAllianceFilterKey, filter->toValueMap());
}

void LocalDataManager::onUserLoginSuccess(const engine::Notice& /*sender*/) {
    const GameUser* user = GameUser::getInstance();
    setDeviceString(kLastUserIdKey, user != nullptr ? user->getId() : std::string());

    BuildingController* buildings = BuildingController::getInstance();
    const int level = buildings != nullptr ? buildings->getStrongholdLevel() : 0;
    const std::string key = getUserKey(formatInt(kStrongholdLevelFormat, level));
    if (getDeviceInt(key, 0) > 0) return;
    if (const auto& facebook = FacebookSDK::getInstance()) facebook->logAchievedLevel(level);
    if (VUVIVO* platform = VUVIVO::getInstance()) {
        platform->logAppsFlyerEvent(kLevelAchievedEvent, engine::ValueMap{{"af_level", engine::Value(level)}});
    }
    setDeviceInt(key, 1);
}

void LocalDataManager::setServerMd5Source(ServerMd5Source source) { g_serverMd5 = std::move(source); }

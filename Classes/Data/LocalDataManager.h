#pragma once
// What the client remembers on the device between runs, in the key-value user
// store: the last login endpoint, the balance server, the bound accounts, the
// server type, client file digests, the loading picture, and each player's own
// switches. A device key is the key text; a per-user key is the player id
// followed directly by the key text. Booleans are stored as 0 and 1, maps as
// JSON text; every scalar setter flushes the store at once, the map setters do
// not. No lock: GL thread, except getEnvironmentInfo, which only reads.
//
// Credentials: the bound account's password digest is kept enciphered in the
// store (it is sent again at each e-mail login); the pin typed for the next
// login lives only in memory for the session. A plain value left in the store
// by an older build is still read, then taken out of the plain store.
//
// Use: LocalDataManager::getInstance()->isUserMusicOn()

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Value.h"
#include "core/Notice.h"

class AllianceFilterData;

class LocalDataManager {
public:
    // The file name -> MD5 map of the server's "md5.json".
    using ServerMd5Source = std::function<engine::ValueMap()>;

    // The process-wide instance, made once on first call from any thread
    // (then init); null only when it could not be allocated.
    static LocalDataManager* getInstance();

    LocalDataManager(const LocalDataManager&) = delete;
    LocalDataManager& operator=(const LocalDataManager&) = delete;
    ~LocalDataManager();

    // Subscribes to "loading_user_login_ok".
    bool init();

    // The session player's id, else the last player who logged in on this
    // device ("jux_user_id"), else the empty text.
    std::string getUserId() const;
    // Player id + key.
    std::string getUserKey(const std::string& key) const;

    // Maps as JSON text; an empty map when nothing is stored or the text is not
    // a JSON object. Nothing is written under an empty key. Not flushed.
    engine::ValueMap getDeviceValueMap(const std::string& key) const;
    void setDeviceValueMap(const std::string& key, const engine::ValueMap& map);
    engine::ValueMap getUserValueMap(const std::string& key) const;
    void setUserValueMap(const std::string& key, const engine::ValueMap& map);

    // Device settings.
    // Setting true first clears the last login endpoint.
    void setNewUser(bool isNew);
    bool isNewUser() const;
    void setUserLastLoginType(int type);
    int getUserLastLoginType() const;  // 1 (guest) when never set
    void setUserBindedEmail(const std::string& email);
    std::string getUserBindedEmail() const;
    // The MD5 digest of the bound account's password.
    void setUserBindedEmailPassword(const std::string& digest);
    std::string getUserBindedEmailPassword() const;
    void setUserBindedFacebook(const std::string& facebookId);
    std::string getUserBindedFacebook() const;
    // The pin typed for the next login; -1 when none.
    void setUserTempPincode(int pin);
    int getUserTempPincode() const;
    void setUserManualInputEmail(bool manual);
    bool isUserManualInputEmail() const;

    void setSFSLastLoginIp(const std::string& ip);
    std::string getSFSLastLoginIp() const;
    void setSFSLastLoginPort(int port);
    int getSFSLastLoginPort() const;
    void setSFSLastLoginZone(const std::string& zone);
    std::string getSFSLastLoginZone() const;

    // Clears the balance server and the last endpoint first.
    void setServerType(int type);
    int getServerType(int defaultType) const;
    void setABTestCode(int code);
    int getABTestCode() const;

    // The balance server: host name, IPv4 and IPv6 addresses; three ports.
    void setUserBalanceIp(const std::string& host, const std::string& ipv4, const std::string& ipv6);
    void setUserBalancePort(int port, int port1, int port2);
    // The address and port of the login attempt the retry count stands at, so
    // that nine attempts try every address with every port.
    std::string getUserBalanceIp(int retryTimes) const;
    int getUserBalancePort(int retryTimes) const;
    void setUserBalanceZone(const std::string& zone);
    std::string getUserBalanceZone() const;
    void setUserBalanceHttpPort(int port);
    int getUserBalanceHttpPort() const;
    // The whole endpoint (addresses, ports, zone, HTTP port) in one write: the
    // store never holds half of an old endpoint and half of a new one.
    void setUserBalance(const std::string& host, const std::string& ipv4, const std::string& ipv6, int port,
                        int port1, int port2, const std::string& zone, int httpPort);

    // Client file digests of the update check.
    // Records the MD5 (when the file is in the writable folder) and the time of
    // a file that has no entry yet.
    void updateClientMD5(const std::string& file);
    // Drops the entries whose MD5 differs from the server's list.
    void resetClientMD5();
    void resetClientMD5(const engine::ValueMap& serverMd5);
    std::string getClientMD5(const std::string& file) const;
    int64_t getClientMD5Time(const std::string& file) const;

    void setLoadingPicture(const std::string& name);
    std::string getLoadingPicture(const std::string& defaultName) const;

    // Per-user settings.
    void setUserShouldShowQuestIcon(bool show);
    bool userShouldShowQuestIcon() const;
    void setUserShouldShowTutorialWindow(bool show);
    bool userShouldShowTutorialWindow() const;
    void setUserShouldShowGatherGoldTips(bool show);
    bool userShouldShowGatherGoldTips() const;
    void setUserMusicOn(bool on);
    bool isUserMusicOn() const;
    void setUserMusicEffectOn(bool on);
    bool isUserMusicEffectOn() const;
    void setIdleGuideOn(bool on);
    bool isIdleGuideOn() const;
    void setTaskGuideOn(bool on);
    bool isTaskGuideOn() const;
    void setMarchHeroAlertOn(bool on);
    bool isMarchHeroAlertOn() const;
    void setDiamondCostAlert(int alert);
    int getDiamondCostAlert() const;
    void setJoinAllianceReward(int reward);
    int getJoinAllianceReward() const;
    // Seconds on the server clock.
    void updateBlogLastOpenTime();
    int64_t getBlogLastOpenTime() const;

    // How often each tutorial trigger fired; -1 for one never set.
    int getGuideTrigger(const std::string& trigger) const;
    void setGuideTrigger(const std::string& trigger, int count);
    // Every trigger of the tutorial table back to 0.
    void resetAllGuideTriggers();

    // productionKey's global setting in a production build or on the
    // production servers, else testKey's.
    std::string getEnvironmentInfo(const std::string& productionKey, const std::string& testKey) const;

    void clearUserAllBindInfo();
    void clearSFSLastLoginInfo();
    void clearUserBalanceInfo();
    // The new-player event counters back to 0.
    void resetUserLocalData();

    // The player's filter of recommended alliances, never null: read once per
    // player from the map under "alliance_filter_data_key" (0 for a choice it
    // lacks), then the same record until another player asks.
    std::shared_ptr<AllianceFilterData> getAllianceFilterData() const;
    // Keeps the filter and stores it as {"language", "preference"}; nothing for null.
    void setAllianceFilterData(const std::shared_ptr<AllianceFilterData>& filter);

    // Remembers the player and reports each stronghold level once per player.
    void onUserLoginSuccess(const engine::Notice& sender);

    // Where the server's digests come from until the loading controller holds
    // them; an empty source gives an empty map.
    static void setServerMd5Source(ServerMd5Source source);

private:
    LocalDataManager() = default;

    void setDeviceInt(const std::string& key, int value);
    void setDeviceString(const std::string& key, const std::string& value);
    void setUserInt(const std::string& key, int value);
    int getDeviceInt(const std::string& key, int defaultValue) const;
    std::string getDeviceString(const std::string& key) const;
    int getUserInt(const std::string& key, int defaultValue) const;

    // The session's pin for the next login; -1 when none.
    mutable int tempPincode_ = -1;
    // The alliance filter read for that player.
    mutable std::shared_ptr<AllianceFilterData> allianceFilter_;
    mutable std::string allianceFilterUser_;
};

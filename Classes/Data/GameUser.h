#pragma once
// The root of what the client knows about the logged-in player between two
// logins: identity and servers, the server clock offset, the city, the march,
// training and trap queues, the record collections (items, troops, traps,
// technologies, hospital, lord profiles, heroes, blacklist, translation
// switches, profile comments), the VIP record, the badge counters and the
// account and prompt settings.
//
// Records are held by shared pointers and updated in place: a stored record
// stays the same object until the next reset, so a holder of its pointer sees
// later updates; a whole list from the server replaces a collection. The
// recursive player-state lock guards container steps only, never a record
// parsing itself (except a march); the plain fields take no part in it.
//
// Use: GameUser::getInstance()->getItem(itemId)
// Any thread: the player-state lock guards the collections, a leaf lock
// the texts; the scalars are atomics.

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/Value.h"
#include "core/ProcessInstance.h"

class BarrackData;
class BlacklistData;
class General;
class HospitalData;
class HospitalQueue;
class Item;
class LordInfo;
class MarchQueue;
class TechData;
class TrainingQueue;
class TrapData;
class TrapQueue;
class UserComment;
class UserCommentList;
class VipData;
class Village;

// Final: the one object is freed through its own type.
class GameUser final {
public:
    using MarchQueueMap = std::map<int, std::shared_ptr<MarchQueue>>;
    using TrainingQueueMap = std::map<int, std::shared_ptr<TrainingQueue>>;
    using TrapQueueMap = std::map<int, std::shared_ptr<TrapQueue>>;
    using ItemMap = std::map<int, std::shared_ptr<Item>>;
    using BarrackDataMap = std::map<int, std::shared_ptr<BarrackData>>;
    using TrapDataMap = std::map<int, std::shared_ptr<TrapData>>;
    using TechDataMap = std::map<int, std::shared_ptr<TechData>>;
    using LordInfoMap = std::map<std::string, std::shared_ptr<LordInfo>>;
    using GeneralMap = std::map<std::string, std::shared_ptr<General>>;
    using BlacklistDataMap = std::map<int, std::shared_ptr<BlacklistData>>;
    using TranslateStatusMap = std::map<std::string, int>;
    using UserCommentListMap = std::map<std::string, std::shared_ptr<UserCommentList>>;
    using ABTestMap = std::unordered_map<int, int>;

    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static GameUser* getInstance();

    GameUser(const GameUser&) = delete;
    GameUser& operator=(const GameUser&) = delete;
    ~GameUser();

    // Plain fields; no lock. Each value is read and written whole.
    virtual std::string getId() const;
    virtual void setId(std::string id);
    virtual int getServerId() const;
    virtual void setServerId(int serverId);
    virtual int getWorldServerId() const;
    virtual void setWorldServerId(int worldServerId);
    virtual std::string getUUID() const;
    virtual void setUUID(std::string uuid);
    // Seconds: a building queue whose remaining time is at most this finishes free.
    virtual int getFreeTime() const;
    virtual void setFreeTime(int freeTime);
    // Milliseconds: the last server time received.
    virtual int64_t getServerTime() const;
    virtual void setServerTime(int64_t serverTime);
    // Milliseconds: the server clock's estimate minus the device's time of
    // day now. The setter puts the estimate at the time of day now plus the
    // difference; from there it runs on the steady reading.
    virtual int64_t getTimeDiff() const;
    virtual void setTimeDiff(int64_t timeDiff);
    // The server clock's estimate, in milliseconds: the last server time set
    // plus the steady time since, so a change of the device's clock never
    // moves it. Before the first server time of an engine life it starts
    // from the time of day, read once at the life's first reading. Held at
    // the ends of the range.
    static int64_t correctedNow();
    // The same estimate in whole seconds (rounded down).
    static int64_t correctedNowSeconds();
    virtual int getGuide() const;
    virtual void setGuide(int guide);
    virtual bool isShowRatingButton() const;
    virtual void setShowRatingButton(bool show);
    virtual int getRatingDiamond() const;
    virtual void setRatingDiamond(int diamond);
    virtual std::string getRatingURL() const;
    virtual void setRatingURL(std::string url);
    virtual std::string getFacebookUserId() const;
    virtual void setFacebookUserId(std::string userId);
    virtual bool getOpenSettingLayerOnLoadingFinished() const;
    virtual void setOpenSettingLayerOnLoadingFinished(bool open);
    virtual int64_t getRegisterTime() const;
    virtual void setRegisterTime(int64_t registerTime);
    virtual int getEquipmentBagLimit() const;
    virtual void setEquipmentBagLimit(int limit);
    virtual int getFavoriteMax() const;
    virtual void setFavoriteMax(int favoriteMax);
    // A value in 0..9999 is the account's pin; kNoPinCode (or any other) means none.
    virtual int getPinCode() const;
    virtual void setPinCode(int pinCode);
    // Non-empty: the account is locked to a device.
    virtual std::string getDeviceLock() const;
    virtual void setDeviceLock(std::string deviceLock);
    virtual bool isBlockWord() const;
    virtual void setBlockWord(bool blockWord);
    // Each A/B test group id of the player mapped to itself.
    virtual const ABTestMap& getABTest() const;
    virtual void setABTest(const ABTestMap& abTest);

    static constexpr int kNoPinCode = -1;

    // Copies of the held records; empty only inside a reset.
    std::shared_ptr<VipData> getVipData() const;
    std::shared_ptr<Village> getVillage() const;

    // The login "user" record: identity, servers, account settings, A/B groups
    // and the VIP level. Absent keys set the field's default.
    void fromValueMap(const engine::ValueMap& user);

    // Empties the player state, then the other data stores of the session,
    // last the account's records kept outside the data stores (addAccountReset).
    void resetAllData();
    // Registers an emptying of account records kept by other layers (a
    // handler's notes of requests, a screen's source); it runs at the end of
    // every resetAllData. Any thread; the emptying must not call resetAllData.
    static void addAccountReset(std::function<void()> reset);
    // Empties the two comment maps.
    void destroyCommentData();

    // Marches: only the player's own are stored; selections walk ascending ids.
    MarchQueueMap getMarchQueues() const;
    std::shared_ptr<MarchQueue> getMarchQueue(int queueId) const;
    // The first march with status 0 that is not of identity 2.
    std::shared_ptr<MarchQueue> getIdleMarchQueue() const;
    // The busy march staying at the tile (x, y) of the server: coordinates are
    // floored; marches on their way out or home are not staying.
    std::shared_ptr<MarchQueue> getMarchQueueByEndpoint(float x, float y, float serverId) const;
    std::shared_ptr<MarchQueue> getMarchQueueByWarId(int warId) const;
    void addMarchQueue(const engine::ValueMap& record);

    TrainingQueueMap getTrainingQueues() const;
    std::shared_ptr<TrainingQueue> getTrainingQueue(int queueId) const;
    // The first queue that is not busy.
    std::shared_ptr<TrainingQueue> getIdleTrainingQueue() const;
    // The queue of the lowest id, whatever its status.
    std::shared_ptr<TrainingQueue> getDefaultTrainingQueue() const;
    // Each element through addTrainingQueue; queues missing from the list stay.
    void addTrainingQueues(const engine::ValueVector& records);
    void addTrainingQueue(const engine::ValueMap& record);

    TrapQueueMap getTrapQueues() const;
    std::shared_ptr<TrapQueue> getTrapQueue(int queueId) const;
    std::shared_ptr<TrapQueue> getIdleTrapQueue() const;
    std::shared_ptr<TrapQueue> getDefaultTrapQueue() const;
    void addTrapQueues(const engine::ValueVector& records);
    void addTrapQueue(const engine::ValueMap& record);

    // Badge counters and flags of the main-screen answer's "tips" (no lock).
    void addTips(const engine::ValueMap& tips);
    // The live map.
    engine::ValueMap& getTips();
    void resetJoinAllianceReward();
    // Alliance badges: 0 outside an alliance.
    int getAllianceHelpTimes() const;
    int getAllianceWarAttackCount() const;
    int getAllianceWarDefenseCount() const;
    int getAllianceWarCount() const;
    int getAllianceGiftCount() const;
    int getAllianceCommentsCount() const;
    int getAllianceApplicantCount() const;
    int getAllianceNewsCount() const;
    // Invitations: 0 inside an alliance.
    int getAllianceInviteCount() const;
    bool hasInjuredSoldiers() const;
    bool hasCapturedGenerals() const;
    // The alliance data's membership (AllianceDataManager::hasAlliance).
    bool isInAlliance() const;

    // Record collections. The whole-map getters hand out the live maps (no
    // lock); lists replace a collection, single records update in place.
    ItemMap& getItems();
    std::shared_ptr<Item> getItem(int itemId) const;
    void addItem(const engine::ValueMap& record);
    void addItems(const engine::ValueVector& records);
    BarrackDataMap& getBarrackDatas();
    std::shared_ptr<BarrackData> getBarrackData(int soldierId) const;
    void addBarrackData(const engine::ValueMap& record);
    void addBarrackDatas(const engine::ValueVector& records);
    TrapDataMap& getTrapDatas();
    std::shared_ptr<TrapData> getTrapData(int trapId) const;
    void addTrapData(const engine::ValueMap& record);
    void addTrapDatas(const engine::ValueVector& records);
    TechDataMap& getTechDatas();
    std::shared_ptr<TechData> getTechData(int techId) const;
    // Technology id (decimal text) to level; merged, never removed.
    void addTechDatas(const engine::ValueMap& levels);
    std::shared_ptr<HospitalData> getHospitalData() const;
    void addHospitalData(const engine::ValueMap& record);
    std::shared_ptr<HospitalQueue> getHospitalQueue() const;
    void addHospitalQueue(const engine::ValueMap& record);

    // Lord profiles and heroes by their owner's user id.
    std::shared_ptr<LordInfo> getLordInfo() const;
    std::shared_ptr<LordInfo> getLordInfo(const std::string& userId) const;
    void addLordInfo(const engine::ValueMap& record);
    // The own profile from the login's "user" record, so the lord's name shows
    // before any profile answer: created when absent; its nickname, server ids
    // and VIP level are set from the keys the record holds, the rest kept. A
    // later profile answer refills the same object.
    void addOwnLordInfo(const engine::ValueMap& user);
    std::shared_ptr<General> getGeneral() const;
    std::shared_ptr<General> getGeneral(const std::string& userId) const;
    void addGeneral(const engine::ValueMap& record);
    // Stores the hero as the player's own (under the player's id); an empty
    // pointer removes the own hero.
    void setGeneral(std::shared_ptr<General> general);
    // The own profile's nickname; "" without an own profile, which setUserName
    // then leaves alone.
    std::string getUserName() const;
    void setUserName(const std::string& name);

    // Blacklist: always the server's latest whole list.
    BlacklistDataMap& getBlacklistDatas();
    std::shared_ptr<BlacklistData> getBlacklistData(int entryId) const;
    void updateBlacklistDatas(const engine::ValueMap& answer);
    bool isInBlacklist(const std::string& userId) const;
    // The entry id that blocks the user; 0 when none.
    int getBlacklistId(const std::string& userId) const;
    int getBlacklistSize() const;
    // Whether the size has reached the data constant "max_num_1" (its k2);
    // never without the constant.
    bool isBlacklistFull() const;

    // Translation switches: language code to 1 (on) or 0 (off).
    void setTranslateLanguageStatusMap(const engine::ValueMap& statuses);
    void setTranslateLanguageStatus(const std::string& language, int status);
    int getTranslateLanguageStatus(const std::string& language) const;

    // Profile comments and comment sessions; pages are added, never replaced.
    void addUserComments(const std::string& userId, const engine::ValueMap& answer);
    std::shared_ptr<UserCommentList> getUserCommentList(const std::string& userId) const;
    std::shared_ptr<UserComment> getUserComment(const std::string& userId, int commentId) const;
    void addUserCommentSession(const std::string& sessionKey, const engine::ValueMap& answer);
    std::shared_ptr<UserCommentList> getUserCommentSession(const std::string& sessionKey) const;
    std::shared_ptr<UserComment> getUserCommentFromSession(const std::string& sessionKey, int commentId) const;

private:
    GameUser();
    friend class engine::process_instance::Steps;  // runs the private init
    void init();
    void initData();
    void destroyData();
    // Engine reset: back to the state of a fresh process.
    void resetForEngine();
    // The account data that no login rewrites for sure.
    void clearAccountData();
    // The server clock's estimate now, and the estimate put at a time from
    // the steady reading now.
    int64_t estimate() const;
    void setEstimate(int64_t estimate);

    // Runs the step under the player-state lock, guarded; true when it ended.
    template <typename Step>
    bool locked(Step&& step) const;
    template <typename Map>
    typename Map::mapped_type lockedFind(const Map& map, const typename Map::key_type& key) const;
    template <typename Map>
    void lockedInsert(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value);
    template <typename Map>
    void lockedEmpty(Map& map);
    // Updates the held record of the key in place, or stores a new one.
    template <typename Map>
    void upsertRecord(Map& map, const typename Map::key_type& key, const engine::ValueMap& record);
    int tipsAllianceCount(const char* key) const;
    bool inAlliance() const;

    std::shared_ptr<Village> village_;
    MarchQueueMap marchQueues_;
    TrainingQueueMap trainingQueues_;
    TrapQueueMap trapQueues_;
    ItemMap items_;
    BarrackDataMap barrackDatas_;
    TrapDataMap trapDatas_;
    TechDataMap techDatas_;
    std::shared_ptr<HospitalData> hospitalData_;
    std::shared_ptr<HospitalQueue> hospitalQueue_;
    LordInfoMap lordInfos_;
    GeneralMap generals_;
    std::shared_ptr<VipData> vipData_;
    std::shared_ptr<engine::ValueMap> tips_;
    BlacklistDataMap blacklistDatas_;
    TranslateStatusMap translateLanguageStatusMap_;
    UserCommentListMap userCommentLists_;
    UserCommentListMap userCommentSessions_;

    // Texts are guarded by a leaf lock of their own so that a read on
    // another thread never sees a half-written text.
    mutable std::mutex textMutex_;
    std::string id_;
    std::atomic<int> serverId_{0};
    std::atomic<int> worldServerId_{0};
    std::string uuid_;
    std::atomic<int> freeTime_{0};
    std::atomic<int64_t> serverTime_{0};
    // The server clock's estimate minus the steady reading: one value, so a
    // reader on any thread sees a whole estimate. Unset (the lowest value)
    // from init to the first reading.
    mutable std::atomic<int64_t> clockBase_{std::numeric_limits<int64_t>::min()};
    std::atomic<int> guide_{0};
    std::atomic<bool> showRatingButton_{false};
    std::atomic<int> ratingDiamond_{0};
    std::string ratingURL_;
    std::string facebookUserId_;
    std::atomic<bool> openSettingLayerOnLoadingFinished_{false};
    std::atomic<int64_t> registerTime_{0};
    std::atomic<int> equipmentBagLimit_{0};
    std::atomic<int> favoriteMax_{0};
    std::atomic<int> pinCode_{kNoPinCode};
    std::string deviceLock_;
    std::atomic<bool> blockWord_{false};
    ABTestMap abTest_;

    mutable std::recursive_mutex mutex_;
};

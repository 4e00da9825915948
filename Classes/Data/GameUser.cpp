/*
 * Holds the state of the logged-in player, from identity and server clock to queues, possessions,
 * profiles, badges, blacklist and comments. Many keyed server records pass through upsertRecord,
 * which finds the held object, parses into it and stores it when new. Steps given to locked() run
 * under the recursive mutex_, and the text fields have textMutex_ of their own. fromValueMap has
 * to set the player's id before own marches, the own profile or the own hero can be matched.
 * resetAllData empties the account here and then in the other stores, while resetForEngine returns
 * this object alone to its first state.
 */
#include "Data/GameUser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/MapUtils.h"
#include "Constants/RecordId.h"
#include "Constants/CommonUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/Building/BattleDataManager.h"
#include "Data/Building/CasinoData.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/Chat/ChatDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Rank/RankDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/User/Item.h"
#include "Data/User/UserDataManager.h"
#include "Data/ServerStamp.h"
#include "Data/Village.h"
#include "Data/User/BlacklistData.h"
#include "Data/User/UserCommentList.h"
#include "Data/User/VipData.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/ProcessInstance.h"

namespace {

// The clock base of an engine life before its first reading; no estimate is kept as it.
constexpr int64_t kNoClockBase = std::numeric_limits<int64_t>::min();
// A computed base that happens to equal the marker is moved by one millisecond; otherwise
// estimate() would take the clock as unset and read the time of day again.
int64_t clampedBase(int64_t base) { return base == kNoClockBase ? base + 1 : base; }

// A record keyed by anything but a whole number is malformed: logged, not stored.
bool wholeKey(const engine::ValueMap& record, const char* key, const char* what) {
    // Callers test that the key is present first, so a record simply lacking it is dropped without
    // a log line.
    if (isWholeNumber(record, key)) return true;
    engine::Log::info("GameUser: malformed %s dropped, \"%s\" is no whole number", what, key);
    return false;
}
constexpr const char* kOwner = "GameUser";

// Parses a record outside the lock; a parser that throws is logged and the
// record counts as not read.
template <typename Record>
bool parseRecord(Record& record, const engine::ValueMap& map) {
    // Fields read before a throw stay written, so each caller has to decide from the result
    // whether the object may be kept.
    return run_guarded(kOwner, [&] { record.fromValueMap(map); });
}
}  // namespace

// ---- Locked container steps --------------------------------------------

template <typename Step>
bool GameUser::locked(Step&& step) const {
    // The mutex is recursive because a locked step may call methods that lock again, as
    // addMarchQueue does with getMarchQueue. The guard sits outside run_guarded, so the lock is
    // still held while a throwing step is being handled and is released on return.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return run_guarded(kOwner, std::forward<Step>(step));
}

// Gives a copy of the mapped pointer, or null when the key is absent. The copy keeps the object
// alive for the caller even if its entry is removed afterwards; the lock covers the lookup, not
// the later use of the object.
template <typename Map>
typename Map::mapped_type GameUser::lockedFind(const Map& map, const typename Map::key_type& key) const {
    typename Map::mapped_type found;
    locked([&] { found = game::map::getOrDefault(map, key, typename Map::mapped_type()); });
    return found;
}

template <typename Map>
void GameUser::lockedInsert(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    // emplace leaves an existing entry alone. That suits callers passing the very object they
    // found under the key, since its update has already happened inside the object. A different
    // object under a taken key is not stored: the first one stays.
    locked([&] { map.emplace(key, value); });
}

template <typename Map>
void GameUser::lockedEmpty(Map& map) {
    locked([&] { game::map::clear(map); });
}

template <typename Map>
void GameUser::upsertRecord(Map& map, const typename Map::key_type& key, const engine::ValueMap& record) {
    // A held object is updated in place, so a screen keeping its pointer sees the new values. The
    // first record with id 7 finds nothing, makes an object, parses it and stores it; the second
    // finds that object, parses into it, and the insert at the end changes nothing.
    typename Map::mapped_type held = lockedFind(map, key);
    const bool known = held != nullptr;
    if (!known) held = std::make_shared<typename Map::mapped_type::element_type>();
    // A new record whose parse failed is not stored half-read.
    if (!parseRecord(*held, record) && !known) return;
    lockedInsert(map, key, held);
}

// ---- Creation and reset -------------------------------------------------

GameUser::GameUser() = default;

GameUser::~GameUser() { destroyData(); }

// The nothrow new gives null when memory runs out, which is why callers such as correctedNow test
// the pointer.
GameUser* GameUser::getInstance() {
    return engine::process_instance::once<GameUser>([] { return new (std::nothrow) GameUser(); },
                                                    &GameUser::resetForEngine);
}

// resetForEngine comes through here, whereas resetAllData calls initData alone, so the ids and the
// clock estimate outlive an account reset.
void GameUser::init() {
    {
        // resetForEngine already holds mutex_ at this point, so the lock order is mutex_ first,
        // then textMutex_. Code holding textMutex_ must not go on to take mutex_.
        std::lock_guard<std::mutex> lock(textMutex_);
        id_.clear();
        uuid_.clear();
    }
    serverId_ = 0;
    worldServerId_ = 0;
    freeTime_ = 0;
    // No server time yet: the estimate starts at the time of day of its first reading.
    clockBase_ = kNoClockBase;
    guide_ = 0;
    registerTime_ = 0;
    equipmentBagLimit_ = 0;
    openSettingLayerOnLoadingFinished_ = false;
    initData();
}

void GameUser::initData() {
    // The single objects (village, hospital, hospital queue, VIP) are made anew and not cleared,
    // so a pointer fetched before a reset still shows the old account's object. Marches and
    // comment lists are not emptied here: destroyData does that, and both resets call it first.
    village_ = std::make_shared<Village>();
    trainingQueues_ = TrainingQueueMap();
    trapQueues_ = TrapQueueMap();
    items_.clear();
    barrackDatas_.clear();
    trapDatas_.clear();
    techDatas_.clear();
    hospitalData_ = std::make_shared<HospitalData>();
    hospitalQueue_ = std::make_shared<HospitalQueue>();
    lordInfos_.clear();
    generals_.clear();
    // The badge map stays the same object: a reference from getTips() outlives a reset.
    if (!tips_) tips_ = std::make_shared<engine::ValueMap>();
    blacklistDatas_.clear();
    vipData_ = std::make_shared<VipData>();
}

// Leaves the single objects null until initData runs, so a reset has to call both within one
// locked step.
void GameUser::destroyData() {
    village_.reset();
    game::map::clear(trainingQueues_);
    game::map::clear(trapQueues_);
    game::map::clear(items_);
    game::map::clear(barrackDatas_);
    game::map::clear(trapDatas_);
    game::map::clear(techDatas_);
    hospitalData_.reset();
    hospitalQueue_.reset();
    game::map::clear(lordInfos_);
    game::map::clear(generals_);
    if (tips_) tips_->clear();
    game::map::clear(blacklistDatas_);
    vipData_.reset();
    destroyCommentData();
    game::map::clear(marchQueues_);
}

void GameUser::destroyCommentData() {
    game::map::clear(userCommentLists_);
    game::map::clear(userCommentSessions_);
}

void GameUser::clearAccountData() {
    // The A/B groups and translation switches belong to the account that
    // logged in: the next account must not inherit them.
    abTest_.clear();
    translateLanguageStatusMap_.clear();
}

namespace {
// A function-local static is built on first use, so a store that registers during static
// initialisation in another source file finds the mutex ready.
std::mutex& accountResetsMutex() {
    static std::mutex mutex;
    return mutex;
}
// Touch the list only while accountResetsMutex() is held.
std::vector<std::function<void()>>& accountResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void GameUser::addAccountReset(std::function<void()> reset) {
    // An empty function would throw when resetAllData calls it, so it is refused here.
    // Registrations are not removed or compared: adding one twice runs it twice at each reset, and
    // whatever it captures must stay alive as long as resets can happen.
    if (!reset) return;
    std::lock_guard<std::mutex> lock(accountResetsMutex());
    accountResets().push_back(std::move(reset));
}

void GameUser::resetAllData() {
    // Emptying and rebuilding form one locked step, so a thread that takes the lock does not meet
    // the null objects between the two calls.
    locked([this] {
        destroyData();
        initData();
        clearAccountData();
    });
    // The next login's server time is taken whatever it says.
    server_stamp::reopen();
    // The other stores follow outside the player-state lock, in this order.
    if (BuildingConfigManager* buildings = BuildingConfigManager::getInstance()) buildings->resetAllData();
    // A store without an instance is passed over and the sequence goes on to the next.
    if (ConfigManager* tables = ConfigManager::getInstance()) tables->resetAllData();
    // The quest data joins here, after the mail's and the chat's, as it comes.
    if (AllianceDataManager* alliance = AllianceDataManager::getInstance()) alliance->resetAllData();
    if (UserDataManager* users = UserDataManager::getInstance()) users->resetAllData();
    if (BattleDataManager* battle = BattleDataManager::getInstance()) battle->resetAllData();
    if (MailDataManager* mail = MailDataManager::getInstance()) mail->resetAllData();
    if (WorldDataManager* world = WorldDataManager::getInstance()) world->resetAllData();
    if (EventDataManager* events = EventDataManager::getInstance()) events->resetAllData();
    if (ChatDataManager* chat = ChatDataManager::getInstance()) chat->resetAllData();
    if (RankDataManager* ranks = RankDataManager::getInstance()) ranks->resetAllData();
    if (BuildingDataManager* city = BuildingDataManager::getInstance()) city->resetAllData();
    // The city data's prison and grave lists, and the casino state of the account.
    if (PrisonDataManager* prison = PrisonDataManager::getInstance()) prison->resetAllData();
    CasinoData::resetCasinoData();
    if (EquipmentDataManager* equipment = EquipmentDataManager::getInstance()) equipment->resetAllData();
    if (EffectDataManager* effects = EffectDataManager::getInstance()) effects->resetAllData();
    if (QuestDataManager* quests = QuestDataManager::getInstance()) quests->resetAllData();
    if (VUVIVO* platform = VUVIVO::getInstance()) platform->resetAllData();
    // The registered resets are copied and then run without the mutex, in order of registration.
    // One that calls addAccountReset would otherwise wait for a mutex its own thread holds; what
    // it adds takes effect at the next reset.
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard<std::mutex> lock(accountResetsMutex());
        resets = accountResets();
    }
    for (const std::function<void()>& reset : resets) reset();
}

void GameUser::resetForEngine() {
    // The other stores reset themselves through their own engine hooks.
    locked([this] {
        destroyData();
        clearAccountData();
        init();
    });
    // init does not touch these fields or the three texts below, so they are set back here. A new
    // field needs a line in one of the two places to return to its first state.
    showRatingButton_ = false;
    ratingDiamond_ = 0;
    serverTime_ = 0;
    favoriteMax_ = 0;
    pinCode_ = kNoPinCode;
    blockWord_ = false;
    {
        std::lock_guard<std::mutex> lock(textMutex_);
        ratingURL_.clear();
        facebookUserId_.clear();
        deviceLock_.clear();
    }
}

// ---- Plain fields --------------------------------------------------------

std::string GameUser::getId() const {
    // The string is copied out under the lock, so a setter on another thread cannot change it
    // halfway through the read. The other text accessors do the same.
    std::lock_guard<std::mutex> lock(textMutex_);
    return id_;
}

void GameUser::setId(std::string id) {
    std::lock_guard<std::mutex> lock(textMutex_);
    id_ = std::move(id);
}

int GameUser::getServerId() const { return serverId_; }
void GameUser::setServerId(int serverId) { serverId_ = serverId; }
int GameUser::getWorldServerId() const { return worldServerId_; }
void GameUser::setWorldServerId(int worldServerId) { worldServerId_ = worldServerId; }

std::string GameUser::getUUID() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return uuid_;
}

void GameUser::setUUID(std::string uuid) {
    std::lock_guard<std::mutex> lock(textMutex_);
    uuid_ = std::move(uuid);
}

int GameUser::getFreeTime() const { return freeTime_; }
void GameUser::setFreeTime(int freeTime) { freeTime_ = freeTime; }
int64_t GameUser::getServerTime() const { return serverTime_; }
void GameUser::setServerTime(int64_t serverTime) { serverTime_ = serverTime; }
// Estimated server time minus device time in milliseconds, positive when the server is ahead: an
// estimate of 10500 against a device time of 10000 gives 500. It is worked out afresh on each
// call, so it shifts when the device clock is changed, while the estimate itself does not.
int64_t GameUser::getTimeDiff() const { return engine::saturatingSub(estimate(), client_timestamp()); }
// The difference becomes an absolute estimate at once; a later change of the device clock no
// longer affects the server time derived from it.
void GameUser::setTimeDiff(int64_t timeDiff) { setEstimate(engine::saturatingAdd(client_timestamp(), timeDiff)); }

// Server time is the steady clock plus a stored base: a steady reading of 4000 and a base of
// 1000000 give 1004000. Since the steady clock does not follow changes to the time of day, moving
// the device clock cannot move events or countdowns.
int64_t GameUser::estimate() const {
    const int64_t steady = engine::Clock::steadyMillis();
    int64_t base = clockBase_.load();
    if (base == kNoClockBase) {
        // The first reading of an engine life: the time of day, read once.
        const int64_t fromTimeOfDay = clampedBase(engine::saturatingSub(client_timestamp(), steady));
        // Several threads may make the first reading at once, or setEstimate may get in between,
        // but just one base replaces the marker. A failed exchange loads the stored value into
        // `base`, so the loser computes with the same base as the winner.
        if (clockBase_.compare_exchange_strong(base, fromTimeOfDay)) base = fromTimeOfDay;
    }
    return engine::saturatingAdd(steady, base);
}

void GameUser::setEstimate(int64_t estimate) {
    // The reverse of estimate(): an estimate of 1004000 at a steady reading of 4000 stores the
    // base 1000000.
    clockBase_ = clampedBase(engine::saturatingSub(estimate, engine::Clock::steadyMillis()));
}

// Static, so data classes such as EventInfoData can ask for the time without holding the player
// object. With no instance the device's own time stands in.
int64_t GameUser::correctedNow() {
    const GameUser* user = getInstance();
    return user != nullptr ? user->estimate() : client_timestamp();
}

int64_t GameUser::correctedNowSeconds() {
    // Plain division cuts toward zero, which is too high for negative times. For -1500 the
    // quotient is -1 and the remainder -500, so one more is taken off and the result is -2; for
    // -2000 the remainder is 0 and -2 stands.
    const int64_t now = correctedNow();
    // Rounded down, before the epoch too.
    return now / 1000 - (now % 1000 < 0 ? 1 : 0);
}

int GameUser::getGuide() const { return guide_; }
void GameUser::setGuide(int guide) { guide_ = guide; }
bool GameUser::isShowRatingButton() const { return showRatingButton_; }
void GameUser::setShowRatingButton(bool show) { showRatingButton_ = show; }
int GameUser::getRatingDiamond() const { return ratingDiamond_; }
void GameUser::setRatingDiamond(int diamond) { ratingDiamond_ = diamond; }

std::string GameUser::getRatingURL() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return ratingURL_;
}

void GameUser::setRatingURL(std::string url) {
    std::lock_guard<std::mutex> lock(textMutex_);
    ratingURL_ = std::move(url);
}

std::string GameUser::getFacebookUserId() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return facebookUserId_;
}

void GameUser::setFacebookUserId(std::string userId) {
    std::lock_guard<std::mutex> lock(textMutex_);
    facebookUserId_ = std::move(userId);
}

bool GameUser::getOpenSettingLayerOnLoadingFinished() const { return openSettingLayerOnLoadingFinished_; }
void GameUser::setOpenSettingLayerOnLoadingFinished(bool open) { openSettingLayerOnLoadingFinished_ = open; }
int64_t GameUser::getRegisterTime() const { return registerTime_; }
void GameUser::setRegisterTime(int64_t registerTime) { registerTime_ = registerTime; }
int GameUser::getEquipmentBagLimit() const { return equipmentBagLimit_; }
void GameUser::setEquipmentBagLimit(int limit) { equipmentBagLimit_ = limit; }
int GameUser::getFavoriteMax() const { return favoriteMax_; }
void GameUser::setFavoriteMax(int favoriteMax) { favoriteMax_ = favoriteMax; }
int GameUser::getPinCode() const { return pinCode_; }
void GameUser::setPinCode(int pinCode) { pinCode_ = pinCode; }

std::string GameUser::getDeviceLock() const {
    std::lock_guard<std::mutex> lock(textMutex_);
    return deviceLock_;
}

void GameUser::setDeviceLock(std::string deviceLock) {
    std::lock_guard<std::mutex> lock(textMutex_);
    deviceLock_ = std::move(deviceLock);
}

bool GameUser::isBlockWord() const { return blockWord_; }
void GameUser::setBlockWord(bool blockWord) { blockWord_ = blockWord; }
// A reference to the live map: a later setABTest, login record or reset changes what the caller
// sees through it.
const GameUser::ABTestMap& GameUser::getABTest() const { return abTest_; }
void GameUser::setABTest(const ABTestMap& abTest) { abTest_ = abTest; }

std::shared_ptr<VipData> GameUser::getVipData() const { return vipData_; }
std::shared_ptr<Village> GameUser::getVillage() const { return village_; }

// ---- Login record --------------------------------------------------------

void GameUser::fromValueMap(const engine::ValueMap& user) {
    setId(try_get_name_value(user, "id", ""));
    setServerId(try_get_int_value(user, "sid", 0));
    // Must follow setServerId, because a record without "world_server_id" falls back to the server
    // id just read.
    setWorldServerId(try_get_int_value(user, "world_server_id", getServerId()));
    setUUID(try_get_string_value(user, "uuid", ""));
    setFreeTime(try_get_int_value(user, "free_time", 0));
    setGuide(try_get_int_value(user, "guide", 0));
    setRegisterTime(try_get_longlong_value(user, "register_time", 0));
    setFavoriteMax(try_get_int_value(user, "favorite_max", 0));
    // Without "pin" the account has no pin, which is not the pin 0000.
    setPinCode(try_get_int_value(user, "pin", kNoPinCode));
    setDeviceLock(try_get_string_value(user, "device_lock", ""));
    if (isValueVector(user, "ab_test")) {
        const engine::ValueVector groups = user.at("ab_test").asValueVector();
        for (const engine::Value& group : groups) {
            const int id = group.asInt();
            // The id serves as both key and value, so a repeated one changes nothing. Groups are
            // added to those already held; the former account's groups go away through
            // clearAccountData, not here.
            abTest_.emplace(id, id);
        }
    }
    // Without "vip" the level stays as it was, unlike the scalars above, which fall back to their
    // defaults.
    if (valuemap_contains_key(user, "vip")) {
        if (std::shared_ptr<VipData> vip = getVipData()) vip->setLevel(try_get_level_value(user, "vip", 0));
    }
}

// ---- Marches -------------------------------------------------------------

GameUser::MarchQueueMap GameUser::getMarchQueues() const { return marchQueues_; }

std::shared_ptr<MarchQueue> GameUser::getMarchQueue(int queueId) const { return lockedFind(marchQueues_, queueId); }

// Gives the first march in map order with status 0 and an identity other than 2, or null. Unlike
// the training and trap searches, this one does not go by isBusy().
std::shared_ptr<MarchQueue> GameUser::getIdleMarchQueue() const {
    for (const auto& entry : marchQueues_) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        if (!march || march->getIdentity() == 2) continue;
        if (march->getStatus() == 0) return march;
    }
    return nullptr;
}

std::shared_ptr<MarchQueue> GameUser::getMarchQueueByEndpoint(float x, float y, float serverId) const {
    // Marches store whole tile coordinates, so the floats are rounded down before comparing: the
    // point 12.7, 30.2 looks for a march ending at tile 12, 30.
    const int tileX = num_to_int(x);
    const int tileY = num_to_int(y);
    const int server = num_to_int(serverId);
    for (const auto& entry : marchQueues_) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        if (!march || !march->isBusy()) continue;
        if (march->getEndX() != tileX || march->getEndY() != tileY || march->getEndServerId() != server) continue;
        // On its way there or home: not staying at the tile.
        if (WorldController::isDepaturing(*march) || WorldController::isReturning(*march)) continue;
        return march;
    }
    return nullptr;
}

// If several marches carry the war id, the first in map order is returned.
std::shared_ptr<MarchQueue> GameUser::getMarchQueueByWarId(int warId) const {
    for (const auto& entry : marchQueues_) {
        if (entry.second && entry.second->getWarId() == warId) return entry.second;
    }
    return nullptr;
}

void GameUser::addMarchQueue(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "id") || !valuemap_contains_key(record, "uid")) return;
    // Records of other players' marches are ignored here, so the login record must have set the
    // own id before marches are added.
    if (try_get_string_value(record, "uid", "") != getId()) return;
    // Lookup, parse and insert are one locked step, whereas upsertRecord parses outside the lock.
    // If the parse throws, the insert is not reached, so a new march is not stored half-read,
    // while a known one stays in the map.
    locked([&] {
        std::shared_ptr<MarchQueue> march = getMarchQueue(try_get_int_value(record, "id", 0));
        if (!march) march = std::make_shared<MarchQueue>();
        march->fromValueMap(record);
        marchQueues_.emplace(march->getId(), march);
    });
}

// ---- Training and trap queues --------------------------------------------

namespace {
// Null when there is no queue or each one is busy. Neither this helper nor the next one locks, so
// callers wrap them in locked().
template <typename Map>
typename Map::mapped_type firstNotBusy(const Map& map) {
    for (const auto& entry : map) {
        if (entry.second && !entry.second->isBusy()) return entry.second;
    }
    return nullptr;
}

template <typename Map>
typename Map::mapped_type lowestId(const Map& map) {
    // begin() is the lowest id only as long as the map type keeps its keys sorted; a hash map
    // would break this.
    return map.empty() ? nullptr : map.begin()->second;
}
}  // namespace

GameUser::TrainingQueueMap GameUser::getTrainingQueues() const {
    // The copy is made under the lock, so the caller can walk it while records keep arriving. The
    // queue objects in it are shared with this store, and their updates show through the copy.
    TrainingQueueMap copy;
    locked([&] { copy = trainingQueues_; });
    return copy;
}

std::shared_ptr<TrainingQueue> GameUser::getTrainingQueue(int queueId) const {
    return lockedFind(trainingQueues_, queueId);
}

std::shared_ptr<TrainingQueue> GameUser::getIdleTrainingQueue() const {
    std::shared_ptr<TrainingQueue> found;
    locked([&] { found = firstNotBusy(trainingQueues_); });
    return found;
}

std::shared_ptr<TrainingQueue> GameUser::getDefaultTrainingQueue() const {
    std::shared_ptr<TrainingQueue> found;
    locked([&] { found = lowestId(trainingQueues_); });
    return found;
}

// Queues that the list does not name stay as they are, unlike addItems, which empties its map
// first.
void GameUser::addTrainingQueues(const engine::ValueVector& records) {
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addTrainingQueue(record); });
}

void GameUser::addTrainingQueue(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "id") || !wholeKey(record, "id", "training queue")) return;
    upsertRecord(trainingQueues_, try_get_int_value(record, "id", 0), record);
}

GameUser::TrapQueueMap GameUser::getTrapQueues() const {
    TrapQueueMap copy;
    locked([&] { copy = trapQueues_; });
    return copy;
}

std::shared_ptr<TrapQueue> GameUser::getTrapQueue(int queueId) const { return lockedFind(trapQueues_, queueId); }

std::shared_ptr<TrapQueue> GameUser::getIdleTrapQueue() const {
    std::shared_ptr<TrapQueue> found;
    locked([&] { found = firstNotBusy(trapQueues_); });
    return found;
}

std::shared_ptr<TrapQueue> GameUser::getDefaultTrapQueue() const {
    std::shared_ptr<TrapQueue> found;
    locked([&] { found = lowestId(trapQueues_); });
    return found;
}

void GameUser::addTrapQueues(const engine::ValueVector& records) {
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addTrapQueue(record); });
}

void GameUser::addTrapQueue(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "id") || !wholeKey(record, "id", "trap queue")) return;
    upsertRecord(trapQueues_, try_get_int_value(record, "id", 0), record);
}

// ---- Badges --------------------------------------------------------------

void GameUser::addTips(const engine::ValueMap& tips) {
    if (!tips_) return;
    // Badges of the same name are overwritten and the others stay, so an answer may carry just the
    // ones that changed.
    for (const auto& entry : tips) (*tips_)[entry.first] = entry.second;
}

engine::ValueMap& GameUser::getTips() {
    // Only inside a reset is there no map; hand out an empty one then.
    static engine::ValueMap none;
    if (!tips_) {
        // This map is shared between calls, so whatever an earlier caller wrote into it is wiped
        // before it is handed out again.
        none.clear();
        return none;
    }
    return *tips_;
}

void GameUser::resetJoinAllianceReward() {
    if (tips_) tips_->erase("join_alliance_reward");
}

bool GameUser::inAlliance() const { return AllianceDataManager::isMember(); }

int GameUser::tipsAllianceCount(const char* key) const {
    // Alliance badges count for members alone: counts still in the map after the player has left
    // an alliance read as 0 without having to be erased.
    if (!inAlliance() || !tips_) return 0;
    return try_get_count_value(*tips_, key, 0);
}

int GameUser::getAllianceHelpTimes() const { return tipsAllianceCount("alliance_help_times"); }
int GameUser::getAllianceWarAttackCount() const { return tipsAllianceCount("alliance_war_attack_nums"); }
int GameUser::getAllianceWarDefenseCount() const { return tipsAllianceCount("alliance_war_defense_nums"); }
int GameUser::getAllianceWarCount() const {
    // Added in 64 bits, because two large int counts could overflow: 2147483647 + 1 is held at
    // 2147483647.
    const int64_t wars = int64_t{getAllianceWarAttackCount()} + getAllianceWarDefenseCount();
    return static_cast<int>(std::min<int64_t>(wars, std::numeric_limits<int>::max()));
}
int GameUser::getAllianceGiftCount() const { return tipsAllianceCount("alliance_gift_nums"); }
int GameUser::getAllianceCommentsCount() const { return tipsAllianceCount("alliance_comment_nums"); }
int GameUser::getAllianceApplicantCount() const { return tipsAllianceCount("alliance_applicant_nums"); }
int GameUser::getAllianceNewsCount() const { return tipsAllianceCount("alliance_news_nums"); }

int GameUser::getAllianceInviteCount() const {
    // The opposite condition to tipsAllianceCount: invitations are counted while the player has no
    // alliance, and a member gets 0.
    if (inAlliance() || !tips_) return 0;
    return try_get_count_value(*tips_, "alliance_invite_nums", 0);
}

bool GameUser::hasInjuredSoldiers() const { return tips_ && try_get_bool_value(*tips_, "has_wounded_soldier", false); }
bool GameUser::hasCapturedGenerals() const { return tips_ && try_get_bool_value(*tips_, "has_capture", false); }

bool GameUser::isInAlliance() const { return inAlliance(); }

// ---- Items, troops, traps, technologies, hospital ------------------------

GameUser::ItemMap& GameUser::getItems() { return items_; }

std::shared_ptr<Item> GameUser::getItem(int itemId) const { return lockedFind(items_, itemId); }

void GameUser::addItem(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "item_id")) return;
    upsertRecord(items_, try_get_int_value(record, "item_id", 0), record);
}

void GameUser::addItems(const engine::ValueVector& records) {
    // The list is the whole inventory, so an item it does not name is gone afterwards. New objects
    // are made for the rest, and a pointer to an item held from before no longer follows updates.
    lockedEmpty(items_);
    forEachValueMapVector(records, [this](const engine::ValueMap& record) {
        if (valuemap_contains_key(record, "item_id")) addItem(record);
    });
}

GameUser::BarrackDataMap& GameUser::getBarrackDatas() { return barrackDatas_; }

std::shared_ptr<BarrackData> GameUser::getBarrackData(int soldierId) const {
    return lockedFind(barrackDatas_, soldierId);
}

void GameUser::addBarrackData(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "soldier_id") || !wholeKey(record, "soldier_id", "soldier record")) return;
    upsertRecord(barrackDatas_, try_get_int_value(record, "soldier_id", 0), record);
}

void GameUser::addBarrackDatas(const engine::ValueVector& records) {
    // A full replacement as with items: a soldier id missing from the list has no record
    // afterwards. To change a single record and keep the others, use addBarrackData.
    lockedEmpty(barrackDatas_);
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addBarrackData(record); });
}

GameUser::TrapDataMap& GameUser::getTrapDatas() { return trapDatas_; }

std::shared_ptr<TrapData> GameUser::getTrapData(int trapId) const { return lockedFind(trapDatas_, trapId); }

void GameUser::addTrapData(const engine::ValueMap& record) {
    if (!valuemap_contains_key(record, "trap_id") || !wholeKey(record, "trap_id", "trap record")) return;
    upsertRecord(trapDatas_, try_get_int_value(record, "trap_id", 0), record);
}

void GameUser::addTrapDatas(const engine::ValueVector& records) {
    // Trap records are replaced as a whole too, with fresh objects for the ids in the list.
    lockedEmpty(trapDatas_);
    forEachValueMapVector(records, [this](const engine::ValueMap& record) { addTrapData(record); });
}

GameUser::TechDataMap& GameUser::getTechDatas() { return techDatas_; }

std::shared_ptr<TechData> GameUser::getTechData(int techId) const { return lockedFind(techDatas_, techId); }

void GameUser::addTechDatas(const engine::ValueMap& levels) {
    for (const auto& entry : levels) {
        // The key text is the technology id and the value its level, so "105" with 3 sets
        // technology 105 to level 3. Technologies that the map does not name keep their level.
        const int techId = engine::Value(entry.first).asInt();
        std::shared_ptr<TechData> tech = getTechData(techId);
        if (!tech) tech = std::make_shared<TechData>();
        tech->setId(techId);
        tech->setLevel(value_as_level(entry.second));
        // Inserted after id and level are set, so a new technology does not become visible with
        // its fields unset.
        lockedInsert(techDatas_, techId, tech);
    }
}

std::shared_ptr<HospitalData> GameUser::getHospitalData() const { return hospitalData_; }

void GameUser::addHospitalData(const engine::ValueMap& record) {
    // There is one hospital object, updated in place. Between destroyData and initData there is
    // none, and a record arriving then is dropped.
    if (std::shared_ptr<HospitalData> hospital = getHospitalData()) parseRecord(*hospital, record);
}

std::shared_ptr<HospitalQueue> GameUser::getHospitalQueue() const { return hospitalQueue_; }

void GameUser::addHospitalQueue(const engine::ValueMap& record) {
    if (std::shared_ptr<HospitalQueue> queue = getHospitalQueue()) parseRecord(*queue, record);
}

// ---- Lord profiles, heroes, name -----------------------------------------

std::shared_ptr<LordInfo> GameUser::getLordInfo() const { return getLordInfo(getId()); }

std::shared_ptr<LordInfo> GameUser::getLordInfo(const std::string& userId) const {
    return lockedFind(lordInfos_, userId);
}

void GameUser::addLordInfo(const engine::ValueMap& record) {
    // The id keys the profiles: one holding a NUL is refused with its record.
    const std::optional<std::string> userId = try_get_name(record, "target_id");
    if (!userId) return;
    // Profiles of other players sit in the same map as the own one, which getLordInfo() picks out
    // by getId().
    upsertRecord(lordInfos_, *userId, record);
}

void GameUser::addOwnLordInfo(const engine::ValueMap& user) {
    const std::string userId = getId();
    // The own id is the profile's key, so this has to run after fromValueMap; without an id there
    // is nothing to file it under.
    if (userId.empty()) return;
    std::shared_ptr<LordInfo> profile = getLordInfo(userId);
    // A new profile is filled completely before the insert at the end makes it visible. For a
    // known one that insert changes nothing, as the fields were written into the held object.
    if (profile == nullptr) {
        profile = std::make_shared<LordInfo>();
        profile->setTargetId(userId);
    }
    locked([&] {
        if (const std::optional<std::string> nickname = try_get_name(user, "nickname")) profile->setNickname(*nickname);
        // The player root has just read them from this record.
        profile->setServerId(getServerId());
        profile->setWorldServerId(getWorldServerId());
        // Like the nickname, the VIP level is written only when the record holds it, so a partial
        // record does not wipe the known value.
        if (valuemap_contains_key(user, "vip")) profile->setVIP(try_get_level_value(user, "vip", 0));
    });
    lockedInsert(lordInfos_, userId, profile);
}

std::shared_ptr<General> GameUser::getGeneral() const { return getGeneral(getId()); }

std::shared_ptr<General> GameUser::getGeneral(const std::string& userId) const {
    return game::map::getOrDefault(generals_, userId, nullptr);
}

void GameUser::addGeneral(const engine::ValueMap& record) {
    const std::optional<std::string> found = try_get_name(record, "target_id");
    if (!found) return;
    const std::string& userId = *found;
    std::shared_ptr<General> hero = getGeneral(userId);
    const bool known = hero != nullptr;
    if (!known) hero = std::make_shared<General>();
    // The same steps as upsertRecord, written out because the skill tree belongs to the same
    // guarded read: if either part throws, a new hero is not stored, while a known one keeps what
    // was read so far.
    const bool read = run_guarded(kOwner, [&] {
        hero->fromValueMap(record);
        if (valuemap_contains_key(record, "skill_tree")) {
            const engine::ValueMap none;
            hero->addSkillDatas(try_get_value_map(record, "skill_tree", none));
        }
    });
    if (!read && !known) return;
    lockedInsert(generals_, userId, hero);
}

// Replaces the own hero's object where addGeneral updates it in place; null removes the entry. The
// assignment through [] matters, since lockedInsert would leave the old hero under the id.
void GameUser::setGeneral(std::shared_ptr<General> general) {
    const std::string userId = getId();
    locked([&] {
        if (general) {
            generals_[userId] = std::move(general);
        } else {
            generals_.erase(userId);
        }
    });
}

// Empty as long as the own profile has not arrived.
std::string GameUser::getUserName() const {
    std::shared_ptr<LordInfo> profile = getLordInfo();
    return profile ? profile->getNickname() : std::string();
}

void GameUser::setUserName(const std::string& name) {
    // The name is kept in the own profile alone, so without a profile the new name is dropped.
    if (std::shared_ptr<LordInfo> profile = getLordInfo()) profile->setNickname(name);
}

// ---- Blacklist -----------------------------------------------------------

namespace {
// The entry that blocks the user; empty when none.
std::shared_ptr<BlacklistData> blacklistEntryOf(const GameUser::BlacklistDataMap& entries, const std::string& userId) {
    // The map is keyed by entry id, not by user id, so the entries are searched one by one.
    // Callers hold the lock during the walk.
    for (const auto& entry : entries) {
        if (entry.second && entry.second->getUID() == userId) return entry.second;
    }
    return nullptr;
}
}  // namespace

GameUser::BlacklistDataMap& GameUser::getBlacklistDatas() { return blacklistDatas_; }

std::shared_ptr<BlacklistData> GameUser::getBlacklistData(int entryId) const {
    return lockedFind(blacklistDatas_, entryId);
}

void GameUser::updateBlacklistDatas(const engine::ValueMap& answer) {
    // An answer without the key leaves the blacklist alone, while one with an empty list clears
    // it.
    if (!valuemap_contains_key(answer, "blacklist")) return;
    lockedEmpty(blacklistDatas_);
    forEachValueMapVector(answer, "blacklist", [this](const engine::ValueMap& record) {
        // The entry's key is known only after the parse, so this cannot go through upsertRecord.
        // If two records carry the same id, the first is kept, because lockedInsert does not
        // overwrite.
        auto entry = std::make_shared<BlacklistData>();
        if (!parseRecord(*entry, record)) return;
        lockedInsert(blacklistDatas_, entry->getId(), entry);
    });
}

bool GameUser::isInBlacklist(const std::string& userId) const {
    std::shared_ptr<BlacklistData> found;
    locked([&] { found = blacklistEntryOf(blacklistDatas_, userId); });
    return found != nullptr;
}

int GameUser::getBlacklistId(const std::string& userId) const {
    std::shared_ptr<BlacklistData> found;
    locked([&] { found = blacklistEntryOf(blacklistDatas_, userId); });
    // 0 stands for no entry. isInBlacklist tests the entry itself and does not depend on its id.
    return found ? found->getId() : 0;
}

int GameUser::getBlacklistSize() const { return static_cast<int>(blacklistDatas_.size()); }

// Full from the limit on: with a limit of 50, the 50th entry fills the list. While the table or
// its row is missing the limit is unknown and the list counts as not full, so missing
// configuration does not stop the player from blocking someone.
bool GameUser::isBlacklistFull() const {
    ConfigManager* tables = ConfigManager::getInstance();
    if (tables == nullptr) return false;
    const std::shared_ptr<DataConfig> limit = tables->getDataConfig("max_num_1");
    if (!limit) return false;
    // Rounded down: for a size, which is never negative, the same as cut toward zero.
    return getBlacklistSize() >= num_to_int(limit->getValue(1));
}

// ---- Translation switches ------------------------------------------------

void GameUser::setTranslateLanguageStatusMap(const engine::ValueMap& statuses) {
    // The whole set is replaced: a language absent from the new statuses reads as 0 from then on,
    // through the default in getTranslateLanguageStatus.
    translateLanguageStatusMap_.clear();
    for (const auto& entry : statuses) translateLanguageStatusMap_[entry.first] = entry.second.asInt();
}

void GameUser::setTranslateLanguageStatus(const std::string& language, int status) {
    translateLanguageStatusMap_[language] = status;
}

int GameUser::getTranslateLanguageStatus(const std::string& language) const {
    return game::map::getOrDefault(translateLanguageStatusMap_, language, 0);
}

// ---- Profile comments ----------------------------------------------------

namespace {
// Adds the answer's page of comments to the list under the key, made on first use.
void addCommentPage(GameUser::UserCommentListMap& lists, const std::string& key, const engine::ValueMap& answer) {
    // Tested before lists[key], which would create an entry for an answer that brings no comments.
    if (!valuemap_contains_key(answer, "list")) return;
    // A reference into the map, so the list made on the next line is stored at once. Later pages
    // for the key go into the same list until destroyCommentData empties the map.
    std::shared_ptr<UserCommentList>& list = lists[key];
    if (!list) list = std::make_shared<UserCommentList>();
    const engine::ValueVector none;
    list->addComments(try_get_value_vector(answer, "list", none));
}
}  // namespace

void GameUser::addUserComments(const std::string& userId, const engine::ValueMap& answer) {
    addCommentPage(userCommentLists_, userId, answer);
}

std::shared_ptr<UserCommentList> GameUser::getUserCommentList(const std::string& userId) const {
    return game::map::getOrDefault(userCommentLists_, userId, nullptr);
}

std::shared_ptr<UserComment> GameUser::getUserComment(const std::string& userId, int commentId) const {
    std::shared_ptr<UserCommentList> list = getUserCommentList(userId);
    // A user without a loaded list gives null; nothing is fetched from here.
    return list ? list->getComment(commentId) : nullptr;
}

// Session comments live in a map of their own, so the same comment may be held both here and under
// its user. getUserComment does not look here, nor getUserCommentFromSession there.
void GameUser::addUserCommentSession(const std::string& sessionKey, const engine::ValueMap& answer) {
    addCommentPage(userCommentSessions_, sessionKey, answer);
}

std::shared_ptr<UserCommentList> GameUser::getUserCommentSession(const std::string& sessionKey) const {
    return game::map::getOrDefault(userCommentSessions_, sessionKey, nullptr);
}

std::shared_ptr<UserComment> GameUser::getUserCommentFromSession(const std::string& sessionKey, int commentId) const {
    std::shared_ptr<UserCommentList> list = getUserCommentSession(sessionKey);
    return list ? list->getComment(commentId) : nullptr;
}

/*
 * Runs the table load as a fixed list of steps and serves the records that come out of it. init
 * registers the steps; loadConfig takes the single load slot, runs them in order under the step
 * lock, counts the finished ones, keeps the first error and posts a finish notification. Some
 * records are filled by a step, others are made from their row at the first request and then
 * cached. Reset and exit take the same load slot before they free anything, so records are not
 * freed under a running load.
 */
#include "Config/ConfigManager.h"

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Alliance/AllianceNewsDesc.h"
#include "Config/Alliance/AllianceRankConfig.h"
#include "Config/Animation/CityAnimationConfig.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/Building/BuildingShapeDesc.h"
#include "Config/ConfigController.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Effect/EffectDesc.h"
#include "Config/Effect/StatusConfig.h"
#include "Config/LanguageConfig.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Notice/SystemNoticeConfigManager.h"
#include "Config/Notification/NotificationDesc.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Quest/QuestDetail.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Config/Vip/VipDesc.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/MarchDesc.h"
#include "Config/World/MonsterDesc.h"
#include "Config/World/TMXConfig.h"
#include "Config/World/TileDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ConfigConstants.h"
#include "Constants/GuardedStep.h"
#include "Constants/StopWatch.h"
#include "Plugin/AsyncTimerQueue.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"

namespace {

// A miss gives null for raw and shared pointers alike and, unlike operator[], adds no entry to the
// map.
template <typename Map>
typename Map::mapped_type findRecord(const Map& map, int id) {
    auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

// For maps that own their records through raw pointers. The clear must follow, or the map would
// keep pointers to freed records.
template <typename Map>
void deleteRecords(Map& map) {
    for (auto& entry : map) delete entry.second;
    map.clear();
}

// The row filed under the id's decimal text in the named table, or nothing.
std::optional<RowView> findRow(const char* tableName, const std::string& key,
                                ConfigController::ConfigDataPtr& keepAlive) {
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return std::nullopt;
    // The row returned below is a view into this table, so the caller must hold keepAlive for as
    // long as it uses the row.
    keepAlive = controller->getConfigDataMap(tableName);
    if (!keepAlive) return std::nullopt;
    auto row = keepAlive->find(key);
    if (row == keepAlive->end()) return std::nullopt;
    return row->second.asValueMap();
}

// Lookup of a table read row by row: the cached record, else the row of the id
// made into a record and cached under the record's own id. A miss caches nothing.
template <typename Record>
Record* lazyRecord(std::unordered_map<int, Record*>& records, const char* tableName, int id) {
    // A record made earlier is returned as it is; the table is not asked again until the cache is
    // freed.
    if (Record* cached = findRecord(records, id)) return cached;
    ConfigController::ConfigDataPtr table;
    // Rows are filed by text, so id 12 is looked up as "12". The table pointer is declared outside
    // the call to stay alive until fromValueMap has read the row.
    const std::optional<RowView> row = findRow(tableName, engine::Value(id).asString(), table);
    if (!row) return nullptr;
    // Held by a unique_ptr until the map has accepted it, so an exception on the way frees the
    // record.
    auto record = std::make_unique<Record>();
    record->fromValueMap(*row);
    // emplace refuses an id that is already filed; the new record is then freed here and the
    // cached one stays, so pointers handed out before remain good.
    if (records.emplace(record->getId(), record.get()).second) record.release();
    // Looked up by the id asked for: if row "12" yields a record with id 15, it is cached under 15
    // and the request for 12 gets null.
    return findRecord(records, id);
}

// Both limits are inclusive: x = 0 and x = kMaxFavoriteX pass, x = -1 does not. Mail id 0 is
// refused, whatever the place.
bool isFavoritePosition(int mailId, int x, int y) {
    return mailId != 0 && x >= 0 && x <= ConfigManager::kMaxFavoriteX && y >= 0 && y <= ConfigManager::kMaxFavoriteY;
}

}  // namespace

ConfigManager* ConfigManager::getInstance() {
    // Older than the task manager's reset hook, so its loads stop first.
    static ConfigManager* const instance = engine::process_instance::once<ConfigManager>(
        [] {
            // Made before the manager, so they outlive it at exit, when its destroy
            // waits for a load still reading the file and filling the tables
            // (the class tables are never destroyed).
            ConfigController::getInstance();
            ThreadSafeFileUtils::getInstance();
            engine::FileUtils::getInstance();
            engine::UserStore::getInstance();
            WorldConfigManager::getInstance();
            return new (std::nothrow) ConfigManager();
        },
        &ConfigManager::resetWithEngine);
    // Made after the instance, this guard calls destroy at the process's end; a null instance is
    // skipped, as unique_ptr runs no deleter for null.
    static const std::unique_ptr<ConfigManager, void (*)(ConfigManager*)> atExit(instance, &ConfigManager::destroy);
    return instance;
}

// The record maps hold raw pointers, which their own destructors would not free.
ConfigManager::~ConfigManager() { freeRecords(); }

// Takes the load slot, with a bounded wait, to be sure that no load is running before the manager
// is deleted.
void ConfigManager::destroy(ConfigManager* manager) {
    if (manager == nullptr) return;
    // A load that outlived the task manager's stop still uses the registry:
    // it is left to the process's end rather than freed under that load.
    if (!manager->beginLoad(kResetBound)) {
        engine::Log::error("ConfigManager error table load still running at exit after %lld ms",
                           static_cast<long long>(kResetBound.count()));
        return;
    }
    // The slot has served its purpose as proof; it is given back while the mutex and the condition
    // variable, both members, still exist.
    manager->endLoad();
    delete manager;
}

namespace {
WorldConfigManager* world() { return WorldConfigManager::getInstance(); }
}  // namespace

// Must run before loadConfig: without registered steps the total is 0, and a load would merely
// post its finish.
bool ConfigManager::init() {
    count_ = 0;
    total_ = 0;
    if (!tmxConfig_) tmxConfig_ = std::make_unique<TMXConfig>();
    registerSteps();
    // Taken from the list itself, so the progress total follows when a step is added or removed.
    total_ = static_cast<int>(steps_.size());
    return true;
}

// The order matters, as the table steps read what step 1 has loaded. The position also appears in
// error texts as "step N", so the numbers beside the entries must move with them. Clearing first
// keeps a second call from doubling the list.
void ConfigManager::registerSteps() {
    steps_.clear();
    steps_.reserve(34);
    auto add = [this](const char* source, std::function<void()> run) { steps_.push_back({source, std::move(run)}); };
    // 1: the table database; every later table step except 2 and 15 reads it.
    // A database without a single table (missing, empty, or with no table
    // element) is a failed load, not a game without rules.
    add(CONFIG_DATABASE_FILE, [] {
        ConfigController* controller = ConfigController::getInstance();
        if (controller == nullptr) return;
        // An error thrown here is not handled in the step; runSteps notes it as this step's
        // failure.
        controller->loadConfig();
        // The throw marks the step as failed and keeps it out of the count. The later steps are
        // still tried.
        if (controller->getTableCount() == 0) throw std::runtime_error("no table in the database (missing or empty)");
    });
    // 2: the language texts.
    add("language texts", [] {
        // A missing singleton makes the step do nothing, yet it counts as done; the same holds for
        // the other steps with such a check.
        if (LanguageConfig* language = LanguageConfig::getInstance()) language->loadLanguageConfig();
    });
    add(BuildingConfig::TABLE_NAME, [] { BuildingConfig::loadBuildingConfig(); });  // 3
    add(BuildingPosition::TABLE_NAME, [] {  // 4
        if (BuildingConfigManager* city = BuildingConfigManager::getInstance()) city->loadBuildingPositions();
    });
    add(BuildingShapeDesc::TABLE_NAME, [] {  // 5
        if (BuildingConfigManager* city = BuildingConfigManager::getInstance()) city->loadBuildingShapeDescs();
    });
    add(CityAnimationConfig::TABLE_NAME, [] {  // 6
        if (BuildingConfigManager* city = BuildingConfigManager::getInstance()) city->loadCityAnimationConfigs();
    });
    add(EquipmentConfig::TABLE_NAME, [] { EquipmentConfig::loadEquipmentConfig(); });              // 7
    add(GemConfig::TABLE_NAME, [] { GemConfig::loadGemConfig(); });                                // 8
    add(MaterialDesc::TABLE_NAME, [] { MaterialDesc::loadMaterialDesc(); });                       // 9
    add(RateEquipmentConfig::TABLE_NAME, [] { RateEquipmentConfig::loadRateEquipmentConfig(); });  // 10
    add(ItemConfig::TABLE_NAME, [] { ItemConfig::loadItemConfig(); });                             // 11
    add(ItemDesc::TABLE_NAME, [] { ItemDesc::loadItemDesc(); });                                   // 12
    // Steps that capture this fill maps owned by the manager, which freeRecords empties; those
    // without it fill tables kept elsewhere.
    add(SkillDesc::TABLE_NAME, [this] { SkillDesc::loadSkillDesc(skillDescs_); });                 // 13
    add(ScienceDesc::TABLE_NAME, [this] { ScienceDesc::loadScienceDesc(scienceDescs_); });         // 14
    // 15: the favourite mail attachments of the key-value store.
    add(MailAttachmentFavorites::STORE_KEY,
        [this] { MailAttachmentFavorites::loadMailAttachmentFavorites(&mailAttachmentFavorites_); });
    add(CityBuffDesc::TABLE_NAME, [] { CityBuffDesc::loadCityBuffDesc(); });                    // 16
    add(StatusConfig::TABLE_NAME, [] { StatusConfig::loadStatusConfig(); });                    // 17
    add(MailDesc::TABLE_NAME, [this] { MailDesc::loadMailDesc(&mailDescs_); });                 // 18
    add(EffectDesc::TABLE_NAME, [] { EffectDesc::loadEffectDesc(); });                          // 19
    add(NewTutorialConfig::TABLE_NAME, [] { NewTutorialConfig::loadNewTutorialConfig(); });     // 20
    add(AllianceGiftDesc::TABLE_NAME, [] { AllianceGiftDesc::loadAllianceGiftDesc(); });        // 21
    add(AllianceNewsDesc::TABLE_NAME, [] { AllianceNewsDesc::loadAllianceNewsDesc(); });        // 22
    add(AllianceRankConfig::TABLE_NAME, [] { AllianceRankConfig::loadAllianceRankConfig(); });  // 23
    add(VipDesc::TABLE_NAME, [] { VipDesc::loadVipDesc(); });                                   // 24
    add(DailyQuestQualityDesc::TABLE_NAME,
        [this] { DailyQuestQualityDesc::loadDailyQuestQualityDesc(dailyQuestQualityDescs_); });  // 25
    add(TileDesc::TABLE_NAME, [] { TileDesc::loadTileDesc(); });                                 // 26
    add(RankDesc::TABLE_NAME, [this] { RankDesc::loadRankDesc(&rankDescs_); });                  // 27
    add(SoundDesc::TABLE_NAME, [this] { SoundDesc::loadSoundDesc(&soundDescs_); });              // 28
    add(KingdomWarTitleDesc::TABLE_NAME, [] {  // 29
        if (WorldConfigManager* w = world()) w->loadKingdomWarTitleDescs();
    });
    add(SystemNoticeConfigManager::TABLE_NAME, [] {  // 30
        if (SystemNoticeConfigManager* notices = SystemNoticeConfigManager::getInstance()) {
            notices->loadSystemNoticeDescs();
        }
    });
    add(MarchDesc::TABLE_NAME, [] {  // 31
        if (WorldConfigManager* w = world()) w->loadMarchDescs();
    });
    add(MonsterDesc::TABLE_NAME, [] {  // 32
        if (WorldConfigManager* w = world()) w->loadMonsterDescs();
    });
    // The member is read when the step runs, not when it is registered, because a reset puts a new
    // TMXConfig in its place.
    add(TMXConfig::TABLE_NAME, [this] {  // 33
        if (tmxConfig_) tmxConfig_->loadTMXConfig();
    });
    add(NotificationDesc::TABLE_NAME, [] { NotificationDesc::loadNotificationDesc(); });  // 34
}

void ConfigManager::loadConfig() {
    // A second load waits for the running one, then finds its tables whole.
    beginLoad(std::chrono::milliseconds::max());
    // Gives the load slot back on every way out, including the early return and an exception; a
    // slot left taken would block the next load for good.
    struct End {
        ConfigManager* manager;
        ~End() { manager->endLoad(); }
    } end{this};
    // A load whose timer was stopped before it began (a reset, the exit; most
    // often one that waited behind another) is not begun: the stop waits for it.
    if (AsyncTimerQueue::stopRequested()) return;
    // With 34 of 34 steps done, a further call only announces the finish again. With 33 of 34,
    // because one step failed, the whole list runs anew.
    if (count_.load() < total_.load()) {
        runSteps();
    } else {
        postFinished();
    }
}

// Claims the one load slot, which loads, reset and exit share. True means the caller owns it and
// must call endLoad; false means the bound ran out and nothing was taken.
bool ConfigManager::beginLoad(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(loadMutex_);
    auto idle = [this] { return !loading_; };
    // The unbounded case needs its own wait: wait_for adds the bound to the current time, and the
    // largest duration would overflow there.
    if (bound == std::chrono::milliseconds::max()) {
        loadDone_.wait(lock, idle);
    } else if (!loadDone_.wait_for(lock, bound, idle)) {
        return false;
    }
    // Set under the same lock as the check, so of several woken waiters one gets the slot and the
    // others wait on.
    loading_ = true;
    return true;
}

void ConfigManager::endLoad() {
    {
        std::lock_guard<std::mutex> lock(loadMutex_);
        loading_ = false;
    }
    // Notified after the lock is released, so a woken thread need not wait for it. Loads, reset
    // and exit may all be waiting, hence all are woken.
    loadDone_.notify_all();
}

// Runs the whole list from the first step, whatever an earlier run achieved. A failed step does
// not end the run; a stop request does, and then neither the error nor the finish is published.
void ConfigManager::runSteps() {
    run_locked(CONFIG_MANAGER_OWNER, stepMutex_, [&] {
        if (count_.load() > 0) count_ = 0;
    });
    // Drops the error of the former run, so a repeated load that succeeds does not report an old
    // failure.
    setLoadError(std::string());
    std::string firstError;
    StopWatch watch("loadConfig");
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // A load whose timer is stopped (the exit, a reset) ends with the step
        // it is in, and posts no finish.
        if (AsyncTimerQueue::stopRequested()) return;
        // The step lock is taken anew for each step, so another thread that needs it can get in
        // between two steps and need not wait for the whole load.
        const bool done = run_locked(CONFIG_MANAGER_OWNER, stepMutex_, [&] {
            try {
                if (steps_[i].run) steps_[i].run();
            } catch (const std::exception& error) {
                // The first error is the one kept, as later ones often follow from it: without the
                // database the table steps have no rows to read.
                if (firstError.empty()) {
                    firstError = "step " + std::to_string(i + 1) + " (" + steps_[i].source + "): " + error.what();
                }
                // Thrown on so that the count below is skipped; the total is then not reached and
                // a later loadConfig runs the steps again.
                throw;
            }
            ++count_;
        });
        // Catches a step that failed without leaving a text above, such as one that threw
        // something not derived from std::exception.
        if (!done && firstError.empty()) {
            firstError = "step " + std::to_string(i + 1) + " (" + steps_[i].source + ") did not run";
        }
    }
    // Known before the finish is posted, so its observers read this run's outcome.
    setLoadError(firstError);
    postFinished();
}

// The text has a lock of its own, so asking for the error does not have to wait for a running
// step.
void ConfigManager::setLoadError(std::string error) {
    std::lock_guard<std::mutex> lock(loadErrorMutex_);
    loadError_ = std::move(error);
}

// Returns a copy made under the lock, as a load may replace the text right afterwards.
std::string ConfigManager::getLoadError() const {
    std::lock_guard<std::mutex> lock(loadErrorMutex_);
    return loadError_;
}

// Posted after failed steps too, so the notification means that the run is over, not that it
// succeeded; observers tell the two apart by getLoadError.
void ConfigManager::postFinished() {
    if (MTNotificationQueue* queue = MTNotificationQueue::getInstance()) {
        queue->postUINotification(UI_CONFIG_LOADING_FINISHED, nullptr);
    }
}

// Atomic, so a progress display may read it during a load. It falls back to 0 when the steps run
// again.
int ConfigManager::getCount() { return count_.load(); }

int ConfigManager::getTotal() { return total_.load(); }

void ConfigManager::resetAllData() {}

// Cached under the key asked for, not under an id from the row. A missing row is not cached, so a
// request made before the load does no lasting harm. The shared pointer outlives a reset.
std::shared_ptr<DataConfig> ConfigManager::getDataConfig(const std::string& key) {
    auto cached = dataConfigs_.find(key);
    if (cached != dataConfigs_.end()) return cached->second;
    ConfigController::ConfigDataPtr table;
    const std::optional<RowView> row = findRow(CONFIG_TABLE_DATA_CONFIG, key, table);
    if (!row) return nullptr;
    auto config = std::make_shared<DataConfig>();
    config->fromValueMap(*row);
    return dataConfigs_.emplace(key, std::move(config)).first->second;
}

// The manager keeps ownership of the record. The pointer is good until the next engine reset or
// the exit, so callers must neither delete it nor store it beyond that.
QuestDetail* ConfigManager::getQuestDetail(int id) {
    return lazyRecord(questDetails_, QuestDetail::TABLE_NAME, id);
}

ArmConfig* ConfigManager::getArmConfig(int id) { return lazyRecord(armConfigs_, ArmConfig::TABLE_NAME, id); }

ArmDesc* ConfigManager::getArmDesc(int id) { return lazyRecord(armDescs_, ArmDesc::TABLE_NAME, id); }

ScienceConfig* ConfigManager::getScienceConfig(int id) {
    return lazyRecord(scienceConfigs_, ScienceConfig::TABLE_NAME, id);
}

// Reads a map that a load step fills, so before that step the answer is null; no row is read on
// demand here. The other const getters below work the same way.
MailDesc* ConfigManager::getMailDesc(int id) const { return findRecord(mailDescs_, id); }

RankDesc* ConfigManager::getRankDesc(int id) const { return findRecord(rankDescs_, id); }

SoundDesc* ConfigManager::getSoundDesc(int id) const { return findRecord(soundDescs_, id); }

ScienceDesc* ConfigManager::getScienceDesc(int id) const { return findRecord(scienceDescs_, id); }

SkillDesc* ConfigManager::getSkillDesc(int id) const { return findRecord(skillDescs_, id); }

DailyQuestQualityDesc* ConfigManager::getDailyQuestQualityDesc(int quality) const {
    return findRecord(dailyQuestQualityDescs_, quality);
}

// A place that fails the check is ignored without notice, and nothing is saved. One record per
// mail gathers its places, so a second place joins the first.
void ConfigManager::addMailAttachmentFavorites(int mailId, int x, int y) {
    if (!isFavoritePosition(mailId, x, y)) return;
    MailAttachmentFavorites* record = findRecord(mailAttachmentFavorites_, mailId);
    // Owns a new record until the map has taken it, so an exception in between leaks nothing; for
    // a known mail it stays empty.
    std::unique_ptr<MailAttachmentFavorites> made;
    if (record == nullptr) {
        made = std::make_unique<MailAttachmentFavorites>();
        record = made.get();
    }
    record->setMailId(mailId);
    record->addPos(x, y);
    if (made && mailAttachmentFavorites_.emplace(mailId, made.get()).second) made.release();
    // The whole map is written to the store after each addition, so the favourites survive an exit
    // right afterwards.
    MailAttachmentFavorites::saveMailAttachmentFavorites(&mailAttachmentFavorites_);
}

// Applies the same check as the adding method, so a place that could not have been added is
// answered without a look-up.
bool ConfigManager::isHaveMailAttachmentFavorites(int mailId, int x, int y) const {
    if (!isFavoritePosition(mailId, x, y)) return false;
    const MailAttachmentFavorites* record = findRecord(mailAttachmentFavorites_, mailId);
    return record != nullptr && record->isHavePos(x, y);
}

// Saving after the clear empties the store as well; without it the next load would bring the
// favourites back.
void ConfigManager::resetMailAttachmentFavorites() {
    MailAttachmentFavorites::clearMailAttachmentFavorites(&mailAttachmentFavorites_);
    MailAttachmentFavorites::saveMailAttachmentFavorites(&mailAttachmentFavorites_);
}

// Brings the manager back to the state before the first load. The registered steps and their total
// stay, as they hold no loaded data.
void ConfigManager::resetWithEngine() {
    // If a load does not end within the bound, the reset gives up and leaves the tables as they
    // are, rather than free them while steps are filling them.
    if (!beginLoad(kResetBound)) {
        engine::Log::error("ConfigManager error table load still running after %lld ms",
                           static_cast<long long>(kResetBound.count()));
        return;
    }
    {
        // The slot keeps loads out; this lock also keeps out other users of the step lock while
        // the records go.
        std::lock_guard<std::recursive_mutex> lock(stepMutex_);
        freeRecords();
        clearClassTables();
        tmxConfig_ = std::make_unique<TMXConfig>();
        // With the count below the total, the next loadConfig runs the steps instead of merely
        // posting the finish.
        count_ = 0;
        setLoadError(std::string());
    }
    // Called outside the block above, so a waiting load finds the step lock already free.
    endLoad();
}

// Covers tables that live in the classes themselves and so are out of freeRecords' reach. A new
// class with such a table needs its clear call here, or its rows would outlive a reset.
void ConfigManager::clearClassTables() {
    BuildingConfig::clearBuildingConfigs();
    EquipmentConfig::clearEquipmentConfigs();
    GemConfig::clearGemConfigs();
    MaterialDesc::clearMaterialDescs();
    RateEquipmentConfig::clearRateEquipmentConfigs();
    ItemConfig::clearItemConfigs();
    ItemDesc::clearItemDescs();
    CityBuffDesc::clearCityBuffDescs();
    StatusConfig::clearStatusConfigs();
    EffectDesc::clearEffectDescs();
    NewTutorialConfig::clearNewTutorialConfigs();
    AllianceGiftDesc::clearAllianceGiftDescs();
    AllianceNewsDesc::clearAllianceNewsDescs();
    AllianceRankConfig::clearAllianceRankConfigs();
    VipDesc::clearVipDescs();
    TileDesc::clearTileDescs();
    QuestDesc::clearQuestDescs();
    NotificationDesc::clearNotificationDescs();
}

// Makes the raw pointers handed out by the getters invalid, so it must not run while a load or a
// reader uses them. The maps are left empty, which makes a second call harmless.
void ConfigManager::freeRecords() {
    dataConfigs_.clear();
    deleteRecords(questDetails_);
    deleteRecords(armConfigs_);
    deleteRecords(armDescs_);
    deleteRecords(mailDescs_);
    deleteRecords(rankDescs_);
    deleteRecords(soundDescs_);
    deleteRecords(scienceConfigs_);
    deleteRecords(scienceDescs_);
    deleteRecords(skillDescs_);
    deleteRecords(dailyQuestQualityDescs_);
    // Cleared in memory without a save, unlike resetMailAttachmentFavorites: the stored favourites
    // stay, and step 15 reads them back at the next load.
    MailAttachmentFavorites::clearMailAttachmentFavorites(&mailAttachmentFavorites_);
}

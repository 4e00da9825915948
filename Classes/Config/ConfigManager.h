#pragma once
// Registry of the rule tables: an ordered list of loader steps, run once off
// the GL thread during the loading scene, and the record maps some tables are
// loaded into, with lookups by id over them.
//
// loadConfig runs every step under the recursive step lock, one step per lock
// hold; a step that throws a standard exception is logged ("ConfigManager
// logic error %s" / "ConfigManager error %s") and skipped, the run is marked
// failed (getLoadError) and the next load starts over from the first step. A
// database without any table fails the first step. Every call ends by posting
// "ui_config_loading_finished" through the UI queue. Only one load runs at a
// time: a call made while another runs waits for it and then posts its own
// finish notification, so each notification follows whole tables.
//
// Lookups take no lock. The GL thread reads and writes the tables only once
// they are whole: getCount() == getTotal(), which every finish of a whole run
// follows. The count is atomic and each step's writes come before its
// increment, so a read of the count that finds the tables whole sees them
// whole; it is set back only when a run of the steps starts, and at the
// engine's reset. The loading holds the login's attempt until then, so
// nothing of the connection (the login's answer, pushes, other answers and
// their sounds) reaches the GL thread while a load writes the tables. What
// the GL thread does meanwhile reads no table: the loading screen (its bar,
// and texts from the language store, which is locked), the atlases' and the
// sounds' loads, the music and the status check. Records belong to the
// registry and live until it is destroyed; a lookup miss caches nothing.
//
// The registry also owns the world tile-map configuration (getTMXConfig),
// made by init and loaded as one of the steps.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/DataConfig.h"
#include "Config/Mail/MailAttachmentFavorites.h"
#include "Config/Mail/MailDesc.h"
#include "Config/Quest/DailyQuestQualityDesc.h"
#include "Config/Rank/RankDesc.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Config/Skill/SkillDesc.h"
#include "Config/Sound/SoundDesc.h"

class QuestDetail;
class TMXConfig;

class ConfigManager final {
public:
    using DataConfigMap = std::unordered_map<std::string, std::shared_ptr<DataConfig>>;
    using QuestDetailMap = std::unordered_map<int, QuestDetail*>;
    // One loader step and what it reads (a table, a file or a stored entry).
    struct Step {
        std::string source;
        std::function<void()> run;
    };

    // Highest attachment coordinates of a favourite (a tile of one kingdom).
    static constexpr int kMaxFavoriteX = 511;
    static constexpr int kMaxFavoriteY = 1023;
    // Longest wait of the engine reset, and of the end at exit, for a running
    // load.
    static constexpr std::chrono::milliseconds kResetBound{3000};

    // The process-wide registry, made once (thread-safe), after the table
    // reader. The task manager, which runs loadConfig on
    // "ui_loading_init_started", makes it before itself, so at exit the task
    // manager stops its threads before the registry goes.
    static ConfigManager* getInstance();

    ~ConfigManager();
    // The end of the process's registry: waits (bounded) for a running load
    // and frees the registry, or, when the load is still running, leaves it.
    static void destroy(ConfigManager* manager);
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // Registers the steps (count and total start at 0; total becomes the
    // number of steps).
    bool init();

    // Runs the steps (see above). Any thread.
    void loadConfig();

    // Steps completed in the current run, and steps registered.
    virtual int getCount();
    virtual int getTotal();
    // Why the last finished run did not complete: "step <n> (<what it
    // reads>): <error>" of its first failed step. Empty while no run has
    // failed, once a run completes every step, and while a run is under way.
    // Set before the run's finish notification is posted. Any thread.
    std::string getLoadError() const;

    // Nothing: tables and cached records survive the session reset.
    void resetAllData();

    // Lazily read tables: the row of the id becomes a record on first use.
    std::shared_ptr<DataConfig> getDataConfig(const std::string& key);
    QuestDetail* getQuestDetail(int id);
    ArmConfig* getArmConfig(int id);
    ArmDesc* getArmDesc(int id);
    ScienceConfig* getScienceConfig(int id);

    // Preloaded tables: the record of the id, or null.
    MailDesc* getMailDesc(int id) const;
    RankDesc* getRankDesc(int id) const;
    SoundDesc* getSoundDesc(int id) const;
    ScienceDesc* getScienceDesc(int id) const;
    SkillDesc* getSkillDesc(int id) const;
    DailyQuestQualityDesc* getDailyQuestQualityDesc(int quality) const;

    // The one tile-map configuration; null only before init.
    TMXConfig* getTMXConfig() const { return tmxConfig_.get(); }

    // The registry's own maps.
    const MailDescMap& getMailDescs() const { return mailDescs_; }
    const RankDescMap& getRankDescs() const { return rankDescs_; }
    const SoundDescMap& getSoundDescs() const { return soundDescs_; }
    const ScienceDescMap& getScienceDescs() const { return scienceDescs_; }
    const SkillDescMap& getSkillDescs() const { return skillDescs_; }
    const DailyQuestQualityDescMap& getDailyQuestQualityDescs() const { return dailyQuestQualityDescs_; }
    const MailAttachmentFavoritesMap& getMailAttachmentFavorites() const { return mailAttachmentFavorites_; }

    // Favourite attachment positions: mail id 0 and positions outside
    // 0..511 x 0..1023 are ignored by the add and answered false by the query.
    // The add and the reset save all favourites.
    void addMailAttachmentFavorites(int mailId, int x, int y);
    bool isHaveMailAttachmentFavorites(int mailId, int x, int y) const;
    void resetMailAttachmentFavorites();

private:
    ConfigManager() = default;
    void registerSteps();
    void runSteps();
    void postFinished();
    void setLoadError(std::string error);
    // Engine reset: waits (bounded) for a running load, then
    // frees the records, empties the class-level tables, makes a new tile-map
    // configuration and sets count back to 0 with no load error.
    void resetWithEngine();
    void freeRecords();
    // The class-level tables that the steps fill.
    static void clearClassTables();

    DataConfigMap dataConfigs_;
    QuestDetailMap questDetails_;
    ArmConfigMap armConfigs_;
    ArmDescMap armDescs_;
    MailAttachmentFavoritesMap mailAttachmentFavorites_;
    MailDescMap mailDescs_;
    RankDescMap rankDescs_;
    SoundDescMap soundDescs_;
    ScienceConfigMap scienceConfigs_;
    ScienceDescMap scienceDescs_;
    SkillDescMap skillDescs_;
    DailyQuestQualityDescMap dailyQuestQualityDescs_;
    std::unique_ptr<TMXConfig> tmxConfig_;

    std::atomic<int> count_{0};
    std::atomic<int> total_{0};
    std::recursive_mutex stepMutex_;
    // Taken for a whole load, so that two loads never overlap.
    bool beginLoad(std::chrono::milliseconds bound);
    void endLoad();
    std::mutex loadMutex_;
    std::condition_variable loadDone_;
    bool loading_ = false;
    std::vector<Step> steps_;
    mutable std::mutex loadErrorMutex_;
    std::string loadError_;
};

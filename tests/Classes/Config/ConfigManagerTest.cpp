#include <gtest/gtest.h>

#include "Waiting.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Config/ConfigController.h"
#include "DatabaseReads.h"
#include "Config/ConfigManager.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Notice/SystemNoticeConfigManager.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Quest/QuestDetail.h"
#include "Config/Vip/VipDesc.h"
#include "Config/World/TMXConfig.h"
#include "Config/World/TileDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ConfigConstants.h"
#include "LogCapture.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "TableDatabaseFile.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/UserStore.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSteps = 34;

const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="mail">
    <row id="1" tab="2" type="3" title="M1"/>
    <row id="2" type="3" title="no tab"/>
    <row id="4" tab="1" type="1" title="M4"/>
  </table>
  <table name="sound_des"><row id="7" key="click" res="button" priority="2" duration="300"/></table>
  <table name="leaderboard_des"><row id="3" tab="1" type="5" value_type="0" name="L3" order="1"/></table>
  <table name="quest_detail">
    <row id="10" quest_id="100" quest_index="2" type_quest="4" para1="a|b" para2="c" reward="55"/>
    <row id="-5" quest_id="1"/>
  </table>
  <table name="data_config"><row id="march_speed" k1="1.5" k2="4" k1_tips="fast"/></table>
</database>)";

// GL-thread observer of the end of the load; notes the registry's count at
// each delivery.
class FinishWatcher {
public:
    FinishWatcher() {
        engine::NotificationCenter::getInstance().addObserver(
            this,
            [this](const engine::Notice&) {
                counts.push_back(ConfigManager::getInstance()->getCount());
                ++deliveries;
            },
            UI_CONFIG_LOADING_FINISHED);
    }
    ~FinishWatcher() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    // Drains the UI queue as the GL thread does until `n` deliveries arrived.
    bool drainUntil(std::size_t n, std::chrono::milliseconds bound = 10s) {
        return waitFor(
            [&] {
                {
                    std::lock_guard<std::mutex> lock(drainMutex);
                    MTNotificationQueue::getInstance()->doPostUINotifications();
                }
                return counts.size() >= n;
            },
            bound);
    }
    std::vector<int> counts;
    std::atomic<int> deliveries{0};
    // Held through each drain, so a finish taken off the queue is never
    // counted as neither queued nor delivered.
    mutable std::mutex drainMutex;
};

// Finish notifications posted so far, delivered or still queued.
int finishesPosted(const FinishWatcher& watcher) {
    std::lock_guard<std::mutex> lock(watcher.drainMutex);
    return watcher.deliveries.load() + static_cast<int>(MTNotificationQueue::getInstance()->uiQueueSize());
}

class ConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = ConfigManager::getInstance();
        ASSERT_NE(manager, nullptr);
    }
    ConfigManager* manager = nullptr;
    TableDatabaseFile database;
};

TEST_F(ConfigManagerTest, FullLoadFillsTheTablesAndPostsTheFinish) {
    ASSERT_TRUE(database.write(kDatabase));
    FinishWatcher watcher;
    LogCapture logs;
    manager->loadConfig();

    EXPECT_EQ(manager->getTotal(), kSteps);
    EXPECT_EQ(manager->getCount(), kSteps);
    ASSERT_TRUE(watcher.drainUntil(1));
    EXPECT_EQ(watcher.counts, std::vector<int>{kSteps});
    EXPECT_TRUE(logs.contains("loadConfig: "));

    // The mail row without "tab" is skipped with a line; its table loads.
    ASSERT_NE(manager->getMailDesc(1), nullptr);
    EXPECT_EQ(manager->getMailDesc(1)->getTitle(), "M1");
    EXPECT_NE(manager->getMailDesc(4), nullptr);
    EXPECT_EQ(manager->getMailDesc(2), nullptr);
    EXPECT_TRUE(logs.contains("MailDesc"));
    EXPECT_EQ(manager->getMailDescs().size(), 2u);

    ASSERT_NE(manager->getSoundDesc(7), nullptr);
    EXPECT_EQ(manager->getSoundDesc(7)->getKey(), "click");
    EXPECT_EQ(manager->getSoundDesc(8), nullptr);
    ASSERT_NE(manager->getRankDesc(3), nullptr);
    EXPECT_EQ(manager->getRankDesc(4), nullptr);
    EXPECT_EQ(&manager->getSoundDescs(), &manager->getSoundDescs());

    // The session reset keeps every table.
    manager->resetAllData();
    EXPECT_NE(manager->getMailDesc(1), nullptr);
    EXPECT_NE(manager->getSoundDesc(7), nullptr);
}

TEST_F(ConfigManagerTest, LoadAfterACompleteRunOnlyPostsTheFinish) {
    ASSERT_TRUE(database.write(kDatabase));
    manager->loadConfig();
    MailDesc* mail = manager->getMailDesc(1);
    DatabaseReads reads;
    FinishWatcher watcher;

    manager->loadConfig();
    EXPECT_EQ(reads.count(), 0) << "no step runs again";
    EXPECT_EQ(manager->getCount(), kSteps);
    ASSERT_TRUE(watcher.drainUntil(2));
    EXPECT_EQ(manager->getMailDesc(1), mail);
}

// Loads the database as it stands and checks that the load failed in its
// first step, went on with the others and still posted its finish.
void expectFailedFirstStep(ConfigManager* manager, FinishWatcher& watcher, std::size_t finishes) {
    LogCapture logs;
    manager->loadConfig();
    EXPECT_TRUE(logs.contains("ConfigManager error "));
    EXPECT_EQ(manager->getCount(), kSteps - 1);
    const std::string error = manager->getLoadError();
    EXPECT_EQ(error.rfind("step 1 (config/Database.yy): ", 0), 0u) << error;
    ASSERT_TRUE(watcher.drainUntil(finishes));
    EXPECT_EQ(watcher.counts.back(), kSteps - 1);
    EXPECT_TRUE(manager->getMailDescs().empty());
}

// A database without a single table is a failed load: no game runs without
// its rules.
TEST_F(ConfigManagerTest, AMissingOrEmptyDatabaseFailsTheLoad) {
    struct Case {
        const char* name;
        std::function<bool(const TableDatabaseFile&)> write;
    };
    const Case cases[] = {
        {"missing", [](const TableDatabaseFile&) { return true; }},
        {"empty file", [](const TableDatabaseFile& f) { return f.writeRaw(""); }},
        {"enciphered nothing", [](const TableDatabaseFile& f) { return f.write(""); }},
        {"no root element", [](const TableDatabaseFile& f) { return f.write("<?xml version=\"1.0\"?><!-- none -->"); }},
        {"a root without tables", [](const TableDatabaseFile& f) { return f.write("<database>\n</database>"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::reset();
        manager = ConfigManager::getInstance();
        TableDatabaseFile file;
        ASSERT_TRUE(c.write(file));
        FinishWatcher watcher;
        expectFailedFirstStep(manager, watcher, 1);
        EXPECT_NE(manager->getLoadError().find("no table"), std::string::npos) << manager->getLoadError();
        EXPECT_EQ(manager->getDataConfig("march_speed"), nullptr);
    }
}

// A database enciphered under another key than the process's.
const char* const kOtherKeyDatabase =
    "yxrEc45HkkEyBWsnMtG94cpOKh1PPwLkJUPHbw117Ih+gkcbexyUtmQKw+nc+1p7GcZ1UiEOvJFy89P6yZsl7UGA0q5KVR8ryYuK09AZw4At4sFQLLnWxOqyzcFVv++whVWxRU8adY0naaTTTYG30kT+cTENYrIikcGoNQT1dc7rilZgrWoz9Iy04285XgqD";

TEST_F(ConfigManagerTest, ADamagedDatabaseFailsTheLoadAndAMendedOneLoadsWhole) {
    const std::string whole = aes_encrypt(kDatabase);
    const std::string xml = kDatabase;
    const std::string cases[] = {
        "this is not a cipher text",
        whole.substr(0, whole.size() / 2),           // truncated cipher text
        whole.substr(0, whole.size() - 24),          // cut at a block edge
        aes_encrypt(xml.substr(0, xml.size() / 2)),  // truncated document
        kOtherKeyDatabase,                           // wrongly keyed
        aes_encrypt("<db><t name=\"mail\"><row id=\"1\" tab=\"1\" type=\"1\"></t></db>"),  // one broken row
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        engine::Engine::reset();
        manager = ConfigManager::getInstance();
        TableDatabaseFile file;
        ASSERT_TRUE(file.writeRaw(content));
        FinishWatcher watcher;
        expectFailedFirstStep(manager, watcher, 1);

        // Mended, the next load runs every step again and gets the tables.
        ASSERT_TRUE(file.write(kDatabase));
        DatabaseReads reads;
        manager->loadConfig();
        EXPECT_EQ(reads.count(), 1);
        EXPECT_EQ(manager->getCount(), kSteps);
        EXPECT_EQ(manager->getLoadError(), "");
        EXPECT_NE(manager->getMailDesc(1), nullptr);
        ASSERT_TRUE(watcher.drainUntil(2));
    }
}

// The database read by the load's first step is gone when the step reads
// it: that step fails with its error line, the others run, and the next load
// starts over from a count of 0.
TEST_F(ConfigManagerTest, AFailedStepIsSkippedAndTheNextLoadStartsOver) {
    engine::Engine::reset();
    manager = ConfigManager::getInstance();
    TableDatabaseFile file;
    ASSERT_TRUE(file.write(kDatabase));
    FinishWatcher watcher;
    LogCapture logs;
    int countAtFirstStep = -1;
    DatabaseReads reads([&](int read) {
        if (read == 1) {
            file.writeRaw("");
        } else {
            countAtFirstStep = manager->getCount();
        }
    });
    manager->loadConfig();

    EXPECT_TRUE(logs.contains("ConfigManager error no table in the database"));
    EXPECT_EQ(manager->getCount(), kSteps - 1);  // the run went on after the failure
    EXPECT_EQ(manager->getLoadError(), "step 1 (config/Database.yy): no table in the database (missing or empty)");
    ASSERT_TRUE(watcher.drainUntil(1));

    ASSERT_TRUE(file.write(kDatabase));
    manager->loadConfig();
    EXPECT_EQ(reads.count(), 2);
    EXPECT_EQ(countAtFirstStep, 0);
    EXPECT_EQ(manager->getCount(), kSteps);
    EXPECT_EQ(manager->getLoadError(), "");
    EXPECT_NE(manager->getSoundDesc(7), nullptr);  // step 28
    ASSERT_TRUE(watcher.drainUntil(2));
    EXPECT_EQ(watcher.counts, (std::vector<int>{kSteps - 1, kSteps}));
}

// Two loads started together: the second waits for the first, so the steps
// never interleave and each finish follows whole tables.
TEST_F(ConfigManagerTest, TwoLoadsAtOnceNeverOverlap) {
    for (bool firstFails : {false, true}) {
        SCOPED_TRACE(firstFails ? "first load has a failing step" : "first load completes");
        engine::Engine::reset();
        manager = ConfigManager::getInstance();
        TableDatabaseFile file;
        ASSERT_TRUE(file.write(kDatabase));
        FinishWatcher watcher;

        std::atomic<bool> secondStarted{false};
        std::atomic<int> postedBeforeSecondRun{-1};
        // The first load's first step waits for the second load to be under
        // way; a failing first load finds the database gone, the rerun finds
        // it back.
        DatabaseReads reads([&](int read) {
            if (read == 1) {
                waitFor([&] { return secondStarted.load(); });
                if (firstFails) file.writeRaw("");
            } else {
                postedBeforeSecondRun = finishesPosted(watcher);
                file.write(kDatabase);
            }
        });
        std::thread one([&] { manager->loadConfig(); });
        ASSERT_TRUE(waitFor([&] { return reads.count() == 1; }));
        std::thread two([&] {
            secondStarted = true;
            manager->loadConfig();
        });
        // The test thread is the GL thread: it drains while the loads run.
        EXPECT_TRUE(watcher.drainUntil(2));
        one.join();
        two.join();

        EXPECT_EQ(reads.mostAtOnce(), 1);
        EXPECT_EQ(reads.count(), firstFails ? 2 : 1);
        EXPECT_EQ(manager->getCount(), kSteps);
        ASSERT_EQ(watcher.counts.size(), 2u);
        EXPECT_EQ(watcher.counts.back(), kSteps);
        // A rerun starts only after the first load's finish is on its way.
        if (firstFails) {
            EXPECT_EQ(postedBeforeSecondRun.load(), 1);
        } else {
            EXPECT_EQ(watcher.counts.front(), kSteps);
        }
    }
}

// "ui_loading_init_started" through the worker queue runs the load on the task
// manager's timer thread; the finish comes back on the GL drain.
TEST_F(ConfigManagerTest, LoadingInitStartedRunsTheLoadThroughTheTaskManager) {
    ASSERT_TRUE(database.write(kDatabase));
    // Made on the GL thread at launch, as the application does: its first use
    // by the language step must not register GL observers from the worker.
    VUVIVO::getInstance();
    AsyncTaskManager* tasks = AsyncTaskManager::getInstance();
    ASSERT_NE(tasks, nullptr);
    tasks->init();
    DatabaseReads reads;
    FinishWatcher watcher;

    MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED);
    ASSERT_TRUE(watcher.drainUntil(1));
    EXPECT_EQ(watcher.counts, std::vector<int>{kSteps});
    EXPECT_NE(manager->getMailDesc(1), nullptr);

    // Two more in a row: no step runs again, and each is answered.
    MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED);
    MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED);
    ASSERT_TRUE(watcher.drainUntil(3));
    EXPECT_EQ(watcher.counts, (std::vector<int>{kSteps, kSteps, kSteps}));
    EXPECT_EQ(reads.count(), 1);
    EXPECT_TRUE(tasks->shutdown());
}

// The process ends while a load triggered through the task manager runs: the
// task manager, made after the registry, stops first and the exit is clean.
TEST(ConfigManagerExitTest, ExitDuringALoadIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TableDatabaseFile file;
            if (!file.write(kDatabase)) std::exit(4);
            VUVIVO::getInstance();  // made on the GL thread at launch
            ConfigManager::getInstance();
            AsyncTaskManager::getInstance();
            std::atomic<bool> loading{false};
            DatabaseReads reads([&](int) {
                loading = true;
                std::this_thread::sleep_for(20ms);  // a slow file, not a wait
            });
            MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED);
            if (!waitFor([&] { return loading.load(); })) std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The sample database with each row copied under ids of their own, so that
// every step takes long enough for an exit to fall inside it.
std::string widenedSampleXml(int copies) {
    const std::regex row(R"(^(\s*<row id=")(-?\d+)(".*)$)");
    std::istringstream lines(sampleDatabaseXml());
    std::string out;
    std::string line;
    std::smatch parts;
    while (std::getline(lines, line)) {
        out += line + "\n";
        if (!std::regex_match(line, parts, row)) continue;
        const long long id = std::stoll(parts[2].str());
        for (int copy = 1; copy < copies; ++copy) {
            out += parts[1].str() + std::to_string(id + copy * 1000000LL) + parts[3].str() + "\n";
        }
    }
    return out;
}

// The process ends at points of a load the loading screen started (which
// makes the table store on the load's thread): while the database is read,
// and as each of several later steps begins, the first table of its own
// among them. The tables the load fills, and what it reads them with, are
// still there whatever the point.
TEST(ConfigManagerExitTest, ExitAtAnyPointOfTheLoadIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Point {
        const char* during;
        int stepsDone;  // -1: during the database's read
    };
    const Point points[] = {{"the database's read (step 1)", -1}, {"equipment (step 7)", 6},
                            {"gems (step 8)", 7},                  {"items (step 11)", 10},
                            {"effects (step 19)", 18},             {"tiles (step 26)", 25},
                            {"notification texts (step 34)", 33}};
    const std::string xml = widenedSampleXml(40);
    for (const Point& point : points) {
        EXPECT_EXIT(
            {
                TableDatabaseFile file;
                if (!file.write(xml)) std::exit(4);
                VUVIVO::getInstance();  // made on the GL thread at launch
                AsyncTaskManager::getInstance();
                std::atomic<bool> reading{false};
                DatabaseReads reads([&](int) { reading = true; });
                MTNotificationQueue::getInstance()->postNotification(UI_LOADING_INIT_STARTED);
                if (!waitFor([&] { return reading.load(); })) std::exit(3);
                ConfigManager* manager = ConfigManager::getInstance();
                const auto deadline = std::chrono::steady_clock::now() + 20s;
                while (manager->getCount() < point.stepsDone) {
                    if (std::chrono::steady_clock::now() > deadline) std::exit(5);
                    std::this_thread::yield();
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << point.during;
    }
}

TEST_F(ConfigManagerTest, LazyQuestDetailsBecomeRecordsOnFirstUse) {
    // A miss caches nothing: the row read later is found.
    EXPECT_EQ(manager->getQuestDetail(10), nullptr);
    ASSERT_TRUE(database.write(kDatabase));
    manager->loadConfig();

    QuestDetail* detail = manager->getQuestDetail(10);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getId(), 10);
    EXPECT_EQ(detail->getQuestId(), 100);
    EXPECT_EQ(detail->getQuestIndex(), 2);
    EXPECT_EQ(detail->getType(), 4);
    EXPECT_EQ(detail->getPara1(), "a|b");
    EXPECT_EQ(detail->getPara2(), "c");
    EXPECT_EQ(detail->getReward(), 55);
    EXPECT_EQ(manager->getQuestDetail(10), detail);

    QuestDetail* negative = manager->getQuestDetail(-5);
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->getQuestId(), 1);
    EXPECT_EQ(negative->getPara1(), "");
    EXPECT_EQ(negative->getReward(), 0);
    EXPECT_EQ(manager->getQuestDetail(11), nullptr);
}

TEST_F(ConfigManagerTest, DataConfigsAreCachedByKey) {
    // A miss caches nothing: the row read later is found.
    EXPECT_EQ(manager->getDataConfig("march_speed"), nullptr);
    ASSERT_TRUE(database.write(kDatabase));
    manager->loadConfig();

    std::shared_ptr<DataConfig> config = manager->getDataConfig("march_speed");
    ASSERT_NE(config, nullptr);
    EXPECT_DOUBLE_EQ(config->getValue(0), 1.5);
    EXPECT_EQ(config->getTip(0), "fast");
    EXPECT_EQ(manager->getDataConfig("march_speed"), config);
    EXPECT_EQ(manager->getDataConfig("absent"), nullptr);
}

TEST_F(ConfigManagerTest, FavoriteAttachmentsCheckTheirRangeAndSave) {
    manager->loadConfig();
    engine::UserStore& store = engine::UserStore::getInstance();
    const std::string key = MailAttachmentFavorites::STORE_KEY;

    manager->addMailAttachmentFavorites(5, 511, 1023);
    EXPECT_TRUE(manager->isHaveMailAttachmentFavorites(5, 511, 1023));
    const std::string saved = store.getStringForKey(key);
    EXPECT_EQ(saved, R"({"favorites":[{"mailId":5,"v":[{"x":511,"y":1023}]}]})");

    struct Ignored {
        int mail, x, y;
    };
    for (const Ignored& c : {Ignored{5, 512, 0}, Ignored{0, 1, 1}, Ignored{5, -1, 0}, Ignored{5, 0, 1024},
                             Ignored{5, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.mail << " " << c.x << " " << c.y);
        store.setStringForKey(key, "unchanged");
        manager->addMailAttachmentFavorites(c.mail, c.x, c.y);
        EXPECT_EQ(store.getStringForKey(key), "unchanged");
        EXPECT_FALSE(manager->isHaveMailAttachmentFavorites(c.mail, c.x, c.y));
    }

    // The same position twice: one entry, saved again.
    store.setStringForKey(key, "unchanged");
    manager->addMailAttachmentFavorites(5, 511, 1023);
    EXPECT_EQ(store.getStringForKey(key), saved);
    EXPECT_EQ(manager->getMailAttachmentFavorites().size(), 1u);

    EXPECT_FALSE(manager->isHaveMailAttachmentFavorites(6, 1, 1));
    EXPECT_FALSE(manager->isHaveMailAttachmentFavorites(5, 1, 1));

    manager->resetMailAttachmentFavorites();
    EXPECT_TRUE(manager->getMailAttachmentFavorites().empty());
    EXPECT_FALSE(manager->isHaveMailAttachmentFavorites(5, 511, 1023));
    EXPECT_EQ(store.getStringForKey(key), R"({"favorites":[]})");
}

}  // namespace

// The sample database through the whole step list: every table of the
// item, quest and world steps is found by its own lookups afterwards.
TEST_F(ConfigManagerTest, SampleDatabaseFillsTheItemQuestAndWorldTables) {
    ASSERT_TRUE(database.writeSample());
    LogCapture logs;
    manager->loadConfig();
    ASSERT_EQ(manager->getCount(), kSteps);
    EXPECT_FALSE(logs.contains("ConfigManager logic error"));
    EXPECT_FALSE(logs.contains("ConfigManager error"));

    EXPECT_FALSE(EquipmentConfig::getEquipmentConfigs().empty());
    EXPECT_NE(GemConfig::getGemConfig(60101), nullptr);
    EXPECT_NE(MaterialDesc::getMaterialDesc(50100), nullptr);
    EXPECT_FALSE(RateEquipmentConfig::getRateEquipmentConfigs().empty());
    EXPECT_NE(ItemConfig::getItemConfig(200001), nullptr);
    EXPECT_NE(ItemDesc::getItemDesc(200001), nullptr);
    EXPECT_GT(ItemConfig::diamondsForSpeedUp(3600), 0.0);
    ASSERT_NE(manager->getSkillDesc(1003), nullptr);
    EXPECT_EQ(manager->getSkillDesc(1003)->getSkillConditions().size(), 1u);
    EXPECT_FALSE(manager->getSkillDesc(1001)->getLines().empty());
    EXPECT_EQ(manager->getSkillDescs().size(), 8u);
    EXPECT_EQ(VipDesc::getCount(), 5);
    ASSERT_NE(manager->getDailyQuestQualityDesc(1), nullptr);
    EXPECT_EQ(manager->getDailyQuestQualityDesc(1)->getIcon(), "quest_quality_1");
    EXPECT_EQ(manager->getDailyQuestQualityDesc(99), nullptr);
    EXPECT_NE(TileDesc::getTileDesc(1), nullptr);
    WorldConfigManager* world = WorldConfigManager::getInstance();
    EXPECT_NE(world->getKingdomWarTitleDesc(1), nullptr);
    EXPECT_NE(world->getMarchDesc(1), nullptr);
    EXPECT_NE(world->getMonsterDesc(300101), nullptr);
    EXPECT_NE(SystemNoticeConfigManager::getInstance()->getSystemNoticeDesc(1), nullptr);
    EXPECT_NE(QuestDesc::getQuestDesc(1001), nullptr);

    // Tiles of a kingdom the layout does not hold fall back to the property
    // of the smallest key; the properties themselves are loaded.
    TMXConfig* tiles = manager->getTMXConfig();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getTMXName(4322, 10, 10), "Unknown");
    EXPECT_EQ(tiles->getTMXImage(4322, 10, 10), "map_plain_01.png");
}

// One bad row of a table is skipped with a line; its table and every other
// step load, and the load counts as complete.
TEST_F(ConfigManagerTest, OneBadRowOfATableIsSkippedAndTheLoadCompletes) {
    ASSERT_TRUE(database.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="rate_equipment">
    <row id="1" num1="2" num2="1" num3="0" num4="0" num5="0" num6="0" rate1="50" rate2="30" rate3="10" rate4="5" rate5="4" rate6="1"/>
    <row id="2" num1="3" num2="0" num3="0" num4="0" num5="0" num6="0" rate1="50" rate2="30" rate3="10" rate4="5" rate5="4"/>
    <row id="3" num1="1" num2="1" num3="1" num4="0" num5="0" num6="0" rate1="50" rate2="30" rate3="10" rate4="5" rate5="4" rate6="1"/>
  </table>
  <table name="dailyquestquality_des">
    <row id="1" icon="quality_1" name="730001"/>
    <row id="2" icon="quality_2"/>
    <row id="3" icon="quality_3" name="730003"/>
  </table>
  <table name="item"><row id="5" type="1" para1="1" para3="60" price="2"/></table>
</database>)"));
    FinishWatcher watcher;
    LogCapture logs;
    manager->loadConfig();
    EXPECT_EQ(manager->getCount(), kSteps);
    EXPECT_EQ(manager->getLoadError(), "");
    EXPECT_FALSE(logs.contains("ConfigManager logic error"));
    EXPECT_FALSE(logs.contains("ConfigManager error"));
    EXPECT_TRUE(logs.contains("RateEquipmentConfig skipped record 2: no \"rate6\""));
    EXPECT_TRUE(logs.contains("DailyQuestQualityDesc skipped record 2: no \"name\""));

    EXPECT_EQ(RateEquipmentConfig::getRateEquipmentConfig(2), nullptr);
    EXPECT_NE(RateEquipmentConfig::getRateEquipmentConfig(1), nullptr);
    EXPECT_NE(RateEquipmentConfig::getRateEquipmentConfig(3), nullptr);
    EXPECT_EQ(manager->getDailyQuestQualityDesc(2), nullptr);
    EXPECT_NE(manager->getDailyQuestQualityDesc(1), nullptr);
    EXPECT_NE(manager->getDailyQuestQualityDesc(3), nullptr);
    EXPECT_NE(ItemConfig::getItemConfig(5), nullptr);
    ASSERT_TRUE(watcher.drainUntil(1));
}

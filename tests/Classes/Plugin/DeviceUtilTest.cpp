// The device facade over a fake platform: where the UID comes from and where
// it goes, the caches, the version number, failures and many threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Constants/DeviceConstants.h"
#include "LogCapture.h"
#include "Plugin/DeviceUtil.h"
#include "core/Engine.h"
#include "platform/PlatformSlot.h"
#include "platform/UserStore.h"

namespace {

using UsePlatform = engine::PlatformSlot<DevicePlatformUtil>::StandIn;

class FakeDevicePlatform : public DevicePlatformUtil {
public:
    std::string getDeviceUID() override {
        ++uidQueries;
        return uid;
    }
    std::string newDeviceUID() override {
        ++newQueries;
        return newUid;
    }
    void setDeviceUID(const std::string& value, bool toHost) override {
        std::lock_guard<std::mutex> lock(mutex);
        handed.emplace_back(value, toHost);
    }
    std::string getDeviceModel() override {
        ++modelQueries;
        if (failure == Failure::Logic) throw std::logic_error("bad model");
        if (failure == Failure::Runtime) throw std::runtime_error("no model");
        return model;
    }
    void getDeviceInfo(engine::ValueMap* info) override {
        ++infoQueries;
        if (failure == Failure::Runtime) throw std::runtime_error("no info");
        for (const auto& entry : this->info) info->insert(entry);
    }
    int32_t getPerformanceLevel() override {
        ++levelQueries;
        if (failure == Failure::Logic) throw std::out_of_range("no level");
        return level;
    }
    void exitGame() override { ++exits; }
    int32_t getLocalHour() override { return hour++; }

    enum class Failure { None, Logic, Runtime };

    std::string uid;
    std::string newUid;
    std::string model = "Phone 1";
    engine::ValueMap info;
    int32_t level = 3;
    int32_t hour = 9;
    Failure failure = Failure::None;

    std::atomic<int> uidQueries{0};
    std::atomic<int> newQueries{0};
    std::atomic<int> modelQueries{0};
    std::atomic<int> infoQueries{0};
    std::atomic<int> levelQueries{0};
    std::atomic<int> exits{0};
    std::mutex mutex;
    std::vector<std::pair<std::string, bool>> handed;
};

class DeviceUtilTest : public ::testing::Test {
protected:
    engine::UserStore& store() { return engine::UserStore::getInstance(); }

    FakeDevicePlatform platform_;
    UsePlatform usePlatform_{&platform_};
    DeviceUtil device_;
};

}  // namespace

TEST_F(DeviceUtilTest, StoredUidWinsAndIsCachedWithoutAskingThePlatform) {
    store().setStringForKey(QWN_DEVICE_UID, "stored-uid");
    platform_.uid = "host-uid";
    EXPECT_EQ(device_.getDeviceUID(), "stored-uid");
    store().deleteValueForKey(QWN_DEVICE_UID);
    EXPECT_EQ(device_.getDeviceUID(), "stored-uid");
    EXPECT_EQ(device_.getOrNewDeviceUID(), "stored-uid");
    EXPECT_EQ(platform_.uidQueries, 0);
    EXPECT_TRUE(platform_.handed.empty());
}

TEST_F(DeviceUtilTest, PlatformUidIsNeitherStoredNorHandedBack) {
    platform_.uid = "host-uid";
    EXPECT_EQ(device_.getDeviceUID(), "host-uid");
    EXPECT_EQ(device_.getOrNewDeviceUID(), "host-uid");
    EXPECT_FALSE(store().hasKey(QWN_DEVICE_UID));
    EXPECT_TRUE(platform_.handed.empty());
    EXPECT_EQ(platform_.uidQueries, 1);
    EXPECT_EQ(platform_.newQueries, 0);
}

TEST_F(DeviceUtilTest, MadeUidIsStoredDurablyAndHandedToTheHost) {
    platform_.newUid = "made-uid-77";
    LogCapture log;
    EXPECT_EQ(device_.getOrNewDeviceUID(), "made-uid-77");
    ASSERT_EQ(platform_.handed.size(), 1u);
    EXPECT_EQ(platform_.handed[0], std::make_pair(std::string("made-uid-77"), true));
    // Flushed: a store read again from its file still has it.
    store().resetForTests();
    EXPECT_EQ(store().getStringForKey(QWN_DEVICE_UID), "made-uid-77");
    EXPECT_EQ(device_.getOrNewDeviceUID(), "made-uid-77");
    EXPECT_EQ(platform_.newQueries, 1);
    // The UID is the guest login's credential.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("made-uid"), std::string::npos) << line;
}

TEST_F(DeviceUtilTest, EmptyUidIsStoredHandedAndAskedForAgain) {
    EXPECT_EQ(device_.getOrNewDeviceUID(), "");
    ASSERT_TRUE(store().hasKey(QWN_DEVICE_UID));
    EXPECT_EQ(store().getStringForKey(QWN_DEVICE_UID, "absent"), "");
    ASSERT_EQ(platform_.handed.size(), 1u);
    EXPECT_EQ(platform_.handed[0], std::make_pair(std::string(), true));
    const int asked = platform_.uidQueries;
    platform_.uid = "late-uid";
    EXPECT_EQ(device_.getOrNewDeviceUID(), "late-uid");
    EXPECT_EQ(platform_.uidQueries, asked + 1);
}

TEST_F(DeviceUtilTest, SetDeviceUidPassesTheHostFlagAndOverwritesTheCache) {
    platform_.uid = "host-uid";
    EXPECT_EQ(device_.getDeviceUID(), "host-uid");
    device_.setDeviceUID("other-uid", false);
    EXPECT_EQ(device_.getDeviceUID(), "other-uid");
    EXPECT_EQ(store().getStringForKey(QWN_DEVICE_UID), "other-uid");
    ASSERT_EQ(platform_.handed.size(), 1u);
    EXPECT_FALSE(platform_.handed[0].second);
}

TEST_F(DeviceUtilTest, ModelIsFetchedOnceButAnEmptyAnswerIsAskedAgain) {
    platform_.model = "";
    EXPECT_EQ(device_.getDeviceModel(), "");
    platform_.model = "Phone 2";
    EXPECT_EQ(device_.getDeviceModel(), "Phone 2");
    platform_.model = "Phone 3";
    EXPECT_EQ(device_.getDeviceModel(), "Phone 2");
    EXPECT_EQ(platform_.modelQueries, 2);
}

TEST_F(DeviceUtilTest, DeviceInfoKeepsTheCallersValuesAndIsFetchedOnce) {
    device_.getDeviceInfo(nullptr);
    EXPECT_EQ(platform_.infoQueries, 0);

    engine::ValueMap first;
    device_.getDeviceInfo(&first);
    EXPECT_TRUE(first.empty());
    platform_.info = {{"os_build", engine::Value(28)}, {"app_version", engine::Value("3.1")}};
    engine::ValueMap mine{{"os_build", engine::Value("mine")}};
    device_.getDeviceInfo(&mine);
    EXPECT_EQ(mine.at("os_build").asString(), "mine");
    EXPECT_EQ(mine.at("app_version").asString(), "3.1");
    platform_.info.clear();
    engine::ValueMap again;
    device_.getDeviceInfo(&again);
    EXPECT_EQ(again.size(), 2u);
    EXPECT_EQ(platform_.infoQueries, 2);
}

TEST_F(DeviceUtilTest, PerformanceLevelIsAskedUntilItIsKnown) {
    platform_.level = 0;
    EXPECT_EQ(device_.getPerformanceLevel(), 0);
    platform_.level = 1;
    EXPECT_EQ(device_.getPerformanceLevel(), 1);
    platform_.level = 3;
    EXPECT_EQ(device_.getPerformanceLevel(), 1);
    EXPECT_EQ(platform_.levelQueries, 2);
}

TEST_F(DeviceUtilTest, AnotherPlatformIsAskedTheDeviceFactsAgainButTheUidStays) {
    platform_.uid = "uid-1";
    platform_.level = 1;
    platform_.model = "Phone 1";
    platform_.info = {{"app_build", engine::Value("1.2.3")}};
    EXPECT_EQ(device_.getDeviceUID(), "uid-1");
    EXPECT_EQ(device_.getPerformanceLevel(), 1);
    EXPECT_EQ(device_.getDeviceModel(), "Phone 1");
    EXPECT_EQ(device_.getAppBuild(), 123);

    FakeDevicePlatform other;
    other.uid = "uid-2";
    other.level = 3;
    other.model = "Tablet 2";
    other.info = {{"app_build", engine::Value("2.0.1")}};
    std::optional<UsePlatform> useOther(&other);
    EXPECT_EQ(device_.getPerformanceLevel(), 3);
    EXPECT_EQ(device_.getDeviceModel(), "Tablet 2");
    EXPECT_EQ(device_.getAppBuild(), 201);
    engine::ValueMap info;
    device_.getDeviceInfo(&info);
    EXPECT_EQ(info.at("app_build").asString(), "2.0.1");
    EXPECT_EQ(device_.getDeviceUID(), "uid-1") << "the UID is the installation's, not the platform's";
    EXPECT_EQ(other.uidQueries, 0);
    useOther.reset();
    UsePlatform none(nullptr);
    EXPECT_EQ(device_.getPerformanceLevel(), 0);
}

// The shared instance learns the device again in a fresh engine, whose
// store holds no UID yet.
TEST_F(DeviceUtilTest, TheSharedInstanceLearnsTheDeviceAgainAfterAnEngineReset) {
    DeviceUtil* shared = DeviceUtil::getInstance();
    ASSERT_NE(shared, nullptr);
    platform_.uid = "uid-1";
    platform_.model = "Phone 1";
    EXPECT_EQ(shared->getDeviceUID(), "uid-1");
    EXPECT_EQ(shared->getDeviceModel(), "Phone 1");
    engine::Engine::reset();
    platform_.uid = "uid-2";
    platform_.model = "Phone 2";
    EXPECT_EQ(shared->getDeviceUID(), "uid-2");
    EXPECT_EQ(shared->getDeviceModel(), "Phone 2");
}

TEST_F(DeviceUtilTest, VersionAndBuildNumberComeFromAppBuild) {
    struct Case {
        engine::ValueMap info;
        std::string version;
        int32_t build;
    };
    const std::vector<Case> cases = {
        {{}, "", 0},
        {{{"app_build", engine::Value("2.0.15")}}, "2.0.15", 2015},
        {{{"app_build", engine::Value("1.2.3")}}, "1.2.3", 123},
        {{{"app_build", engine::Value("1.2.3-beta")}}, "1.2.3-beta", 123},
        {{{"app_build", engine::Value(static_cast<long long>(7))}}, "7", 7},
        {{{"app_build", engine::Value("v1.2")}}, "v1.2", 0},
        {{{"app_build", engine::Value("...")}}, "...", 0},
        // Too many digits for the number: the largest one, not a wrapped value.
        {{{"app_build", engine::Value("99.999.999.999")}}, "99.999.999.999", INT32_MAX},
    };
    for (const Case& c : cases) {
        FakeDevicePlatform platform;
        platform.info = c.info;
        UsePlatform use(&platform);
        DeviceUtil device;
        EXPECT_EQ(device.getVersion(), c.version) << c.version;
        EXPECT_EQ(device.getAppBuild(), c.build) << c.version;
    }
}

TEST_F(DeviceUtilTest, VersionIsReadOnceItIsKnown) {
    platform_.info = {{"app_build", engine::Value("1.0")}};
    EXPECT_EQ(device_.getVersion(), "1.0");
    platform_.info = {{"app_build", engine::Value("2.0")}};
    device_.getVersion();
    EXPECT_EQ(device_.getAppBuild(), 10);
    EXPECT_EQ(platform_.infoQueries, 1);
}

TEST_F(DeviceUtilTest, HourIsNotCachedAndExitIsHandedOn) {
    EXPECT_EQ(device_.getLocalHour(), 9);
    EXPECT_EQ(device_.getLocalHour(), 10);
    device_.exitGame();
    EXPECT_EQ(platform_.exits, 1);
}

TEST_F(DeviceUtilTest, PlatformFailuresAreLoggedAndLeaveTheCacheUnchanged) {
    struct Case {
        FakeDevicePlatform::Failure failure;
        std::function<bool(DeviceUtil&)> answersDefault;
        std::string line;
    };
    const std::vector<Case> cases = {
        {FakeDevicePlatform::Failure::Logic, [](DeviceUtil& d) { return d.getDeviceModel().empty(); },
         "DeviceUtil logic error bad model"},
        {FakeDevicePlatform::Failure::Runtime, [](DeviceUtil& d) { return d.getDeviceModel().empty(); },
         "DeviceUtil error no model"},
        {FakeDevicePlatform::Failure::Logic, [](DeviceUtil& d) { return d.getPerformanceLevel() == 0; },
         "DeviceUtil logic error no level"},
        {FakeDevicePlatform::Failure::Runtime,
         [](DeviceUtil& d) {
             engine::ValueMap info;
             d.getDeviceInfo(&info);
             return info.empty() && d.getVersion().empty();
         },
         "DeviceUtil error no info"},
    };
    for (const Case& c : cases) {
        FakeDevicePlatform platform;
        platform.failure = c.failure;
        platform.info = {{"app_build", engine::Value("1")}};
        UsePlatform use(&platform);
        DeviceUtil device;
        LogCapture log;
        EXPECT_TRUE(c.answersDefault(device)) << c.line;
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().front(), c.line);
        // The next call asks again and gets the answer.
        platform.failure = FakeDevicePlatform::Failure::None;
        EXPECT_FALSE(c.answersDefault(device)) << c.line;
    }
}

TEST_F(DeviceUtilTest, WithoutPlatformEveryAnswerIsEmpty) {
    UsePlatform none(nullptr);
    DeviceUtil device;
    engine::ValueMap info;
    device.getDeviceInfo(&info);
    EXPECT_TRUE(info.empty());
    EXPECT_EQ(device.getDeviceUID(), "");
    EXPECT_EQ(device.getDeviceModel(), "");
    EXPECT_EQ(device.getPerformanceLevel(), 0);
    EXPECT_EQ(device.getLocalHour(), 0);
    EXPECT_EQ(device.getVersion(), "");
    EXPECT_EQ(device.getAppBuild(), 0);
    device.exitGame();
}

TEST_F(DeviceUtilTest, ManyThreadsAgreeOnEveryFact) {
    platform_.uid = "shared-uid";
    platform_.info = {{"app_build", engine::Value("4.5.6")}};
    constexpr int kThreads = 8;
    std::vector<std::string> uids(kThreads);
    std::vector<int32_t> builds(kThreads);
    std::vector<int32_t> levels(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 50; ++round) {
                uids[i] = i % 2 == 0 ? device_.getOrNewDeviceUID() : device_.getDeviceUID();
                builds[i] = device_.getAppBuild();
                levels[i] = device_.getPerformanceLevel();
                engine::ValueMap info;
                device_.getDeviceInfo(&info);
                device_.getDeviceModel();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(uids[i], "shared-uid");
        EXPECT_EQ(builds[i], 456);
        EXPECT_EQ(levels[i], 3);
    }
    EXPECT_EQ(platform_.levelQueries, 1);
    EXPECT_EQ(platform_.infoQueries, 1);
    EXPECT_EQ(platform_.modelQueries, 1);
}

TEST(DeviceUtilInstanceTest, ProcessInstanceIsMadeOnceWithTheAndroidLayer) {
    const auto& device = DeviceUtil::getInstance();
    ASSERT_TRUE(device);
    EXPECT_EQ(device, DeviceUtil::getInstance());
    // No Java VM here: the Android layer finds no host method.
    LogCapture log;
    EXPECT_EQ(device->getLocalHour(), 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"jni: no method: getLocalHour"});
}

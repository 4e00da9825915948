// The device facts through the stand-in host's Java class: the Android layer
// and the facade over it, with the host's answers set by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/DeviceConstants.h"
#include "DeviceControl.h"
#include "LogCapture.h"
#include "Plugin/DeviceAndroidUtil.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/RapidJSONUtil.h"
#include "platform/UserStore.h"

namespace {

class DeviceBridgeTest : public ::testing::Test {
protected:
    // The uid is kept in two places, the host's settings and the user store, so both are cleared;
    // a uid left in the store by an earlier test could otherwise decide the uid tests. init()
    // comes last, when both are clean.
    void SetUp() override {
        DeviceControl::reset();
        engine::UserStore::getInstance().deleteValueForKey(QWN_DEVICE_UID);
        device_.init();
    }
    void TearDown() override { DeviceControl::reset(); }

    // A facade over the Android layer with empty caches.
    DeviceUtil device_;
};

// Counts whole lines equal to the given text, so a call that merely contains it does not count.
// The bound is <= so that a last line without a newline is still handled: for "a()\nb()", 7 long,
// start goes 0, 4, 8 and the loop ends after both lines.
std::size_t countLines(const std::string& record, const std::string& line) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start <= record.size()) {
        std::size_t end = record.find('\n', start);
        if (end == std::string::npos) end = record.size();
        if (record.compare(start, end - start, line) == 0) ++count;
        start = end + 1;
    }
    return count;
}

}  // namespace

TEST_F(DeviceBridgeTest, FactsComeFromTheHostAndAreFetchedOnce) {
    // The four escaped bytes are one character beyond U+FFFF, which Java holds as a surrogate
    // pair. The name must survive the way to Java and back unchanged.
    DeviceControl::setDeviceModel("Tablet \xF0\x9F\x98\x80 X");
    DeviceControl::setDeviceInfo(
        "{\"os_build\":30,\"memory_size\":2097152,\"app_build\":\"2.0.15\",\"app_version\":\"2.0\",\"cpu\":\"arm64\"}");
    DeviceControl::setLocalHour(7);

    EXPECT_EQ(device_.getDeviceModel(), "Tablet \xF0\x9F\x98\x80 X");
    EXPECT_EQ(device_.getDeviceModel(), "Tablet \xF0\x9F\x98\x80 X");
    // os_build is preset to 5 while the host says 30. The 5 must remain: getDeviceInfo adds the
    // keys that are absent and leaves those the caller already has.
    engine::ValueMap info{{"os_build", engine::Value(5)}};
    device_.getDeviceInfo(&info);
    EXPECT_EQ(info.at("os_build").asInt(), 5);
    EXPECT_EQ(info.at("cpu").asString(), "arm64");
    EXPECT_EQ(info.at("app_version").asString(), "2.0");
    // The version is read from app_build, "2.0.15", and not from app_version, "2.0"; the number
    // expected for that build is 2015.
    EXPECT_EQ(device_.getVersion(), "2.0.15");
    EXPECT_EQ(device_.getAppBuild(), 2015);
    EXPECT_EQ(device_.getPerformanceLevel(), 3);
    EXPECT_EQ(device_.getPerformanceLevel(), 3);
    EXPECT_EQ(device_.getLocalHour(), 7);
    // Unlike the model and the level, the hour must not be cached, so a change on the host shows
    // at the next call.
    DeviceControl::setLocalHour(23);
    EXPECT_EQ(device_.getLocalHour(), 23);

    const std::string calls = DeviceControl::calls();
    EXPECT_EQ(countLines(calls, "getDeviceModel()"), 1u) << calls;
    // Once for the information map, once for the level.
    EXPECT_EQ(countLines(calls, "getDeviceInfo()"), 2u) << calls;
    EXPECT_EQ(countLines(calls, "getLocalHour()"), 2u) << calls;
}

TEST_F(DeviceBridgeTest, PerformanceLevelIsJudgedFromAFreshInformationText) {
    struct Case {
        std::string info;
        int level;
    };
    // Level 3 needs both os_build of at least 17 and memory_size of at least 1048000. The first
    // three rows sit on the limits and just below each; a missing field, an array, broken JSON or
    // no text falls back to level 1.
    const std::vector<Case> cases = {
        {"{\"os_build\":17,\"memory_size\":1048000}", 3},
        {"{\"os_build\":17,\"memory_size\":1047999}", 1},
        {"{\"os_build\":16,\"memory_size\":99999999}", 1},
        {"{\"os_build\":17}", 1},
        {"{\"memory_size\":2000000}", 1},
        {"[17,2000000]", 1},
        {"not json", 1},
        {"", 1},
    };
    // The layer is asked directly because the facade keeps the first level it gets and would
    // repeat it for the later cases.
    DeviceAndroidUtil* android = DeviceAndroidUtil::getInstance();
    for (const Case& c : cases) {
        DeviceControl::setDeviceInfo(c.info);
        EXPECT_EQ(android->getPerformanceLevel(), c.level) << c.info;
    }
}

TEST_F(DeviceBridgeTest, HostUidIsUsedWithoutStoringOrHandingItBack) {
    DeviceControl::setDeviceUID("host-uid-1");
    EXPECT_EQ(device_.getOrNewDeviceUID(), "host-uid-1");
    EXPECT_FALSE(engine::UserStore::getInstance().hasKey(QWN_DEVICE_UID));
    EXPECT_EQ(DeviceControl::calls().find("setDeviceUUID"), std::string::npos);
}

TEST_F(DeviceBridgeTest, HostWithoutUidGetsTheEmptyUidStoredAndIsAskedAgain) {
    EXPECT_EQ(device_.getOrNewDeviceUID(), "");
    EXPECT_TRUE(engine::UserStore::getInstance().hasKey(QWN_DEVICE_UID));
    EXPECT_NE(DeviceControl::calls().find("setDeviceUUID(***)"), std::string::npos);
    // With the earlier calls gone, the getDeviceUUID() found below can only come from the second
    // request, which shows that the stored empty uid does not stop the host from being asked.
    DeviceControl::clearRecords();
    DeviceControl::setDeviceUID("late-uid");
    EXPECT_EQ(device_.getOrNewDeviceUID(), "late-uid");
    EXPECT_NE(DeviceControl::calls().find("getDeviceUUID()"), std::string::npos);
}

TEST_F(DeviceBridgeTest, HandedUidReachesTheHostButNeverTheLog) {
    const std::string uid = "guest-credential-\xF0\x9F\x94\x91-42";
    LogCapture log;
    // The second argument decides whether the host is told: with false it receives nothing, with
    // true the uid reaches it.
    device_.setDeviceUID(uid, false);
    EXPECT_EQ(DeviceControl::calls().find("setDeviceUUID"), std::string::npos);
    EXPECT_EQ(DeviceControl::deviceUID(), "");
    device_.setDeviceUID(uid, true);
    EXPECT_EQ(DeviceControl::deviceUID(), uid);
    EXPECT_EQ(engine::UserStore::getInstance().getStringForKey(QWN_DEVICE_UID), uid);
    EXPECT_EQ(device_.getDeviceUID(), uid);
    // The record is compared as a whole. It holds the one masked call, so neither the call with
    // false nor getDeviceUID() went to the host.
    EXPECT_EQ(DeviceControl::calls(), "setDeviceUUID(***)");
    // Only the plain ASCII start of the uid is searched for, so a line would be caught even if the
    // character after it were written differently.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("guest-credential"), std::string::npos) << line;
}

TEST_F(DeviceBridgeTest, ExitGameAsksTheHost) {
    device_.exitGame();
    EXPECT_EQ(DeviceControl::exitRequests(), 1);
    EXPECT_EQ(DeviceControl::calls(), "exitGame()");
}

TEST_F(DeviceBridgeTest, ProcessInstanceUsesTheAndroidLayer) {
    const auto& device = DeviceUtil::getInstance();
    ASSERT_TRUE(device);
    EXPECT_EQ(device, DeviceUtil::getInstance());
    DeviceControl::setLocalHour(13);
    EXPECT_EQ(device->getLocalHour(), 13);
}

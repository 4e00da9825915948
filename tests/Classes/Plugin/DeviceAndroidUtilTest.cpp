// The Android layer's performance rule, judged from information texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Plugin/DeviceAndroidUtil.h"

TEST(DeviceAndroidUtilTest, PerformanceLevelOfInformationTexts) {
    struct Case {
        std::string info;
        int32_t level;
    };
    const std::vector<Case> cases = {
        {R"({"os_build":17,"memory_size":1048000})", 3},
        {R"({"os_build":17,"memory_size":1047999})", 1},
        {R"({"os_build":16,"memory_size":99999999})", 1},
        {R"({"os_build":17})", 1},
        {R"({"memory_size":2000000})", 1},
        {R"({"os_build":"29","memory_size":"3000000"})", 3},
        {R"({"os_build":29.9,"memory_size":1048000.5})", 3},
        {R"({"os_build":29,"memory_size":-5})", 1},
        // Full width: a memory size past 32 bits is large, not wrapped into a small one.
        {R"({"os_build":29,"memory_size":4294967296})", 3},
        {R"({"os_build":29,"memory_size":2147483648})", 3},
        {R"({"os_build":4294967296,"memory_size":2000000})", 3},
        {R"({"os_build":null,"memory_size":2000000})", 1},
        {R"([17,2000000])", 1},
        {"", 1},
        {"{\"os_build\":17,", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceAndroidUtil::performanceLevelOf(c.info), c.level) << c.info;
}

TEST(DeviceAndroidUtilTest, OneInstanceForTheProcess) {
    EXPECT_NE(DeviceAndroidUtil::getInstance(), nullptr);
    EXPECT_EQ(DeviceAndroidUtil::getInstance(), DeviceAndroidUtil::getInstance());
}

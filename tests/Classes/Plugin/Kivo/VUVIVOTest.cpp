#include <gtest/gtest.h>

#include <string>

#include "Plugin/Kivo/VUVIVO.h"
#include "platform/UserStore.h"

namespace {

class VUVIVOTest : public ::testing::Test {
protected:
    void SetUp() override { sdk->clearRecentEvents(); }
    VUVIVO* sdk = VUVIVO::getInstance();
};

TEST_F(VUVIVOTest, LoadingStepIsCountedFlushedAndLogged) {
    sdk->logLoadingEvent("logo");
    sdk->logLoadingEvent("logo", engine::ValueMap{{"ip", "10.0.0.1"}});

    engine::UserStore& store = engine::UserStore::getInstance();
    store.resetForTests();  // read back from the file: the count was flushed
    EXPECT_EQ(store.getIntegerForKey("loading_logo", 0), 2);

    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "loading");
    EXPECT_EQ(events[0].cause1, "logo");
    EXPECT_EQ(events[0].cause2, "loading");
    EXPECT_EQ(events[0].cause3, "1");
    EXPECT_TRUE(events[0].values.empty());
    EXPECT_EQ(events[1].cause3, "2");
    EXPECT_EQ(events[1].values.at("ip").asString(), "10.0.0.1");
}

TEST_F(VUVIVOTest, RecentEventListKeepsTheLatest) {
    const int total = static_cast<int>(VUVIVO::kRecentEventLimit) + 5;
    for (int i = 0; i < total; ++i) sdk->logLoadingEvent("step" + std::to_string(i));
    const auto events = sdk->getRecentEvents();
    ASSERT_EQ(events.size(), VUVIVO::kRecentEventLimit);
    EXPECT_EQ(events.front().cause1, "step5");
    EXPECT_EQ(events.back().cause1, "step" + std::to_string(total - 1));
}

}  // namespace

// The session-analytics bridge: the whole-session rule and the login values,
// with a recording service and without any (the process instance).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Controller/BuildingController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/User/UserDataManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/RapidJSONUtil.h"
#include "platform/PlatformSlot.h"

namespace {

class RecordingAppsee : public AppseePlatformSDK {
public:
    void startScreen(const std::string& name) override { calls.push_back("startScreen " + name); }
    void addEvent(const std::string& name, const engine::ValueMap& values) override {
        calls.push_back("addEvent " + name + " " + RapidJSONUtil::getJsonString(values));
        lastValues = values;
    }
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void setWholeSession(bool wholeSession) override {
        calls.push_back(std::string("setWholeSession ") + (wholeSession ? "true" : "false"));
    }

    std::vector<std::string> calls;
    engine::ValueMap lastValues;
};

void setPlayer(int32_t strongholdLevel, bool hasRecord, double sum, int64_t registerTime = 0) {
    BuildingDataManager::getInstance()->addBuildings(engine::ValueVector{engine::Value(
        engine::ValueMap{{"id", 1}, {"itemid", BuildingController::kStrongholdItemId}, {"level", strongholdLevel}})});
    // The account record as the login fills it, or none before it has.
    UserDataManager* users = UserDataManager::getInstance();
    users->resetAllData();
    if (hasRecord) {
        users->addUserData({{"purchase_sum", sum}, {"register_time", static_cast<long long>(registerTime)}});
    }
}

class AppseeSDKTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAppsee> service_ = std::make_shared<RecordingAppsee>();
    engine::PlatformSlot<AppseePlatformSDK>::StandIn useService_{service_.get()};
    AppseeSDK appsee_;
};

}  // namespace

TEST_F(AppseeSDKTest, LoginDecidesTheWholeSessionAndReportsTheBrackets) {
    struct Case {
        int32_t level;
        bool hasRecord;
        double sum;
        bool whole;
        int sum1000;
        int sum10000;
        int sum100000;
    };
    const std::vector<Case> cases = {
        {5, true, 0.0, true, 0, 0, 0},
        {0, false, 0.0, true, 0, 0, 0},
        {6, true, 999.99, false, 0, 0, 0},
        {6, true, 1000.0, true, 1, 0, 0},
        {30, true, 10000.0, true, 1, 1, 0},
        {30, true, 250000.5, true, 1, 1, 1},
        {6, false, 0.0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        setPlayer(c.level, c.hasRecord, c.sum);
        service_->calls.clear();
        appsee_.onUserLogin();
        const std::string label = std::to_string(c.level) + "/" + std::to_string(c.sum);
        EXPECT_EQ(appsee_.isWholeSession(), c.whole) << label;
        const engine::ValueMap& values = service_->lastValues;
        EXPECT_EQ(values.at("level"), engine::Value(c.level)) << label;
        EXPECT_EQ(values.at("sum").getType(), engine::Value::Type::DOUBLE) << label;
        EXPECT_EQ(values.at("sum").asDouble(), c.sum) << label;
        EXPECT_EQ(values.at("sum_1000"), engine::Value(c.sum1000)) << label;
        EXPECT_EQ(values.at("sum_10000"), engine::Value(c.sum10000)) << label;
        EXPECT_EQ(values.at("sum_100000"), engine::Value(c.sum100000)) << label;
        EXPECT_EQ(values.size(), 6u) << label;
    }
}

TEST_F(AppseeSDKTest, LoginTellsTheServiceThenResumesAWholeSessionThenAddsTheEvent) {
    setPlayer(3, true, 12.5, 1700000000123LL);
    appsee_.onUserLogin();
    ASSERT_EQ(service_->calls.size(), 3u);
    EXPECT_EQ(service_->calls[0], "setWholeSession true");
    EXPECT_EQ(service_->calls[1], "resume");
    EXPECT_EQ(service_->calls[2].rfind("addEvent login ", 0), 0u) << service_->calls[2];
    const engine::Value& registerTime = service_->lastValues.at("register_time");
    EXPECT_EQ(registerTime.getType(), engine::Value::Type::INT64);
    EXPECT_EQ(registerTime.asInt64(), 1700000000123LL);

    setPlayer(9, true, 5.0);
    service_->calls.clear();
    appsee_.onUserLogin();
    ASSERT_EQ(service_->calls.size(), 2u);
    EXPECT_EQ(service_->calls[0], "setWholeSession false");
}

TEST_F(AppseeSDKTest, PauseAndResumeWaitWhileTheWholeSessionIsRecorded) {
    setPlayer(2, false, 0.0);
    appsee_.onUserLogin();
    service_->calls.clear();
    appsee_.pause();
    appsee_.resume();
    EXPECT_TRUE(service_->calls.empty());

    setPlayer(20, false, 0.0);
    appsee_.onUserLogin();
    service_->calls.clear();
    appsee_.pause();
    appsee_.resume();
    EXPECT_EQ(service_->calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppseeSDKTest, ScreensAndEventsReachTheService) {
    appsee_.startScreen("city");
    appsee_.addEvent("tutorial_3");
    const engine::ValueMap values{{"step", engine::Value("tutorial_3")}, {"times", engine::Value(2)}};
    appsee_.addEvent("new_user", values);
    ASSERT_EQ(service_->calls.size(), 3u);
    EXPECT_EQ(service_->calls[0], "startScreen city");
    EXPECT_EQ(service_->calls[1], "addEvent tutorial_3 {}");
    EXPECT_EQ(service_->calls[2].rfind("addEvent new_user ", 0), 0u) << service_->calls[2];
    EXPECT_EQ(service_->lastValues, values);
}

TEST(AppseeSDKInstanceTest, ProcessInstanceHasNoServiceButStillDecides) {
    const auto& appsee = AppseeSDK::getInstance();
    ASSERT_TRUE(appsee);
    EXPECT_EQ(appsee, AppseeSDK::getInstance());
    setPlayer(4, false, 0.0);
    appsee->startScreen("loading");
    appsee->addEvent("step");
    appsee->onUserLogin();
    EXPECT_TRUE(appsee->isWholeSession());
    appsee->pause();
    appsee->resume();
    setPlayer(12, true, 999.0);
    appsee->onUserLogin();
    EXPECT_FALSE(appsee->isWholeSession());
}
